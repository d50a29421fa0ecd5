/*
 * Moves the editors between channels, programs, layers, zones, setups and effect chains. A move
 * updates the shared selection in editState() and then, as needed, opens a window, asks the
 * instrument for data or sets the Edit context. In Edit_Program, Edit_Layer and Edit_Setup, `open`
 * true opens the window and returns early, while false makes the requests or display updates,
 * sends the address and sets the Edit context. Later steps read CUR_CHANNEL and CUR_LAYER back
 * from the state, so the selection has to be made before them.
 */
#include "editing/program/commands/navigation_commands.h"

#include <cstddef>
#include <string>

#include "codec/codec_state.h"
#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/state/edit_context.h"
#include "editing/core/state/editing_state.h"
#include "editing/core/views/navigation_views.h"
#include "editing/effects/stored_chain_in_edit.h"
#include "editing/program/commands/stored_program_edit.h"
#include "editing/program/display/channel_selection.h"
#include "editing/program/display/layer_display.h"
#include "editing/program/display/program_display.h"
#include "editing/setup/base/setup_selection.h"
#include "editing/setup/zone/setup_zone_editing.h"
#include "editing/setup/zone/zone_status.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/command_messages.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/views/algorithm_views.h"
#include "midi/transfer/sections/clock_win.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/setup_fields/master_parameter_description.h"
#include "params/parameter_state.h"
#include "platform/data/array_index.h"

