#pragma once
// The group state of the grouped layer parameter control: the value of its parameter in each layer
// (lmValue), a snapshot of those values (HSMem) taken together with the control's own value (the
// baseline HSMemX), and the move of the whole group by the distance of the control's value from
// that baseline, each layer clamped to the control's range.
//
// A cell of lmValue is held when it holds a value of the parameter the control shows now. Every
// cell starts held (at 0), and a write holds its cell. A new parameter set-up lets go of all cells
// and holds only those it fills, so that the values an earlier parameter left in the others never
// reach a layer: the snapshot keeps the marks, and the group move gives no value for a layer whose
// cell was not held.

#include <array>
#include <cstdint>
#include <optional>

#include "codec/object_kinds.h"

class GroupedLayerValues {
public:
    static constexpr int kLayers = ObjectKinds::kLayers;  // HSMem(0..31): the layers a group moves
    static constexpr int kCells = kLayers + 1;            // lmValue(0..32); cell 32 is never moved

    // The new value of each layer, cell i for layer i; none for a layer whose value is not known.
    using Group = std::array<std::optional<std::int64_t>, kLayers>;

    // The value of a layer's cell; 0 for a layer outside 0..32.
    std::int64_t lmValue(int layer) const;
    bool isHeld(int layer) const;
    // Stores a layer's value and holds its cell; a layer outside 0..32 is ignored.
    void setLmValue(int layer, std::int64_t value);
    // Lets go of every cell; the contents stay.
    void releaseAll();

    // Takes the snapshot of cells 0..31, with their marks, and the baseline mValue.
    void SetGroups(std::int64_t mValue);
    // Each snapshot value moved by mValue - HSMemX, then limited to max and after that to min (so
    // that with max < min every layer gets min). Changes nothing: every move is measured from the
    // same snapshot until the next SetGroups.
    Group GroupChange(std::int64_t mValue, std::int64_t min, std::int64_t max) const;

    std::int64_t HSMem(int layer) const;  // 0 for a layer outside 0..31
    std::int64_t HSMemX() const { return HSMemX_; }

private:
    std::array<std::int64_t, kCells> lmValue_{};
    std::array<bool, kCells> held_ = allHeld<kCells>();
    std::array<std::int64_t, kLayers> HSMem_{};
    std::array<bool, kLayers> snapHeld_ = allHeld<kLayers>();
    std::int64_t HSMemX_ = 0;

    template <int N>
    static constexpr std::array<bool, N> allHeld() {
        std::array<bool, N> marks{};
        marks.fill(true);
        return marks;
    }
};
