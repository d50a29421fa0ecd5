#include "widgets/algorithm/algorithm_boxes.h"

#include <optional>

#include "params/dsp/dsp_function_captions.h"

namespace Alg_Fun_Module {

namespace {

constexpr int kFirstLeft = 30;   // left edge of stage 0's box
constexpr int kSpacer = 100;     // from one stage to the next
constexpr int kBoxWidth = 70;    // a one-stage box
constexpr int kHitTop = 33;      // the rows of the picture a press on a box may fall in
constexpr int kHitBottom = 65;

}  // namespace

std::vector<DiagramBox> DiagramBoxes(int grouping) {
    std::vector<DiagramBox> boxes;
    for (int stage = 0; stage < kDspBlocks; ++stage) {
        const std::optional<int> stages = StageCount(grouping, stage);
        if (!stages) continue;
        DiagramBox box;
        box.stage = stage;
        box.stages = *stages;
        box.left = kFirstLeft + kSpacer * stage;
        box.width = kBoxWidth + kSpacer * (*stages - 1);
        boxes.push_back(box);
    }
    return boxes;
}

bool BeginsBox(int grouping, int stage) {
    return stage == 0 || StageCount(grouping, stage).has_value();
}

int GetBox(const AlgControl& model, int x, int y) {
    if (y < kHitTop || y > kHitBottom) return -1;
    for (const DiagramBox& box : DiagramBoxes(model.AlgTypeNo)) {
        if (box.left < x && x < box.left + box.width) return box.stage;
    }
    return -1;
}

}  // namespace Alg_Fun_Module
