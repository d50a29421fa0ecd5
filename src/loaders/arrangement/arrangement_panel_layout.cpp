/*
 * Keeps one constant record for each panel kind and answers it by reference; only the list's
 * height is computed, from the panel's current height.
 */
#include "loaders/arrangement/arrangement_panel_layout.h"

#include <algorithm>

namespace ArrangementPanel {

namespace {

constexpr std::uint32_t kTitleColour = 0x000000;
constexpr std::uint32_t kLineColour = 0x4A4A4A;

const Differences kProgramPanel{
    "ArrPrgC",
    "ProgramLoader",
    {354, 1, 536, 326},
    {36, 0, 293, 38},
    {
        {0, 0, 280, 20, false, 14, true, kTitleColour},
        {3, 21, 87, 15, false, 11, false, kLineColour},
        {93, 21, 107, 15, false, 11, false, kLineColour},
        {206, 21, 81, 15, false, 11, false, kLineColour},
    },
    9,
    "The file holds no program: nothing was loaded.",
};

const Differences kMultiPanel{
    "SetPrgC",
    "SetupLoader",
    {353, 1, 538, 329},
    {63, 0, 220, 20},
    {
        {0, 0, kDisplaySize, kDisplaySize, false, 13, true, kTitleColour},
    },
    14,
    "The file holds no Multi: nothing was loaded.",
};

}  // namespace

const Differences& DifferencesOf(Kind kind) { return kind == Kind::Program ? kProgramPanel : kMultiPanel; }

Rect ResizeMe(Kind kind, int panelHeight) {
    Rect list = DifferencesOf(kind).depList;
    // With a top of 1, a panel 340 high gives the list 340 - 1 - 5 = 334 pixels, replacing the
    // height in the record; a panel of 6 pixels or fewer gives 0, not a negative height.
    list.height = std::max(0, panelHeight - list.top - 5);
    return list;
}

}  // namespace ArrangementPanel