namespace CommandModule {

namespace {

using ObjectKinds::kEditBuffer;
constexpr int kStoredOnly = 0;
// Numbers 0..31 are the layers' own insert chains (chainOf answers the layer itself), so these
// three follow directly after them.
constexpr int kChainAux1 = 32;
constexpr int kChainAux2 = 33;
constexpr int kChainInsert = 34;

bool validChannel(int channel) { return channel >= 0 && channel < ObjectKinds::kChannels; }
bool validLayer(int layer) { return layer >= 0 && layer < ObjectKinds::kLayers; }
bool validZone(int zone) { return zone >= 0 && zone < ObjectKinds::kZones; }
// Ids count from 1, so 0 is refused here and never used as an index into the store.
bool validId(int id) { return id >= 1 && id <= ObjectKinds::kStoreLastId; }

using platform::at;

// Indexes by channel without a range check of its own; callers pass a channel already checked or
// the current one.
bool organProgram(int channel) { return editState().QH7_MODE[at(channel)]; }

bool generalMidiOn() { return parameterState().MST_PAR[at(master_parameters::kGeneralMidi)] == 1; }

void showEditor(EditorWindow window, int channel, int layer) {
    openWindows(&WindowOpeners::ShowEditor, window, channel, layer);
}

// The program in edit's layer count, 0 without a program in edit.
int layerCount(int channel) {
    const ZR5ProgClass* program = editState().ZR5EDIT[at(channel)].get();
    return program != nullptr ? program->ProgramLayerNo : 0;
}

// Shows what the state holds, so CUR_CHANNEL and CUR_LAYER must be set before the call. lastLayer
// is an index: three layers give 2, and no program in edit gives -1.
void updateOpenLayerPage(LayerPageWindow& page) {
    const EditState& state = editState();
    const int channel = state.CUR_CHANNEL;
    const int layer = state.CUR_LAYER;
    page.ShowSelection({.title = layerPageTitle(layer),
                        .lastLayer = layerCount(channel) - 1,
                        .layer = layer,
                        .solo = editingState().SoloL_ON[at(channel)][at(layer)],
                        .mute = editingState().MuteL_ON[at(channel)][at(layer)]});
}

// The chain number a kind edits; none (the chain in edit stays) for any other kind or a layer
// outside 0..31.
int chainOf(int kind, int layer) {
    switch (kind) {
        case kKindAux1: return kChainAux1;
        case kKindAux2: return kChainAux2;
        case kKindInsert: return kChainInsert;
        case kKindLayerInsert: return validLayer(layer) ? layer : editState().Cur_Chain;
        default: return editState().Cur_Chain;
    }
}

}  // namespace

// The common section is asked for even when the channel was already current, so selecting it again
// refreshes it.
void Select_ProgramChannel(int channel) {
    if (!validChannel(channel)) return;
    ZR5_Program_Setup_Module::Select_Prg_Channel(channel);
    (void)DumpReq_Module::ASK_PROGRAM_COMM(kEditBuffer, channel);  // the frame sent is not needed again
}

// The argument is ignored: both requests go to the current channel, which a caller must therefore
// have selected beforehand.
void Request_PRG_COM(int /*channel*/) {
    const int channel = editState().CUR_CHANNEL;
    (void)DumpReq_Module::ASK_PROGRAM_COMM(kEditBuffer, channel);
    (void)DumpReq_Module::ASK_SUMMARY_PROGRAM(kEditBuffer, channel);
}

platform::Outcome Select_Program(int channel, int id, bool organ) {
    if (!validChannel(channel) || !validId(id)) return {};
    Master_Module::COM_ChangeProgram(channel, id);
    const int current = editState().CUR_CHANNEL;
    platform::Outcome copied;
    // Without a store there is nothing to copy, and only the program change and the request below
    // go out.
    if (const ZR5Class* store = editState().ZR5OBJ) {
        const ObjProgramClass& program = store->Program[id];
        copied = codecState().OFF_LINE ? ObjProgramEditing::Bring_Program_Obj(program, current, id)
                                       : ObjProgramEditing::Mod_Program_Obj(program, current, id);
    }
    if (organ) {
        (void)DumpReq_Module::ASK_PROGRAM_QH7(kEditBuffer, current);
    } else {
        (void)DumpReq_Module::ASK_SUMMARY_PROGRAM(id, kStoredOnly);
    }
    // A problem with the copy does not hold back the request above; it is only reported here.
    return copied;
}

platform::Outcome Edit_Program(int channel, bool open) {
    if (!validChannel(channel)) return {};
    EditState& state = editState();
    // Must come first: the organ test, the layer reset and Request_PRG_COM below work on the
    // current channel.
    if (channel != state.CUR_CHANNEL) Select_ProgramChannel(channel);
    state.Loaded_PN = true;
    // The refusal comes after the channel change, so the new channel stays current although no
    // editor is opened and no program brought in.
    if (generalMidiOn()) return platform::Outcome::failed(kGeneralMidiRefusal);
    const bool organ = organProgram(state.CUR_CHANNEL);
    // Reset before showEditor, which is handed CUR_LAYER.
    if (organ) state.CUR_LAYER = 0;
    if (open) {
        showEditor(organ ? EditorWindow::OrganMode : EditorWindow::ProgramCommon, channel, state.CUR_LAYER);
        ProgramDisplay::Bring_Program(channel);
        return {};
    }
    ProgramDisplay::Bring_Program(channel);
    if (organ) {
        Win_Manage_Module::setEditContext(Win_Manage_Module::kContextOrganEditor);
        (void)DumpReq_Module::ASK_PROGRAM_COMM(kEditBuffer, channel);
    } else {
        Win_Manage_Module::setEditContext(Win_Manage_Module::kContextProgramPage);
        Request_PRG_COM(channel);
    }
    InstrumentSends::SendFullAddressNext();
    return {};
}

void Edit_Layer(int channel, int layer, bool open) {
    if (!validChannel(channel) || !validLayer(layer)) return;
    EditState& state = editState();
    LayerPageWindow* page = changeHub().view<LayerPageWindow>();
    if (organProgram(state.CUR_CHANNEL)) {  // an organ-mode program has no layer page
        if (page != nullptr) page->Hide();
        return;
    }
    // While an algorithm window is open the whole move is dropped, leaving channel and layer as
    // they were.
    if (AlgorithmViews::view().AlgWindowOpen()) return;
    if (channel != state.CUR_CHANNEL) Select_ProgramChannel(channel);
    // Set before the page is updated, because updateOpenLayerPage takes the layer from the state.
    state.CUR_LAYER = layer;
    if (open) {
        showEditor(EditorWindow::LayerPage, state.CUR_CHANNEL, layer);
        return;
    }
    if (page != nullptr) updateOpenLayerPage(*page);
    // Off line no reply to the layer requests comes: the open page shows the layer at once.
    if (page != nullptr && !MIDI_Module::OnLine()) ProgramDisplay::Display_Layer(state.CUR_CHANNEL, layer);
    InstrumentSends::SendFullAddressNext();
    Win_Manage_Module::setEditContext(Win_Manage_Module::kContextLayerPage);
    ClockWin::LayerSelected();
}

void Make_Zone_Current(int zone) {
    if (!validZone(zone)) return;
    EditState& state = editState();
    if (zone != state.CUR_Zone) {
        // Read while CUR_Zone still names the zone being left. Going from zone 2 to zone 5, a
        // muted zone 2 gives zone 5 kSoloMuted and a solo zone 2 gives it kSolo; any other status
        // passes nothing on.
        const int left = ZoneStatus::StatusOf(state.CUR_Zone);
        if (left == ZoneStatus::kMuted) ZoneStatus::PutStatus(zone, ZoneStatus::kSoloMuted);
        if (left == ZoneStatus::kSolo) ZoneStatus::PutStatus(zone, ZoneStatus::kSolo);
    }
    // Runs for the zone that is already current too; only the handing on of the status is skipped
    // then.
    SetupZoneEditing::MakeZoneCurrent(zone);
}

void Edit_Zone(int zone) {
    // Tested here as well, because Make_Zone_Current returns silently on a bad zone and ClockWin
    // would still be told of it.
    if (!validZone(zone)) return;
    Make_Zone_Current(zone);
    ClockWin::ZoneSelected(zone);
}

void Edit_Setup(bool open) {
    if (open) {
        showEditor(EditorWindow::SetupEditor, editState().CUR_CHANNEL, editState().CUR_LAYER);
        return;
    }
    InstrumentSends::SendFullAddressNext();
    (void)DumpReq_Module::ASK_SETUP_BASE(kEditBuffer);
    (void)DumpReq_Module::ASK_SETUP_ZONE(kEditBuffer, editState().CUR_Zone);
    Win_Manage_Module::setEditContext(Win_Manage_Module::kContextSetupEditor);
}

platform::Outcome Select_Setup(int id) { return SetupSelection::SelectSetup(id); }

void Edit_FXChain(int kind, int layer, bool open) {
    EditState& state = editState();
    // Set first, since the load, the command and the request below all use Cur_Chain. A layer
    // insert on layer 4 gives chain 4, kKindAux2 gives 33, and a layer insert on layer 32 leaves
    // the chain as it was.
    state.Cur_Chain = chainOf(kind, layer);
    // Off line no chain comes back: the chain in edit is the stored chain the slot names (a damaged
    // one is told on the notice channel).
    if (!MIDI_Module::OnLine()) (void)platform::notify(StoredChainInEdit::LoadSlotChain(state.Cur_Chain));
    EffectChainSelector* selector = changeHub().view<EffectChainSelector>();
    if (!open) {
        Master_Module::COM_FXBOXenter(state.Cur_Chain);
        (void)DumpReq_Module::ASK_FX_CHAIN(kEditBuffer, state.CUR_CHANNEL, state.Cur_Chain);
    } else {
        // The selector is out of sight while the editor is up and comes back at the end, provided
        // it is still attached.
        if (selector != nullptr) selector->Hide();
        Master_Module::COM_FXBOXenter(state.Cur_Chain);
        openWindows(&WindowOpeners::FXWin_ShowMe, layer);
        selector = changeHub().view<EffectChainSelector>();  // the modal editor may have closed it
    }
    if (selector != nullptr) selector->ShowModal();
}

}  // namespace CommandModule
