#pragma once
// The values of the programs in edit, one set per MIDI channel, and the bounds of the few parameters
// whose range depends on other values. The store's layer, program common and organ descriptions
// read them (their ranges take the bounds); the setters keep the bounds in step with the values
// that drive them.

#include <array>
#include <cstddef>

#include "codec/object_kinds.h"
#include "model/core/value_write_keys.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/organ_parameter_description.h"
#include "params/control/parameter_domains.h"
#include "params/tables/value_tables/program/layer_value_cells.h"

namespace New_ProgramModule {

inline constexpr int kCommonParameters = 201;  // program-common parameters 0..200
inline constexpr int kOrganParameters = 1001;  // organ-mode parameters 0..1000

using LayerBounds = std::array<std::array<int, kLayerCells>, kChannels>;
using ChannelBounds = std::array<int, kChannels>;

class ProgramValueWrites;

// The key every writer below takes first: only the store's descriptions, the decoders of received
// sections and the tests' seam make one (model/core/value_write_keys.h).
using ProgramValueKey = value_write_keys::ProgramValues;

// The values of one kind by (channel, parameter), read-only outside their writer
// (ProgramValueWrites), and given a whole new table only by the tests' seam: PRG_COM and PRG_QH7
// are set through the parameter store, whose program common and organ descriptions store a value
// with PRG_COM_SET and PRG_QH7_SET, and by the decoders of received sections. Made with every
// value 0.
template <int Parameters>
class ChannelValues {
public:
    using Row = std::array<int, Parameters>;
    ChannelValues() = default;
    ChannelValues(const ChannelValues&) = default;
    ~ChannelValues() = default;
    const Row& operator[](std::size_t channel) const { return rows_[channel]; }
    static constexpr std::size_t size() { return kChannels; }

private:
    friend class ProgramValueWrites;
    friend class value_writers::TestSeam;  // a fresh table in place of a whole one
    ChannelValues& operator=(const ChannelValues&) = default;
    ChannelValues& operator=(ChannelValues&&) = default;
    std::array<Row, kChannels> rows_{};
};
using CommonValues = ChannelValues<kCommonParameters>;
using OrganValues = ChannelValues<kOrganParameters>;

// The arrays themselves (PRG_LAY, PRG_COM and the bounds) are members of parameterState()
// (params/parameter_state.h).

// The writes of PRG_LAY, PRG_COM and PRG_QH7 beside the setters below (which keep the dependents):
// for a restored or test state. Each writes the value where a read finds it and moves no bound;
// an index outside the tables throws std::out_of_range and writes nothing. An edit goes through the
// parameter store instead.
class ProgramValueWrites {
public:
    // A layer value where it lives now: the layer's values, or the cell it is shown apart in, or
    // the cell of a value no layer holds. Into `table` or into the run's PRG_LAY.
    static void putLayer(ProgramValueKey, LayerValues& table, int channel, int layer, int parameter, int value);
    static void putLayer(ProgramValueKey, int channel, int layer, int parameter, int value);
    // Every value of the layer becomes `value`, where it lives; nothing stays shown apart.
    static void fillLayer(ProgramValueKey, int channel, int layer, int value);
    static void putCommon(ProgramValueKey, int channel, int parameter, int value);
    static void fillCommon(ProgramValueKey, int channel, int value);
    static void putOrgan(ProgramValueKey, int channel, int parameter, int value);
    static void fillOrgan(ProgramValueKey, int channel, int value);

private:
    friend void PRG_LAY_SET(ProgramValueKey, int channel, int layer, int parameter, int shown, int held);
    friend void PRG_LAY_SHOW(ProgramValueKey, int channel, int layer, int parameter, int shown);
    friend void PRG_COM_SET(ProgramValueKey, int channel, int parameter, int value);
    friend void PRG_QH7_SET(ProgramValueKey, int channel, int parameter, int value);
    static LayerCells& layerCells(LayerValues& table, int channel, int layer);
    static void storeLayer(int channel, int layer, int parameter, int shown, int held);
    static void showLayer(int channel, int layer, int parameter, int shown);
    static int& commonCell(int channel, int parameter);
    static int& organCell(int channel, int parameter);
};

// Stores a layer value where it lives (layer_value_cells.h) and keeps its dependents: 7 moves the
// bounds of 2 and 218 (and pulls 218 back into them outside organ mode), 290 and 291 set the send
// bounds. Throws std::out_of_range, storing nothing, when an index lies outside the arrays.
void PRG_LAY_SET(ProgramValueKey, int channel, int layer, int parameter, int value);
// The same where the layer holds another value than the editor shows: `held` into the layer's
// values, `shown` kept apart (the dependents follow `shown`).
void PRG_LAY_SET(ProgramValueKey, int channel, int layer, int parameter, int shown, int held);
// Shows a value the layer does not take: what the layer holds stays as it is.
void PRG_LAY_SHOW(ProgramValueKey, int channel, int layer, int parameter, int shown);

inline constexpr int kOrganSteps = organ_parameters::kSteps;  // 0 drawbars 0..127, 1 nine positions 0..8

// Stores an organ-mode value and keeps its dependents: 8 (Steps) gives the drawbars the range 0..8
// when 1 and 0..127 when 0. Throws std::out_of_range, storing nothing, when an index lies outside.
void PRG_QH7_SET(ProgramValueKey, int channel, int parameter, int value);

// Stores a program-common value and keeps its dependents: 100 (Globals, on when non-zero) of the
// current channel, whose program the pages show, shows the program-global rows and hides the layer
// rows they replace, or the other way round (FollowGlobals); 176 and 177 set the send bounds.
// Throws std::out_of_range, storing nothing, when an index lies outside the arrays.
void PRG_COM_SET(ProgramValueKey, int channel, int parameter, int value);

// The rows the Globals switch of the program the pages show selects: with it on the program-global
// ASR 2, LFO 2 and function 2 and 4 rows are visible and the layer's own hidden, with it off the
// other way round. The rows' controls serve every channel, so they follow the program the pages
// show and no other.
void FollowGlobals(bool on);

}  // namespace New_ProgramModule
