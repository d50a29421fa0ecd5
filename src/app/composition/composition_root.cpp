#include "app/main_window/composition_root.h"

#include <memory>

#include "app/commands/object_transfer_dialogs.h"
#include "app/composition/algorithm_views_app.h"
#include "app/composition/computer_key_piano.h"
#include "app/composition/destination_chooser_door.h"
#include "app/composition/edit_command_windows.h"
#include "app/composition/layer_chooser_windows.h"
#include "app/composition/layer_page_commands.h"
#include "app/composition/navigation_windows.h"
#include "app/composition/object_write_door.h"
#include "app/composition/open_window_views.h"
#include "app/composition/program_common_commands.h"
#include "app/composition/run_doors.h"
#include "app/composition/setup_editor_commands.h"
#include "app/main_window/edit_menu_context.h"
#include "app/main_window/general_midi_steps.h"
#include "app/shell/exit_on_refusal.h"
#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "devtools/nrpn/nrpn_status_window.h"
#include "editing/banks/program_library_upkeep.h"
#include "editing/core/instrument_link.h"
#include "editing/program/commands/zone_edit_menu_steps.h"
#include "editing/program/display/program_display.h"
#include "editors/setup/setup_page_refresh_view.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup_fields/master_object.h"
#include "model/views/receive_display.h"
#include "ui/range/range_transfer_windows.h"

namespace app {

void AttachProcessViews() {
    bindParameterDomains();  // every parameter domain with its sender, before any edit
    installWindowViews();  // what each kind of window is while it is open, before any is made
    static ExitOnRefusal exitOnRefusal;
    changeHub().attach<WindowOpeners>(&exitOnRefusal);
    static ProgramDisplay::ProgramReceiveDisplay programDisplay;
    putReceiveDisplay(&programDisplay);
    static ObjectTransferDialogs objectTransferDialogs;
    changeHub().attach<TransferWindowViews>(&objectTransferDialogs);
    static ComputerKeyPiano keyPiano;
    keyPiano.attach();  // Key_Piano_Module::KeyPiano, Key_Piano_Module::StatusText
    static RangeDialogs::SpoolWindowHost spoolWindow;
    changeHub().attach<SpoolProgress>(&spoolWindow);
    attachProgramChooser();  // Choosers: the program, effect chain and spoken value choosers
    attachProgressWindow();  // the progress and copy-progress windows
}

void AttachStartupViews() {
    attachPickerWindows();  // the value pickers: ParamControls::LayerValuePicker, Choosers (the descriptor picker)
    Devtools::installParameterMonitor();  // listens: the status window organ-mode edits open while its switch is on
    attachEditMenuContext();  // listens: the Edit menu's context and copies
    attachEditCommandWindows();  // WindowOpeners: the windows the Edit commands open
    attachBankMenuWindows();  // WindowOpeners: the windows the bank menus open
    attachProgramLoaderImport();  // DeferredSteps::ProgramLoaderImport, Arrangement::ProgramInEditReader
    attachDestinationChooser();  // Arrangement::DestinationChooser
    // Choosers (the layer and pattern choosers), ObjectLibrarian::LibControl
    attachLayerChooserWindows();
    Setup_Menu_Module::handOverZoneEditSteps();  // the zone edit menu's own steps
}

void AttachEditorViews() {
    attachNavigationWindows();  // WindowOpeners (the editor windows), VIMS_Module::ModeBarView
    attachObjectWriteDialog();  // TransferWindowViews: the write-object dialog
    attachProgramCommonCommands();  // ProgramCommonPage::ProgramCommonCommands
    attachLayerPageCommands();  // OrganEditor::OrganRename, LayerPage::LayerPageCommands
    attachSetupEditorCommands();  // SetupEditor::EditorCommands
    // TransferWindowViews (the zone copy dialog), Choosers (the song and setup choosers)
    attachSetupDialogs();
    SetupPages::attachPageRefreshView();  // SetupPageRefresh::Pages
    attachBoxTransferDialog();  // EffectChainEditor::BoxMenu, EffectChainEditor::WriteDialog
    attachBoxPicker();  // Choosers: the box picker
    attachProgramProperties();  // ProgramPropertyView::ProgProp
    attachGeneralMidiSteps();  // New_MasterModule::GeneralMidiSteps
    attachAlgorithmViews();  // the algorithm windows' view, and it listens to the algorithms received
    attachPageStatusLine();  // PageAnswer::PageStatusLine
    LibraryUpkeep::attachProgramLibrary();  // DeferredSteps::ProgramLibrary
}

}  // namespace app

namespace app {

void playAndWheelDefaults() {
    editState().Pref_Control[0] = 1;
    editState().MIDIVolume = 100;
    editState().Octave = 60;
}

void modelCode() { codecState().Model_ID = Model_Module::kModelCodeZR5N; }

void objectMessageEngine() {
    InstrumentLink::ResetObjectMessages();
    codecState().OFF_LINE = true;
}

void lineEnd() { editState().NL.assign(1, '\n'); }

void algorithmModel() { editState().AlgCnt = {}; }

}  // namespace app

// Holds the key to the setup's blocks (model/core/value_write_keys.h): the setup in edit made new at
// the run's start; and the chains in edit's: the chain slots emptied then.
class value_writers::CompositionRoot {
public:
    static value_write_keys::SetupBlocks setupKey() { return {}; }
    static value_write_keys::ChainsInEdit chainsKey() { return {}; }
};

namespace ZR5_Program_Setup_Module {

namespace {

// The objects the globals point at; assigning a new one releases the old.
std::unique_ptr<ZR5Class>& ownedStore() {
    static std::unique_ptr<ZR5Class> store;
    return store;
}

std::unique_ptr<MasterClass>& ownedMaster() {
    static std::unique_ptr<MasterClass> master;
    return master;
}

}  // namespace

void InitializeZR5Class() {
    editState().ZR5Chain.clearAll(value_writers::CompositionRoot::chainsKey());

    // The store is complete before the global names it.
    auto store = std::make_unique<ZR5Class>();
    editState().ZR5OBJ = store.get();
    ownedStore() = std::move(store);

    Program_Banks_Module::MakeEditPrograms();
    for (int channel = 0; channel < Program_Banks_Module::kEditChannels; ++channel) {
        editState().CUR_Prg[static_cast<std::size_t>(channel)] = 1;
    }
    editState().CUR_SetNo = 1;

    auto master = std::make_unique<MasterClass>();
    editState().ZR5MASTER = master.get();
    ownedMaster() = std::move(master);

    editState().ZR5SET.Renew(value_writers::CompositionRoot::setupKey());
}

void resetEditorObjects() {
    editState().ZR5OBJ = nullptr;
    editState().ZR5MASTER = nullptr;
    ownedStore().reset();
    ownedMaster().reset();
    editState().ZR5EDIT = {};
}

}  // namespace ZR5_Program_Setup_Module
