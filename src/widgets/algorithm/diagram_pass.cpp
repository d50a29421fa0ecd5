#include "platform/data/array_index.h"
#include "widgets/algorithm/diagram_pass.h"

#include <array>
#include <cstddef>

#include "model/algorithm/algorithm_connections.h"
#include "widgets/algorithm/algorithm_boxes.h"
#include "widgets/algorithm/diagram_wiring_order.h"

namespace Alg_Fun_Module {

namespace {

using algorithm_connections::kStages;
using algorithm_connections::kOutputPoint;

bool isStage(int stage) { return stage >= 0 && stage < kStages; }

using platform::at;

// The routine of each wiring step, in the order of WiringStep.
using Routine = void (AlgDiagramPass::*)();
constexpr Routine kRoutines[] = {
    &AlgDiagramPass::ConnectIN1S, &AlgDiagramPass::ConnectIN1DA, &AlgDiagramPass::ConnectIN1DB,
    &AlgDiagramPass::ConnectIN2S, &AlgDiagramPass::ConnectIN2DA, &AlgDiagramPass::ConnectIN2DB,
    &AlgDiagramPass::ConnectIN3S, &AlgDiagramPass::ConnectIN3DA, &AlgDiagramPass::ConnectIN3DB,
    &AlgDiagramPass::ConnectIN4S, &AlgDiagramPass::ConnectIN4DA, &AlgDiagramPass::ConnectIN4DB,
};

bool isGrouping(int grouping) { return grouping >= 0 && grouping <= 7; }

// The lines of an input or output point: `count` 0 is one line on the middle port level, 1 the
// lines A and B on the upper and lower levels, each with a stub from x; any other count draws
// nothing and leaves the rows as they are.
void portStubs(const DiagramGeometry& g, DiagramCanvas& c, int count, int x, std::array<int, 2>& rows) {
    if (count == 0) {
        rows[0] = g.LineTop[3];
    } else if (count == 1) {
        rows = {g.LineTop[2], g.LineTop[4]};
    } else {
        return;
    }
    for (int line = 0; line <= count; ++line) c.H(x, rows[at(line)], g.LineLeft[2]);
}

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

    portStubs(g_, c_, m_.NoIns[s], g_.PointINLeft(stage), anchors_.PointINTop[s]);

    // Where the pipes leave: just right of the box's last stage.
    anchors_.PointOutLeft[s] = g_.LineLeft[4] + stage * g_.Spacer + (g_.LineLeft[5] - g_.LineLeft[4]) +
                               FurtherStages(m_.AlgTypeNo, stage) * g_.Spacer;
    portStubs(g_, c_, m_.NoOuts[s], anchors_.PointOutLeft[s] - g_.LineLeft[2], anchors_.PointOutTop[s]);
}

void AlgDiagramPass::SetOutputMode() {
    const std::size_t point = at(kOutputPoint);
    portStubs(g_, c_, m_.NoIns[point], g_.PointINLeft(kOutputPoint), anchors_.PointINTop[point]);
}

void AlgDiagramPass::MakeBox(int stage, int further) {
    if (!isStage(stage) || further < 0 || !isStage(stage + further)) return;
    const int width = g_.LineLeft[4] - g_.LineLeft[3] + further * g_.Spacer;
    const std::string& caption = g_.captions ? m_.Caption[at(stage)] : std::string();
    c_.Box(stage, further, g_.LineLeft[3] + stage * g_.Spacer, g_.boxTop, width, g_.boxHeight, caption);
}

}  // namespace Alg_Fun_Module
