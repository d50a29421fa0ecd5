#pragma once
// Texts of the effect chain's modulation panel and of its LFO and ASR panels: the names of the
// modulation sources, the cells of a modulation row, and the values of the LFO and ASR controls.
// Nothing here keeps state; the modulation-row cells read the definition tables and the chain model
// in edit.

#include <cstdint>
#include <string>

#include "model/parameters/effect_parameter_description.h"

namespace FX_Fun_Module {

// The short name of a modulation source number 0..255: a fixed name, else "MIDI " and the number
// with two digits up to 127, else the empty text. FXF_ModControl is the entry every caller uses.
std::string FXF_ModControl(std::int64_t value);
std::string FXF_ModControl_norm(std::int64_t value);

// Modulation-row cells by column code.
inline constexpr int kTargetBoxColumn = effect_parameters::kModulationFields[effect_parameters::kBoxColumn].code;
inline constexpr int kTargetParameterColumn =
    effect_parameters::kModulationFields[effect_parameters::kParameterColumn].code;
inline constexpr int kAdjustColumn = effect_parameters::kModulationFields[effect_parameters::kAdjustColumn].code;
inline constexpr int kSourceColumn = effect_parameters::kModulationFields[effect_parameters::kSourceColumn].code;
inline constexpr int kDepthColumn = effect_parameters::kModulationFields[effect_parameters::kDepthColumn].code;

// The text of a modulation-row cell:
//   501 target box: -1 "NONE"; box b (0..15) "Box " + (b + 1) + ":   " + the name of box b in the
//       chain model in edit (editState().ZR5Chain at editState().Cur_Chain); any other
//       value the empty text;
//   502 target parameter: the name in record `value` of effect algorithm `fxid`, empty without one;
//   503 adjust and 505 depth: Let_FX_VALUELAB of the display and unit type given;
//   504 source: FXF_ModControl;
//   any other column: the value in decimal.
std::string Let_FXMOD_VALUELAB(std::int64_t fxid, std::int64_t column, std::int64_t displayType,
                               std::int64_t unitType, std::int64_t value);

// The text of a value of the LFO and ASR panels by the control's parameter code (86..100: control
// sources, ASR modes and times, LFO rate limits, shape and phase, named as the program names them);
// the value in decimal for any other code.
std::string Let_FXCOM_VALUELAB(std::int64_t code, std::int64_t value);

}  // namespace FX_Fun_Module
