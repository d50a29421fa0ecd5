#pragma once
// The program tables' part of the tables' run state (tables_state.h, which composes it): the values
// of the programs in edit with the bounds that follow them, the layer and organ-mode controls the
// start-up builds make, and the info-page holders. The files of this folder reach it through
// programTablesState(); the rest of the program through tablesState() or parameterState().

#include <array>
#include <memory>

#include "params/control/parameter_control.h"
#include "params/tables/value_tables/program/info_page_holders.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "platform/held_part.h"

struct ProgramTablesState {
    // ---- the values of the programs in edit (New_ProgramModule)
    // (channel, layer, parameter): the layer values of the programs in edit, reached where the
    // layers hold them, and the values shown apart from them (layer_value_cells.h).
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

    // ---- info-page holders (VP_Module), one per channel; none until the table builder runs
    VP_Module::Holders INFOVP{};
};

// Handed over by the tables' state when it is made (platform/held_part.h).
ProgramTablesState& programTablesState();
platform::HeldPart<ProgramTablesState>& heldProgramTablesState();
