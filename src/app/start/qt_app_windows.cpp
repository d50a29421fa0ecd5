#include "app/start/qt_app_windows.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "access/vims_window.h"
#include "app/commands/all_data_loader_opener.h"
#include "app/commands/play_tool_windows_monitor_sliders.h"
#include "app/commands/template_kit_opener.h"
#include "app/composition/edit_command_windows.h"
#include "app/composition/effect_chain_editor_opener.h"
#include "app/composition/layer_maker_commands.h"
#include "app/composition/navigation_windows.h"
#include "app/main_window/app_object.h"
#include "app/main_window/main_window.h"
#include "app/main_window/qt_menu_bar.h"
#include "app/panels/program_chooser_window.h"
#include "app/shell/editor_shutdown.h"
#include "app/shell/mode_change.h"
#include "app/shell/preferences_window.h"
#include "app/shell/status_line.h"
#include "app/start/about_window.h"
#include "app/start/program_librarian_opener.h"
#include "devtools/developer_windows.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/display/channel_selection.h"
#include "editors/master/master_effects_show.h"
#include "editors/master/master_settings_show.h"
#include "editors/mixer/mixer_window.h"
#include "editors/program/common/controller_slider_window.h"
#include "editors/program/common/program_common_window.h"
#include "editors/program/layer_mixer/layer_mixer_window.h"
#include "editors/program/layer_mixer/layer_table_window.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/organ/organ_editor_window.h"
#include "editors/setup/effects/setup_aux_show.h"
#include "editors/setup/effects/setup_eq_show.h"
#include "editors/setup/setup_editor_window.h"
#include "files/data_folder/single_object_files.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"
#include "ui/layer_paste_dialog.h"
#include "ui/midi_setup/midi_setup_window.h"
#include "ui/play/virtual_piano_window.h"
#include "ui/range/range_transfer_windows.h"
#include "ui/write/write_object_dialog.h"

