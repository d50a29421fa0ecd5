#pragma once
// The setup editor's controls page without Qt: for the zone shown, the seven pitch-bend ranges and
// the assignments (destination, scale, offset, entry, exit, curve) of the pitch wheel up and down,
// the modulation wheel, the pressure, the two control pedals, the breath controller and the three
// ribbon sections. Its list (hit-test, paint and refresh order) and its drawing: group frames,
// group titles, row labels and the column headings, which are the captions of the pitch wheel's
// controls. Controllers 4 to 7 and 14 to 24 (the sliders and knobs) and the destination types are
// not on this page.

#include <array>
#include <cstdint>

#include "editors/setup/dialogs/setup_page_look.h"

namespace SetupControlsPage {

inline constexpr int kListed = 67;

// The page's setup controls in slot order.
std::array<int, kListed> ControlsList();

// The assignment columns of a controller row: destination, scale, offset, entry, exit, curve.
inline constexpr std::array<int, 6> kColumnRows{0, 2, 3, 4, 5, 6};

struct Frame {
    int left, top, width, height;
};
inline constexpr std::array<Frame, 5> kFrames{{
    {2, 8, 198, 207},     // bend
    {212, 8, 568, 100},   // wheels
    {212, 115, 568, 100}, // control pedals
    {212, 221, 568, 53},  // pressure
    {212, 281, 568, 100}, // ribbon
}};
using SetupPageLook::kFrameArc;
using SetupPageLook::kFrameColour;

struct Text {
    const char* text;
    int x, baseline;
};
// Group titles, in the group caption colour, 12 bold.
inline constexpr std::array<Text, 5> kTitles{{
    {"Bend", 21, 23},
    {"Wheel", 236, 23},
    {"Control Pedals", 236, 129},
    {"Pressure", 236, 235},
    {"Ribbon", 236, 295},
}};
using SetupPageLook::kTitleSize;

// Row labels, 11 plain, at x 226 and 14 below the top of the row's destination control.
struct RowLabel {
    const char* text;
    int destination;  // the row's first setup control
};
inline constexpr std::array<RowLabel, 9> kRowLabels{{
    {"Pitch Wheel Up", 400},
    {"Pitch Wheel Dn", 410},
    {"Modulation Wheel", 420},
    {"Control Pedal 1", 480},
    {"Control Pedal 2", 490},
    {"Breath", 500},
    {"Section 1", 510},
    {"Section 2", 520},
    {"Section 3 ", 530},
}};
inline constexpr int kRowLabelLeft = 226, kRowLabelDrop = 14;
inline constexpr int kTextSize = 11;
inline constexpr std::uint32_t kTextColour = 0xCDCDCD;

// Column headings: the captions of the pitch wheel's controls (400 + row), each 10 right of that
// control and 4 above the top of the row headed, over these rows.
inline constexpr int kHeadingControllerBase = 400;
inline constexpr std::array<int, 3> kHeadedRows{400, 480, 430};
inline constexpr int kHeadingIndent = 10, kHeadingRise = 4;

}  // namespace SetupControlsPage
