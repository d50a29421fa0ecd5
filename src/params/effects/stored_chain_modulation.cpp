/*
 * Builds the text summary of a stored chain's modulation rows straight from the chain's bytes.
 * FX_MODX fetches the bytes once and walks the rows, and rowText turns a row in use into one line.
 * The target box leads to an algorithm, the algorithm and parameter lead to a definition record,
 * and that record supplies the formats for the adjust and depth cells.
 */
#include "params/effects/stored_chain_modulation.h"

#include "model/objects/edit_state.h"
#include "model/objects/store/stored_effect_chain.h"
#include "model/parameters/effect_parameter_description.h"
#include "params/effects/fx_definitions.h"
#include "params/effects/fx_modulation_labels.h"
#include "params/effects/fx_value_labels.h"

using platform::ByteBuffer;

namespace StoredChainModulation {

namespace {

namespace ep = effect_parameters;

int signedPair(const ByteBuffer& base, std::size_t at) { return ep::pairValue(base.u8(at), base.u8(at + 1)); }

// The first byte of a field of the row that starts at s.
std::size_t field(std::size_t s, int column) {
    // Column offsets count from the start of a row, so one table of fields serves all the rows.
    return s + static_cast<std::size_t>(ep::kModulationFields[column].offset);
}

// Boxes are stored from 0 and shown from 1: box 0 reads "Box 1:   " and its name.
std::string boxText(const ObjFXChainClass& chain, int box) {
    if (box < 0 || box >= ObjFXChainClass::kMaxBoxes) return "NONE";
    return "Box " + std::to_string(box + 1) + ":   " + chain.FXBOXNAME(box);
}

std::string rowText(ObjFXChainClass& chain, const ByteBuffer& base, std::size_t s) {
    // The box number is the second byte of its field; the first is the mark that FX_MODX tests for
    // a row in use.
    const int box = base.u8(field(s, ep::kBoxColumn) + 1);
    std::string text = editState().NL + "B o x  " + boxText(chain, box);
    // The algorithm of the target box names its parameters and gives the formats of their values.
    const int fxid = chain.Set_Par_Box_src(box) ? chain.FXAlg(box) : 0;
    const std::size_t p = field(s, ep::kParameterColumn);
    // The first byte of the parameter field also tells whether a parameter is set; if not, -1
    // stands for none.
    const int parameter = base.u8(p) < ep::kInUseBelow ? base.u16(p) : -1;
    // Without a record the cells are still written, with the formats of an empty record.
    const auto record = FX_Module::parameterRecord(fxid, parameter).value_or(FX_Module::FXParameterRecord{});
    const auto cell = [&](std::int64_t column, const FX_Module::FXValueSet& set, int value) {
        return " " + FX_Fun_Module::Let_FXMOD_VALUELAB(fxid, column, set.displayType, set.unitType, value);
    };
    // The parameter and source columns pass an empty set, as the record holds formats for adjust
    // and depth only.
    text += cell(FX_Fun_Module::kTargetParameterColumn, {}, parameter);
    text += cell(FX_Fun_Module::kAdjustColumn, record.value, signedPair(base, field(s, ep::kAdjustColumn)));
    text += cell(FX_Fun_Module::kDepthColumn, record.depth, signedPair(base, field(s, ep::kDepthColumn)));
    text += cell(FX_Fun_Module::kSourceColumn, {}, signedPair(base, field(s, ep::kSourceColumn)));
    return text;
}

}  // namespace

std::string FX_MODX(ObjFXChainClass& chain) {
    const ByteBuffer base = chain.GET_BASE();
    // This must come before the loop, which reads bytes at fixed places.
    if (base.empty()) return {};
    // GET_BASE walked the box records, so FXBOXNAME names the boxes of this chain.
    std::string text;
    for (int row = 0; row < ep::kModulationRows; ++row) {
        const auto s = static_cast<std::size_t>(ep::modulationByte(row, ep::kBoxColumn));
        if (base.u8(s) < ep::kInUseBelow) text += rowText(chain, base, s);
    }
    return text;
}

}  // namespace StoredChainModulation
