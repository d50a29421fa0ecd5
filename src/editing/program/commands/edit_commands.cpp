#include "editing/program/commands/edit_commands.h"

#include <cstddef>

#include "codec/tagged_records.h"
#include "editing/core/progress_reads.h"
#include "editing/core/state/copy_buffers.h"
#include "editing/core/state/edit_context.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_edit_menu.h"
#include "editing/layer/layer_page_window.h"
#include "editing/program/commands/program_page_menus.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/setup/zone/zone_paste.h"
#include "files/data_folder/algorithm_files.h"
#include "midi/ports/midi_send.h"
#include "midi/transfer/sections/program_in_edit_sends.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "platform/data/byte_buffer.h"

// Holds the key to the layers' values (model/core/value_write_keys.h): a layer's algorithm built
// from the algorithm editor's wiring.
class value_writers::EditCommands {
public:
    static value_write_keys::LayerValues key() { return {}; }
};

namespace Win_Manage_Module {

namespace {

using Action = platform::Outcome (*)();

constexpr int kAnyMode = -1;
constexpr int kZoneChannelParameter = 3;  // the zone's MIDI channel among the setup values

int channel() { return editState().CUR_CHANNEL; }
int currentProgramId() { return editState().CUR_Prg[static_cast<std::size_t>(channel())]; }

// --- the main window: stored programs and setups by the current ids ---
platform::Outcome storedProgram(int op) { return Editor_ROM_Functions(kKindProgram, op, currentProgramId()); }
platform::Outcome storedSetup(int op) { return Editor_ROM_Functions(kKindSetup, op, editState().CUR_SetNo); }

platform::Outcome renameProgramHere() {
    openWindows(&WindowOpeners::RenameProgramHere);
    return {};
}

platform::Outcome renameSetupHere() {
    openWindows(&WindowOpeners::RenameSetupHere);
    return {};
}

// --- the program editors: the program in edit of the current channel ---
platform::Outcome copyProgramInEdit() {
    Program_Menu_Module::CopyProgram(channel());
    return {};
}

platform::Outcome pasteProgramInEdit() { return Program_Menu_Module::PasteProgram(channel()); }

platform::Outcome writeProgram() {
    Write_Program();
    return {};
}

// --- the layer page ---
platform::Outcome copyLayer() {
    return Layer_Menu_Module::HandlerPopUpEdit(channel(), editState().CUR_LAYER, Layer_Menu_Module::kCopy);
}

platform::Outcome pasteLayer() {
    if (editingState().Copy_Layer.empty()) return {};
    return Layer_Menu_Module::HandlerPopUpEdit(channel(), editState().CUR_LAYER, Layer_Menu_Module::kPaste);
}

platform::Outcome renameLayer() {
    if (!Declaration_Module::LAYR_Win()) return {};
    openWindows(&WindowOpeners::LAYR_RenameMe);
    return {};
}

// --- the algorithm windows: the algorithm of the current layer, nothing read from the instrument ---
platform::Outcome copyAlgorithm() {
    const int layer = editState().CUR_LAYER;
    ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel())].get();
    if (program == nullptr || layer < 0 || layer >= ZR5ProgClass::kLayerSlots) return {};
    ZR5_File_Module::ModSources A{}, B{}, C{}, D{};
    for (int slot = 0; slot < ZR5_File_Module::kModSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        A[i] = ModToVP_module::Mod_A_Box(layer, slot);
        B[i] = ModToVP_module::Mod_B_Box(layer, slot);
        C[i] = ModToVP_module::Mod_C_Box(layer, slot);
        D[i] = ModToVP_module::Mod_D_Box(layer, slot);
    }
    const platform::ByteBuffer algorithm = program->LAY_X[static_cast<std::size_t>(layer)]->MakeAlg(value_writers::EditCommands::key());
    editingState().Copy_Alg = ZR5_File_Module::S_Format_zR5_AlgFun(algorithm, A, B, C, D);
    copyBuffersChanged();
    return {};
}

