/*
 * Puts the program's shared state back to its start by calling one release, reset or install
 * function after another. resetRunState() sets the order: subscriptions and installed hooks first,
 * then the windows, then the editing, widget, file, transport, parameter, model and codec state.
 * The order matters because a window may still use the state beneath it while it is destroyed, and
 * because two late steps build up again what has to exist for a test: the zone edit steps and the
 * bound parameter domains. The state itself lives in the modules called here.
 */
#include "support/run_state.h"

#include <QCoreApplication>
#include <QEvent>

#include "access/roz_paste_window.h"
#include "access/vim_menu/vim_menu_window.h"
#include "access/vim_menu/vims_menu_bar.h"
#include "access/vims_module.h"
#include "access/vims_window.h"
#include "app/bars/menu_bar_model.h"
#include "app/main_window/app_object.h"
#include "app/main_window/composition_root.h"
#include "app/main_window/main_window.h"
#include "app/panels/program_chooser_window.h"
#include "app/shell/preferences_window.h"
#include "app/shell/shell_state.h"
#include "app/start/about_window.h"
#include "app/start/splash_window.h"
#include "codec/codec_state.h"
#include "devtools/control_property_window.h"
#include "devtools/developer_windows.h"
#include "devtools/nrpn/nrpn_status_window.h"
#include "editing/arrangement/arrangement_requests.h"
#include "editing/core/state/editing_state.h"
#include "editing/core/views/deferred_step_targets.h"
#include "editing/core/views/object_librarian_pane.h"
#include "editing/core/views/window_keys.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "editing/layer/layer_dispatch.h"
#include "editing/program/commands/zone_edit_menu_steps.h"
#include "editing/program/display/mixer_channel_read.h"
#include "editing/setup/master/master_page_handlers.h"
#include "editing/setup/zone/zone_edit_menu.h"
#include "editors/effects/box_dialogs/effect_chain_selector_window.h"
#include "editors/effects/box_dialogs/effect_functions_window.h"
#include "editors/effects/box_dialogs/effect_lfo_asr_window.h"
#include "editors/effects/box_dialogs/effect_modulation_window.h"
#include "editors/effects/box_dialogs/effect_preset_chooser_window.h"
#include "editors/effects/chain/effect_chain_editor_window.h"
#include "editors/effects/chain/further_parameters_window.h"
#include "editors/effects/write/box_transfer_dialog.h"
#include "editors/effects/write/write_chain_dialog.h"
#include "editors/master/master_eq_window.h"
#include "editors/master/master_fx_window.h"
#include "editors/master/master_settings_windows.h"
#include "editors/mixer/mixer_commands_model.h"
#include "editors/mixer/mixer_window.h"
#include "editors/patterns/pattern_chooser_window.h"
#include "editors/program/algorithm/algorithm_bank_window.h"
#include "editors/program/algorithm/write_algorithm_dialog.h"
#include "editors/program/common/controller_slider_window.h"
#include "editors/program/common/key_map_chooser_window.h"
#include "editors/program/common/program_common_window.h"
#include "editors/program/layer_mixer/layer_maker_window.h"
#include "editors/program/layer_mixer/layer_mixer_window.h"
#include "editors/program/layer_mixer/layer_table_window.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/organ/organ_editor_window.h"
#include "editors/program/organ/percussion_window.h"
#include "editors/setup/effects/setup_aux_window.h"
#include "editors/setup/effects/setup_eq_window.h"
#include "editors/setup/setup_editor_window.h"
#include "files/records/file_state.h"
#include "library/program_librarian_window.h"
#include "library/program_properties_window.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/core/resource_texts.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/setup_eq_send_hold.h"
#include "model/setup/setup_in_edit.h"
#include "model/views/receive_display.h"
#include "params/control/control_picture.h"
#include "params/control/parameter_domains.h"
#include "params/effects/effect_value_menus.h"
#include "params/effects/fx_definitions.h"
#include "params/parameter_state.h"
#include "ui/kit/kit_window.h"
#include "ui/layer_paste_dialog.h"
#include "ui/midi_setup/key_piano.h"
#include "ui/midi_setup/midi_setup_window.h"
#include "ui/play/cc_sliders_window.h"
#include "ui/play/layer_monitor_window.h"
#include "ui/play/virtual_piano_window.h"
#include "ui/range/range_transfer_windows.h"
#include "ui/transaction/progress_window.h"
#include "ui/transaction/status_window.h"
#include "ui/transaction/wait_window.h"
#include "ui/write/write_object_dialog.h"
#include "widgets/pickers/picker_windows.h"
#include "widgets/skin/widget_state.h"

