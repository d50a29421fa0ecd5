/*
 * Provides a fixed lookup from a function family and id to a function name with its stage cells,
 * and a fixture that hands this lookup to Alg_Fun_Module. The constructor has to run before a test
 * names or loads a function, because that is when the lookup is installed. A test then picks the
 * algorithm layout through the shared edit state, and that layout helps decide which function an
 * id stands for.
 */
#pragma once
// A small function catalogue for the DSP caption and dispatch tests: a few entries of each family,
// installed into Alg_Fun_Module for the life of the fixture.

#include <optional>

#include "model/algorithm/algorithm_model.h"
#include "model/objects/edit_state.h"
#include "params/dsp/dsp_function_captions.h"
#include "params/parameter_state.h"

namespace test_support {

// Each StageCells holds label, main code, fine label, Hz marker, pad code and modulation code, in
// that order. Several stages describe a function that fills several blocks.
inline std::optional<Alg_Fun_Module::FunctionEntry> sampleFunction(Alg_Fun_Module::FunctionFamily family, int id) {
    using F = Alg_Fun_Module::FunctionFamily;
    using S = Alg_Fun_Module::StageCells;
    switch (family) {
        case F::F100:
            if (id == 70) return {{"SINE", {S{"Sin Pch", "st", "Tune", "Hz", "18", "ct"}}}};
            if (id == 15 || id == 22) return {{"LOPASS", {S{"Cutoff", "frq", "Fine", "", "18", "ctlpn"}}}};
            if (id == 116) return {{"GAIN", {S{"Gain", "db", "", "", "36", "db"}}}};
            break;
        case F::F110:
            if (id == 75) return {{"XFADE", {S{"Xfade", "%x", "", "", "18", "%x"}}}};
            break;
        case F::F200:
            if (id == 3 || id == 7)
                return {{"BAND PASS", {S{"Center", "frq", "Fine", "", "18", "ctlpn"}, S{"Width", "boct", "", "", "", "boct"}}}};
            // The second stage is present but all its cells are empty, unlike NO CELLS below,
            // which has a name and no stages.
            if (id == 2) return {{"LOPASS2", {S{"Cutoff", "frq", "", "", "18", "ctlpn"}, S{}}}};
            break;
        case F::F201:
            if (id == 93) return {{"PANNER", {S{"Pan", "Pan", "", "", "18", "Pan"}, S{"Width", "%b", "", "", "", "%b"}}}};
            break;
        case F::F211:
            if (id == 81) return {{"BAL/WID", {S{"Bal", "Pan", "", "", "18", "Pan"}, S{"Width", "%b", "", "", "", "%b"}}}};
            break;
        case F::F300:
            if (id == 94)
                return {{"PARAMETRIC EQ", {S{"Frq", "frq", "", "", "18", "ct"}, S{"Gain", "dbg", "", "", "", "dbg"},
                                           S{"Width", "boct", "", "", "", "boct"}}}};
            break;
        case F::F400:
            if (id == 110)
                return {{"SUPER SAW", {S{"Pitch", "st", "Tune", "Hz", "18", "ct"}, S{"Detune", "nu", "", "", "", "num"},
                                       S{"Mix", "%x", "", "", "", "%x"}, S{"Spread", "%b", "", "", "36", "%b"}}}};
            if (id == 112) return {{"NO CELLS", {}}};
            break;
    }
    // Unlisted ids and families end here with no entry; a test of id 3 under grouping 0 sees that
    // as "NONE".
    return std::nullopt;
}

// Installs the sample catalogue for a test.
struct DspFunctionFixture {
    DspFunctionFixture() { Alg_Fun_Module::setFunctionCatalogue(sampleFunction); }
    DspFunctionFixture(const DspFunctionFixture&) = delete;
    DspFunctionFixture& operator=(const DspFunctionFixture&) = delete;

    // A block outside 0 to 3 still changes the grouping but leaves the input and output counts as
    // they were.
    static void model(int grouping, int block, int in, int out) {
        editState().AlgCnt.AlgTypeNo = grouping;
        if (block >= 0 && block < 4) {
            editState().AlgCnt.NoIns[static_cast<std::size_t>(block)] = in;
            editState().AlgCnt.NoOuts[static_cast<std::size_t>(block)] = out;
        }
    }
};

}  // namespace test_support
