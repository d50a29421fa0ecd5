/*
 * Keeps one value and one held mark per layer and moves the layers as a group. SetGroups must run
 * before a series of moves, because GroupChange measures from its snapshot and not from the live
 * cells, so repeated moves don't add up.
 */
#include "widgets/paramcontrols/grouped_layer_values.h"

#include "params/control/control_model.h"

namespace {

bool isCell(int layer) { return layer >= 0 && layer < GroupedLayerValues::kCells; }

}  // namespace

std::int64_t GroupedLayerValues::lmValue(int layer) const { return isCell(layer) ? lmValue_[layer] : 0; }

bool GroupedLayerValues::isHeld(int layer) const { return isCell(layer) && held_[layer]; }

void GroupedLayerValues::setLmValue(int layer, std::int64_t value) {
    if (!isCell(layer)) return;
    lmValue_[layer] = value;
    held_[layer] = true;
}

void GroupedLayerValues::releaseAll() { held_.fill(false); }

void GroupedLayerValues::SetGroups(std::int64_t mValue) {
    for (int i = 0; i < kLayers; ++i) {
        HSMem_[i] = lmValue_[i];
        snapHeld_[i] = held_[i];
    }
    HSMemX_ = mValue;
}

GroupedLayerValues::Group GroupedLayerValues::GroupChange(std::int64_t mValue, std::int64_t min,
                                                          std::int64_t max) const {
    Group moved{};
    // With a baseline of 64 and mValue 70 the distance is 6: in a range of 0..127 a layer at 100
    // gets 106 and one at 125 stops at 127.
    const std::int64_t distance = mValue - HSMemX_;
    for (int i = 0; i < kLayers; ++i) {
        // The entry stays empty, which differs from a move to 0.
        if (!snapHeld_[i]) continue;
        moved[i] = ControlModel::heldTo(HSMem_[i] + distance, min, max);
    }
    return moved;
}

std::int64_t GroupedLayerValues::HSMem(int layer) const {
    return layer >= 0 && layer < kLayers ? HSMem_[layer] : 0;
}
