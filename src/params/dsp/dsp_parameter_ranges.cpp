#include "params/dsp/dsp_parameter_ranges.h"

#include <cstddef>
#include <string>

#include "params/dsp/dsp_block_parameters.h"
#include "params/dsp/dsp_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"

namespace Alg_Fun_Module {

namespace {

// The shared rule with the codes of block `controls`, writing that block's controls.
void fitParameter(int controls, int block, int parameter) {
    if (block < 0 || block >= kDspBlocks || parameter < 0 || parameter >= kBlockParameters) return;
    const auto b = static_cast<std::size_t>(block);
    bool& inUse = dspState().DSPCntOn[b][static_cast<std::size_t>(parameter)];
    inUse = false;
    const DspBlockParameter row = dspBlockParameter(parameter);
    if (row.source) {
        inUse = true;
        return;
    }
    const std::string* code = dspCode(b, row.cell);
    if (!code) return;
    const std::optional<ParameterRange> range = DspParameterRange(controls, parameter, *code);
    if (!range) return;
    inUse = true;
    if (StSVirPRGCont* control = New_ProgramModule::layerControl(400 + 100 * controls + parameter)) {
        control->SetMinMax(range->min, range->max);
    }
}

}  // namespace

std::optional<ParameterRange> BlockFunctionRange(int block, int parameter) {
    if (block < 0 || block >= kDspBlocks || parameter < 0 || parameter >= kBlockParameters) return std::nullopt;
    const std::string* code = dspCode(static_cast<std::size_t>(block), dspBlockParameter(parameter).cell);
    if (!code) return std::nullopt;
    return DspParameterRange(block, parameter, *code);
}

void Let_AlgModMinMax0(int block, int parameter) { fitParameter(0, block, parameter); }
void Let_AlgModMinMax1(int block, int parameter) { fitParameter(1, block, parameter); }
void Let_AlgModMinMax2(int block, int parameter) { fitParameter(2, block, parameter); }
void Let_AlgModMinMax3(int block, int parameter) { fitParameter(3, block, parameter); }

void MarkParameterUnused(int block, int parameter) {
    if (block < 0 || block >= kDspBlocks || parameter < 0 || parameter >= kBlockParameters) return;
    dspState().DSPCntOn[static_cast<std::size_t>(block)][static_cast<std::size_t>(parameter)] = false;
}

}  // namespace Alg_Fun_Module
