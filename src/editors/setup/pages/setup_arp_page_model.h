#pragma once
// The arpeggiator page as data, without Qt: the 26 controls it lists in slot order (its refresh,
// paint and hit-test order): the zone's arpeggiator rows and rows 0..6 of the arp switch (zone
// switch 3); its key-range bar, learn button and caption; the frame and titles; and what an edited
// value of the zone shown asks of the page.

#include <array>
#include <cstdint>
#include <vector>

#include "editors/setup/dialogs/setup_page_look.h"

namespace SetupArpPage {

inline constexpr int kListed = 26;
inline constexpr std::array<int, kListed> kSlots{1032, 1033, 1034, 1035, 1036, 1037, 1039, 1041, 1043,
                                                 1046, 1047, 1049, 1050, 1051, 1052, 1054, 1055, 1056,
                                                 1058, 730,  731,  732,  733,  734,  735,  736};

inline constexpr int kKeyLow = 1032, kKeyHigh = 1033;
inline constexpr const char* kLearnTag = "S432";

// What the page does after a value of its zone changed: redraw the control; set the key-range bar
// from the stored range; or apply a visibility rule ("Shift Pattern", "Velocity") to the controls
// it shows or hides, then redraw the control.
enum class AfterEdit { Redraw, KeyRange, Visibility };
AfterEdit afterEdit(int n);
// The controls a visibility rule of parameter n shows or hides, in the order they are redrawn:
// "Shift Amount" and "Play Order" for "Shift Pattern"; "Fixed Velocity" and "Velocity Pattern"
// for "Velocity"; none for any other parameter.
std::vector<int> ruleTargets(int n);

// The embedded controls, in page coordinates.
struct Place {
    int left, top, width, height;
};
inline constexpr Place kKeyBar{239, 25, 336, 18};
inline constexpr Place kLearnButton{580, 26, 26, 13};
inline constexpr Place kCaption{183, 23, 54, 20};
inline constexpr const char* kCaptionText = "Key Zone:";
inline constexpr std::uint32_t kCaptionColour = 0xF5F5F5;
using SetupPageLook::kCaptionSize;

// The frame around the arp switch and the two titles.
inline constexpr Place kSwitchFrame{30, 190, 754, 61};
using SetupPageLook::kFrameArc;
using SetupPageLook::kFrameColour;
struct Title {
    int left, baseline;
    const char* text;
};
inline constexpr std::array<Title, 2> kTitles{{{49, 20, "Arp Zone"}, {49, 214, "Arp Switch"}}};
using SetupPageLook::kTitleSize;
using SetupPageLook::kTitleColour;

}  // namespace SetupArpPage
