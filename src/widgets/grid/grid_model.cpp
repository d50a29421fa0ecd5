/*
 * Turns presses, drags, the wheel and keys into changes of the selected range and the scroll
 * position, and asks for repaints through the host's callbacks. Rows are positions from 0;
 * rowValue turns one into the value that events report. The scroll state has two parts, the top
 * row IndexTop and the strip position Value: SetPosition moves both, TopIndex only the first.
 * Value is held within Max, which SetMax derives from the row count and height, so it has to be
 * refreshed after either changes. ChangeMode starts a list unselected at its top, while ChangeRows
 * keeps selection and place.
 */
#include "widgets/grid/grid_model.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <unordered_set>

#include "params/control/control_keys.h"
#include "widgets/controls/drawn_control_input.h"
#include "widgets/grid/grid_colour_schemes.h"

namespace Widgets {

GridModel::GridModel() {
    Clock = [] {
        using namespace std::chrono;
        // A steady clock keeps the double click period right when the system time is set.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    };
}

std::int64_t GridModel::now() const { return Clock ? Clock() : 0; }

void GridModel::PaintMe() const {
    if (PaintRequest) PaintRequest();
}

// --- data and selection ---

void GridModel::Initialize(int w0, int w1, int w2, int cols) {
    setRow(-1);
    Cols = cols;
    ColWidth[0] = w0;
    ColWidth[1] = w1;
    ColWidth[2] = w2;
}

void GridModel::ChangeMode(int mode, const std::vector<int>& ids, int n, const std::string& heading) {
    ModeX = mode;
    n = std::max(n, 0);
    if (mode == 1) {
        // The ids start at cell 1; a row beyond the ids given does not exist.
        const int given = std::max(static_cast<int>(ids.size()) - 1, 0);
        n = std::min(n, given);
        // Cell 0 is skipped: ids 0, 7, 9 with n = 5 give n = 2 and the rows 7, 9. Mode 0 leaves
        // UAU as it is, since rowValue does not read it there.
        UAU.assign(ids.begin() + (ids.empty() ? 0 : 1), ids.begin() + (ids.empty() ? 0 : 1) + n);
    }
    Heading = heading;
    Rows = n;
    setRow(-1);
    IndexTop = 0;
    ++ListsShown;
    // A host that wants its new list followed must therefore call ListsStoredObjects after
    // ChangeMode, not before.
    follow_ = nullptr;
    PaintMe();
}

void GridModel::ListsStoredObjects(int kind, StoredFollow follow) {
    follow_ = std::move(follow);
    // The follower for this kind already calls ShowStoredAgain, which reads follow_ at that
    // moment, so a new step needs no new follower.
    if (kind == storedKind_) return;
    storedKind_ = kind;
    storeFollower_ = StoredObjectFollower({kind}, [this](const std::vector<StoredObjectId>& changed) { ShowStoredAgain(changed); });
}

void GridModel::ShowStoredAgain(const std::vector<StoredObjectId>& changed) {
    std::vector<int> ids;
    ids.reserve(changed.size());
    for (const StoredObjectId& object : changed) ids.push_back(object.id);
    if (follow_) {
        const StoredFollow follow = follow_;  // a step that ends the follow leaves its copy running
        follow(*this, ids);
    }
    // Rows that moved asked for their slots in ChangeRows; an object that changed where it stayed
    // is asked for here.
    PaintRowsOf(ids);
}

std::vector<GridModel::SlotLook> GridModel::shownSlots() const {
    // The slots whose top lies within the control; the row area's last slots may lie below it.
    std::vector<SlotLook> looks;
    // Height - 1 is the last pixel row. With no heading, a height of 100 and rows of 20 this gives
    // slot 4; 100 itself would give slot 5, which starts below the control.
    const int lastShown = lastSlot(Height - 1);
    for (int slot = 0; slot <= lastShown && IndexTop + slot < Rows && HeadHeight + slot * RowHeight < Height; ++slot) {
        looks.push_back({rowValue(IndexTop + slot), paintsSelected(IndexTop + slot)});
    }
    return looks;
}

void GridModel::ChangeRows(const std::vector<int>& ids, int n) {
    // What the control shows before: the row count and scroll position (the scroll strip), the
    // top row and each visible slot's row.
    const int rowsBefore = Rows;
    const int topBefore = IndexTop;
    const std::vector<SlotLook> slotsBefore = shownSlots();
    // Values are saved, not positions, because the same object may stand in another row
    // afterwards. A range shrinks to the object of its first row.
    const std::vector<int> selected = Selected();
    const int given = std::max(static_cast<int>(ids.size()) - 1, 0);
    n = std::clamp(n, 0, given);
    UAU.assign(ids.begin() + (ids.empty() ? 0 : 1), ids.begin() + (ids.empty() ? 0 : 1) + n);
    ModeX = 1;
    Rows = n;
    setRow(-1);
    for (int i = 0; i < Rows && !selected.empty(); ++i) {
        if (rowValue(i) == selected.front()) setRow(i);
    }
    // The list may have become shorter than the old top row; an empty one goes back to 0.
    IndexTop = std::clamp(IndexTop, 0, std::max(Rows - 1, 0));
    PaintChangedSlots(rowsBefore, topBefore, slotsBefore);
}

void GridModel::PaintChangedSlots(int rowsBefore, int topBefore, const std::vector<SlotLook>& slotsBefore) const {
    if (Rows != rowsBefore || IndexTop != topBefore || !RowPaintRequest) return PaintMe();
    const std::vector<SlotLook> slotsNow = shownSlots();
    for (std::size_t slot = 0; slot < slotsNow.size(); ++slot) {
        if (slot >= slotsBefore.size() || !(slotsNow[slot] == slotsBefore[slot])) {
            RowPaintRequest(static_cast<int>(slot));
        }
    }
}

void GridModel::PaintRowsOf(const std::vector<StoredObjectId>& objects) const {
    std::vector<int> ids;
    ids.reserve(objects.size());
    for (const StoredObjectId& object : objects) ids.push_back(object.id);
    PaintRowsOf(ids);
}

void GridModel::PaintRowsOf(const std::vector<int>& ids) const {
    if (ids.empty()) return;
    const std::unordered_set<int> wanted(ids.begin(), ids.end());
    const int lastShown = lastSlot(Height - 1);
    for (int slot = 0; slot <= lastShown; ++slot) {
        const int row = IndexTop + slot;
        if (row > Rows - 1) break;
        if (wanted.count(rowValue(row)) == 0) continue;
        // Without a row callback one repaint of the whole control covers the remaining rows too.
        if (!RowPaintRequest) return PaintMe();
        RowPaintRequest(slot);
    }
}

int GridModel::rowValue(int i) const {
    if (i < 0) return -1;
    if (ModeX == 0) return i + 1;
    // setRows can raise Rows past the ids held, so such a row answers -1 and is not read.
    return i < static_cast<int>(UAU.size()) ? UAU[static_cast<std::size_t>(i)] : -1;
}

// A value that is not listed clears the selection, and with `scroll` the list then goes to its
// top. Of repeated ids the first row is taken.
void GridModel::SetValue(int value, bool scroll) {
    int target = -1;
    if (ModeX == 0) {
        if (value - 1 >= 0 && value - 1 <= Rows - 1) target = value - 1;
    } else {
        const int last = std::min(Rows, static_cast<int>(UAU.size()));
        for (int i = 0; i < last; ++i) {
            if (UAU[static_cast<std::size_t>(i)] == value) {
                target = i;
                break;
            }
        }
    }
    setRow(target);
    if (scroll) {
        TopIndex(CalculateTopInd(), true);
    } else {
        PaintMe();
    }
}

int GridModel::GetValue() const { return Row < 0 ? Row : rowValue(Row); }

void GridModel::setRows(int n) {
    Rows = std::max(n, 0);
    PaintMe();
}

void GridModel::setRow(int r) {
    Row = r;
    RowSel = r;
}

// A drag can end above its start, so the ends come in either order: Row 5 and RowSel 2 select rows
// 2 to 5. With both at -1 no existing row is selected.
bool GridModel::isSelected(int r) const { return std::min(Row, RowSel) <= r && r <= std::max(Row, RowSel); }

std::vector<int> GridModel::Selected() const {
    std::vector<int> values;
    for (int i = 0; i < Rows; ++i) {
        if (isSelected(i)) values.push_back(rowValue(i));
    }
    return values;
}

void GridModel::SelectAll() {
    if (Rows <= 0) return;
    Row = 0;
    RowSel = Rows - 1;
    MultiSelectON = true;
    PaintMe();
}

int GridModel::ResizeMe(int h, int /*w*/) {
    // Example: h = 130 with a heading of 20 and rows of 20 leaves 105 pixels after the margin of
    // 5, thus 5 whole rows and a height of 120.
    Height = HeadHeight + RowHeight * truncToInt(static_cast<double>(h - HeadHeight - 5) / pitch());
    PaintMe();
    return Height;
}

void GridModel::SetCustomColors(int scheme, bool repaint) {
    const Global_Module::GridColours c = Global_Module::SetGridColors(scheme);
    ColorFixBack = c[0];
    ColorFixFore = c[1];
    ColorBack = c[2];
    ColorFore = c[3];
    ColorForeCatM = c[4];
    ColorGrid = c[5];
    for (int row = 1; row <= 2; ++row) {
        // Colours 6 and 7 of the scheme go to rows 1 and 2, split into red, green and blue:
        // 0x131E22 becomes 19, 30, 34.
        const std::uint32_t base = c[static_cast<std::size_t>(row + 5)];
        RGB_C[static_cast<std::size_t>(row)] = {static_cast<int>((base >> 16) & 0xFF), static_cast<int>((base >> 8) & 0xFF),
                                                static_cast<int>(base & 0xFF)};
    }
    ColorSel = c[8];
    ColorForeSel = c[9];
    if (repaint) PaintMe();
}

// --- scrolling ---

void GridModel::TopIndex(int n, bool repaint) {
    if (n < 0) return;
    IndexTop = n;
    if (repaint) PaintMe();
}

void GridModel::SetPosition(int n, bool repaint) {
    if (n == Value) return;
    n = std::max(std::min(n, Max), 0);
    // Compared again because clamping can bring n back to the current position, as with 12 when
    // Value and Max are both 10.
    if (n == Value) return;
    Value = n;
    TopIndex(n, false);
    if (repaint) PaintMe();
}

void GridModel::Increase_n(int d) {
    SetPosition(std::max(std::min(Value + d, Max), 0), false);
    PaintMe();
}

void GridModel::SetMax(bool repaint) {
    Max = Rows - 1;
    const int v = truncToInt(static_cast<double>(Height) / pitch());
    // Example: 100 rows of 20 in a height of 200 give v = 10 and Max = 99 - 10 + 2 = 91. An empty
    // list leaves Max at -1, which SetPosition turns into position 0.
    if (Max >= v) Max = Max - v + 2;
    if (repaint) PaintMe();
}

int GridModel::CalculateTopInd() const {
    const int v = truncToInt(static_cast<double>(Height - HeadHeight) / pitch());
    if (v <= 0 || Row < 0) return 0;
    // Rounds down to the start of the page that holds the row: with 10 rows to a page, row 23
    // gives top row 20.
    return (Row / v) * v;
}

int GridModel::CalculateTop() const {
    if (Max <= 0) return 0;
    // Pixels the thumb travels per scroll step: height 241, no heading, a thumb of 41 and Max 100
    // give 2, so Value 30 lies at 60. MouseDrag does the reverse.
    const float s = static_cast<float>(Height - HeadHeight - ThumbHeight) / static_cast<float>(Max);
    return truncToInt(static_cast<float>(Value) * s);
}

void GridModel::setTopIndex_n(int n, bool repaint) {
    const int v = truncToInt(static_cast<double>(Height) / pitch());
    bool last = false;
    if (Rows < v || n < 0) {
        TopIndex(0, false);
    } else if (Rows - v + 1 < n) {
        // Example: 30 rows with v = 10 hold a request for 25 at row 21.
        TopIndex(Rows - v + 1, false);
    } else {
        TopIndex(n, false);
        last = true;
    }
    SetMax(false);
    if (last && repaint) PaintMe();
}

bool GridModel::i_ScrollON() const {
    // Computed in 64 bits, as the total height of a long list can exceed an int.
    return static_cast<std::int64_t>(Height - HeadHeight) < static_cast<std::int64_t>(Rows) * RowHeight;
}

float GridModel::i_GetRatio() const {
    const std::int64_t total = static_cast<std::int64_t>(Rows) * RowHeight;
    if (total <= 0) return 0.0f;
    return static_cast<float>(Height - HeadHeight - ThumbHeight) / static_cast<float>(total);
}

// --- hit tests ---

int GridModel::GetCurRow(int y) const {
    if (Rows <= 0) return -1;
    const int r = (y - HeadHeight) / pitch() + IndexTop;
    // Clamping makes a point below the last row hit the last row. Example: heading 20, rows of 20,
    // top row 5 and y = 65 give 45 / 20 = 2, thus row 7.
    return std::clamp(r, 0, Rows - 1);
}

// One cell fewer than the arrays have, because textX also fills the cell after the last column.
int GridModel::usableCols() const { return std::clamp(Cols, 0, kColumnCells - 1); }

int GridModel::GetCurCol(int x) const {
    // Starting at -1 puts pixel 0 inside column 0. A point that falls in no column answers 0.
    int left = -1;
    for (int i = 0; i < usableCols(); ++i) {
        const int w = ColWidth[static_cast<std::size_t>(i)];
        if (left < x && x < left + w) return i;
        left += w;
    }
    return 0;
}

// --- input ---

bool GridModel::MouseDown(const Press& press) {
    DragON = false;
    if (press.y < HeadHeight) {
        if (PopHeader) PopHeader(Row);
        return false;
    }
    // A second press at the point of the last click completes a double click only within the period;
    // after it, the press is a click of its own that a quick next press can complete.
    const bool inPeriod = clickArmed && now() - clickAt < kDoubleClickPeriodMs;
    if (press.x == xD && press.y == yD && !press.contextual && inPeriod) {
        // Forgets the first press, so a third quick press starts a new click and does not count as
        // another double click.
        xD = -1;
        clickArmed = false;
        if (Double_Click) Double_Click();
        return false;
    }
    // Runs before setRow, which would reduce the selected range to one row before it could be
    // dragged.
    if (MultiSelect && MultiSelCom(press)) return false;
    TryOnce = false;
    clickArmed = true;
    clickAt = now();
    xD = press.x;
    yD = press.y;
    if (press.x >= Width - kStripWidth) {
        DragON = true;
        return true;
    }
    setRow(GetCurRow(press.y));
    PaintMe();
    // With shift the pressed row becomes the fixed end of a range; the drags asked for here move
    // RowSel, and no ValueChanged is raised.
    if (MultiSelectON) return true;
    const int column = GetCurCol(press.x);
    if (ValueChanged) ValueChanged(GetValue(), column);
    if (press.contextual && Pop) Pop(GetValue(), column, press.x, press.y);
    return false;
}

bool GridModel::MultiSelCom(const Press& press) {
    MultiSelectON = press.shift;
    if (MultiSelectON) return false;
    if (press.contextual) {
        if (Pop) Pop(GetValue(), GetCurCol(press.x), press.x, press.y);
        return true;
    }
    if (press.x >= Width - kStripWidth) return false;
    if (!isSelected(GetCurRow(press.y))) return false;
    // TryOnce lets a press on the selection start a drag just once. The next such press goes on to
    // MouseDown, which clears the flag and selects the single row.
    if (TryOnce) return false;
    TryOnce = true;
    if (StartDrag) StartDrag(press.x, press.y);
    return true;
}

void GridModel::MouseDrag(int /*x*/, int y, bool shift) {
    if (MultiSelect) MultiSelectON = shift;
    if (MultiSelectON) {
        RowSel = GetCurRow(y);
        PaintMe();
        return;
    }
    if (!DragON || !i_ScrollON()) return;
    SetMax(false);
    // Puts the middle of the thumb under the pointer, then divides by the pixels per step. Height
    // 241, thumb 41, no heading and Max 100 give k = 2; y = 80 gives t = 59.5 and position 29.
    const float t = static_cast<float>(y) - static_cast<float>(ThumbHeight) / 2.0f - static_cast<float>(HeadHeight);
    const float k = Max > 0 ? static_cast<float>(Height - ThumbHeight - HeadHeight) / static_cast<float>(Max) : 0.0f;
    const int n = scaleUsable(k) ? truncToInt(t / k) : 0;
    SetPosition(n, false);
    PaintMe();
}

bool GridModel::MouseWheel(int dy) {
    if (!i_ScrollON()) return true;
    if (msX <= Width - 20) {
        // At the top this asks for row -1, which TopIndex refuses.
        if (dy < 0) TopIndex(IndexTop - 1, false);
        if (dy > 0 && IndexTop < Rows - static_cast<double>(Height) / pitch() + 2) TopIndex(IndexTop + 1, false);
        SetPosition(IndexTop, false);
        PaintMe();
        // The rows moved under the pointer, so the next press at the old point must not complete a
        // double click; no press inside the control has this x.
        xD = -999;
        return true;
    }
    if (dy < 0) Increase_n(+1);
    if (dy > 0) Increase_n(-1);
    return true;
}

bool GridModel::KeyDown(int code, bool shift) {
    if (MultiSelect) {
        // In a grid with multiple selection keys only carry the shift state; the arrows do not
        // move the row.
        MultiSelectON = shift;
        return true;
    }
    if (code == ControlKeys::kLeft || code == ControlKeys::kUp) {
        Increment(-1);
        return true;
    }
    if (code == ControlKeys::kRight || code == ControlKeys::kDown) {
        Increment(+1);
        return true;
    }
    return false;
}

void GridModel::Increment(int d) {
    // Only a move onto an existing row is a change: an empty list and the ends of the list raise nothing.
    const int n = Row + d;
    // With nothing selected Row is -1, so a step down selects row 0 and a step up does nothing.
    if (n < 0 || n > Rows - 1 || n == Row) return;
    setRow(n);
    if (ValueChanged) ValueChanged(GetValue(), 1);
    TopIndex(CalculateTopInd(), false);
    PaintMe();
}

// --- painting helpers ---

std::array<int, GridModel::kColumnCells> GridModel::textX() const {
    std::array<int, kColumnCells> x{};
    x[0] = 4;
    for (int c = 1; c <= usableCols(); ++c) {
        // Widths 40 and 100 give 4, 44, 144: the cell after the last column holds its right end.
        // Cells beyond that stay 0.
        x[static_cast<std::size_t>(c)] = x[static_cast<std::size_t>(c - 1)] + ColWidth[static_cast<std::size_t>(c - 1)];
    }
    return x;
}

int GridModel::lastSlot(int areaHeight) const {
    // An empty list gives -1, so loops over the slots do not run.
    return std::min(truncToInt(static_cast<double>(areaHeight) / pitch()), Rows - 1);
}

bool GridModel::paintsSelected(int i) const {
    // The whole range shows only in this style, while it is being extended or after a drag of it
    // started; otherwise Row alone is highlighted, whatever RowSel holds.
    if (DisplayType == 2 && (MultiSelectON || TryOnce)) return isSelected(i);
    return i == Row;
}

}  // namespace Widgets
