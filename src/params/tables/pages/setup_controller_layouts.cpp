// The places of the controller rows on the controls, sliders and knobs pages.

#include <array>
#include <vector>

#include "params/tables/value_tables/setup_controls/setup_controller_table.h"
#include "params/tables/value_tables/setup_controls/setup_row_forms.h"

namespace New_SetupModule {

namespace {

using New_SetupModule::kEditBackground;
using New_SetupModule::kAlignRight;

// A column of a page: the member row of a controller block and how it is drawn there.
struct Column {
    // Offset of the control inside its controller's block. The page functions pass it to
    // controllerControl to get the control index.
    int row;
    int left;
    int width;
    int valueLabWidth;
    bool hasBevel;
    bool hasCaption;
    int sliderSize;
    bool lowerLine;  // knobs page: the second line of a knob
};

// Joins a column, which fixes the left edge, widths and look, with the line's top and the page's
// row height. One column can so serve each line of a page.
SetupPlace placeIn(const Column& c, int index, int top, int height) {
    return {index, c.left, top, c.width, height, true, kEditBackground,
            kLook, c.valueLabWidth, kAlignRight, c.hasBevel, c.hasCaption, c.sliderSize};
}

// Two passes, so that each control in the list has its bounds before the first appearance is
// applied.
void boundsThenAppearance(const std::vector<SetupPlace>& places) {
    for (const SetupPlace& p : places) applyBounds(p);
    for (const SetupPlace& p : places) applyAppearance(p);
}

// ---- controls page
constexpr int kControlsHeight = 22;

struct Line {
    int index;
    int top;
};

// Pairs of control index and top. 95 and 96 sit between 6 and 7 on the page, at 78 and 101.
constexpr std::array<Line, 7> kBendLines = {{{5, 32}, {6, 55}, {95, 78}, {96, 101}, {7, 138}, {8, 161}, {9, 184}}};
// The same seven indices in ascending order. An index missing here would get bounds but no
// appearance.
constexpr std::array<int, 7> kBendAppearanceOrder = {5, 6, 7, 8, 9, 95, 96};
constexpr Column kBendColumn = {0, 19, 170, 50, true, true, 140, false};

// Columns by member row, left to right.
constexpr std::array<Column, 7> kControlsColumns = {{
    {1, 22, 180, 110, true, true, 0, false},
    {0, 322, 130, 130, false, false, 0, false},
    {2, 456, 50, 50, true, false, 140, false},
    {3, 509, 50, 50, true, false, 140, false},
    {6, 562, 100, 100, false, false, 0, false},
    {4, 664, 50, 50, true, false, 140, false},
    {5, 718, 50, 50, true, false, 140, false},
}};

// The controllers of the controls page and their lines; the first five show "Destin. Type" too.
constexpr std::array<Line, 10> kControllerLines = {
    {{0, 32}, {1, 55}, {2, 78}, {3, 244}, {8, 138}, {9, 161}, {10, 184}, {11, 303}, {12, 326}, {13, 349}}};
constexpr std::size_t kControllersWithType = 5;

// Searches by member row, because the table is sorted by position on the page: row 0 is its second
// entry. A row without a column would get the first entry; rows 0..6 are each present.
const Column& controlsColumn(int row) {
    for (const Column& c : kControlsColumns) {
        if (c.row == row) return c;
    }
    return kControlsColumns[0];
}

// ---- sliders page
constexpr int kSlidersHeight = 22;
constexpr int kSlidersFirstTop = 24;
// Distance between two controllers' lines: the third one is at 24 + 2 * 42 = 108.
constexpr int kSlidersStep = 42;
// In the order they are placed: +0, +2, +3, +4, +5, +6.
constexpr std::array<Column, 6> kSlidersColumns = {{
    {0, 134, 130, 130, false, false, 0, false},
    {2, 287, 50, 50, true, false, 140, false},
    {3, 349, 50, 50, true, false, 140, false},
    {4, 542, 50, 50, true, false, 140, false},
    {5, 605, 50, 50, true, false, 140, false},
    {6, 421, 100, 100, false, false, 0, false},
}};

// ---- knobs page
constexpr int kKnobsHeight = 24;
constexpr int kKnobsUpperTop = 42;
constexpr int kKnobsLowerTop = 66;
constexpr int kKnobsStep = 74;
// After this many knobs the tops start again from the first line, so a second bank takes the same
// places with other control indices.
constexpr int kKnobsPerBank = 5;
// By member row +0..+6.
constexpr std::array<Column, 7> kKnobsColumns = {{
    {0, 283, 205, 130, false, true, 0, true},
    {1, 63, 200, 130, true, true, 0, true},
    {2, 498, 112, 50, true, true, 140, false},
    {3, 498, 112, 50, true, true, 140, true},
    {4, 622, 132, 60, true, true, 0, false},
    {5, 622, 132, 60, true, true, 0, true},
    {6, 133, 130, 88, false, true, 0, false},
}};

}  // namespace

void Initialize_STSSTP_IF_controls() {
    std::vector<SetupPlace> bend;
    for (const Line& line : kBendLines) bend.push_back(placeIn(kBendColumn, line.index, line.top, kControlsHeight));
    for (const SetupPlace& p : bend) applyBounds(p);
    // The bounds follow the page order, the appearances this separate order, so each index is
    // looked up in the list again.
    for (const int index : kBendAppearanceOrder) {
        for (const SetupPlace& p : bend) {
            if (p.index == index) applyAppearance(p);
        }
    }
    for (std::size_t i = 0; i < kControllerLines.size(); ++i) {
        const Line& line = kControllerLines[i];
        std::vector<SetupPlace> rows;
        for (int r = 0; r < kControllerRows; ++r) {
            // The row is left out altogether, so this function gives that control neither bounds
            // nor appearance.
            if (r == ControllerRow::kDestinationType && i >= kControllersWithType) continue;
            rows.push_back(placeIn(controlsColumn(r), controllerControl(line.index, r), line.top, kControlsHeight));
        }
        boundsThenAppearance(rows);
    }
}

void Initialize_STSSTP_IF_sliders() {
    int top = kSlidersFirstTop;
    for (const int n : kSliderControllers) {
        std::vector<SetupPlace> rows;
        // The table has no column for member row +1, so this page leaves that control untouched.
        for (const Column& c : kSlidersColumns) rows.push_back(placeIn(c, controllerControl(n, c.row), top, kSlidersHeight));
        boundsThenAppearance(rows);
        top += kSlidersStep;
    }
}

void Initialize_STSSTP_IF_knobs() {
    // One list for the whole page: the bounds of all knobs are set before any appearance, whereas
    // the other two pages finish one controller at a time.
    std::vector<SetupPlace> all;
    for (std::size_t knob = 0; knob < kKnobControllers.size(); ++knob) {
        const int k = static_cast<int>(knob) % kKnobsPerBank;
        for (const Column& c : kKnobsColumns) {
            // Knob 7 has k = 2, so its upper line is at 42 + 2 * 74 = 190 and its lower line at 66
            // + 148 = 214.
            const int top = (c.lowerLine ? kKnobsLowerTop : kKnobsUpperTop) + kKnobsStep * k;
            all.push_back(placeIn(c, controllerControl(kKnobControllers[knob], c.row), top, kKnobsHeight));
        }
    }
    boundsThenAppearance(all);
}

}  // namespace New_SetupModule
