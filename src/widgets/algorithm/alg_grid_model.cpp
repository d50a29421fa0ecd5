/*
 * Turns sizes, scroll position and input into a paint plan for a list of algorithm rows. The
 * window's settings and the canvas size feed every calculation; input changes IndexTop, Row or the
 * thumb value and then asks for a repaint. RePaint is more than a query: it refreshes SFactor and
 * HL, and the next setListIndex relies on HL to decide whether to scroll. TopIndex is where
 * scrolling input gets its limits, so callers may pass positions beyond the end.
 */
#include "widgets/algorithm/alg_grid_model.h"

#include <algorithm>
#include <cmath>

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace Widgets {

namespace {

constexpr int kStripWidth = 18;  // the scroll strip along the right edge
constexpr int kPictureMargin = 24;

// The integer part of x toward zero; 0 for a value no int holds.
int truncated(double x) {
    // The bound lies below the largest 32-bit int, 2147483647, so the cast below is always
    // defined.
    if (!std::isfinite(x) || std::fabs(x) > 2e9) return 0;
    return static_cast<int>(std::trunc(x));
}

}  // namespace

// Sets only the selection and the columns; the row count, sizes and colours come from
// PlaceAlgGrid.
void AlgGridModel::Open() {
    Row = -1;
    Cols = 2;
    ColWidth[0] = 40;
    ColWidth[1] = 120;
}

// The grid divides by the row height; a layout that gives none is drawn with rows of one pixel.
int AlgGridModel::rowHeight() const {
    return std::max(RowHeight, 1);
}

// Counts whole rows only, so the last page ends with a complete row: 420 / 30 gives 14. RePaint
// may also list a row that is cut off at the bottom.
int AlgGridModel::visibleRows() const {
    return (height - HeadHeight) / rowHeight();
}

// The pixels the thumb's top can move through; zero or negative when the thumb fills the strip.
int AlgGridModel::thumbTravel() const {
    return height - HeadHeight - thumbHeight;
}

// A control no taller than its top margin and the thumb has no thumb travel: the factor is then 0
// and the thumb stays at the top, where dividing by the travel would give no number.
void AlgGridModel::updateSFactor() {
    const int travel = thumbTravel();
    SFactor = travel > 0 ? static_cast<float>(static_cast<double>(Rows) / travel) : 0.0f;
}

void AlgGridModel::requestRedraw() const {
    if (reDraw) reDraw();
}

// With 3201 rows and 14 visible, the last page starts at 3187, so a request for 3195 ends there.
// When all rows fit, the last page is zero or negative and the final check brings IndexTop back to
// 0.
void AlgGridModel::TopIndex(int first, bool redraw) {
    if (first < 0) return;
    IndexTop = std::min(first, Rows - 1);
    const int lastPage = Rows - visibleRows();
    if (IndexTop > lastPage) IndexTop = lastPage;
    if (IndexTop < 0) IndexTop = 0;
    if (redraw) requestRedraw();
}

void AlgGridModel::setListIndex(int v) {
    Row = v < 0 ? -1 : std::min(v, Rows);
    // Row - 1 rows above the view make the selected row the first one shown. For Row 0 or -1 the
    // argument is negative and TopIndex leaves the position alone.
    if (!HL) TopIndex(Row - 1, false);
    requestRedraw();
}

void AlgGridModel::SuV_Drag(int y) {
    // Rows or the height may have changed since the last paint, so the factor is computed again
    // before use.
    updateSFactor();
    const int travel = thumbTravel();
    if (travel <= 0) return;
    // Subtracting half the thumb keeps its middle under the pointer. With 3201 rows, height 420
    // and a 41 pixel thumb, travel is 379 and the factor about 8.446; y = 210 gives p = 189 and
    // row position 1596.
    int p = truncated((y - HeadHeight) - thumbHeight / 2.0);
    p = std::clamp(p, 0, travel);
    Suv_Value = truncated(p * static_cast<double>(SFactor));
    // Mouse moves that land on the same value stop here, without another scroll or repaint.
    if (Suv_Value == Suv_mValue) return;
    Suv_mValue = Suv_Value;
    const int visible = truncated(static_cast<double>(height - HeadHeight) / rowHeight());
    const int v = std::min(Suv_Value, Rows - visible);
    TopIndex(v, false);
    requestRedraw();
}

bool AlgGridModel::MouseDown(int x, int y, bool contextual) {
    DragType = 0;
    if (x > width - kStripWidth) {
        if (y < HeadHeight) return false;
        DragType = 2;
        return true;
    }
    if (x < 0) return false;
    DragType = 1;
    // The row counts from 1: with rows of 30, no top margin and IndexTop 10, y = 65 gives 2 + 10 +
    // 1 = 13. The clamp sends presses below the last row to that row, and gives 0 when there are
    // no rows.
    Row = std::clamp((y - HeadHeight) / rowHeight() + IndexTop + 1, 0, std::max(Rows, 0));
    if (ValueChanged) ValueChanged(Row);
    if (refresh) refresh();
    if (!contextual) return true;
    int column = 0;
    int edge = 0;
    for (int i = 0; i < std::min(Cols, kMaxCols); ++i) {
        edge += ColWidth[static_cast<std::size_t>(i)];
        // The column counts from 0 and is the number of column edges left of x. With widths 40 and
        // 120, x = 50 gives 1, and x = 165, beyond both edges, gives 2.
        if (edge < x) column = i + 1;
    }
    if (Pop) Pop(Row, column);
    return false;
}

void AlgGridModel::MouseDrag(int /*x*/, int y) {
    if (DragType == 1) {
        // Each move outside the view scrolls one row, so scrolling goes on only while the pointer
        // moves. At the top, IndexTop - 1 is negative and ignored.
        if (y > height) TopIndex(IndexTop + 1, true);
        if (y < 0) TopIndex(IndexTop - 1, true);
    } else if (DragType == 2) {
        SuV_Drag(y);
    }
}

void AlgGridModel::MouseWheel(int d) {
    if (d < 0) TopIndex(IndexTop - 1, true);
    if (d > 0) TopIndex(IndexTop + 1, true);
}

void AlgGridModel::KeyDown(Key key) {
    if (key == Key::Left || key == Key::Up) setListIndex(Row - 1);
    if (key == Key::Right || key == Key::Down) setListIndex(Row + 1);
}

AlgGridModel::RowsPlan AlgGridModel::RePaint() {
    updateSFactor();
    RowsPlan plan;
    plan.pictureWidth = width - kPictureMargin;
    plan.pictureHeight = height - 1;
    HL = false;
    // The highest line index, not a count: height 420 with rows of 30 gives 419 / 30 = 13, thus 14
    // lines. With no rows it is -1 and the loops do nothing.
    const int n = std::min(plan.pictureHeight / rowHeight(), Rows - 1);
    for (int i = 0; i <= n; ++i) {
        const int r = i + IndexTop + 1;
        if (r > Rows) break;
        const bool selected = r == Row;
        if (selected) HL = true;
        plan.lines.push_back({i * rowHeight(), r, StartAlg + r, selected});
    }
    // The first column's own right edge gets no line; with widths 40 and 120 the only entry is
    // 160.
    int x = ColWidth[0];
    for (int j = 1; j < std::min(Cols, kMaxCols); ++j) {
        x += ColWidth[static_cast<std::size_t>(j)];
        plan.columnLines.push_back(x);
    }
    for (int k = 1; k <= n; ++k) plan.rowLines.push_back(k * rowHeight());
    return plan;
}

bool AlgGridModel::stripShown() const {
    // The product is widened first, since a large row count times the row height could overflow an
    // int.
    return static_cast<long long>(Rows) * RowHeight >= height - HeadHeight;
}

int AlgGridModel::thumbTop() const {
    // SFactor is 0 when the thumb has no travel or there are no rows; the thumb then rests under
    // the top margin instead of dividing by zero.
    if (!(std::isfinite(SFactor) && SFactor > 0.0f)) return HeadHeight;
    return HeadHeight + truncated(Suv_Value / static_cast<double>(SFactor));
}

std::optional<std::string> StoredAlgorithmBytes(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    // The id is tested before the store is indexed with it.
    if (store == nullptr || !store->Alg.contains(id)) return std::nullopt;
    const ObjAlgClass& algorithm = store->Alg[id];
    if (!algorithm.OK()) return std::nullopt;
    return algorithm.DATA.toString();
}

// Leaves Row, ColWidth and the thumb values as they are; the colours are plain numbers that the
// canvas interprets.
void PlaceAlgGrid(AlgGridModel& grid, const AlgGridPlacement& placement) {
    grid.Rows = placement.Rows;
    grid.StartAlg = placement.StartAlg;
    grid.width = kAlgGridWidth;
    grid.height = placement.height;
    grid.RowHeight = 30;
    grid.TextSize = 12;
    grid.Cols = 2;
    grid.HeadHeight = 0;
    grid.ColorBack = 0x0F0F0F;
    grid.ColorSel = 0x3E6088;
    grid.ColorFore = 0x80FFFF;
    grid.ColorGrid = 0x4E4E4E;
    grid.ColorFixBack = 0x414141;
    grid.ColorFixFore = 0x00F9F9;
    grid.IndexTop = 0;
}

}  // namespace Widgets