// Only the algorithm structure is sent; the modulation lists of the buffer stay behind.
platform::Outcome pasteAlgorithm() {
    const std::string& buffer = editingState().Copy_Alg;
    if (buffer.empty()) return {};
    platform::ByteBuffer data;
    ZR5_File_Module::U_Format_ZR5_Alg(buffer, data);
    // An empty section would make the send take the layer's own algorithm: nothing is pasted.
    if (data.empty()) return platform::Outcome::failed("Nothing was pasted: the copied algorithm could not be read.");
    Sent_Module::Send_Edit_Alg(channel(), editState().CUR_LAYER, data, 1, true);
    return {};
}

platform::Outcome writeAlgorithm() {
    openWindows(&WindowOpeners::WriteAlg_ShowMe, kWriteAlgToInstrument);
    return {};
}

// --- the setup editor: the current zone of the setup in edit ---
// Zone `zone` of the setup in edit is read afresh into the zone copy buffer ("Copying Zone...").
platform::Outcome CALL_Zone_Copy(int zone) {
    if (!ProgressReads::ShowRecR(kCopyZone, kCopyZoneKind, 0, zone, 0)) Copy_Module::Copy_Zone_Fun(zone);
    return {};
}

platform::Outcome copyZone() { return CALL_Zone_Copy(editState().CUR_Zone); }

// The pasted zone keeps the MIDI channel of the zone it replaces.
platform::Outcome pasteZone() {
    const std::string& buffer = editingState().Copy_Zone;
    if (buffer.empty()) return {};
    const int zone = editState().CUR_Zone;
    const int zoneChannel = New_SetupModule::SetupValue(zone, kZoneChannelParameter);
    const auto block = platform::ByteBuffer::fromString(ZR5_File_Module::U_Format_DATA(buffer));
    return Paste_Module_Zone::Paste_Zone_Fun_One(zone, 1, zoneChannel, block);
}

struct Row {
    int context;
    int mode;  // the editor mode the row needs (main window only), else kAnyMode
    char letter;
    Action action;
};

// What each letter does in each context. Undo "u" and Redo "d" have no row.
constexpr Row kRows[] = {
    {kContextMainWindow, 0, 'c', [] { return storedProgram(kOpCopy); }},
    {kContextMainWindow, 0, 'p', [] { return storedProgram(kOpPaste); }},
    {kContextMainWindow, 0, 'w', [] { return storedProgram(kOpWrite); }},
    {kContextMainWindow, 0, 'r', renameProgramHere},
    {kContextMainWindow, 1, 'c', [] { return storedSetup(kOpCopy); }},
    {kContextMainWindow, 1, 'p', [] { return storedSetup(kOpPaste); }},
    {kContextMainWindow, 1, 'w', [] { return storedSetup(kOpWrite); }},
    {kContextMainWindow, 1, 'r', renameSetupHere},
    {kContextProgramPage, kAnyMode, 'c', copyProgramInEdit},
    {kContextProgramPage, kAnyMode, 'p', pasteProgramInEdit},
    {kContextProgramPage, kAnyMode, 'w', writeProgram},
    {kContextOrganEditor, kAnyMode, 'c', copyProgramInEdit},
    {kContextOrganEditor, kAnyMode, 'p', pasteProgramInEdit},
    {kContextOrganEditor, kAnyMode, 'w', writeProgram},
    {kContextLayerPage, kAnyMode, 'c', copyLayer},
    {kContextLayerPage, kAnyMode, 'p', pasteLayer},
    {kContextLayerPage, kAnyMode, 'r', renameLayer},
    {kContextLayerPage, kAnyMode, 'w', writeProgram},
    {kContextAlgorithmWindows, kAnyMode, 'c', copyAlgorithm},
    {kContextAlgorithmWindows, kAnyMode, 'p', pasteAlgorithm},
    {kContextAlgorithmWindows, kAnyMode, 'w', writeAlgorithm},
    {kContextSetupEditor, kAnyMode, 'c', copyZone},
    {kContextSetupEditor, kAnyMode, 'p', pasteZone},
    {kContextSetupEditor, kAnyMode, 'w', [] { return storedSetup(kOpWrite); }},
};

}  // namespace

platform::Outcome FRM_Function(int context, const std::string& letter) {
    if (letter.size() != 1) return {};
    const int mode = editState().ZR5_Mode;
    for (const Row& row : kRows) {
        if (row.context == context && (row.mode == kAnyMode || row.mode == mode) && row.letter == letter[0])
            return row.action();
    }
    return {};
}

}  // namespace Win_Manage_Module
