#pragma once
// The effects' part of the params layer's run state (params/parameter_state.h): the effect model's
// controls and values, and the effect parameter table in use. The files of params/effects reach it
// through effectsState(); the rest of the program through parameterState(), which holds it.

#include <array>

#include "params/effects/effect_model_tables.h"
#include "params/effects/effect_panel_cells.h"
#include "params/effects/fx_definitions.h"
#include "platform/held_part.h"

struct EffectsState {
    // ---- the effect model (New_FXModule): controls, and the values beside them at the same indexes
    std::array<std::array<New_FXModule::Control, New_FXModule::kRackParameters>, New_FXModule::kRackBoxes>
        STSFXR{};                                                                // (box, parameter index)
    std::array<New_FXModule::Control, New_FXModule::kPanelCells> STSFXF{};       // function, LFO/ASR panels
    std::array<New_FXModule::Control, New_FXModule::kModulationCells> STSFXM{};  // cell = row + 20 * column
    New_FXModule::PanelCells STS_FXF;  // held in the chain in edit where it holds the value
    std::array<int, New_FXModule::kModulationCells> STS_FXM{};
    std::array<int, New_FXModule::kModulationRowCells> MOD_BoxNum{};     // target box of the row, -1 = none
    std::array<int, New_FXModule::kModulationRowCells> MOD_BoxFXID{};    // effect algorithm of that box, 0 = none
    std::array<int, New_FXModule::kModulationRowCells> MOD_ParPerBox{};  // parameter chosen in the row
    int MOD_NOB = 0;   // highest box number the Box column's chooser offers

    // ---- the effect parameter table in use (FX_Module); see fx_definitions.h
    FX_Module::FXDefinitionState FXDefinitions;
};

// The effects' part of parameterState(), which hands it over (platform/held_part.h).
EffectsState& effectsState();
platform::HeldPart<EffectsState>& heldEffectsState();
