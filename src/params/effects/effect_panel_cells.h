#pragma once
// STS_FXF, the values the function and LFO/ASR panels show, by cell. The value of a cell that has a
// chain parameter lives once while a chain is in edit (editState().Cur_Chain names a chain model):
// in that parameter's byte of the chain's base block (DAT_C), which every read and write here
// reaches. Anyone reads a cell; only a holder of the key of the chains in edit writes one (write).
// The cells of this table hold only the rest: every value while no chain is in edit (the
// panels keep showing it until one is), and the cells without a chain parameter.
// A panel byte holds what the panel shows: a chain parameter's range lies in 0..255.

#include <array>
#include <cstddef>

#include "model/core/value_cell.h"
#include "model/core/value_write_keys.h"
#include "params/effects/effect_model_tables.h"

namespace New_FXModule {

class PanelCells;

// One cell of the panels, read and written where its value lives.
using PanelCell = ValueCell<PanelCells, std::size_t>;

class PanelCells {
public:
    PanelCells() = default;
    // A copy is a snapshot: it holds the values as they read now, in its own cells.
    PanelCells(const PanelCells& other);
    PanelCells& operator=(const PanelCells&) = delete;

    // The cells to write, in the chain in edit's base block where it holds them.
    class Writes {
    public:
        PanelCell operator[](std::size_t cell) const { return cells_->cellAt(cell); }
        static constexpr std::size_t size() { return kPanelCells; }

    private:
        friend class PanelCells;
        explicit Writes(PanelCells& cells) : cells_(&cells) {}
        PanelCells* cells_;
    };

    int operator[](std::size_t cell) const { return get(cell); }
    // With the key of the chains in edit only.
    Writes write(value_write_keys::ChainsInEdit) { return Writes(*this); }
    static constexpr std::size_t size() { return kPanelCells; }
    // The same values, each read where it lives.
    bool operator==(const PanelCells& other) const;

private:
    friend PanelCell;
    PanelCell cellAt(std::size_t cell) { return {*this, cell}; }
    int get(std::size_t cell) const;
    void set(std::size_t cell, int value);

    std::array<int, kPanelCells> cells_{};
    bool snapshot_ = false;
};

}  // namespace New_FXModule
