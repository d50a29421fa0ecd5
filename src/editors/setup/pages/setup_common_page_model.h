#pragma once
// The setup editor's common page without Qt: the setup-wide controls it lists (the tempo group,
// the common group and the ribbon sections, all setup controls of zone row 0), its background as
// data, and the rules that show and hide controls: ribbon sections 2 and 3 only while "Number of
// sections:" is not 0, "Arp Sync" only while "Arp Global" is 0, and "Tempo" with its fraction only
// while the clock source is internal (0).

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "editors/setup/dialogs/setup_page_look.h"
#include "model/setup/setup_parameter_description.h"

namespace SetupCommonPage {

// The listed controls, in paint and hit-test order (CntP).
inline constexpr std::array<int, 18> kCommonList{1016, 1020, 1021, 1022, 1024, 1025, 1026, 1027, 1003,
                                                 1004, 1005, 1007, 1008, 1009, 1011, 1012, 1013, 1015};
inline constexpr int kMutes = 1016;
using setup_parameters::kArpGlobal;
using setup_parameters::kArpSync;
using setup_parameters::kAuxFxChannel;
inline constexpr int kQh7Channel = 1024;
using setup_parameters::kTempo;
using setup_parameters::kClockSource;
using setup_parameters::kTempoFraction;
// The controls of ribbon sections 2 and 3: position mode, spring, center.
inline constexpr std::array<int, 6> kSections23{1007, 1008, 1009, 1011, 1012, 1013};

// What a refresh of the common and ribbon groups redraws, in order (UpdateCM), and what the tempo
// refresh redraws after it has set the tempo's visibility (DisplayTEMPO).
inline constexpr std::array<int, 10> kRibbonRefresh{1015, 1003, 1004, 1005, 1007, 1008, 1009, 1011, 1012, 1013};
inline constexpr std::array<int, 4> kCommonRefresh{1016, 1020, 1024, 1022};
inline constexpr std::array<int, 2> kTempoRefresh{1025, 1027};

// The colours of the frames and of the column heading.
using SetupPageLook::kFrameColour;
inline constexpr std::uint32_t kColumnColour = 0xCBCBCB;

struct Frame {
    int left, top, width, height;
};
using SetupPageLook::kFrameArc;
inline constexpr std::array<Frame, 3> kFrames{{{100, 10, 450, 54}, {100, 70, 450, 76}, {100, 210, 450, 124}}};

struct Text {
    const char* text;
    int x, baseline;
    int size;
};
inline constexpr std::array<Text, 2> kHeadings{{{"Common", 21, 22, 12}, {"Ribbon Configuration", 21, 172, 12}}};
inline constexpr Text kColumnHeading{"Position Mode", 203, 227, 11};
inline constexpr int kRibbonLeft = 140, kRibbonTop = 302;
inline constexpr int kRibbonWidth = 380, kRibbonHeight = 24;

// A control to show or hide.
struct Shown {
    int control;
    bool visible;
    bool operator==(const Shown&) const = default;
};
// `value(n)` is the stored value of control n (STP_PAR of the zone row the rule reads).
using ValueOf = int (*)(int zone, int control);

// The visibility a change of control n sets, read from zone row `zone`: sections 2 and 3 for 1015,
// "Arp Sync" for 1020, tempo and fraction for 1026; nothing for any other control.
std::vector<Shown> AfterChange(int control, int zone, ValueOf value);
// The visibility a refresh of the common and ribbon groups sets: sections 2 and 3 and, so that a
// setup loaded with "Arp Global" at 0 shows its "Arp Sync", the arpeggiator sync as well.
std::vector<Shown> AfterRefresh(int zone, ValueOf value);
// The visibility of the tempo and its fraction (the tempo refresh).
std::vector<Shown> AfterTempo(int zone, ValueOf value);

// The control a setup base edit of base parameter p names: kFirstBaseNumber + p, or the tempo's
// and its fraction's control for their own base numbers; nothing for a number the page lists not.
std::optional<int> ControlOfBaseEdit(int baseParameter);

}  // namespace SetupCommonPage
