#pragma once
// The algorithm grid's state and arithmetic (no Qt): rows of algorithm ids, the scroll position, the
// selection, the thumb of the scroll strip, the mouse, wheel and key rules, and what a paint draws.
// Row r (1..Rows) shows the algorithm StartAlg + r; IndexTop rows are scrolled off above the view.
//
// The canvas (alg_grid.h) tells the model its size and the thumb picture's height, hands it the
// input, and draws the paint plan; the model raises ValueChanged and Pop and asks for repaints.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Widgets {

class AlgGridModel {
public:
    static constexpr int kMaxCols = 51;

    // ---- properties the windows set
    int Rows = 0;
    int RowHeight = 30;
    std::uint32_t ColorBack = 0x0F0F0F;
    std::uint32_t ColorSel = 0x3E6088;
    std::uint32_t ColorFore = 0x80FFFF;  // held for the windows
    std::uint32_t ColorGrid = 0x4E4E4E;
    int IndexTop = 0;
    int Row = -1;
    int TextSize = 12;
    int Cols = 2;
    std::array<int, kMaxCols> ColWidth{};
    std::uint32_t ColorFixBack = 0x414141;
    std::uint32_t ColorFixFore = 0x00F9F9;
    int HeadHeight = 0;
    int StartAlg = 0;

    // ---- working state
    int Suv_mValue = 0;  // last thumb value applied to the scroll position
    int Suv_Value = 0;   // the scroll position the last thumb drag asked for; places the thumb
    int DragType = 0;    // 0 nothing, 1 rows, 2 the thumb
    float SFactor = 0;   // rows per pixel of thumb travel
    bool HL = false;     // the selected row was drawn by the last paint

    // ---- set by the canvas
    int width = 185;
    int height = 420;
    int thumbHeight = 41;  // height of the thumb picture

    // ---- raised to the window, and the canvas's repaints
    std::function<void(int row)> ValueChanged;
    std::function<void(int row, int column)> Pop;
    std::function<void()> reDraw;   // a later repaint
    std::function<void()> refresh;  // a repaint at once

    // Row -1, two columns of 40 and 120 pixels.
    void Open();

    // Scrolls so that `first` rows lie above the view, held to the last page; a negative `first`
    // is ignored. With `redraw` it then asks for a repaint.
    void TopIndex(int first, bool redraw);
    int ListIndex() const { return Row; }
    // Selects a row from the program side (no event); scrolls to it when the selected row was not
    // drawn by the last paint.
    void setListIndex(int v);
    // Moves the thumb to the pointer's y and scrolls to the rows it stands for.
    void SuV_Drag(int y);

    // A press at (x, y); `contextual` for the right button or Control-click. True when the press is
    // taken, so that drags follow.
    bool MouseDown(int x, int y, bool contextual);
    void MouseDrag(int x, int y);
    // A wheel turn: d > 0 scrolls one row down, d < 0 one row up. Never taken.
    void MouseWheel(int d);
    // The arrow keys move the selection; no key is taken.
    enum class Key { Left, Up, Right, Down, Other };
    void KeyDown(Key key);

    // What one paint draws.
    struct Line {
        int top = 0;               // i x RowHeight, in the row picture
        int row = 0;               // 1..Rows
        int id = 0;                // StartAlg + row: the number shown and the algorithm fetched
        bool selected = false;
    };
    struct RowsPlan {
        int pictureWidth = 0;      // width - 24
        int pictureHeight = 0;     // height - 1
        std::vector<Line> lines;
        std::vector<int> columnLines;   // x of each vertical grid line
        std::vector<int> rowLines;      // y of each horizontal grid line
    };
    // Recomputes SFactor and HL and returns the rows to draw.
    RowsPlan RePaint();
    // Whether the scroll strip is drawn, and the top of the thumb in the control.
    bool stripShown() const;
    int thumbTop() const;

    int visibleRows() const;

private:
    int rowHeight() const;
    int thumbTravel() const;
    void updateSFactor();
    void requestRedraw() const;
};

// The bytes of the stored algorithm with that id, for its thumbnail; nothing when the store holds
// no algorithm there (an empty slot, an id outside the store, or no store).
std::optional<std::string> StoredAlgorithmBytes(int id);

// Where a window places its grid: the rows, the first id less one, and the control's height. The
// three windows share the rest (185 wide, rows of 30, text 12, two columns, no top margin, colours).
struct AlgGridPlacement {
    int Rows;
    int StartAlg;
    int height;
};
inline constexpr AlgGridPlacement kAlgBankGrid{3201, 0, 420};
inline constexpr AlgGridPlacement kWriteAlgGrid{2560, 1, 150};
inline constexpr AlgGridPlacement kAlgWinGrid{2560, 0, 240};
inline constexpr int kAlgGridWidth = 185;

// Sets the grid's properties as the windows' layouts give them.
void PlaceAlgGrid(AlgGridModel& grid, const AlgGridPlacement& placement);

}  // namespace Widgets
