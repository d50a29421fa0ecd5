#pragma once
// What the three strips beside the step sliders know and do, apart from drawing. Each has one cell
// per step at the pitch StepSize, so that cell c of every strip belongs to step c.
// - PatGridModel: the step lights, a grid of states 0 to 2 shown from one of two picture sets; a
//   press reports its cell (row 0 is the bottom row).
// - SlidButModel: one arrow button per step; the press reports its button at once, the release
//   reports the button of the press wherever the pointer went.
// - SlidLabModel: the cell places of the value captions.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Widgets {

inline constexpr int kMaxStepCells = 48;

class PatGridModel {
public:
    static constexpr int kStates = 3;

    struct Cell {
        int row = 0;
        int col = 0;
    };

    std::function<void(int row, int col)> Click;
    std::function<void()> repaintRequest;
    std::function<void(int width)> setWidth;

    std::array<std::array<int, kMaxStepCells>, kMaxStepCells> xValue{};  // [row][col]
    std::array<bool, kMaxStepCells> FL{};  // true: the second picture set for that column
    int StepSize = 0;
    int Rows = 1;
    int Cols = 1;

    void SetValue(int row, int col, int state);
    void ChangeCols(int n);
    // The cell a press at (x, y) reports: the column held to the columns shown, the row not held.
    Cell cellAt(int x, int y) const;
    void MouseDown(int x, int y);

    // The skin picture of a cell's light and where its top-left corner sits.
    std::string pictureName(int row, int col) const;
    int lightLeft(int col) const { return col * StepSize + 1; }
    int lightTop(int row) const { return (Rows - 1 - row) * StepSize + 1; }
};

class SlidButModel {
public:
    static constexpr int kArrowLeft = 4;  // an arrow's offset within its cell

    std::function<void(int step)> Click;
    std::function<void(int step)> MouseUpAct;
    // Asked of the canvas: paint one arrow, pressed or not, into its buffer and show it when asked.
    std::function<void(int step, bool pressed, bool show)> paintStep;
    std::function<void(int width)> setWidth;

    int StepSize = 0;
    int Cols = 1;
    int Orient = 0;  // 0 up arrows, any other value down arrows
    int CurBut = 0;

    void ChangeCols(int n);
    void PaintMe();
    void MouseDown(int x, int y);
    void MouseUp();

    std::string pictureName(bool pressed) const;
    int arrowLeft(int step) const { return step * StepSize + kArrowLeft; }
};

class SlidLabModel {
public:
    static constexpr int kCellWidth = 16;
    static constexpr int kCellHeight = 11;
    static constexpr int kTextLeft = 1;
    static constexpr int kBaseline = 9;

    std::function<void(int width)> setWidth;

    int TextSize = 8;
    int StepSize = 0;
    int Cols = 1;

    void ChangeCols(int n);
    int cellLeft(int step) const { return step * StepSize; }
    // The columns of the face shown.
    int shownWidth() const { return Cols * StepSize; }
};

}  // namespace Widgets
