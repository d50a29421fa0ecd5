#pragma once
// PRG_LAY, the layer values the layer controls show, by (channel, layer, parameter). A parameter the
// layer holds (a number below LayerIntClass::kParameterCount that is no DSP element) of a layer of
// the channel's program in edit lives once: in that layer's values (DAT_L), which every read and
// write here reaches. The cells of this table hold only the rest:
//  - the DSP elements and the numbers past the layer's values;
//  - every value of a channel without a program in edit;
//  - a value shown apart from what the layer holds, by design: organ mode's XPose, shown lower than
//    the layer holds it, and a value the editor shows but the layer does not take.
// The output panel's second view of Level (layer_parameters::kOutputLevelView) is Level itself:
// read or written under either number, the value lives once.
//
// Read-only outside its writer (ProgramValueWrites, program_value_arrays.h): a layer value is set
// through the parameter store, whose layer and DSP descriptions store it with PRG_LAY_SET.

#include <array>
#include <bitset>
#include <cstddef>
#include <iterator>
#include <memory>

#include "codec/object_kinds.h"
#include "model/core/value_write_keys.h"

namespace New_ProgramModule {

class ProgramValueWrites;

using ObjectKinds::kChannels;
inline constexpr int kLayerCells = ObjectKinds::kLayerSlots;  // layer slots 0..32
inline constexpr int kLayerParameters = 1001;                 // layer parameters 0..1000

// The values of one layer of one channel, by layer parameter number.
class LayerCells {
public:
    const int& operator[](std::size_t parameter) const;
    static constexpr std::size_t size() { return kLayerParameters; }

    // The values in number order, each read where it lives.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = const int*;
        using reference = const int&;
        const_iterator(const LayerCells* cells, std::size_t parameter) : cells_(cells), parameter_(parameter) {}
        reference operator*() const { return (*cells_)[parameter_]; }
        const_iterator& operator++() {
            ++parameter_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++parameter_;
            return before;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        const LayerCells* cells_;
        std::size_t parameter_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    friend class LayerValues;
    friend class ProgramValueWrites;
    // The value where it lives now: the layer's own, or the cell (shown apart, or not held).
    int& cell(std::size_t parameter);
    // Every value of the layer becomes `value`, where it lives; nothing stays shown apart.
    void fill(int value);
    // Stores `held` where the layer holds the parameter and shows `shown`: where the two differ and
    // the layer holds it, `shown` is kept apart; where the layer does not hold it, the cell takes
    // `shown`. A number outside 0..1000 is the caller's fault (not checked).
    void store(int parameter, int shown, int held);
    // Shows `shown` without changing what the layer holds.
    void showOnly(int parameter, int shown);

    // The layer's own value of a parameter it holds and does not show apart; nothing otherwise.
    int* heldValue(std::size_t parameter) const;
    int* layerValue(std::size_t parameter) const;  // the same, shown apart or not

    int channel_ = 0;
    int layer_ = 0;
    std::array<int, kLayerParameters> cells_{};
    std::bitset<kLayerParameters> apart_;
};

// PRG_LAY itself: every channel's layers. Made empty (cells 0, nothing shown apart); a new one in
// its place (the tests' seam, `test_seam::renew`) empties the cells again and leaves the programs in
// edit as they are. Its cells are written only through ProgramValueWrites.
class LayerValues {
public:
    using Channel = std::array<LayerCells, kLayerCells>;

    LayerValues();
    LayerValues(LayerValues&&) noexcept = default;
    ~LayerValues();

    const Channel& operator[](std::size_t channel) const { return made(channel); }
    static constexpr std::size_t size() { return kChannels; }

private:
    friend class ProgramValueWrites;
    friend class value_writers::TestSeam;  // a fresh table in place of a whole one
    LayerValues& operator=(LayerValues&&) noexcept = default;
    // A channel's cells, made empty the first time they are reached, read or written: each channel
    // takes 130 kB, and a run seldom reaches every channel, the start-up none. Once made they stay
    // where they are until the table is replaced.
    Channel& made(std::size_t channel) const;

    // On the heap: megabytes, too big for the stack a `= {}` builds its new value on.
    mutable std::array<std::unique_ptr<Channel>, kChannels> channels_;
};

}  // namespace New_ProgramModule
