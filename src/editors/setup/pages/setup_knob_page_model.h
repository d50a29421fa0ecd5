#pragma once
// The setup editor's knob page without Qt: the fifteen assignable knobs of a zone, shown five at a
// time. Knob k (1..15) is controller assignment kKnobControllers[k - 1] (assignments 4..7 and
// 14..24), whose seven rows (destination, destination type, scale, offset, entry, exit, curve) are
// the setup controls 400 + 10c .. 400 + 10c + 6. A group (0: knobs 1-5, 1: 6-10, 2: 11-15) lists its
// five knobs knob-major; every group uses the same five rows, headed "Knob n".

#include <array>
#include <cstdint>
#include <string>

#include "editors/setup/dialogs/setup_page_look.h"

namespace SetupKnobPage {

inline constexpr int kGroups = 3;
inline constexpr int kKnobsPerGroup = 5;
inline constexpr int kRowsPerKnob = 7;
inline constexpr int kListed = kKnobsPerGroup * kRowsPerKnob;  // 35

// The group a number stands for, held to 0..2.
int heldGroup(int group);
// The first setup control (its destination) of knob k, 1..15; -1 outside.
int KnobBase(int knob);
// CntP of a group: slot 7j + p holds KnobBase(5g + j + 1) + p.
std::array<int, kListed> GroupList(int group);
// The heading of row r (0..4) of a group: "Knob " and 5g + r + 1.
std::string RowHeading(int group, int row);

// The group buttons, in index order: their captions and lefts; all 88 x 18 at top 9.
struct GroupButton {
    const char* caption;
    int left;
};
inline constexpr std::array<GroupButton, kGroups> kGroupButtons{{{"Knobs 1-5", 20}, {"Knobs 6-10", 108}, {"Knobs 11-15", 196}}};
inline constexpr int kButtonWidth = 88;
using SetupPageLook::kButtonHeight;
using SetupPageLook::kButtonTop;
inline constexpr int kButtonStyle = 10;
using SetupPageLook::kButtonFontSize;
inline constexpr int kButtonRed = 10, kButtonGreen = 21, kButtonBlue = 26;
inline constexpr std::uint32_t kButtonText = 0xE9E9E9;

// The row frames (one per row r at y = kFrameTop + kRowStep r) and the row headings.
inline constexpr int kRowStep = 74;
inline constexpr int kFrameTop = 30;
using SetupPageLook::kFrameWidth;
using SetupPageLook::kFrameHeight;
using SetupPageLook::kFrameLeft;
using SetupPageLook::kFrameArc;
using SetupPageLook::kFrameColour;
inline constexpr int kHeadingLeft = 29, kHeadingBaseline = 46, kHeadingSize = 12;
inline constexpr std::uint32_t kHeadingColour = 0xBBF3FD;

}  // namespace SetupKnobPage
