#pragma once
// The programs in edit's part of the model's run state (model/objects/edit_state.h, which composes
// it): the program in edit of each channel, the current channel, the layer map and the DSP block
// tables of the layers. The files of this folder reach it through programsInEditState(); the rest
// of the program through editState().

#include <array>
#include <memory>

#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_map.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "platform/held_part.h"

struct ProgramsInEditState {
    int CUR_CHANNEL = 0;  // current MIDI channel 0..15
    // The layer map, filled from the start (the layer object needs it before SetLayerMap runs).
    std::array<int, Program_Banks_Module::kLayerMapSize> LMN = Program_Banks_Module::FilledLayerMap();
    // The programs in edit: cells 0 to 15 hold the program in edit of each channel once
    // MakeEditPrograms has run; cell 16 holds none.
    std::array<std::unique_ptr<ZR5ProgClass>, Program_Banks_Module::kEditChannels + 1> ZR5EDIT;

private:
    // The DSP block tables of the layers of each channel's program in edit, reached only through
    // ModToVP_module::Row (written with its key).
    friend ModToVP_module::LayerDspRow& ModToVP_module::Row(ModToVP_module::DspRowKey, int, int);
    std::array<ModToVP_module::ChannelTables, ModToVP_module::kChannels> DspTables{};
};

// Handed over by the edit state when it is made (platform/held_part.h).
ProgramsInEditState& programsInEditState();
platform::HeldPart<ProgramsInEditState>& heldProgramsInEditState();
