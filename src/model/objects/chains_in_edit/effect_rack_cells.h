#pragma once
// STS_FXR, the values the effect rack shows, by (box 0..16, parameter 0..70). A value lives once
// where the chain in edit (editState().Cur_Chain names a chain model) has received the box and the
// box's bytes reach the parameter's word: in that word of the box (DAT_X), which every read and write
// here reaches, as the box holds it (a value above 32000 reads as value - 65536, a negative value is
// written as its 16-bit word). Anyone reads a value; only a holder of the key of the chains in edit
// writes one (write, keep). The cells of this table hold only the rest: the values of boxes the
// chain in edit has not received, of words past a box's bytes, of box 16, and every value while no
// chain is in edit.

#include <array>
#include <cstddef>
#include <optional>

#include "model/core/value_cell.h"
#include "model/core/value_write_keys.h"
#include "model/parameters/effect_chain_tables.h"

class FXChainClass;

namespace New_FXModule {

// The byte of the word of parameter `index` of box `box` in `chain`: where the chain has received
// the box and its bytes reach the word with a byte after it (the words a received box is read from).
std::optional<std::size_t> rackWord(const FXChainClass& chain, int box, int index);

class RackCells;

// One rack value, read and written where it lives.
using RackCell = ValueCell<RackCells, std::size_t, std::size_t>;

class RackCells {
public:
    // The values of one box, to write (RackCells::write).
    class Box {
    public:
        RackCell operator[](std::size_t index) const { return cells_->cellAt(box_, index); }
        static constexpr std::size_t size() { return kRackParameters; }

    private:
        friend class RackCells;
        Box(RackCells& cells, std::size_t box) : cells_(&cells), box_(box) {}
        RackCells* cells_;
        std::size_t box_;
    };
    // The boxes, to write a value where it lives.
    class Writes {
    public:
        Box operator[](std::size_t box) const { return {*cells_, box}; }
        static constexpr std::size_t size() { return kRackBoxes; }

    private:
        friend class RackCells;
        explicit Writes(RackCells& cells) : cells_(&cells) {}
        RackCells* cells_;
    };
    // The values of one box, to read.
    class ConstBox {
    public:
        int operator[](std::size_t index) const { return cells_->get(box_, index); }
        static constexpr std::size_t size() { return kRackParameters; }

    private:
        friend class RackCells;
        ConstBox(const RackCells& cells, std::size_t box) : cells_(&cells), box_(box) {}
        const RackCells* cells_;
        std::size_t box_;
    };

    RackCells() = default;
    // A copy is a snapshot: it holds the values as they read now, in its own cells.
    RackCells(const RackCells& other);
    RackCells& operator=(const RackCells&) = delete;
    // Takes the other's own cells (a new edit state's: zeros); the values the chain in edit holds
    // stay where they live.
    RackCells& operator=(RackCells&& other) noexcept {
        cells_ = other.cells_;
        return *this;
    }

    ConstBox operator[](std::size_t box) const { return {*this, box}; }
    // The values to write, in the chain in edit's box where it holds them: with the key of the
    // chains in edit only.
    Writes write(value_write_keys::ChainsInEdit) { return Writes(*this); }
    static constexpr std::size_t size() { return kRackBoxes; }
    // The same values, each read where it lives.
    bool operator==(const RackCells& other) const;

    // Keeps `value` in the table's own cell, for a box the chain in edit does not hold it in (the
    // chain that holds it takes it in its own bytes).
    void keep(value_write_keys::ChainsInEdit, std::size_t box, std::size_t index, int value) {
        cells_[box][index] = value;
    }

private:
    friend RackCell;
    RackCell cellAt(std::size_t box, std::size_t index) { return {*this, box, index}; }
    int get(std::size_t box, std::size_t index) const;
    void set(std::size_t box, std::size_t index, int value);

    std::array<std::array<int, kRackParameters>, kRackBoxes> cells_{};
    bool snapshot_ = false;
};

}  // namespace New_FXModule
