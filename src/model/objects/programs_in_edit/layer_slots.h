#pragma once
// The layer objects of a program in edit, one per layer slot (LAY_X(0..32)). A slot's layer is made
// the first time the slot is reached, then kept: a fresh layer, bound to the program's channel when
// the program is bound to one. Most slots of most channels are never reached, and sixteen programs
// of 33 layers each would otherwise be built and zeroed at start.
//
// Reached through [] like the array it stands for: every slot reached holds a layer, so code may
// take it or test it. No other layer takes a slot's place: a slot's layer is bound to the program's
// channel, and its values and block are written through their keyed writers.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "codec/object_kinds.h"
#include "model/core/value_write_keys.h"

class LayerIntClass;

class LayerSlots {
public:
    using Slot = std::unique_ptr<LayerIntClass>;
    static constexpr std::size_t kCount = ObjectKinds::kLayerSlots;

    LayerSlots();
    ~LayerSlots();
    LayerSlots(const LayerSlots&) = delete;
    LayerSlots& operator=(const LayerSlots&) = delete;

    // The slot, its layer made on first reach.
    const Slot& operator[](std::size_t slot) const {
        if (slot >= kCount) outOfRange(slot);
        Slot& held = slots_[slot];
        if (!held) make(held);
        return held;
    }
    static constexpr std::size_t size() { return kCount; }

    // Binds the layers made so far to the channel, and every layer made from now on.
    void bindChannel(int channel);
    // Clears the layers made so far; a layer made later is clear already.
    void clearMade(value_write_keys::LayerValues key);

    // Every slot in order, each layer made on reach.
    class Iterator {
    public:
        Iterator(const LayerSlots& owner, std::size_t at) : owner_(&owner), at_(at) {}
        const Slot& operator*() const { return (*owner_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        const LayerSlots* owner_;
        std::size_t at_;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, kCount}; }

private:
    [[noreturn]] static void outOfRange(std::size_t slot);
    void make(Slot& held) const;

    mutable std::array<Slot, kCount> slots_;
    std::optional<int> channel_;
};