namespace test_support {

namespace {

// The core's seams the start-up installs (and tests install fakes into) are empty again.
void resetInstalledSeams() {
    // Null takes out whatever is installed. A test's fake may already be destroyed by now, so a
    // seam left filled could hand a dead object to the next caller.
    installSetupInEditView(nullptr);
    SetupEqSendHold::install(nullptr);
    EffectChainViews::installBaseApplier(nullptr);
    DeferredSteps::installProgramLibrary(nullptr);
    New_MasterModule::installGeneralMidiSteps(nullptr);
    Arrangement::installProgramInEditReader(nullptr);
    // This seam doesn't stay empty: resetRunState() fills it again through
    // handOverZoneEditSteps(), so the clearing has to come before that call.
    Setup_Menu_Module::installZoneEditSteps(nullptr);
    Layer_Module::installOrganLayerSender(nullptr);
    ObjectLibrarian::installLibControl(nullptr);
    Key_Piano_Module::installKeyPiano(nullptr);
    ControlPictures::setPictureMaker(nullptr);
    resetReceiveDisplays();
    ZR5_MIDI_Module::installPlayMessageHandlers(nullptr);
    ReceiveHooks::installReplyReceivers(nullptr);
    ReceiveHooks::installAcknowledgementHandlers(nullptr);
    EffectValueMenus::installLayerParameterMenu(nullptr);
    ParameterDomains::resetPages();
}

// The single windows that are made on first use and live until closed: each is destroyed, and the
// windows that delete themselves later are gone before the next test.
void releaseWindows() {
    app::resetSplashWindow();
    app::releaseVMAIN();
    releasePrgCOMM();
    releaseLAYR();
    releaseLRARR();
    releaseLayMix();
    releaseQH7Win();
    releasePercWin();
    releaseSetupWin();
    releaseSetupAuxWindow();
    releaseFXSelect();
    releaseFXMore();
    releaseFXWin();
    releaseFXMODWin();
    releaseFXFUNWin();
    releaseFXALFO();
    releaseFXSelectPstID();
    BoxTransferDialog::release();
    WriteChainDialog::release();
    releaseSetupEqComp();
    releaseMasterEqComp();
    releaseMasterFx();
    releaseMasterSettingsWindows();
    releaseMixer();
    // Deleting a null pointer does nothing, so a window that isn't open needs no check. The
    // accessor must return null again once its window is destroyed, or the next pass would delete
    // the same window twice.
    delete Librarian::Prg_LIB_Existing();
    ProgramProperties::release();
    // LRMAKEWindow() yields a reference, which can't say that there is no window, so the open
    // check has to come first. PrefWin() below follows the same pattern.
    if (LRMakeOpen()) delete &LRMAKEWindow();
    releaseSlidWin();
    MidiSetup::releaseMIDI_IO();
    VirtualPiano::releaseVPiano();
    RangeDialogs::releaseRangeDialogs();
    delete ui::WinCopyLayer::existing();
    delete WriteObj::openInstance();
    delete WriteAlg::openInstance();
    delete AlgBank::openInstance();
    delete StatusWindow::openStatWin();
    delete ProgressWindow::openWindow();
    delete WaitWindow::openWindow();
    delete app::ProgSelect::existing();
    delete ProgramEditor::KeyMSel::existing();
    delete Patterns::PatShiftEdit::existing();
    delete Patterns::PatVelEdit::existing();
    delete Patterns::PatIntEdit::existing();
    if (app::prefWinExists()) delete &app::PrefWin();
    delete app::aboutWindow();
    delete TemplateKit::TKit::existing();
    LayerMonitor::releaseWhatPlay();
    CCSliders::releaseCCSliders();
    VIMmenu::release();
    RozPaste::release();
    VIMS::release();
    if (QCoreApplication::instance() != nullptr) {
        // deleteLater() only posts an event, and between tests no event loop need be running to
        // deliver it. The null receiver stands for every object, while the event type keeps other
        // queued events from being delivered here. The call comes last so that deletions queued by
        // the releases above are carried out too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

// Runs every step whether or not a test touched that state, and may directly follow another run,
// so a step added here has to work on state that is already at its start.
void resetRunState() {
    // Views and hooks go first: a test's fakes are gone by now, and the resets below may notify.
    resetChangeHub();
    // The seams are emptied before the windows go, so a window's destructor that reaches for one
    // doesn't meet a fake from the finished test.
    resetInstalledSeams();
    // Windows are destroyed before the state below is reset; the other way round, a live window
    // would have that state changed under it.
    releaseWindows();
    Key_Piano_Module::reset();
    Devtools::resetDeveloperWindows();
    Devtools::resetParameterMonitor();
    Devtools::releaseControlPropertyWindow();
    app::resetApp();
    app::resetMenuBars();
    MenuBarAppROZ::reset();
    VIMS_Module::reset();
    resetShellState();
    ZR5_Program_Setup_Module::resetEditorObjects();
    // The mixer's copy buffers, its 16-channel read and the services the application gave it.
    Mix_Module::resetCopyBuffers();
    Mix_Module::resetMixerRead();
    installMixerServices({});

    resetEditingState();
    // Fills the seam that resetInstalledSeams() emptied; made before that call, this installation
    // would be lost.
    Setup_Menu_Module::handOverZoneEditSteps();  // as the start-up does
    FX_Module::FXCHANGED() = false;

    PickerWindows::reset();
    resetWidgetState();
    resetFileState();

    resetTransport();  // closes the ports; also resets the codec state

    ParameterDomains::reset();
    FX_Module::resetDefinitions();
    resetParameterState();

    Resource_Texts::reset();
    resetEditState();
    // resetTransport() has already reset the codec once; this second call clears whatever the
    // steps in between may have left in it.
    resetCodecState();

    // Comes last because it builds state up instead of clearing it: a parameter or domain reset
    // placed after it could undo the bindings it has just made.
    freshParameterStore();
}

void freshParameterStore() {
    // The store is reset before the domains are bound, so that the bindings are made on the fresh
    // store.
    parameter_store::parameterStore().reset();
    app::bindParameterDomains();
}

}  // namespace test_support
