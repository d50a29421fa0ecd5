#include "editors/effects/chain/effect_chain_map_model.h"

#include "codec/object_kinds.h"

namespace ChainMapModel {

namespace {

constexpr int kLeft = 20;          // the first slot's left edge
constexpr int kRowTops[] = {8, 38};
constexpr int kCaptionRight = 10;  // a caption starts this far right of its slot
constexpr int kCaptionDown = 12;   // and has its baseline this far below the slot's top
constexpr int kLineWidth = 2;
constexpr int kFullRow = 580;      // the line along a full row and back
constexpr int kFirstLineTop = 16;
constexpr int kReturnTop = 31;
constexpr int kSecondLineTop = 47;

int rowOf(int box) { return box < kRowBoxes ? 0 : 1; }
int columnOf(int box) { return box % kRowBoxes; }

}  // namespace

Point slotAt(int box) { return {columnOf(box) * kPitch + kLeft, kRowTops[rowOf(box)]}; }

Point captionAt(int box) {
    const Point slot = slotAt(box);
    return {slot.x + kCaptionRight, slot.y + kCaptionDown};
}

Rect captionArea(int box) {
    const Point slot = slotAt(box);
    return {slot.x + kCaptionRight, slot.y + 2, 50, 20};
}

std::vector<Rect> signalLine(int boxes) {
    if (boxes <= 0) return {};
    if (boxes <= kRowBoxes) return {{0, kFirstLineTop, boxes * kPitch + kLeft, kLineWidth}};
    return {{0, kFirstLineTop, kFullRow, kLineWidth},
            {kFullRow - kLineWidth, kFirstLineTop, kLineWidth, kReturnTop - kFirstLineTop},
            {0, kReturnTop, kFullRow, kLineWidth},
            {0, kReturnTop, kLineWidth, kSecondLineTop - kReturnTop},
            {0, kSecondLineTop, (boxes - kRowBoxes) * kPitch + kLeft, kLineWidth}};
}

int FindBev(int boxes, int x, int y) {
    int found = -1;
    for (int box = 0; box < boxes && box < ObjectKinds::kEffectBoxes; ++box) {
        const Point slot = slotAt(box);
        if (x > slot.x && x < slot.x + kPitch && y >= slot.y + 1 && y <= slot.y + 17) found = box;
    }
    return found;
}

}  // namespace ChainMapModel
