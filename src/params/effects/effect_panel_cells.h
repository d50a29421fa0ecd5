#pragma once
// STS_FXF, the values the function and LFO/ASR panels show, by cell. The value of a cell that has a
// chain parameter lives once while a chain is in edit (editState().Cur_Chain names a chain model):
// in that parameter's byte of the chain's base block (DAT_C), which every read and write here
// reaches. The cells of this table hold only the rest: every value while no chain is in edit (the
// panels keep showing it until one is), and the cells without a chain parameter.
// A panel byte holds what the panel shows: a chain parameter's range lies in 0..255.

#include <array>
#include <cstddef>

#include "params/effects/effect_model_tables.h"

namespace New_FXModule {

class PanelCells;

// One cell of the panels, read and written where its value lives.
class PanelCell {
public:
    operator int() const;  // NOLINT(google-explicit-constructor): it stands for the value
    PanelCell& operator=(int value);
    PanelCell& operator=(const PanelCell& other) { return *this = static_cast<int>(other); }
    PanelCell(const PanelCell&) = default;

private:
    friend class PanelCells;
    PanelCell(PanelCells& cells, std::size_t cell) : cells_(&cells), cell_(cell) {}
    PanelCells* cells_;
    std::size_t cell_;
};

class PanelCells {
public:
    PanelCells() = default;
    // A copy is a snapshot: it holds the values as they read now, in its own cells.
    PanelCells(const PanelCells& other);
    PanelCells& operator=(const PanelCells&) = delete;

    PanelCell operator[](std::size_t cell) { return {*this, cell}; }
    int operator[](std::size_t cell) const { return read(cell); }
    static constexpr std::size_t size() { return kPanelCells; }
    // The same values, each read where it lives.
    bool operator==(const PanelCells& other) const;

private:
    friend class PanelCell;
    int read(std::size_t cell) const;
    void write(std::size_t cell, int value);

    std::array<int, kPanelCells> cells_{};
    bool snapshot_ = false;
};

}  // namespace New_FXModule