namespace app {

namespace {

constexpr const char* kWriteSetupWindow = "WriteSTP";
constexpr const char* kSetupAuxEffectsWindow = "Setup_AFX";
constexpr const char* kSetupEqCompWindow = "SetupEQCOMP";
constexpr const char* kMasterMidiWindow = "MasterMid";
constexpr const char* kMasterTableWindow = "MasterTab";
constexpr const char* kMasterEqCompWindow = "MasterEQCOMP";
constexpr const char* kMasterFxWindow = "Master_AFX";
constexpr const char* kMixerWindow = "MixerP";
constexpr const char* kProgramLibrarianWindow = "Prg_LIB";

// The Write Multi dialog for the setup in edit, proposing the current setup.
void openWriteSetup() {
    openWindows(&WindowOpeners::WriteSTP_ShowMe, editState().CUR_SetNo, Win_Manage_Module::kWriteSetupToInstrument,
                editState().ZR5SET.SetupName(), 0);
}

// The organ-mode editor on layer 0; it asks for its program when it becomes active, and the
// program display then fills it.
void showOrganEditor() {
    ZR5_Program_Setup_Module::TakeFirstLayer();
    QH7EditWin& window = QH7Win();
    window.show();
    window.raise();
    window.activateWindow();
}

// The mixer, with what its commands open in other windows. Coming back from the program editor
// refreshes only the master volume block (DISREC).
void showMixer() {
    Mix_Module::PanelServices services;
    services.showMasterFx = [] { ShowMasterFx(); };
    services.showMasterEqComp = [] { ShowMasterEqComp(); };
    services.showSliders = [](int channel) {
        CommandModule::Select_ProgramChannel(channel);
        ControllerSliderWindow& sliders = SlidWin();
        sliders.show();
        sliders.raise();
    };
    services.chooseProgram = [](int channel) { ProgSelect::ShowMe("CMix", channel, 0); };
    services.editProgram = [](int channel) {
        if (MixerP_Win()) MixerP().flags().DISREC = true;
        platform::show(CommandModule::Edit_Program(channel, true));
    };
    services.selectChannel = [](int channel) { CommandModule::Select_ProgramChannel(channel); };
    installMixerServices(std::move(services));
    ShowMixer();
}

// The spoken interface window hands the application the menu items it does not handle itself.
class VimsApplicationActions : public VIMSApplication {
public:
    bool RunMenuAction(const std::string& name) override {
        chooseMenuItem(name);
        return true;
    }
};

}  // namespace

void QtAppWindows::Show(const std::string& window) {
    if (showMonitorOrSliders(window)) return;
    if (window == "VMAIN") {
        VMAIN().showMe();
    } else if (window == "MIDI_IO") {
        MidiSetup::MIDI_IO().showMe();
    } else if (window == "VPiano") {
        VirtualPiano::ShowVPiano();
    } else if (window == "PrefWin") {
        PrefWin().showMe();
    } else if (window == "AboutWin") {
        showAboutWindow(appExists() ? App().version.longVersion : std::string());
    } else if (window == "LRMAKE") {
        showLayerMaker();
    } else if (window == kLayerTableWindow) {
        ShowLayerTable();
    } else if (window == kLayerMixerWindow) {
        ShowLayerMixer(LayerRows::LayerCount(editState().CUR_CHANNEL) - 1);
    } else if (window == kWriteSetupWindow) {
        openWriteSetup();
    } else if (Devtools::isDeveloperWindow(window)) {
        Devtools::showDeveloperWindow(window);
    } else if (window == kOrganEditorWindow) {
        showOrganEditor();
    } else if (window == kSetupAuxEffectsWindow) {
        ShowSetupAuxEffects();
    } else if (window == kSetupEqCompWindow) {
        ShowSetupEqComp();
    } else if (window == kMasterMidiWindow) {
        ShowMasterMid();
    } else if (window == kMasterTableWindow) {
        ShowMasterTab();
    } else if (window == kMasterEqCompWindow) {
        ShowMasterEqComp();
    } else if (window == kMasterFxWindow) {
        ShowMasterFx();
    } else if (window == kMixerWindow) {
        showMixer();
    } else if (window == kEffectChainEditorWindow) {
        showEffectChainEditor();
    } else if (window == kProgramLibrarianWindow) {
        ShowProgramLibrarian();
    } else if (window == kAllDataLoaderWindow) {
        ShowAllDataLoader();
    } else if (window == "TKit") {
        ShowTemplateKit();
    } else if (window == "VIMS") {
        static VimsApplicationActions applicationActions;
        VIMS::ShowMe(&applicationActions);
    } else {
        showStatus(notThereYet(window));
    }
}

// The page asks for its program when it becomes active; the program display then fills it.
void QtAppWindows::Edit_Program(int /*channel*/, bool show) {
    if (!show) return;
    ProgCommonWindow& page = PrgCOMM();
    page.show();
    page.raise();
    page.activateWindow();
}

// The page asks for its layer when it becomes active; the program display then fills it.
void QtAppWindows::Edit_Layer(int /*channel*/, int /*layer*/, bool show) {
    if (!show) return;
    LayerPageWin& page = LAYR();
    page.show();
    page.raise();
    page.activateWindow();
}

// The editor asks for the setup in edit when it becomes active; the setup display then fills it.
void QtAppWindows::Edit_Setup(bool show) {
    if (!show) return;
    SetupEditorWin& editor = SetupWin();
    editor.show();
    editor.raise();
    editor.activateWindow();
}

void QtAppWindows::M_REC_ShowMe(int kind, int bank, int /*spare*/) { RangeDialogs::M_REC_ShowMe(kind, bank); }

// The transmit dialog reads no bank: kind 1 proposes the user programs whatever bank is named.
void QtAppWindows::M_TRN_ShowMe(int kind, int bank) { RangeDialogs::M_TRN_ShowMe(kind, bank); }

void QtAppWindows::WriteObj_ShowMe(int id, int kind, int target, const platform::ByteBuffer& data,
                                   const std::string& name) {
    WriteObj::ShowMe(id, kind, target, data, name);
}

void QtAppWindows::NRPNSliders_ShowMe(int mode) { Devtools::NRPNSliders_ShowMe(mode); }

void QtAppWindows::WinCopyLayer_ShowMe(const std::string& mode, int channel, int layer) {
    ui::WinCopyLayer::ShowMe(mode, channel, layer);
}

void QtAppWindows::Change_Mode(int mode) { Win_Manage_Module::Change_Mode(mode); }

void QtAppWindows::FRM_Function(const std::string& letter) { app::FRM_Function(letter); }

// A cancelled dialog writes nothing and says nothing; a failed write is shown.
void QtAppWindows::Save_All_As(bool ask, const std::string& name) {
    platform::show(ZR5_File_Module::Save_All_As(ask, name).outcome);
}

// Says where the address went: to the web browser, or, with none to take it, that it could not be
// opened, in the bottom bar and in a box whose text holds the address to copy and open by hand.
void QtAppWindows::OpenURL(const std::string& url) {
    if (QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) {
        showStatus(url + " was handed to the web browser.");
        return;
    }
    showStatus("No web browser could open " + url + ".");
    platform::dialogs().message("No web browser could open this address. It can be copied from here and opened by hand:"
                                "\r\r" + url);
}

void QtAppWindows::Quit(int code) { EditorShutdown::quit(code); }

}  // namespace app
