#pragma once
// The parameters 0..15 of a DSP block, as one table: which cell of the block's tables holds the unit
// code that decides a parameter, which range list the code is looked up in, which value forms write
// its values, and which parameters are source rows (their values name control sources; every
// function uses them). The range operations (dsp_parameter_ranges.h) and the value labels
// (dsp_value_labels.h) both read it, so a parameter's code cell is named once.
//
// Parameters: 0 main value, 1 "Fine", 2 "KeyTrack", 3 "Vel Track", 4 "Source 1", 5 "Depth",
// 6 "Depth Ctl", 7 "Depth Min", 8 "Depth Max", 9 "Source 2", 10 "Pad / Drive", 13 "Tune Hz",
// 14 the function; 11, 12 and 15 are not used.

#include <array>
#include <cstddef>
#include <string>

#include "params/dsp/dsp_parameter_ranges.h"

namespace Alg_Fun_Module {

// The cell of the DSP block tables (dsp_function_captions.h) whose code decides a parameter.
enum class DspCodeCell {
    None,         // no code decides the parameter
    ValueCode,    // DSPType(block, 1): the main row's unit code
    FineCode,     // DSPCnt(block, 0): the "Fine" row's code
    HzCode,       // DSPCnt(block, 1): the row-13 code
    PadCode,      // DSPCnt(block, 2): the pad code
    ModCode,      // DSPMod(block, 0): the modulation rows' code
};

// The range list a parameter's code is looked up in.
enum class DspRangeList { None, MainValue, Fine, KeyTrack, VelTrack, Depth, Pad, TuneHz };

// The value forms that write a parameter's values, by its code. "Vel Track" is written as the
// depths are, though its range list is its own.
enum class DspValueForms { None, MainValue, Fine, KeyTrack, Depth, Pad, TuneHz };

struct DspBlockParameter {
    DspCodeCell cell = DspCodeCell::None;
    DspRangeList range = DspRangeList::None;
    DspValueForms forms = DspValueForms::None;
    bool source = false;  // a source row: its values are control sources
};

namespace dsp_block_parameters_detail {
using C = DspCodeCell;
using R = DspRangeList;
using F = DspValueForms;
}  // namespace dsp_block_parameters_detail

inline constexpr std::array<DspBlockParameter, kBlockParameters> kDspBlockParameters = [] {
    using namespace dsp_block_parameters_detail;
    std::array<DspBlockParameter, kBlockParameters> rows{};
    rows[0] = {C::ValueCode, R::MainValue, F::MainValue};
    rows[1] = {C::FineCode, R::Fine, F::Fine};
    rows[2] = {C::ModCode, R::KeyTrack, F::KeyTrack};
    rows[3] = {C::ModCode, R::VelTrack, F::Depth};
    rows[4] = {C::None, R::None, F::None, true};
    rows[5] = {C::ModCode, R::Depth, F::Depth};
    rows[6] = {C::None, R::None, F::None, true};
    rows[7] = {C::ModCode, R::Depth, F::Depth};
    rows[8] = {C::ModCode, R::Depth, F::Depth};
    rows[9] = {C::None, R::None, F::None, true};
    rows[10] = {C::PadCode, R::Pad, F::Pad};
    rows[13] = {C::HzCode, R::TuneHz, F::TuneHz};
    return rows;
}();

// The function of the block: its value is a function id, written as the function's caption.
inline constexpr int kDspFunctionParameter = 14;

// The row of block parameter p; the empty row (no code, no list, no source) outside 0..15.
constexpr DspBlockParameter dspBlockParameter(int parameter) {
    if (parameter < 0 || parameter >= kBlockParameters) return {};
    return kDspBlockParameters[static_cast<std::size_t>(parameter)];
}

// The code that block `block` (0..3, checked by the caller) holds in `cell`; nullptr for None.
const std::string* dspCode(std::size_t block, DspCodeCell cell);

}  // namespace Alg_Fun_Module
