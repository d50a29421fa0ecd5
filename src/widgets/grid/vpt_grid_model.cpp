/*
 * Keeps the table's selection, scroll position and press cycle, and reports changes through
 * callbacks that may be unset. Selection changes scroll by whole pages, while the wheel moves one
 * row and the strip maps pixels to rows through SFactor. A press fixes what the following drags
 * mean: a slider cell, the strip or nothing. Height and Width must hold the control's size before
 * any of this is asked for.
 */
#include "platform/data/array_index.h"
#include "widgets/grid/vpt_grid_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Widgets {

namespace {

using platform::at;

}  // namespace

void VptGridModel::Initialize(const std::vector<int>& widths, int count) {
    Row = -1;
    ColLeft[0] = 0;
    // ColLeft gets one entry more than there are columns: widths 30, 100, 50 give 0, 30, 130, 180.
    Cols = std::clamp(count, 0, std::min(kColourCells, static_cast<int>(widths.size())));
    for (int c = 0; c < Cols; ++c) {
        ColWidth[at(c)] = widths[at(c)];
        ColLeft[at(c + 1)] = ColLeft[at(c)] + ColWidth[at(c)];
    }
}

void VptGridModel::SetValue(int row, bool scroll) {
    Row = row < 0 || row > Rows - 1 ? -1 : row;
    if (scroll) IndexTop = CalculateTopInd();
    reDraw(false);
}

void VptGridModel::SetRow(int row) {
    Row = row;
    reDraw(false);
}

void VptGridModel::Increment(int step) {
    const int n = Row + step;
    if (n < 0 || n > Rows) return;
    // One step past the last row stays on it and still raises ValueChanged; a larger overshoot was
    // refused above.
    Row = std::min(n, Rows - 1);
    if (ValueChanged) ValueChanged(Row);
    TopIndex(CalculateTopInd());
}

void VptGridModel::TopIndex(int top) {
    // Refusing a negative top is what stops the wheel at the first row.
    if (top < 0) return;
    IndexTop = top;
    reDraw(false);
}

int VptGridModel::CalculateTopInd() const {
    const int v = Height / pitch();
    if (v <= 0 || Row < 0) return 0;
    // The top is the first row of the page that holds Row: with 10 rows to a page, row 23 gives
    // 20.
    return v * (Row / v);
}

int VptGridModel::ResizeMe(int height, int /*width*/) {
    // Five pixels are set aside before rounding down to whole rows: height 200 at pitch 18 gives
    // 10 rows, 180.
    Height = std::max(0, pitch() * ((height - 5) / pitch()));
    reDraw(false);
    return Height;
}

void VptGridModel::reDraw(bool erase) {
    if (RepaintRequest) RepaintRequest(erase);
}

void VptGridModel::updateSFactor() {
    SFactor = track() > 0 ? static_cast<float>(Rows) / static_cast<float>(track()) : 0.0f;
}

void VptGridModel::SuV_Drag(int y) {
    updateSFactor();
    if (track() <= 0) return;
    // The thumb's middle follows the pointer. With 400 rows on a track of 200, SFactor is 2; at
    // thumb height 40, y 70 gives t 50 and row 100.
    const int t = std::clamp(y - ThumbHeight / 2, 0, track());
    Suv_Value = static_cast<int>(std::trunc(static_cast<double>(t) * static_cast<double>(SFactor)));
    if (Suv_Value == Suv_mValue) return;
    Suv_mValue = Suv_Value;
    const int v = Height / pitch();
    TopIndex(std::min(Rows - v, Suv_Value));
    reDraw(false);
}

bool VptGridModel::Event_MouseDown(int x, int y, bool contextual) {
    DragRow = -1;
    DragType = 0;
    if (x < 0 || x > Width - kStripOffset) {
        if (y < 0) return false;
        DragType = 2;
        return true;
    }
    DragType = 1;
    const int r = IndexTop + y / pitch();
    const int c = hitColumn(x);
    if (c >= 0 && isSlider(c)) {
        DragRow = r;
        Cur_C = c;
        if (Mouse_Down) Mouse_Down(r, c, x - ColLeft[at(c)], y - rowTop(r));
        return true;
    }
    if (r != Row) {
        // A press below the last row selects the last one; with no rows this gives -1.
        Row = std::min(std::max(r, 0), Rows - 1);
        if (ValueChanged) ValueChanged(Row);
        if (RepaintNow) RepaintNow();
        if (contextual) {
            int column = 0;
            for (int j = 0; j < Cols; ++j) {
                // Counts the columns that end left of x: right edges 30, 130, 180 and x 140 give
                // column 2.
                if (ColLeft[at(j)] + ColWidth[at(j)] < x) ++column;
            }
            if (Pop) Pop(Row, column, x, y);
        }
        return true;
    }
    if (c >= 0 && PopCell) PopCell(Row, c, (y / pitch()) * pitch());
    return false;
}

void VptGridModel::Event_MouseDrag(int x, int y) {
    if (DragRow >= 0) {
        if (Mouse_Drag) Mouse_Drag(DragRow, Cur_C, x - ColLeft[at(Cur_C)], y - rowTop(DragRow));
    } else if (DragType == 2) {
        SuV_Drag(y);
    }
}

void VptGridModel::Event_MouseUp(int x, int y) {
    // DragRow keeps its value after the release; the next press resets it.
    if (DragRow >= 0 && Mouse_Up) Mouse_Up(DragRow, Cur_C, x - ColLeft[at(Cur_C)], y - rowTop(DragRow));
}

bool VptGridModel::Event_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int deltaY) {
    if (deltaY < 0) {
        TopIndex(IndexTop - 1);
    } else if (deltaY > 0) {
        TopIndex(IndexTop + 1);
    }
    return true;
}

bool VptGridModel::Event_KeyDown(const std::string& key) {
    if (key.empty()) return false;
    switch (static_cast<unsigned char>(key[0])) {
    case 28:
    case 30: Increment(-1); return true;
    case 29:
    case 31: Increment(1); return true;
    default: return false;
    }
}

// Height - 1 keeps an exact fit from counting an empty slot: 180 at pitch 18 ends at slot 9. No
// rows give -1.
int VptGridModel::lastSlot() const { return std::min((Height - 1) / pitch(), Rows - 1); }

int VptGridModel::rowTop(int r) const { return (r - IndexTop) * pitch(); }

int VptGridModel::hitColumn(int x) const {
    for (int c = 0; c < Cols; ++c) {
        // Both edges are left out, so a press exactly on a column's boundary hits no cell.
        if (ColLeft[at(c)] < x && x < ColLeft[at(c)] + ColWidth[at(c)]) return c;
    }
    return -1;
}

bool VptGridModel::scrollShown() const {
    // The product is taken in 64 bits so that a large row count cannot overflow.
    return static_cast<std::int64_t>(Rows) * pitch() >= Height;
}

int VptGridModel::thumbTop() const {
    if (!(SFactor > 0.0f)) return 0;
    const double top = std::trunc(static_cast<double>(Suv_Value) / static_cast<double>(SFactor));
    // The clamp comes before the cast, as converting a double beyond int's range is undefined.
    return static_cast<int>(std::clamp(top, -1.0e9, 1.0e9));
}

int VptGridModel::cellPicWidth(int c) const { return ColWidth[at(c)] < 1 ? 10 : ColWidth[at(c)]; }

int VptGridModel::cellPicHeight(int c) const { return ColWidth[at(c)] < 1 ? 10 : pitch(); }

bool VptGridModel::isSlider(int c) const { return c >= 0 && c < kColumnCells && ColType[at(c)] == 1; }

}  // namespace Widgets
