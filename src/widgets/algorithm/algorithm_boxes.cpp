/*
 * Places boxes by walking the stages and asking StageCount where one begins and how far it
 * reaches. Drawing and hit testing share these rectangles, so they agree.
 */
#include "widgets/algorithm/algorithm_boxes.h"

#include <optional>

#include "params/dsp/dsp_function_captions.h"

namespace Alg_Fun_Module {

std::vector<DiagramBox> DiagramBoxes(int grouping, const DiagramGeometry& g) {
    std::vector<DiagramBox> boxes;
    // The distance between two neighbouring line positions serves as the width of a one-stage box;
    // each further stage adds one Spacer.
    const int oneStage = g.LineLeft[4] - g.LineLeft[3];
    for (int stage = 0; stage < kDspBlocks; ++stage) {
        const std::optional<int> stages = StageCount(grouping, stage);
        if (!stages) continue;
        boxes.push_back({stage, *stages, g.LineLeft[3] + g.Spacer * stage, g.boxTop,
                         oneStage + g.Spacer * (*stages - 1), g.boxHeight});
    }
    return boxes;
}

bool BeginsBox(int grouping, int stage) {
    return stage == 0 || StageCount(grouping, stage).has_value();
}

int FurtherStages(int grouping, int stage) {
    // Where no box begins, the default of 1 makes the result 0.
    return StageCount(grouping, stage).value_or(1) - 1;
}

int GetBox(const AlgControl& model, int x, int y) {
    const DiagramGeometry& g = kFullDiagram;
    if (y < g.LineTop[2] || y > g.LineTop[5]) return -1;
    for (const DiagramBox& box : DiagramBoxes(model.AlgTypeNo, g)) {
        // Both side edges are excluded, so a point on a border or between boxes finds none.
        if (box.left < x && x < box.left + box.width) return box.stage;
    }
    return -1;
}

}  // namespace Alg_Fun_Module
