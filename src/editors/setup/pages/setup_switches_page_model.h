#pragma once
// The switches page and the program switches page as data, without Qt: the controls each lists in
// slot order (which is their refresh, paint and hit-test order), the four framed bands they sit in
// and the bands' titles. A band holds rows 0..6 of one zone switch; its "Dest. Type" row (7) is
// never listed.

#include <array>
#include <cstdint>
#include <string>

#include "editors/setup/dialogs/setup_page_look.h"
#include "model/setup/setup_parameter_description.h"

namespace SetupSwitchPages {

inline constexpr int kBands = 4;
inline constexpr int kRowsPerBand = 7;
inline constexpr int kListed = kBands * kRowsPerBand;  // 28

using SlotList = std::array<int, kListed>;

// Rows 0..6 of each zone switch, band after band.
SlotList BandList(const std::array<int, kBands>& switches);

// ---- switches page: switch SW and foot switches 1 to 3 (zone switches 4 to 7)
// Slot order foot switch 1, foot switch 2, switch SW, foot switch 3.
inline constexpr std::array<int, kBands> kSwitchesInSlotOrder{5, 6, 4, 7};
SlotList SwitchesList();

// A band's frame and title: the frame's top; the title is drawn 16 below it.
struct Band {
    int frameTop;
    const char* title;
};
// In slot order.
inline constexpr std::array<Band, kBands> kSwitchBands{
    {{84, "Foot Switch 1"}, {158, "Foot Switch 2"}, {10, "Switch SW"}, {232, "Foot Switch 3"}}};

// ---- program switches page: program switches 1 to 4 or 5 to 8 (zone switches 8 to 15)
inline constexpr int kProgramGroups = 2;
using setup_parameters::kFirstProgramSwitch;
// The group held for a group number: 0 or 1; any other number holds group 0.
int heldGroup(int group);
// Zone switches 8..11 (group 0) or 12..15 (group 1), in slot order.
SlotList ProgramSwitchesList(int group);
// Band j's (0..3) title: "Program Sw.  " and the program switch's number (group * 4 + j + 1).
std::string ProgramSwitchTitle(int group, int band);
inline constexpr std::array<int, kBands> kProgramFrameTops{30, 104, 178, 252};

struct GroupButton {
    const char* caption;
    int left;
};
inline constexpr std::array<GroupButton, kProgramGroups> kGroupButtons{{{"Switchas 1-4", 20}, {"Switches 5-8", 112}}};
inline constexpr int kButtonWidth = 92;
using SetupPageLook::kButtonHeight;
using SetupPageLook::kButtonTop;
inline constexpr int kButtonStyle = 3;
using SetupPageLook::kButtonFontSize;

// ---- the bands' drawing, shared by both pages
using SetupPageLook::kFrameWidth;
using SetupPageLook::kFrameHeight;
using SetupPageLook::kFrameLeft;
using SetupPageLook::kFrameArc;
using SetupPageLook::kFrameColour;
inline constexpr int kTitleLeft = 29, kTitleBelowFrame = 16;
using SetupPageLook::kTitleSize;
using SetupPageLook::kTitleColour;

}  // namespace SetupSwitchPages
