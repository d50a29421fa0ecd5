/*
 * Carries out the writes to the program values in edit and keeps what depends on them in step. The
 * PRG_..._SET functions and PRG_LAY_SHOW check the indices, store the value, and then move the
 * bounds or control visibility that follow it. The put and fill members of ProgramValueWrites only
 * store: after them, bounds and visibility are as they were. An index outside the tables throws
 * std::out_of_range before anything is written.
 */
#include "params/tables/value_tables/program/program_value_arrays.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "model/objects/edit_state.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/program_common_description.h"
#include "params/control/control_state.h"
#include "params/control/program_page_controls.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_tables_state.h"

namespace New_ProgramModule {

namespace {

// The signed 8-bit range that a pitch value and the timbre shift must stay within when added
// together.
constexpr int kLowest = -128;
constexpr int kHighest = 127;

bool isIndex(int i, int size) { return i >= 0 && i < size; }

void check(bool ok, const char* what) {
    if (!ok) throw std::out_of_range(std::string(what) + ": index outside the program values");
}

// A send type: 0 dB, 1 %; any other value leaves the bound as it was.
void setSendBound(int& bound, int type) {
    // An empty result is the unknown type, which keeps the earlier bound.
    if (const auto max = layer_parameters::auxSendMax(type)) bound = *max;
}

// Moves both ranges against the shift so that value plus shift stays in -128..127. With a shift of
// 12, XPose may run from -140 to 115. Callers must have checked channel and layer, since the bound
// arrays are indexed directly.
void followTimbreShift(ProgramValueKey key, int channel, int layer, int shift) {
    programTablesState().PRG_LAY_MIN_2[channel][layer] = kLowest - shift;
    programTablesState().PRG_LAY_MAX_2[channel][layer] = kHighest - shift;
    // In organ mode the pitch coarse does not follow the shift: it gets the full range and its
    // value is left alone.
    if (editState().QH7_MODE[static_cast<std::size_t>(channel)]) {
        programTablesState().PRG_LAY_MIN_218[channel][layer] = kLowest;
        programTablesState().PRG_LAY_MAX_218[channel][layer] = kHighest;
        return;
    }
    programTablesState().PRG_LAY_MIN_218[channel][layer] = kLowest - shift;
    programTablesState().PRG_LAY_MAX_218[channel][layer] = kHighest - shift;
    // Reads the shown value, wherever it lives. With a shift of 12, a coarse of 120 would sum to
    // 132 and is pulled back to 115, while 110 sums to 122 and stays. The two tests exclude each
    // other, so one reading serves both.
    const int coarse = programTablesState().PRG_LAY[channel][layer][218];
    if (coarse + shift > kHighest) ProgramValueWrites::putLayer(key, channel, layer, 218, kHighest - shift);
    if (coarse + shift < kLowest) ProgramValueWrites::putLayer(key, channel, layer, 218, kLowest - shift);
}

// The common flag picks the table that the element numbers belong to. Layer elements may be
// missing and are then skipped; common elements must be valid indices of STSCOM.
void setVisible(std::initializer_list<int> elements, bool visible, bool common) {
    for (const int element : elements) {
        StSVirPRGCont* control =
            common ? &controlState().STSCOM[static_cast<std::size_t>(element)] : layerControl(element);
        if (control) control->Visible = visible;
    }
}


// The values the controls read where the store holds none for their key.

void checkLayer(int channel, int layer, int parameter, const char* what) {
    check(isIndex(channel, kChannels) && isIndex(layer, kLayerCells) && isIndex(parameter, kLayerParameters), what);
}

// The bounds that follow a layer value.
void followLayerValue(ProgramValueKey key, int channel, int layer, int parameter, int value) {
    // Only these three parameters have dependent bounds; storing another layer value needs no
    // further step.
    switch (parameter) {
        case layer_parameters::kTimbreShift: followTimbreShift(key, channel, layer, value); break;
        case layer_parameters::kAux1Type: setSendBound(programTablesState().PRG_LAY_MAX_278[channel][layer], value); break;
        case layer_parameters::kAux2Type: setSendBound(programTablesState().PRG_LAY_MAX_279[channel][layer], value); break;
        default: break;
    }
}

}  // namespace

// Reaching a layer makes its channel's cells if they do not exist yet, which is why the indices
// are checked first.
LayerCells& ProgramValueWrites::layerCells(LayerValues& table, int channel, int layer) {
    check(isIndex(channel, kChannels) && isIndex(layer, kLayerCells), "ProgramValueWrites");
    return table.made(static_cast<std::size_t>(channel))[static_cast<std::size_t>(layer)];
}

// Writes through cell(), so a value shown apart changes only in its cell while the layer keeps
// what it holds. Taking the table as an argument lets a caller write to one other than the shared
// PRG_LAY.
void ProgramValueWrites::putLayer(ProgramValueKey, LayerValues& table, int channel, int layer, int parameter, int value) {
    check(isIndex(parameter, kLayerParameters), "ProgramValueWrites::putLayer");
    layerCells(table, channel, layer).cell(static_cast<std::size_t>(parameter)) = value;
}

void ProgramValueWrites::putLayer(ProgramValueKey key, int channel, int layer, int parameter, int value) {
    putLayer(key, programTablesState().PRG_LAY, channel, layer, parameter, value);
}

// The layer's XPose, coarse and send bounds are not recomputed, even though the timbre shift and
// send types are overwritten too.
void ProgramValueWrites::fillLayer(ProgramValueKey, int channel, int layer, int value) {
    layerCells(programTablesState().PRG_LAY, channel, layer).fill(value);
}

// Checks channel and layer only; the parameter must already be within 0..1000, as PRG_LAY_SET
// makes sure with checkLayer. The same holds for showLayer.
void ProgramValueWrites::storeLayer(int channel, int layer, int parameter, int shown, int held) {
    layerCells(programTablesState().PRG_LAY, channel, layer).store(parameter, shown, held);
}

void ProgramValueWrites::showLayer(int channel, int layer, int parameter, int shown) {
    layerCells(programTablesState().PRG_LAY, channel, layer).showOnly(parameter, shown);
}

int& ProgramValueWrites::commonCell(int channel, int parameter) {
    check(isIndex(channel, kChannels) && isIndex(parameter, kCommonParameters), "ProgramValueWrites::putCommon");
    return programTablesState().PRG_COM.rows_[static_cast<std::size_t>(channel)][static_cast<std::size_t>(parameter)];
}

int& ProgramValueWrites::organCell(int channel, int parameter) {
    check(isIndex(channel, kChannels) && isIndex(parameter, kOrganParameters), "ProgramValueWrites::putOrgan");
    return programTablesState().PRG_QH7.rows_[static_cast<std::size_t>(channel)][static_cast<std::size_t>(parameter)];
}

// Stores without the effects of PRG_COM_SET: a globals or aux type value written here moves
// neither visibility nor bounds.
void ProgramValueWrites::putCommon(ProgramValueKey, int channel, int parameter, int value) { commonCell(channel, parameter) = value; }

void ProgramValueWrites::fillCommon(ProgramValueKey, int channel, int value) {
    check(isIndex(channel, kChannels), "ProgramValueWrites::fillCommon");
    programTablesState().PRG_COM.rows_[static_cast<std::size_t>(channel)].fill(value);
}

// A Steps value written here leaves the drawbar maximum alone; PRG_QH7_SET moves both.
void ProgramValueWrites::putOrgan(ProgramValueKey, int channel, int parameter, int value) { organCell(channel, parameter) = value; }

void ProgramValueWrites::fillOrgan(ProgramValueKey, int channel, int value) {
    check(isIndex(channel, kChannels), "ProgramValueWrites::fillOrgan");
    programTablesState().PRG_QH7.rows_[static_cast<std::size_t>(channel)].fill(value);
}

// Equal shown and held values also end any earlier split between the two.
void PRG_LAY_SET(ProgramValueKey key, int channel, int layer, int parameter, int value) {
    PRG_LAY_SET(key, channel, layer, parameter, value, value);
}

void PRG_LAY_SET(ProgramValueKey key, int channel, int layer, int parameter, int shown, int held) {
    // Has to come first, because neither the store nor the bounds step tests the parameter or the
    // bound indices.
    checkLayer(channel, layer, parameter, "PRG_LAY_SET");
    ProgramValueWrites::storeLayer(channel, layer, parameter, shown, held);
    // The bounds follow the shown value, not the held one, since they limit what the controls
    // display.
    followLayerValue(key, channel, layer, parameter, shown);
}

// Even though the layer keeps its value, the bounds move with the shown one, just as they do after
// PRG_LAY_SET.
void PRG_LAY_SHOW(ProgramValueKey key, int channel, int layer, int parameter, int shown) {
    checkLayer(channel, layer, parameter, "PRG_LAY_SHOW");
    ProgramValueWrites::showLayer(channel, layer, parameter, shown);
    followLayerValue(key, channel, layer, parameter, shown);
}

// The two lists work in opposition: switching globals on shows the common controls and hides the
// layer ones, and switching them off does the reverse. A control added to one side usually needs
// its counterpart in the other list.
void FollowGlobals(bool on) {
    setVisible({61, 62, 63, 64, 65, 67, 68, 69, 71, 72, 73, 74, 75, 77, 78, 79}, on, true);
    setVisible({91, 92, 93, 94, 95, 101, 102, 103, 104, 105, 113, 115, 117, 119, 121, 123}, !on, false);
}

void PRG_COM_SET(ProgramValueKey, int channel, int parameter, int value) {
    // commonCell repeats this test; doing it here makes the exception name the function that was
    // called.
    check(isIndex(channel, kChannels) && isIndex(parameter, kCommonParameters), "PRG_COM_SET");
    ProgramValueWrites::commonCell(channel, parameter) = value;
    switch (parameter) {
        // Any non-zero value is on, as the program's GlobalsON flag reads it, so that rows labelled
        // global always show their controls.
        case program_common_parameters::kGlobals:
            // One set of descriptors serves every channel, so a change on a channel other than the
            // current one is stored without touching the visible controls.
            if (channel == editState().CUR_CHANNEL) FollowGlobals(value != 0);
            break;
        case program_common_parameters::kAux1Type: setSendBound(programTablesState().PRG_COM_MAX_86[channel], value); break;
        case program_common_parameters::kAux2Type: setSendBound(programTablesState().PRG_COM_MAX_87[channel], value); break;
        default: break;
    }
}

void PRG_QH7_SET(ProgramValueKey, int channel, int parameter, int value) {
    check(isIndex(channel, kChannels) && isIndex(parameter, kOrganParameters), "PRG_QH7_SET");
    ProgramValueWrites::organCell(channel, parameter) = value;
    // Only the Steps setting has a dependent bound, so other organ parameters are finished once
    // stored.
    if (parameter != kOrganSteps) return;
    // A Steps value other than 0 or 1 leaves the maximum as it was. Drawbar values already stored
    // are not pulled down to a lower maximum here.
    if (value == 1) programTablesState().PRG_QH7_MAX_8[channel] = organ_parameters::kStepDrawbarTop;
    if (value == 0) programTablesState().PRG_QH7_MAX_8[channel] = organ_parameters::kContinuousDrawbarTop;
}


}  // namespace New_ProgramModule
