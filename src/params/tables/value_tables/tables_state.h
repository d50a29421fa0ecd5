#pragma once
// The tables' part of the params layer's run state (params/parameter_state.h): the values of the
// programs and the setup in edit with the bounds that follow them, the layer, organ-mode and setup
// controls the start-up builds make, the master controls (built on their first read), and the
// info-page holders. The files of
// params/tables reach it through tablesState(); the rest of the program through parameterState(),
// which holds it.

#include <array>
#include <memory>

#include "params/control/parameter_control.h"
#include "params/tables/value_tables/info_page_holders.h"
#include "params/tables/value_tables/layer_parameter_table.h"
#include "params/tables/value_tables/master_parameter_table.h"
#include "params/tables/value_tables/master_value_table.h"
#include "params/tables/value_tables/organ_mode_table.h"
#include "params/tables/value_tables/program_value_arrays.h"
#include "params/tables/value_tables/setup_control_table.h"
#include "params/tables/value_tables/setup_value_array.h"
#include "platform/held_part.h"

struct TablesState {
    // ---- the values of the programs in edit (New_ProgramModule)
    // (channel, layer, parameter). No initialiser, as for STP_PAR below: the one instance has static
    // storage, zero before its constructor runs, and resetParameterState value-initialises it, so
    // these megabytes start as zeros without the start-up writing (and paging in) every one.
    New_ProgramModule::LayerValues PRG_LAY;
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

    // ---- the values of the setup in edit (New_SetupModule), (zone, parameter); see setup_value_array.h
    New_SetupModule::SetupValueTable STP_PAR;
    // ---- master controls and their values (New_MasterModule), by master parameter number; see
    // master_parameter_table.h and master_value_table.h
    New_MasterModule::MasterControls MSTPAR{};
    bool MSTPAR_onFirstRead = false;  // the start-up asked for the build on the first read of a control
    New_MasterModule::MasterValueTable MST_PAR;
    // ---- the layer parameter catalogue is filled (GEN_StrLayer_Module); see layer_parameter_catalogue.h
    bool LoadVLAYLabels_OK = false;
};

// The tables' part of parameterState(), which hands it over (platform/held_part.h).
TablesState& tablesState();
platform::HeldPart<TablesState>& heldTablesState();
