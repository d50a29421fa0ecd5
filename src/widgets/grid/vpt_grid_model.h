#pragma once
// What the table grid (VptGridControl) knows and does apart from drawing: its columns and their
// layout, the selection of one row, scrolling by whole rows, the scroll thumb, hit tests and the
// press cycle of presses, drags, the release, the wheel and the arrow keys. It holds no table data:
// the canvas asks the host for every caption and every slider picture, and presses in a slider
// column go back to the host through Mouse_Down, Mouse_Drag and Mouse_Up.
//
// Events are raised only when the host has set them. A row height below 1 counts as 1 in every
// division, and a control not taller than the thumb has nothing to scroll (SFactor 0).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "widgets/grid/grid_model.h"

namespace Widgets {

class VptGridModel {
public:
    static constexpr int kColourCells = 21;  // the colour arrays, so at most 21 columns
    static constexpr int kColumnCells = GridModel::kColumnCells;  // the other column arrays
    static constexpr int kStripOffset = GridModel::kStripWidth;   // the scroll strip begins at Width - 18
    static constexpr int kBufferMargin = 24; // the frame buffer is Width - 24 pixels wide

    // Public properties, read and written by the host. Colours are 0xRRGGBB.
    int Rows = 0;
    int RowHeight = 0;
    std::array<std::uint32_t, kColourCells> Color_Back{};
    std::array<std::uint32_t, kColourCells> Color_BackSel{};
    std::uint32_t ColorGrid = 0;
    int IndexTop = 0;
    int Row = 0;
    int TextSize = 0;
    int Cols = 0;
    std::array<int, kColumnCells> ColWidth{};
    std::array<std::uint32_t, kColourCells> Color_Fore{};
    int Suv_mValue = 0;
    int Suv_Value = 0;
    int DragType = 0;  // 0 nothing, 1 a press in the cell area, 2 a press in the scroll strip
    float SFactor = 0.0f;
    std::string iTalk;
    std::array<std::array<int, 3>, 6> RGB_C{};
    std::array<std::uint32_t, kColourCells> Color_ForeSel{};
    std::uint32_t Color_BackGrd = 0;
    std::array<int, kColumnCells> ColLeft{};
    std::array<bool, kColumnCells> ColCentred{};
    std::array<int, kColumnCells> ColType{};  // 1 marks a slider column
    int DragRow = 0;
    int Cur_C = 0;

    // The control's size and the height of the scroll thumb picture, kept by the canvas.
    int Width = 0;
    int Height = 0;
    int ThumbHeight = 41;

    // Events to the host.
    std::function<void(int value)> ValueChanged;
    std::function<void(int value, int column, int x, int y)> Pop;
    std::function<void()> Double_Click;
    std::function<std::string(int row, int column)> GetCaption;
    std::function<void()> GetPicDn;
    std::function<void()> GetPicUp;
    std::function<void(int row, int column, int top)> PopCell;
    // GetPicture needs a graphics context and lives on the canvas (VptGridControl::GetPicture).
    std::function<void(int row, int column, int x, int y)> Mouse_Down;
    std::function<void(int row, int column, int x, int y)> Mouse_Drag;
    std::function<void(int row, int column, int x, int y)> Mouse_Up;

    // Repaint requests to the canvas: a later repaint (with the erase flag) and one at once.
    std::function<void(bool erase)> RepaintRequest;
    std::function<void()> RepaintNow;

    // Lays out count columns from widths (at most 21 and at most widths.size()); Row becomes -1.
    void Initialize(const std::vector<int>& widths, int count);
    // Selects row, or -1 when it is not a row of the table; with scroll shows the page that holds it.
    void SetValue(int row, bool scroll);
    int GetValue() const { return Row; }
    // Stores row as it is, without any test.
    void SetRow(int row);
    void Increment(int step);
    // Shows row top at the top; a negative top is ignored.
    void TopIndex(int top);
    // The first row of the page that holds Row.
    int CalculateTopInd() const;
    // The height that shows whole rows within height; it becomes the control's height.
    int ResizeMe(int height, int width);
    void reDraw(bool erase);
    // Moves the scroll thumb to a press at y, and the rows with it.
    void SuV_Drag(int y);

    // Input. A press answers true when it takes the drags and the release that follow.
    bool Event_MouseDown(int x, int y, bool contextual);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    // deltaY < 0 scrolls up one row, > 0 down one row; always taken.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    // The key text's first byte decides: 28 and 30 step up, 29 and 31 step down.
    bool Event_KeyDown(const std::string& key);

    // Geometry of the paint.
    // Rows per pixel of thumb travel, as a paint and a thumb drag set it.
    void updateSFactor();
    // The last row slot a paint draws: trunc((Height - 1) / RowHeight), at most Rows - 1.
    int lastSlot() const;
    // The y of row r's top edge in control coordinates.
    int rowTop(int r) const;
    // The column whose inside holds x (edges excluded, so hidden columns are never hit); -1 for none.
    int hitColumn(int x) const;
    // Whether the rows need the scroll strip: Rows x RowHeight is not less than Height.
    bool scrollShown() const;
    // The thumb's top in the strip.
    int thumbTop() const;
    // The size of column c's cell picture: ColWidth x RowHeight, or 10 x 10 for a hidden column.
    int cellPicWidth(int c) const;
    int cellPicHeight(int c) const;
    bool isSlider(int c) const;

private:
    int pitch() const { return RowHeight > 0 ? RowHeight : 1; }
    int track() const { return Height - ThumbHeight; }
};

}  // namespace Widgets
