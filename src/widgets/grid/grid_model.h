#pragma once
// What the list and grid control knows and does apart from drawing: its rows (numbered, or standing
// for host ids), one contiguous selection from Row to RowSel, the scroll state and its arithmetic,
// the hit tests, and the handling of presses, drags, the wheel and the arrow keys. It stores no
// texts: the painting asks the host for every caption.
//
// Every division guards its divisor (a row height or page of 0, an empty list), ids and columns are
// read only inside their arrays, and a double click is two presses at one point within the double
// click period of this grid alone, timed by an injectable clock.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/objects/store/stored_object_follower.h"

namespace Widgets {

// A second press at the point of the last one within this period is a double click; the grid
// forgets the first press after it (TW_Cancel_DnlCick).
inline constexpr int kDoubleClickPeriodMs = 500;


class GridModel {
public:
    static constexpr int kColumnCells = 51;  // ColWidth and the text-x table: cells 0 to 50
    static constexpr int kStripWidth = 18;   // the scroll strip at the right edge
    static constexpr int kStripRight = 17;   // the strip is painted from this far left of the right edge

    // Design properties, set by the host.
    int Rows = 0;
    int RowHeight = 20;
    int TextSize = 12;
    int Cols = 2;
    std::array<int, kColumnCells> ColWidth{};
    int HeadHeight = 0;
    std::string Heading;
    std::string iTalk;
    int DisplayType = 2;
    int ModeX = 0;
    std::vector<int> UAU = std::vector<int>(2, 0);
    bool MultiSelect = false;

    // Colours as 0xRRGGBB.
    std::uint32_t ColorBack = 0, ColorSel = 0, ColorFore = 0, ColorGrid = 0, ColorFixBack = 0,
                  ColorFixFore = 0, ColorHeadFore = 0, ColorForeCatM = 0, ColorForeSel = 0;
    std::array<std::array<int, 3>, 6> RGB_C{};

    // Selection and scroll state.
    int Row = 0;
    int RowSel = 0;
    bool MultiSelectON = false;
    bool DragON = false;
    int Value = 0;
    int Max = 0;

    // The control's size and the height of the scroll thumb picture, kept by the canvas.
    int Width = 0;
    int Height = 0;
    int ThumbHeight = 41;

    // Events to the host. The value of ValueChanged and Pop is GetValue() at that moment.
    std::function<void(int value, int column)> ValueChanged;
    std::function<void(int value, int column, int x, int y)> Pop;
    std::function<void(int row)> PopHeader;
    std::function<void()> Double_Click;
    // A drag of the selection starts at the press point.
    std::function<void(int x, int y)> StartDrag;
    // The model changed what the control shows.
    std::function<void()> PaintRequest;
    // The model changed what one visible row slot shows (slot 0 is the row at the top); without it
    // a row's change asks for the whole control.
    std::function<void(int slot)> RowPaintRequest;
    // Milliseconds of a steady clock; tests set their own.
    std::function<std::int64_t()> Clock;

    GridModel();
    // The store's follower calls back into this grid, so it stays where it was made.
    GridModel(const GridModel&) = delete;
    GridModel& operator=(const GridModel&) = delete;

    // Data and selection.
    void Initialize(int w0, int w1, int w2, int cols);
    void ChangeMode(int mode, const std::vector<int>& ids, int n, const std::string& heading);
    // How many lists ChangeMode has handed the grid: a host that made a list tells by it whether the
    // grid still shows that list.
    int listsShown() const { return ListsShown; }
    void SetValue(int value, bool scroll);
    int GetValue() const;
    void setRows(int n);
    int getRows() const { return Rows; }
    void setRow(int r);
    bool isSelected(int r) const;
    std::vector<int> Selected() const;
    void SelectAll();
    // Stored objects: a grid that lists stored objects of a kind (by its object code) follows the
    // store's announcement of them. After a round of changes its list's follow step takes the ids
    // announced (a category, a sorted list: CommandModule::FollowedRows; none where the rows are
    // the same ids whatever the store holds) and hands back changed rows through ChangeRows; then
    // the grid repaints the visible rows of the objects announced and those that rows moved into.
    // A ChangeMode from elsewhere ends the follow step; the kind stays followed.
    using StoredFollow = std::function<void(GridModel& grid, const std::vector<int>& changedIds)>;
    void ListsStoredObjects(int kind, StoredFollow follow);
    // The rows of the followed list after rows were added, taken out or moved: the selected object
    // stays selected (none when its row went) and the list keeps its place; the heading stays.
    // Asks for a repaint of what that changed: the visible slots that show another row or
    // selection while the row count (the scroll strip) and the top row stay, else the whole control.
    void ChangeRows(const std::vector<int>& ids, int n);
    // Asks for a repaint of the visible rows that show one of the ids.
    void PaintRowsOf(const std::vector<int>& ids) const;
    void PaintRowsOf(const std::vector<StoredObjectId>& objects) const;

