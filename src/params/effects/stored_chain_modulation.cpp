#include "params/effects/stored_chain_modulation.h"

#include "model/edit_state.h"
#include "model/stored_effect_chain.h"
#include "params/effects/fx_definitions.h"
#include "params/effects/fx_modulation_labels.h"
#include "params/effects/fx_value_labels.h"

using platform::ByteBuffer;

namespace StoredChainModulation {

namespace {

constexpr std::size_t kRowsStart = 50;
constexpr std::size_t kRowLength = 10;
constexpr int kRows = 15;
constexpr int kInUseBelow = 128;

// A sign byte and a low byte: the low byte, less 256 when the sign byte is 128 or more.
int signedPair(const ByteBuffer& base, std::size_t at) {
    const int low = base.u8(at + 1);
    return base.u8(at) < 128 ? low : low - 256;
}

std::string boxText(const ObjFXChainClass& chain, int box) {
    if (box < 0 || box >= ObjFXChainClass::kMaxBoxes) return "NONE";
    return "Box " + std::to_string(box + 1) + ":   " + chain.FXBOXNAME(box);
}

std::string rowText(ObjFXChainClass& chain, const ByteBuffer& base, std::size_t s) {
    const int box = base.u8(s + 1);
    std::string text = editState().NL + "B o x  " + boxText(chain, box);
    // The algorithm of the target box names its parameters and gives the formats of their values.
    const int fxid = chain.Set_Par_Box_src(box) ? chain.FXAlg(box) : 0;
    const int parameter = base.u8(s + 2) < kInUseBelow ? base.u16(s + 2) : -1;
    const auto record = FX_Module::parameterRecord(fxid, parameter).value_or(FX_Module::FXParameterRecord{});
    const auto cell = [&](std::int64_t column, const FX_Module::FXValueSet& set, int value) {
        return " " + FX_Fun_Module::Let_FXMOD_VALUELAB(fxid, column, set.displayType, set.unitType, value);
    };
    text += cell(FX_Fun_Module::kTargetParameterColumn, {}, parameter);
    text += cell(FX_Fun_Module::kAdjustColumn, record.value, signedPair(base, s + 4));
    text += cell(FX_Fun_Module::kDepthColumn, record.depth, signedPair(base, s + 8));
    text += cell(FX_Fun_Module::kSourceColumn, {}, signedPair(base, s + 6));
    return text;
}

}  // namespace

std::string FX_MODX(ObjFXChainClass& chain) {
    const ByteBuffer base = chain.GET_BASE();
    if (base.empty()) return {};
    // GET_BASE walked the box records, so FXBOXNAME names the boxes of this chain.
    std::string text;
    for (int row = 0; row < kRows; ++row) {
        const std::size_t s = kRowsStart + kRowLength * static_cast<std::size_t>(row);
        if (base.u8(s) < kInUseBelow) text += rowText(chain, base, s);
    }
    return text;
}

}  // namespace StoredChainModulation
