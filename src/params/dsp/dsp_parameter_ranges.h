#pragma once
// The ranges and in-use flags of the DSP block parameter controls of the layer page. Before the
// "DSP Control and Mod" panel shows a block, it asks for each of the block's parameters 0..10 and 13
// in turn: the unit code that the DSP block tables hold for the parameter (dsp_function_captions.h)
// picks the range of the parameter's control (New_ProgramModule::STSLAY(400 + 100 x block +
// parameter)) and says whether the block's function uses the parameter at all. Which cell holds a
// parameter's code and which list it is looked up in are rows of dsp_block_parameters.h.

#include <array>
#include <optional>
#include <string_view>

#include "params/dsp/dsp_function_captions.h"

namespace Alg_Fun_Module {

constexpr int kBlockParameters = 16;

// DSPCntOn, a member of parameterState() (params/parameter_state.h): the in-use flag of each block
// parameter, [block 0..3][parameter 0..15]; all false at start. True while the function in the block
// uses the parameter; the source rows 4, 6 and 9 are always in use once asked for. Written only by
// the range operations and MarkParameterUnused below.

struct ParameterRange {
    int min = 0;
    int max = 0;
    bool operator==(const ParameterRange&) const = default;
};

// The range that unit code `code` gives parameter `parameter` of block `block`, comparing codes
// without regard to letter case; nothing when the parameter's list lacks the code (the empty code
// included), when the block does not know the code, or when the parameter has no list (4, 6, 9, 11,
// 12, 14, 15). Each block knows its own codes: "Nss" only blocks 2 and 3, "ct50" and "50co" only
// blocks 1 and 3, and "%", "dec" (main value) and "f" ("KeyTrack") only blocks 0 to 2.
std::optional<ParameterRange> DspParameterRange(int block, int parameter, std::string_view code);

// The range the function the DSP block tables hold for block `block` gives its parameter `parameter`:
// DspParameterRange of the parameter's code; nothing for a source row, the function id, a block
// outside 0..3 or a code the parameter's list lacks. The range operations set a control's range
// from it and the parameter store checks the block's values against it.
std::optional<ParameterRange> BlockFunctionRange(int block, int parameter);

// The range operation of block N: clears DSPCntOn(block, parameter); marks the source rows 4, 6
// and 9 in use without touching their controls; for a keyed parameter whose code block N knows,
// marks it in use and sets the range of control 400 + 100 x N + parameter. Without a match the flag
// stays false and the control keeps the range it had. The caller passes block = N; a block outside
// 0..3 or a parameter outside 0..15 changes nothing.
void Let_AlgModMinMax0(int block, int parameter);
void Let_AlgModMinMax1(int block, int parameter);
void Let_AlgModMinMax2(int block, int parameter);
void Let_AlgModMinMax3(int block, int parameter);

// Parameter `parameter` of block `block` is not in use, the source rows too: the panel shows a
// block without a function so. A block outside 0..3 or a parameter outside 0..15 changes nothing.
void MarkParameterUnused(int block, int parameter);

}  // namespace Alg_Fun_Module
