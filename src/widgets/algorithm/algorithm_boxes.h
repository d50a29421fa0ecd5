#pragma once
// Where the boxes of an algorithm's block grouping lie in the algorithm diagram's picture (440 x 82),
// which stage begins a box, and which box a point of the picture falls on. No Qt: the diagram, its
// cell and the compact thumbnail all take their boxes from here.

#include <vector>

#include "model/algorithm_model.h"

namespace Alg_Fun_Module {

// Size of the diagram's picture.
inline constexpr int kDiagramWidth = 440;
inline constexpr int kDiagramHeight = 82;

// One box of a grouping: its first stage, the stages it covers, and its rectangle in the picture.
struct DiagramBox {
    int stage = 0;
    int stages = 1;
    int left = 0;    // 30 + 100 x stage
    int top = 31;
    int width = 70;  // 70 + 100 x (stages - 1)
    int height = 22;
};

// The boxes of block grouping `grouping`, left to right; none for a grouping outside 0..7.
std::vector<DiagramBox> DiagramBoxes(int grouping);

// True when stage `stage` (0..3) begins a box under `grouping`; stage 0 always does.
bool BeginsBox(int grouping, int stage);

// The first stage of the box whose horizontal extent holds x strictly, when y lies from 33 to 65;
// -1 for any other point, and for every point when the grouping is outside 0..7.
int GetBox(const AlgControl& model, int x, int y);

}  // namespace Alg_Fun_Module
