/*
 * Holds the rows, selection and scroll position of a two-column list and turns presses, drags,
 * wheel and keys into changes of them. Row is the selected row, or -1 for none, and IndexTop is
 * the first row shown. Scrolling goes through TopIndex, which keeps the last page full, and events
 * go out through optional callbacks that are tested before each call. Painting feeds back into the
 * model: rowsToDraw records in HL whether the selected row was in view, and updateFactor sets the
 * scale that thumbTop uses.
 */
#include "widgets/grid/sample_grid_model.h"

#include <algorithm>
#include <cmath>

#include "params/control/control_keys.h"
#include "platform/events/timer.h"
#include "widgets/controls/drawn_control_input.h"
#include "widgets/grid/grid_model.h"

namespace Widgets {

namespace {
}  // namespace

SamplesGridModel::SamplesGridModel() = default;
SamplesGridModel::~SamplesGridModel() = default;

void SamplesGridModel::setRows(int n) {
    // Only the count changes: the stored cells, Row and IndexTop stay as they are, and AddRow
    // writes over old cells from this count on.
    rows_ = std::clamp(n, 0, kMaxRows);
}

const std::string& SamplesGridModel::Cell(int row, int column) const {
    // A reference is returned, so the empty answer needs storage that outlives the call.
    static const std::string none;
    if (row < 0 || column < 0 || column > 1 || row >= static_cast<int>(cells_.size())) return none;
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void SamplesGridModel::Initialize(int w0, int w1, int cols) {
    Row = -1;
    Cols = std::clamp(cols, 0, kMaxCols);
    ColWidth[0] = w0;
    ColWidth[1] = w1;
}

bool SamplesGridModel::AddRow(std::int64_t number, const std::string& name) {
    if (rows_ >= kMaxRows) return false;
    if (static_cast<int>(cells_.size()) <= rows_) cells_.resize(static_cast<std::size_t>(rows_) + 1);
    cells_[static_cast<std::size_t>(rows_)] = {std::to_string(number), name};
    ++rows_;
    return true;
}

int SamplesGridModel::wholeRows() const {
    return (height() - HeadHeight) / rowHeight();
}

// A negative n changes nothing and repaints nothing, so clearing the selection leaves the list
// where it is. With 50 rows and 10 fitting whole, n = 45 gives 40; with only 5 rows the limit of
// -5 is raised to 0.
void SamplesGridModel::TopIndex(int n, bool repaint) {
    if (n < 0) return;
    IndexTop = std::min(n, rows_ - 1);
    // The last page always ends at the last row.
    IndexTop = std::min(IndexTop, rows_ - wholeRows());
    if (IndexTop < 0) IndexTop = 0;
    if (repaint) reDraw(false);
}

void SamplesGridModel::setListIndex(int n) {
    // With no rows, min(n, -1) gives -1, so an empty list never gets a selection.
    Row = n < 0 ? -1 : std::min(n, rows_ - 1);
    // HL dates from the last painting and speaks of the row selected then: if that was in view the
    // list stays put, otherwise the new row goes to the top.
    if (!HL) TopIndex(Row, false);
    reDraw(false);
}

// A step past either end is dropped without an event. ValueChanged is called here because
// setListIndex does not report the change.
void SamplesGridModel::Increment(int d) {
    const int n = Row + d;
    if (n < 0 || n > rows_ - 1) return;
    setListIndex(n);
    if (ValueChanged) ValueChanged(Row);
}

bool SamplesGridModel::ColDisplayWidth(int n, int& width) const {
    if (n < 1 || n > Cols) return false;
    width = 4;
    for (int i = 1; i <= n; ++i) width += ColWidth[static_cast<std::size_t>(i)];
    return true;
}

void SamplesGridModel::reDraw(bool erase) {
    if (repaintRequest) repaintRequest(erase);
}

void SamplesGridModel::armDoubleClick() {
    Double_Click_ON = true;
    TW_Cancel_DnlCick().setMode(platform::Timer::Mode::Single);
}

platform::Timer& SamplesGridModel::TW_Cancel_DnlCick() {
    if (!doubleClickTimer_) {
        doubleClickTimer_ = platform::makeTimer();
        doubleClickTimer_->setPeriod(kDoubleClickPeriodMs);
        doubleClickTimer_->setAction([this] { TW_Cancel_DnlCick_Action(); });
    }
    return *doubleClickTimer_;
}

void SamplesGridModel::TW_Cancel_DnlCick_Action() { Double_Click_ON = false; }

int SamplesGridModel::columnRight(int i) const {
    int right = 0;
    for (int j = 0; j <= std::min(i, kMaxCols); ++j) right += ColWidth[static_cast<std::size_t>(j)];
    return right;
}

bool SamplesGridModel::MouseDown(int x, int y, bool contextual) {
    // A second press at the point of the last press completes a double click only within the
    // period; after it, the press is one of its own that a quick next press can complete.
    if (x == xD && y == yD && !contextual && Double_Click_ON) {
        xD = -1;
        Double_Click_ON = false;
        if (Double_Click) Double_Click();
        return false;
    }
    armDoubleClick();
    xD = x;
    yD = y;
    DragType = 0;
    if (y < HeadHeight) return false;
    if (x < 0 || x > width() - kBarWidth) {
        DragType = 2;
        return true;
    }
    DragType = 1;
    // With a heading of 24, rows of 20 and IndexTop 5, y = 70 gives 46 / 20 = 2, so row 7; a press
    // below the last row selects the last. The empty case is split off because clamp needs its
    // upper bound not below its lower.
    Row = rows_ == 0 ? -1 : std::clamp((y - HeadHeight) / rowHeight() + IndexTop, 0, rows_ - 1);
    if (ValueChanged) ValueChanged(Row);
    if (refreshNow) refreshNow();
    if (!contextual) return true;
    int column = 0;
    for (int i = 0; i < Cols; ++i) {
        // Counts the columns that end left of x: with widths 40 and 160, x = 100 gives column 1.
        if (columnRight(i) < x) ++column;
    }
    if (Pop) Pop(Row, column);
    return false;
}

void SamplesGridModel::MouseDrag(int /*x*/, int y) {
    if (DragType == 1) {
        // Scrolls one row for each move outside the widget, without changing Row.
        if (y > height()) TopIndex(IndexTop + 1, true);
        if (y < 0) TopIndex(IndexTop - 1, true);
    } else if (DragType == 2) {
        SuV_Drag(y);
    }
}

// Turns the pointer's height into a top row. With 100 rows on a track of 200, SFactor is 0.5; a
// heading of 24, a thumb of 20 and y = 134 give t = 100 and row 50. An unchanged value returns
// early, which spares a repaint for each small move.
void SamplesGridModel::SuV_Drag(int y) {
    const int length = track();
    if (length <= 0) return;  // no room for the thumb to move
    SFactor = static_cast<float>(rows_) / static_cast<float>(length);
    const int t = std::clamp(truncToInt(y - HeadHeight - th / 2.0), 0, length);
    Suv_Value = truncToInt(static_cast<double>(static_cast<float>(t) * SFactor));
    if (Suv_Value == Suv_mValue) return;
    Suv_mValue = Suv_Value;
    TopIndex(std::min(rows_ - wholeRows(), Suv_Value), true);
}

bool SamplesGridModel::MouseWheel(int dy) {
    if (dy < 0) TopIndex(IndexTop - 1, true);
    if (dy > 0) TopIndex(IndexTop + 1, true);
    // The row under the pointer may have changed, so the next press must not match the last one
    // and count as a double click.
    xD = -999;
    return false;
}

bool SamplesGridModel::KeyDown(int key) {
    if (key == ControlKeys::kLeft || key == ControlKeys::kUp) {
        Increment(-1);
        // True even at the ends of the list, so the widget still accepts the key.
        return true;
    }
    if (key == ControlKeys::kRight || key == ControlKeys::kDown) {
        Increment(+1);
        return true;
    }
    return false;
}

// Gives -1 for an empty list, so loops up to it do not run. The heading is not subtracted, so the
// last lines may fall below the visible area.
int SamplesGridModel::lastLine() const {
    return std::min((height() - 1) / rowHeight(), rows_ - 1);
}

std::vector<int> SamplesGridModel::rowsToDraw() {
    HL = false;
    std::vector<int> drawn;
    for (int i = 0; i <= lastLine(); ++i) {
        const int r = IndexTop + i;
        if (r > rows_ - 1) break;
        if (r == Row) HL = true;
        drawn.push_back(r);
    }
    return drawn;
}

bool SamplesGridModel::barShown() const {
    // The product is taken in 64 bits so that it cannot overflow. Rows that fill the area exactly
    // also show the bar.
    return static_cast<std::int64_t>(rows_) * rowHeight() >= height() - HeadHeight;
}

void SamplesGridModel::updateFactor() {
    const int length = track();
    SFactor = length > 0 ? static_cast<float>(rows_) / static_cast<float>(length) : 0.0f;
}

int SamplesGridModel::thumbTop() const {
    if (!scaleUsable(SFactor)) return HeadHeight;
    // The reverse of SuV_Drag: value 50 at 0.5 rows per pixel lies 100 pixels below the heading.
    return HeadHeight + truncToInt(Suv_Value / static_cast<double>(SFactor));
}

}  // namespace Widgets