    // The height that shows whole rows within an offered height h; it becomes the control's height.
    int ResizeMe(int h, int w);
    void PaintMe() const;
    // Takes the colours of a grid colour scheme; rows 0 and 3 to 5 of RGB_C stay as they were.
    void SetCustomColors(int scheme, bool repaint);
    // The value row i stands for; -1 for a row with no id.
    int rowValue(int i) const;

    // Scrolling.
    int indexTop() const { return IndexTop; }
    void TopIndex(int n, bool repaint);
    void SetPosition(int n, bool repaint);
    void Increase_n(int d);
    void SetMax(bool repaint);
    int CalculateTopInd() const;
    int CalculateTop() const;
    void setTopIndex_n(int n, bool repaint);
    bool i_ScrollON() const;
    float i_GetRatio() const;
    int i_ThumbPosition() const { return 0; }
    int i_TopRow() const { return 0; }

    // Hit tests.
    int GetCurRow(int y) const;
    int GetCurCol(int x) const;

    // Input. A press answers true when it wants the drags that follow.
    struct Press {
        int x = 0;
        int y = 0;
        bool contextual = false;
        bool shift = false;
    };
    bool MouseDown(const Press& press);
    bool MultiSelCom(const Press& press);
    void MouseDrag(int x, int y, bool shift);
    void MouseMove(int x) { msX = x; }
    // dy > 0 moves toward the end of the list over the rows; the wheel is always taken.
    bool MouseWheel(int dy);
    // Key codes: 28 left, 29 right, 30 up, 31 down. Answers whether the key was taken.
    bool KeyDown(int code, bool shift);

    // Painting helpers.
    bool tryOnce() const { return TryOnce; }
    // The text x of each column: X(0) = 4, X(c) = X(c - 1) + ColWidth(c - 1) up to the last column.
    std::array<int, kColumnCells> textX() const;
    // The last row slot painted in a row area of the given height.
    int lastSlot(int areaHeight) const;
    // Whether the painting style shows row i as selected.
    bool paintsSelected(int i) const;
    // The number of columns that the column arrays hold.
    int usableCols() const;

private:
    int pitch() const { return RowHeight > 0 ? RowHeight : 1; }
    std::int64_t now() const;
    void Increment(int d);
    // What a round of changes of the followed kind runs.
    void ShowStoredAgain(const std::vector<StoredObjectId>& changed);

    int IndexTop = 0;
    int ListsShown = 0;
    int xD = -1;
    int yD = -1;
    bool TryOnce = false;
    int msX = 0;
    bool clickArmed = false;
    std::int64_t clickAt = 0;
    int storedKind_ = -1;
    // What a visible row slot shows: its row's object and whether it is painted selected.
    struct SlotLook {
        int value;
        bool selected;
        bool operator==(const SlotLook&) const = default;
    };
    std::vector<SlotLook> shownSlots() const;
    // After ChangeRows: the whole control when the row count (the scroll strip) or the top row
    // changed, else the visible slots that show another row or selection.
    void PaintChangedSlots(int rowsBefore, int topBefore, const std::vector<SlotLook>& slotsBefore) const;

    StoredFollow follow_;
    StoredObjectFollower storeFollower_;
};

}  // namespace Widgets
