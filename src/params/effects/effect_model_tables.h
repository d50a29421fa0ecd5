#pragma once
// The effect model's control tables and the values beside them: the parameter controls of the
// 16-box effect rack, of the function, LFO and ASR panels and of the 15 modulation rows, built once
// per editor start inside the setup start-up build (between the setup effect table and the setup EQ
// and compressor table). They touch no setup control.
//
// A control cell is empty (nullptr) until the build stores a control in it. Cells hold shared
// controls, so a panel that keeps a control stays valid when an editor restart builds fresh ones.
//
// The rack values `STS_FXR` (box 0..16 x parameter 0..70) are declared with the chain map captions in
// effect_chain_tables.h, which the chain model fills; they are reached through this header too.

#include <array>
#include <memory>

#include "codec/object_kinds.h"
#include "model/parameters/effect_chain_tables.h"
#include "model/parameters/effect_parameter_description.h"
#include "params/control/parameter_control.h"

namespace New_FXModule {

// ---- shapes
inline constexpr int kRackBoxesUsed = ObjectKinds::kEffectBoxes;     // boxes 0..15 get controls; box 16 stays empty
inline constexpr int kPanelCells = 151;       // function, LFO and ASR cells 0..150
inline constexpr int kModulationCells = 101;  // modulation cells 0..100
inline constexpr int kModulationRows = effect_parameters::kModulationRows;  // rows 0..14
// 0 Box, 1 Parameter, 2 Adjust, 3 Source, 4 Depth
inline constexpr int kModulationColumns = effect_parameters::kModulationColumns;
inline constexpr int kModulationRowCells = 33;  // per-row tables 0..32, rows 0..14 used

// ---- control groups (`Group`): how an effect control is dispatched and labelled
inline constexpr int kRackGroup = effect_parameters::kRackGroup;              // domain 705
inline constexpr int kFunctionGroup = effect_parameters::kFunctionGroup;      // domain 703
inline constexpr int kLfoAsrGroup = effect_parameters::kLfoAsrGroup;          // domain 703
inline constexpr int kModulationGroup = effect_parameters::kModulationGroup;  // domain 703

// ---- modulation columns: the cell of row r and column c is r + 20 * c; `Param` is the column code
inline constexpr int kModulationColumnStride = effect_parameters::kModulationCellStride;
inline constexpr int kBoxColumnCode = effect_parameters::kModulationFields[effect_parameters::kBoxColumn].code;
inline constexpr int kParameterColumnCode = effect_parameters::kModulationFields[effect_parameters::kParameterColumn].code;
inline constexpr int kAdjustColumnCode = effect_parameters::kModulationFields[effect_parameters::kAdjustColumn].code;
inline constexpr int kSourceColumnCode = effect_parameters::kModulationFields[effect_parameters::kSourceColumn].code;
inline constexpr int kDepthColumnCode = effect_parameters::kModulationFields[effect_parameters::kDepthColumn].code;
using effect_parameters::modulationCell;

using Control = std::shared_ptr<StSVirPRGCont>;

// The controls (STSFXR, STSFXF: function 112..123, LFO/ASR 4..8, 12..16, 20..33; STSFXM), the values
// beside them (STS_FXF, STS_FXM), the per-row tables (MOD_BoxNum, MOD_BoxFXID, MOD_ParPerBox), and MOD_NOB
// are members of parameterState() (params/parameter_state.h).

// The start-up build: the rack controls of boxes 0..15, then InitializeSTSFXF. A second run replaces
// every control with a fresh one.
void Initialize_STSFX();

// The function, LFO and ASR panel controls, then the modulation-row controls.
void InitializeSTSFXF();
void buildFunctionLfoAsrControls();  // the first half of InitializeSTSFXF
void buildModulationControls();      // the second half

// The control in a cell, or nullptr for an empty cell or an index outside the table.
StSVirPRGCont* rackControl(int box, int index);
StSVirPRGCont* panelControl(int index);
StSVirPRGCont* modulationControl(int cell);

}  // namespace New_FXModule
