#pragma once
// What the sample grid knows and does, apart from drawing: a two-column list (number, name) whose
// cell texts it keeps itself, one current row, the scroll position of its rows and of its side value
// bar, and the rules of presses, drags, the wheel and the arrow keys. The canvas (SamplesGrid) feeds
// it the control's size and its events and paints what it says.
//
// A host fills it: Rows := 0, Heading, ListIndex := -1, AddRow for each entry, TopIndex(0, true).
//
// A second press at the point of the last recorded press, within 500 ms of it, is a double click.
// Each grid keeps its own 500 ms window, so a press in another grid opens none here.
//
// Guards: at most kMaxRows rows (AddRow says false beyond), at most kMaxCols column widths, and every
// division by the row height or the thumb's track is skipped when that is not positive.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Timer;
}

namespace Widgets {

class SamplesGridModel {
public:
    static constexpr int kMaxRows = 16384;
    static constexpr int kMaxCols = 50;  // ColWidth holds cells 0..kMaxCols
    static constexpr int kBarWidth = 18;  // the side value bar at the right edge

    SamplesGridModel();
    ~SamplesGridModel();
    SamplesGridModel(const SamplesGridModel&) = delete;
    SamplesGridModel& operator=(const SamplesGridModel&) = delete;

    // Events to the host.
    std::function<void(int row)> ValueChanged;
    std::function<void(int row, int column)> Pop;
    std::function<void()> Double_Click;
    // Asked of the canvas: a repaint (erasing first when true), and one at once.
    std::function<void(bool erase)> repaintRequest;
    std::function<void()> refreshNow;

    // The control's size: W and H, or what `size` answers when the canvas sets it. The thumb
    // picture's height, set by the canvas.
    int W = 234;
    int H = 378;
    std::function<std::pair<int, int>()> size;
    int th = 41;
    int width() const { return size ? size().first : W; }
    int height() const { return size ? size().second : H; }

    // Design values of the key-map window.
    int RowHeight = 18;
    std::uint32_t ColorBack = 0x0F0F0F;
    std::uint32_t ColorSel = 0x000000;
    std::uint32_t ColorFore = 0xC6C600;
    std::uint32_t ColorGrid = 0x404040;
    std::uint32_t ColorFixBack = 0x313131;
    std::uint32_t ColorFixFore = 0xC0C0C0;
    std::uint32_t ColorHeadFore = 0xDDDDDD;
    int IndexTop = 0;
    int Row = 0;
    int TextSize = 12;
    int Cols = 2;
    std::array<int, kMaxCols + 1> ColWidth{};
    std::string Heading;
    int Suv_mValue = 0;
    int Suv_Value = 0;
    int DragType = 0;  // 0 nothing, 1 rows, 2 the side value bar
    float SFactor = 0.0f;
    bool HL = false;
    int HeadHeight = 20;
    int xD = 0;
    int yD = 0;
    bool Double_Click_ON = false;  // this grid's own double-click window (500 ms after its last press)

    int rows() const { return rows_; }
    // Rows := n, held to 0..kMaxRows. Cells beyond keep their texts but are not shown.
    void setRows(int n);
    // The cell's text; empty for a cell that was never filled or lies outside the grid.
    const std::string& Cell(int row, int column) const;

    void Initialize(int w0, int w1, int cols);
    // Appends a row; false (and nothing changes) when the grid already holds kMaxRows rows.
    [[nodiscard]] bool AddRow(std::int64_t number, const std::string& name);
    void TopIndex(int n, bool repaint);
    int ListIndex() const { return Row; }
    void setListIndex(int n);
    void Increment(int d);
    // The width ColDisplay(n) gives the control (4 + ColWidth(1..n)); none when n is not 1..Cols.
    [[nodiscard]] bool ColDisplayWidth(int n, int& width) const;
    void reDraw(bool erase);

    // Input, in the control's coordinates. MouseDown answers whether drags follow.
    bool MouseDown(int x, int y, bool contextual);
    void MouseDrag(int x, int y);
    void SuV_Drag(int y);
    bool MouseWheel(int dy);
    bool KeyDown(int key);

    // Geometry of the paint.
    // Whole rows below the header: (H - HeadHeight) div RowHeight.
    int wholeRows() const;
    // The right edge of column i: ColWidth(0) + ... + ColWidth(i).
    int columnRight(int i) const;
    // The rows a paint draws, from the top line down; sets HL when the current row is among them.
    std::vector<int> rowsToDraw();
    // The highest line index of a paint: min((H - 1) div RowHeight, Rows - 1).
    int lastLine() const;
    // The side value bar is drawn only when the rows do not all fit.
    bool barShown() const;
    // The thumb's top, below the header.
    int thumbTop() const;
    // SFactor as a paint sets it: Rows over the thumb's track (0 when there is no track).
    void updateFactor();

private:
    int rowHeight() const { return RowHeight > 0 ? RowHeight : 1; }
    int track() const { return height() - HeadHeight - th; }
    void armDoubleClick();
    // The one-shot timer that forgets a recorded press after kDoubleClickPeriodMs, and its action.
    platform::Timer& TW_Cancel_DnlCick();
    void TW_Cancel_DnlCick_Action();

    int rows_ = 0;
    std::vector<std::array<std::string, 2>> cells_;
    std::unique_ptr<platform::Timer> doubleClickTimer_;
};

}  // namespace Widgets
