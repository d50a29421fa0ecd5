#pragma once
// Where the boxes of an algorithm's block grouping lie in the algorithm diagram, which stage begins
// a box, and which box a point of the full diagram's picture falls on. No Qt: the drawing pass, the
// diagram cell and the compact thumbnail all take their boxes from here.
//
// The groupings themselves (how many stages the function starting at each stage spans) are the one
// table behind StageCount (params/dsp/dsp_function_captions.h); this file only places them.

#include <vector>

#include "model/algorithm/algorithm_model.h"
#include "widgets/algorithm/diagram_geometry.h"

namespace Alg_Fun_Module {

// One box of a grouping: its first stage, the stages it covers, and its rectangle in the picture.
struct DiagramBox {
    int stage = 0;
    int stages = 1;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The boxes of block grouping `grouping` at the size of `geometry`, left to right; none for a
// grouping outside 0..7.
std::vector<DiagramBox> DiagramBoxes(int grouping, const DiagramGeometry& geometry = kFullDiagram);

// True when stage `stage` (0..3) begins a box under `grouping`; stage 0 always does, also under a
// grouping outside 0..7. False for a stage outside 0..3.
bool BeginsBox(int grouping, int stage);

// The stages that the box beginning at `stage` spans beyond its first; 0 where no box begins.
int FurtherStages(int grouping, int stage);

// The first stage of the box whose horizontal extent holds x strictly, when y lies in the band of
// the port rows down to the lower lane (LineTop 2 to LineTop 5), in the full diagram's picture; -1
// for any other point, and for every point when the grouping is outside 0..7.
int GetBox(const AlgControl& model, int x, int y);

}  // namespace Alg_Fun_Module
