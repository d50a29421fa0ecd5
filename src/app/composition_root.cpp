#include "app/composition_root.h"

#include "app/algorithm_views_app.h"
#include "app/arrangement_loader_opener.h"
#include "app/bank_menu_windows.h"
#include "app/computer_key_piano.h"
#include "app/destination_chooser_door.h"
#include "app/edit_command_windows.h"
#include "app/edit_menu_context.h"
#include "app/exit_on_refusal.h"
#include "app/general_midi_steps.h"
#include "app/layer_chooser_windows.h"
#include "app/layer_page_commands.h"
#include "app/navigation_windows.h"
#include "app/object_transfer_dialogs.h"
#include "app/object_write_door.h"
#include "app/program_chooser_window.h"
#include "app/program_common_commands.h"
#include "app/setup_editor_commands.h"
#include "app/status_line.h"
#include "devtools/nrpn_status_window.h"
#include "editing/banks/program_library_upkeep.h"
#include "editing/program/program_display.h"
#include "editors/effects/box_picker_window.h"
#include "editors/effects/box_transfer_dialog.h"
#include "editors/setup/setup_dialog_openers.h"
#include "editors/setup/setup_page_refresh_view.h"
#include "library/program_properties_window.h"
#include "model/change_hub.h"
#include "model/views/receive_display.h"
#include "ui/progress_window.h"
#include "ui/range_transfer_windows.h"
#include "widgets/pickers/picker_windows.h"

namespace app {

void AttachProcessViews() {
    static ExitOnRefusal exitOnRefusal;
    changeHub().attach<WindowOpeners>(&exitOnRefusal);
    static ProgramDisplay::ProgramReceiveDisplay programDisplay;
    changeHub().attach<ReceiveDisplay>(&programDisplay);
    static ObjectTransferDialogs objectTransferDialogs;
    changeHub().attach<TransferWindowViews>(&objectTransferDialogs);
    static ComputerKeyPiano keyPiano;
    keyPiano.attach();  // Key_Piano_Module::KeyPiano, Key_Piano_Module::StatusText
    static RangeDialogs::SpoolWindowHost spoolWindow;
    changeHub().attach<SpoolProgress>(&spoolWindow);
    attachProgramChooser();  // Choosers: the program, effect chain and spoken value choosers
    ProgressWindow::attachProgressWindow();  // the progress and copy-progress windows
}

void AttachStartupViews() {
    PickerWindows::install();  // the value pickers: ParamControls::LayerValuePicker, Choosers (the descriptor picker)
    Devtools::installParameterMonitor();  // listens: the status window organ-mode edits open while its switch is on
    attachEditMenuContext();  // listens: the Edit menu's context and copies
    attachEditCommandWindows();  // WindowOpeners: the windows the Edit commands open
    attachBankMenuWindows();  // WindowOpeners: the windows the bank menus open
    attachProgramLoaderImport();  // DeferredSteps::ProgramLoaderImport, Arrangement::ProgramInEditReader
    attachDestinationChooser();  // Arrangement::DestinationChooser
    // Choosers (the layer and pattern choosers), ObjectLibrarian::LibControl,
    // RangeReceive::ReceivedKindView
    attachLayerChooserWindows();
}

void AttachEditorViews() {
    attachNavigationWindows();  // WindowOpeners (the editor windows), VIMS_Module::ModeBarView
    attachObjectWriteDialog();  // TransferWindowViews: the write-object dialog
    attachProgramCommonCommands();  // ProgramCommonPage::ProgramCommonCommands
    attachLayerPageCommands();  // OrganEditor::OrganRename, LayerPage::LayerPageCommands
    attachSetupEditorCommands();  // SetupEditor::EditorCommands
    // TransferWindowViews (the zone copy dialog), Choosers (the song and setup choosers)
    SetupEditor::attachSetupDialogs();
    SetupPages::attachPageRefreshView();  // SetupPageRefresh::Pages
    BoxTransferDialog::install();  // EffectChainEditor::BoxMenu, EffectChainEditor::WriteDialog
    BoxPickerWindow::install();  // Choosers: the box picker
    ProgramProperties::attach();  // ProgramPropertyView::ProgProp
    attachGeneralMidiSteps();  // New_MasterModule::GeneralMidiSteps
    attachAlgorithmViews();  // the algorithm windows' view, and it listens to the algorithms received
    attachPageStatusLine();  // PageAnswer::PageStatusLine
    LibraryUpkeep::attachProgramLibrary();  // DeferredSteps::ProgramLibrary
}

}  // namespace app
