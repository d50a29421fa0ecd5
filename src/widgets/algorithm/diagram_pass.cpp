#include "widgets/algorithm/diagram_pass.h"

#include <cstddef>

#include "widgets/algorithm/algorithm_boxes.h"
#include "widgets/algorithm/diagram_wiring_order.h"

namespace Alg_Fun_Module {

namespace {

constexpr int kStages = 4;
constexpr int kOutputPoint = 4;  // input point 4: the diagram output

bool isStage(int stage) { return stage >= 0 && stage < kStages; }

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The routine of each wiring step, in the order of WiringStep.
using Routine = void (AlgDiagramPass::*)();
constexpr Routine kRoutines[] = {
    &AlgDiagramPass::ConnectIN1S, &AlgDiagramPass::ConnectIN1DA, &AlgDiagramPass::ConnectIN1DB,
    &AlgDiagramPass::ConnectIN2S, &AlgDiagramPass::ConnectIN2DA, &AlgDiagramPass::ConnectIN2DB,
    &AlgDiagramPass::ConnectIN3S, &AlgDiagramPass::ConnectIN3DA, &AlgDiagramPass::ConnectIN3DB,
    &AlgDiagramPass::ConnectIN4S, &AlgDiagramPass::ConnectIN4DA, &AlgDiagramPass::ConnectIN4DB,
};

bool isGrouping(int grouping) { return grouping >= 0 && grouping <= 7; }

}  // namespace

AlgDiagramPass::AlgDiagramPass(const DiagramGeometry& geometry, AlgControl& model, DiagramCanvas& canvas)
    : g_(geometry), m_(model), c_(canvas) {}

void AlgDiagramPass::SetAlg() {
    c_.Clear();
    // The stubs of the two algorithm inputs at the left edge.
    c_.H(g_.LineLeft[0], g_.LineTop[0], g_.LineLeft[1]);
    c_.H(g_.LineLeft[0], g_.LineTop[3], g_.LineLeft[1]);
    for (int stage = 0; stage < kStages; ++stage) SetInputs(stage);
    SetOutputMode();
    ConnectIN0();

    const int grouping = m_.AlgTypeNo;
    if (isGrouping(grouping)) {
        // Stages inside a box have no outputs of their own; the wiring below counts on it.
        for (int stage = 1; stage < kStages; ++stage) {
            if (!BeginsBox(grouping, stage)) m_.NoOuts[at(stage)] = 0;
        }
    }
    for (const WiringStep step : WiringOrder(grouping, m_.NoIns)) (this->*kRoutines[static_cast<int>(step)])();

    // The boxes last, over the ends of the stubs and pipes that reach under them.
    for (const DiagramBox& box : DiagramBoxes(grouping, g_)) MakeBox(box.stage, box.stages - 1);
}

void AlgDiagramPass::SetInputs(int stage) {
    if (!isStage(stage)) return;
    const std::size_t s = at(stage);
    anchors_.BOXE[s] = BeginsBox(m_.AlgTypeNo, stage);
    if (!anchors_.BOXE[s]) return;

    const int stub = g_.LineLeft[2];
    const int in = g_.PointINLeft(stage);
    switch (m_.NoIns[s]) {
        case 0:
            anchors_.PointINTop[s][0] = g_.LineTop[3];
            c_.H(in, g_.LineTop[3], stub);
            break;
        case 1:
            anchors_.PointINTop[s][0] = g_.LineTop[2];
            anchors_.PointINTop[s][1] = g_.LineTop[4];
            c_.H(in, g_.LineTop[2], stub);
            c_.H(in, g_.LineTop[4], stub);
            break;
        default:
            break;
    }

    // Where the pipes leave: just right of the box's last stage.
    anchors_.PointOutLeft[s] = g_.LineLeft[4] + stage * g_.Spacer + (g_.LineLeft[5] - g_.LineLeft[4]) +
                               FurtherStages(m_.AlgTypeNo, stage) * g_.Spacer;
    const int out = anchors_.PointOutLeft[s] - stub;
    switch (m_.NoOuts[s]) {
        case 0:
            c_.H(out, g_.LineTop[3], stub);
            anchors_.PointOutTop[s][0] = g_.LineTop[3];
            break;
        case 1:
            c_.H(out, g_.LineTop[2], stub);
            c_.H(out, g_.LineTop[4], stub);
            anchors_.PointOutTop[s][0] = g_.LineTop[2];
            anchors_.PointOutTop[s][1] = g_.LineTop[4];
            break;
        default:
            break;
    }
}

void AlgDiagramPass::SetOutputMode() {
    const std::size_t point = at(kOutputPoint);
    const int x = g_.PointINLeft(kOutputPoint);
    const int stub = g_.LineLeft[2];
    switch (m_.NoIns[point]) {
        case 0:
            anchors_.PointINTop[point][0] = g_.LineTop[3];
            c_.H(x, g_.LineTop[3], stub);
            break;
        case 1:
            anchors_.PointINTop[point][0] = g_.LineTop[2];
            anchors_.PointINTop[point][1] = g_.LineTop[4];
            c_.H(x, g_.LineTop[2], stub);
            c_.H(x, g_.LineTop[4], stub);
            break;
        default:
            break;
    }
}

void AlgDiagramPass::MakeBox(int stage, int further) {
    if (!isStage(stage) || further < 0 || !isStage(stage + further)) return;
    const int width = g_.LineLeft[4] - g_.LineLeft[3] + further * g_.Spacer;
    const std::string& caption = g_.captions ? m_.Caption[at(stage)] : std::string();
    c_.Box(stage, further, g_.LineLeft[3] + stage * g_.Spacer, g_.boxTop, width, g_.boxHeight, caption);
}

}  // namespace Alg_Fun_Module
