/*
 * Builds the layer object of a slot when it is first reached, and lets channel binding and
 * clearing pass over the slots that are still empty.
 */
#include "model/objects/programs_in_edit/layer_slots.h"

#include <stdexcept>
#include <string>

#include "model/objects/programs_in_edit/layer_object.h"

LayerSlots::LayerSlots() = default;

LayerSlots::~LayerSlots() = default;

void LayerSlots::outOfRange(std::size_t slot) {
    throw std::out_of_range("Layer slot " + std::to_string(slot) + " is outside 0.." + std::to_string(kCount - 1));
}

void LayerSlots::make(Slot& held) const {
    held = std::make_unique<LayerIntClass>();
    // Tests the optional, not the number in it, so channel 0 is bound like any other.
    if (channel_) held->SetChannel(*channel_);
}

void LayerSlots::bindChannel(int channel) {
    for (Slot& layer : slots_) {
        if (layer) layer->SetChannel(channel);
    }
    channel_ = channel;
}

void LayerSlots::clearMade(value_write_keys::LayerValues key) {
    for (Slot& layer : slots_) {
        if (layer) layer->Clear(key);
    }
}
