#pragma once
// The DSP part of the params layer's run state (params/parameter_state.h): the DSP block tables and
// the DSP function catalogue installed. The files of params/dsp reach it through dspState(); the
// rest of the program through parameterState(), which holds it.

#include <array>
#include <string>

#include "params/dsp/dsp_function_captions.h"
#include "params/dsp/dsp_parameter_ranges.h"
#include "platform/held_part.h"

struct DspState {
    // ---- DSP block tables (Alg_Fun_Module), [block][cell]; see dsp_function_captions.h
    std::array<std::array<std::string, 3>, Alg_Fun_Module::kDspBlocks> DSPType{};
    std::array<std::array<std::string, 4>, Alg_Fun_Module::kDspBlocks> DSPCnt{};
    std::array<std::array<std::string, 3>, Alg_Fun_Module::kDspBlocks> DSPMod{};
    // In-use flag of each DSP block parameter; see dsp_parameter_ranges.h.
    std::array<std::array<bool, Alg_Fun_Module::kBlockParameters>, Alg_Fun_Module::kDspBlocks> DSPCntOn{};
    // The DSP function catalogue installed (none at start); see setFunctionCatalogue.
    Alg_Fun_Module::FunctionCatalogue DSPFunctionCatalogue;
};

// The DSP part of parameterState(), which hands it over (platform/held_part.h).
DspState& dspState();
platform::HeldPart<DspState>& heldDspState();
