#include "params/dsp/dsp_parameter_ranges.h"

#include <cstddef>
#include <string>

#include "params/dsp/dsp_block_parameters.h"
#include "params/dsp/dsp_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"

namespace Alg_Fun_Module {

namespace {

// The range block `controls`'s codes give the parameter of the function the block tables hold for
// block `block`; nothing for a source row or a code the parameter's list lacks.
std::optional<ParameterRange> functionRange(int controls, int block, int parameter) {
    const DspBlockParameter row = dspBlockParameter(parameter);
    if (row.source) return std::nullopt;
    const std::string* code = dspCode(static_cast<std::size_t>(block), row.cell);
    if (!code) return std::nullopt;
    return DspParameterRange(controls, parameter, *code);
}

bool inside(int block, int parameter) {
    return block >= 0 && block < kDspBlocks && parameter >= 0 && parameter < kBlockParameters;
}

// The shared rule with the codes of block `controls`, writing that block's controls.
void fitParameter(int controls, int block, int parameter) {
    if (!inside(block, parameter)) return;
    bool& inUse = dspState().DSPCntOn[static_cast<std::size_t>(block)][static_cast<std::size_t>(parameter)];
    inUse = dspBlockParameter(parameter).source;
    if (inUse) return;
    const std::optional<ParameterRange> range = functionRange(controls, block, parameter);
    if (!range) return;
    inUse = true;
    if (StSVirPRGCont* control = New_ProgramModule::layerControl(400 + 100 * controls + parameter)) {
        control->SetMinMax(range->min, range->max);
    }
}

}  // namespace

std::optional<ParameterRange> BlockFunctionRange(int block, int parameter) {
    if (!inside(block, parameter)) return std::nullopt;
    return functionRange(block, block, parameter);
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
