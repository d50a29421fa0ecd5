#include "params/dsp/dsp_block_parameters.h"

#include "params/dsp/dsp_state.h"

namespace Alg_Fun_Module {

namespace {

// Each code-deciding parameter has a list to look its code up in and forms to write it with.
constexpr bool everyCodeHasAListAndForms() {
    for (const DspBlockParameter& row : kDspBlockParameters) {
        const bool coded = row.cell != DspCodeCell::None;
        if (coded != (row.range != DspRangeList::None) || coded != (row.forms != DspValueForms::None)) return false;
        if (coded && row.source) return false;
    }
    return true;
}
static_assert(everyCodeHasAListAndForms());

}  // namespace

const std::string* dspCode(std::size_t block, DspCodeCell cell) {
    DspState& state = dspState();
    switch (cell) {
        case DspCodeCell::ValueCode: return &state.DSPType[block][1];
        case DspCodeCell::FineCode: return &state.DSPCnt[block][0];
        case DspCodeCell::HzCode: return &state.DSPCnt[block][1];
        case DspCodeCell::PadCode: return &state.DSPCnt[block][2];
        case DspCodeCell::ModCode: return &state.DSPMod[block][0];
        case DspCodeCell::None: break;
    }
    return nullptr;
}

}  // namespace Alg_Fun_Module
