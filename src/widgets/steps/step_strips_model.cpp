/*
 * Turns pointer positions on the three strips into cells, and passes changes on to the canvases
 * through hooks, each called only if it is set. The state lives in public fields, so a press reads
 * whatever StepSize, Rows and Cols hold at that moment. Column counts go through clampedCols, and
 * pressed columns through columnAt.
 */
#include "widgets/steps/step_strips_model.h"

#include <algorithm>

namespace Widgets {

namespace {

int clampedCols(int n) {
    return std::clamp(n, 0, kMaxStepCells);
}

// With a StepSize of 16 and 8 columns, x = 200 gives 12, held to 7. The std::max keeps the upper
// bound at 0 when no column is shown, as std::clamp needs its low bound not above its high one.
int columnAt(int x, int stepSize, int cols) {
    return std::clamp(stepSize > 0 ? x / stepSize : 0, 0, std::max(cols, 1) - 1);
}

bool holds(int index) {
    return index >= 0 && index < kMaxStepCells;
}

constexpr const char* kSetA[PatGridModel::kStates] = {"patLedNil", "patLedGn", "patLedOg"};
constexpr const char* kSetB[PatGridModel::kStates] = {"patLedNil", "patLedOg", "patLedYe"};

}  // namespace

void PatGridModel::SetValue(int row, int col, int state) {
    if (!holds(row) || !holds(col) || state < 0 || state >= kStates) return;
    xValue[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = state;
    if (repaintRequest) repaintRequest();
}

void PatGridModel::ChangeCols(int n) {
    Cols = clampedCols(n);
    if (setWidth) setWidth(Cols * StepSize);
    if (repaintRequest) repaintRequest();
}

// Rows count upwards while y grows downwards: with 4 rows of 16 pixels, y = 20 gives 3 - 1 = 2. A
// y of 70 gives -1, which SetValue ignores.
PatGridModel::Cell PatGridModel::cellAt(int x, int y) const {
    return {(Rows - 1) - (StepSize > 0 ? y / StepSize : 0), columnAt(x, StepSize, Cols)};
}

void PatGridModel::MouseDown(int x, int y) {
    const Cell cell = cellAt(x, y);
    if (Click) Click(cell.row, cell.col);
}

std::string PatGridModel::pictureName(int row, int col) const {
    if (!holds(row) || !holds(col)) return kSetA[0];
    const int state = xValue[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    // The state is used as an index unchecked; SetValue lets only 0 to 2 in, and code writing
    // xValue directly must keep to that range.
    return (FL[static_cast<std::size_t>(col)] ? kSetB : kSetA)[state];
}

void SlidButModel::ChangeCols(int n) {
    Cols = clampedCols(n);
    PaintMe();
    if (setWidth) setWidth(Cols * StepSize);
}

void SlidButModel::PaintMe() {
    if (!paintStep) return;
    for (int i = 0; i < Cols; ++i) paintStep(i, false, false);
}

void SlidButModel::MouseDown(int x, int /*y*/) {
    // Stored before the hooks run, because MouseUp takes no position and releases and reports this
    // same button.
    CurBut = columnAt(x, StepSize, Cols);
    if (paintStep) paintStep(CurBut, true, true);
    if (Click) Click(CurBut);
}

void SlidButModel::MouseUp() {
    if (paintStep) paintStep(CurBut, false, true);
    if (MouseUpAct) MouseUpAct(CurBut);
}

std::string SlidButModel::pictureName(bool pressed) const {
    if (Orient == 0) return pressed ? "ArrOrangUpB" : "ArrOrangUp";
    return pressed ? "ArrOrangDnB" : "ArrOrangDn";
}

void SlidLabModel::ChangeCols(int n) {
    Cols = clampedCols(n);
    if (setWidth) setWidth(Cols * StepSize);
}

}  // namespace Widgets
