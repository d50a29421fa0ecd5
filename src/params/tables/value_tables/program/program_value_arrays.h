#pragma once
// The values of the programs in edit, one set per MIDI channel, and the bounds of the few parameters
// whose range depends on other values. The parameter controls read them through
// programValueArrays(); the setters keep the bounds in step with the values that drive them.

#include <array>
#include <cstddef>

#include "codec/object_kinds.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/organ_parameter_description.h"
#include "params/control/parameter_domains.h"

namespace New_ProgramModule {

using ObjectKinds::kChannels;
inline constexpr int kLayerCells = ObjectKinds::kLayerSlots;  // layer slots 0..32
inline constexpr int kLayerParameters = 1001;  // layer parameters 0..1000
inline constexpr int kCommonParameters = 201;  // program-common parameters 0..200
inline constexpr int kOrganParameters = 1001;  // organ-mode parameters 0..1000

// The editor's values of one layer, by layer parameter number. The output panel's second view of
// Level (element layer_parameters::kOutputLevelView) is Level's own cell: read or written under
// either number, the value lives once.
class LayerCells {
public:
    int& operator[](std::size_t parameter) { return cells_[cellOf(parameter)]; }
    const int& operator[](std::size_t parameter) const { return cells_[cellOf(parameter)]; }
    static constexpr std::size_t size() { return kLayerParameters; }
    void fill(int value) { cells_.fill(value); }
    // Every cell in number order; Level's second view has a cell of its own that nothing uses.
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

private:
    static constexpr std::size_t cellOf(std::size_t parameter) {
        if (parameter >= static_cast<std::size_t>(kLayerParameters)) return parameter;
        return static_cast<std::size_t>(layer_parameters::viewedParameter(static_cast<int>(parameter)));
    }
    // No initialiser: the one instance lives in static storage (see program_tables_state.h).
    std::array<int, kLayerParameters> cells_;
};

using LayerValues = std::array<std::array<LayerCells, kLayerCells>, kChannels>;
using LayerBounds = std::array<std::array<int, kLayerCells>, kChannels>;
using CommonValues = std::array<std::array<int, kCommonParameters>, kChannels>;
using ChannelBounds = std::array<int, kChannels>;
using OrganValues = std::array<std::array<int, kOrganParameters>, kChannels>;

// The arrays themselves (PRG_LAY, PRG_COM and the bounds) are members of parameterState()
// (params/parameter_state.h).

// Stores a layer value and keeps its dependents: 7 moves the
// bounds of 2 and 218 (and pulls 218 back into them outside organ mode), 290 and 291 set the send
// bounds. Throws std::out_of_range, storing nothing, when an index lies outside the arrays.
void PRG_LAY_SET(int channel, int layer, int parameter, int value);

inline constexpr int kOrganSteps = organ_parameters::kSteps;  // 0 drawbars 0..127, 1 nine positions 0..8

// Stores an organ-mode value and keeps its dependents: 8 (Steps) gives the drawbars the range 0..8
// when 1 and 0..127 when 0. Throws std::out_of_range, storing nothing, when an index lies outside.
void PRG_QH7_SET(int channel, int parameter, int value);

// Stores a program-common value and keeps its dependents: 100 (Globals, on when non-zero) shows
// the program-global rows and hides the layer rows they replace, or the other way round; 176 and 177
// set the send bounds. Throws std::out_of_range, storing nothing, when an index lies outside the arrays.
void PRG_COM_SET(int channel, int parameter, int value);

// The arrays above and the master values (MST_PAR) as the parameter controls read them; nothing for
// another array or an index outside an array.
const ParameterDomains::ValueArrays& programValueArrays();

}  // namespace New_ProgramModule
