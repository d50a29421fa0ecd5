#pragma once
// The params layer's run state in one owned object: the parameter controls that the start-up builds
// make (program-common, layer, setup and effect controls), the values of the programs in edit on
// each MIDI channel and the bounds that follow them, the effect model's values, the info-page holders
// and the DSP block tables. Members keep the names the modules have always used; each default
// initialiser is the start-up value.
//
// The controls and the values stay together: the controls read the values, every start-up build and
// every test that wants a clean slate resets both at once, and both come back by value.

#include <array>
#include <memory>
#include <string>

#include "params/control/parameter_control.h"
#include "params/dsp/dsp_function_captions.h"
#include "params/dsp/dsp_parameter_ranges.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/fx_definitions.h"
#include "params/tables/info_page_holders.h"
#include "params/tables/layer_parameter_table.h"
#include "params/tables/master_parameter_table.h"
#include "params/tables/organ_mode_table.h"
#include "params/control/program_page_controls.h"
#include "params/tables/program_value_arrays.h"
#include "params/tables/setup_control_table.h"
#include "params/tables/setup_value_array.h"

struct ParameterState {
    // ---- the values of the programs in edit (New_ProgramModule)
    New_ProgramModule::LayerValues PRG_LAY{};        // (channel, layer, parameter)
    New_ProgramModule::CommonValues PRG_COM{};       // (channel, parameter)
    New_ProgramModule::LayerBounds PRG_LAY_MIN_2{};  // range of "XPose", which follows the layer's timbre shift
    New_ProgramModule::LayerBounds PRG_LAY_MAX_2{};
    New_ProgramModule::LayerBounds PRG_LAY_MIN_218{};  // range of the pitch coarse, which follows it too
    New_ProgramModule::LayerBounds PRG_LAY_MAX_218{};
    New_ProgramModule::LayerBounds PRG_LAY_MAX_278{};   // upper bound of the layer's aux 1 send, by its type (dB or %)
    New_ProgramModule::LayerBounds PRG_LAY_MAX_279{};   // the same for aux 2
    New_ProgramModule::ChannelBounds PRG_COM_MAX_86{};  // upper bound of the program's aux 1 send, by its type
    New_ProgramModule::ChannelBounds PRG_COM_MAX_87{};  // the same for aux 2
    New_ProgramModule::OrganValues PRG_QH7{};           // (channel, organ parameter)
    New_ProgramModule::ChannelBounds PRG_QH7_MAX_8{};   // upper bound of the drawbars, by the Steps setting

    // ---- program page controls (New_ProgramModule)
    std::array<StSVirPRGCont, New_ProgramModule::kProgramCommonControls> STSCOM{};
    StSVirPRGCont* STSACT = nullptr;  // the active control; valid while ACT_READY
    bool ACT_READY = false;

    // ---- layer parameter controls (New_ProgramModule): empty slots until Initialize_STSLAY
    std::array<std::unique_ptr<StSVirPRGCont>, New_ProgramModule::kLayerControlSlots> STSLAY{};
    // Which layout (standard or organ) of the rows shared with the program common table and the
    // organ editor is in force: one set of descriptors serves every channel (program_layouts.h).
    bool Initialize_STSLAY_STD_OK = false;
    bool Initialize_STSLAY_QH7_OK = false;

    // ---- organ-mode parameter controls (New_ProgramModule): empty slots until Initialize_STSQH7
    std::array<std::unique_ptr<StSVirPRGCont>, New_ProgramModule::kOrganControlSlots> STSQH7{};

    // ---- setup controls (New_SetupModule), indexed by setup parameter number
    std::array<std::unique_ptr<StSVirPRGCont>, New_SetupModule::kSetupControlSlots> STPPAR{};
    bool Initialize_STSSTP_IF_OK = false;  // set once the layout pass has run

    // ---- info-page holders (VP_Module), one per channel; empty until the table builder runs
    std::array<std::unique_ptr<VP_Module::VPTClass>, VP_Module::kHolders> INFOVP{};

    // ---- the effect model (New_FXModule): controls, and the values beside them at the same indexes
    std::array<std::array<New_FXModule::Control, New_FXModule::kRackParameters>, New_FXModule::kRackBoxes>
        STSFXR{};                                                                // (box, parameter index)
    std::array<New_FXModule::Control, New_FXModule::kPanelCells> STSFXF{};       // function, LFO/ASR panels
    std::array<New_FXModule::Control, New_FXModule::kModulationCells> STSFXM{};  // cell = row + 20 * column
    std::array<int, New_FXModule::kPanelCells> STS_FXF{};
    std::array<int, New_FXModule::kModulationCells> STS_FXM{};
    std::array<int, New_FXModule::kModulationRowCells> MOD_BoxNum{};     // target box of the row, -1 = none
    std::array<int, New_FXModule::kModulationRowCells> MOD_BoxFXID{};    // effect algorithm of that box, 0 = none
    std::array<int, New_FXModule::kModulationRowCells> MOD_ParPerBox{};  // parameter chosen in the row
    int MOD_NOB = 0;   // highest box number the Box column's chooser offers

    // ---- DSP block tables (Alg_Fun_Module), [block][cell]; see dsp_function_captions.h
    std::array<std::array<std::string, 3>, Alg_Fun_Module::kDspBlocks> DSPType{};
    std::array<std::array<std::string, 4>, Alg_Fun_Module::kDspBlocks> DSPCnt{};
    std::array<std::array<std::string, 3>, Alg_Fun_Module::kDspBlocks> DSPMod{};
    // In-use flag of each DSP block parameter; see dsp_parameter_ranges.h.
    std::array<std::array<bool, Alg_Fun_Module::kBlockParameters>, Alg_Fun_Module::kDspBlocks> DSPCntOn{};
    // The DSP function catalogue installed (none at start); see setFunctionCatalogue.
    Alg_Fun_Module::FunctionCatalogue DSPFunctionCatalogue;

    // ---- the effect parameter table in use (FX_Module); see fx_definitions.h
    FX_Module::FXDefinitionState FXDefinitions;
    // ---- the values of the setup in edit (New_SetupModule), (zone, parameter); see setup_value_array.h
    New_SetupModule::SetupValues STP_PAR{};
    // ---- master controls and their values (New_MasterModule), by master parameter number; see
    // master_parameter_table.h
    New_MasterModule::MasterControls MSTPAR{};
    New_MasterModule::MasterValues MST_PAR{};
    // ---- the layer parameter catalogue is filled (GEN_StrLayer_Module); see layer_parameter_catalogue.h
    bool LoadVLAYLabels_OK = false;
};

// The one instance of the run, created on first use.
ParameterState& parameterState();

// Back to the start-up state: every member to its initial value, in place (the object keeps its
// address), so no DSP function catalogue is installed and the effect parameter table is read again.
void resetParameterState();
