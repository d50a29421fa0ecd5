#pragma once
// The two sizes of the algorithm diagram: the full diagram (440 x 82, pipes 3 px, boxes 22 px high
// with captions) and the compact thumbnail (110 x 22, 1-px pipes, grey boxes 7 px high). Every
// drawing rule of the diagram is written once in terms of these measures; only the numbers and the
// look of pipes and boxes (the canvas) differ between the sizes. No Qt.

#include <array>

namespace Alg_Fun_Module {

struct DiagramGeometry {
    std::array<int, 11> LineTop{};   // y of the tracks: ports, feed lanes, bridge lanes
    std::array<int, 11> LineLeft{};  // x measures of column 0; column k adds k * Spacer
    int Spacer = 0;                  // column pitch, LineLeft(8) - LineLeft(3)
    int LineWidth = 0;               // added to verticals that must cover the row they meet
    int width = 0;                   // the drawing area; the picture is (width - 10) x (height - 8)
    int height = 0;
    int boxTop = 0;                  // top row and height of every box
    int boxHeight = 0;
    bool captions = false;           // the full diagram writes each box's caption

    int pictureWidth() const { return width - 10; }
    int pictureHeight() const { return height - 8; }
    // x where the lines of input point k (0..4; 4 is the diagram output) start.
    int PointINLeft(int k) const { return LineLeft[2] + k * Spacer; }
};

// The full diagram of the layer page, the algorithm window and the algorithm bank.
inline constexpr DiagramGeometry kFullDiagram{
    {22, 15, 33, 40, 47, 65, 58, 10, 5, 70, 75},
    {0, 10, 25, 30, 100, 105, 115, 125, 130, 0, 0},
    100, 3, 450, 90, 31, 22, true};

// The compact thumbnail of the algorithm grids and the write dialog. The upper bridge levels of
// positions 0 and 1 (LineTop 1 and 7) lie between row 1 and row 7, the level of position 0 lowest.
inline constexpr DiagramGeometry kCompactDiagram{
    {7, 5, 10, 12, 14, 19, 17, 3, 1, 21, 23},
    {0, 3, 10, 13, 30, 32, 33, 36, 38, 0, 0},
    25, 1, 120, 30, 9, 7, false};

}  // namespace Alg_Fun_Module
