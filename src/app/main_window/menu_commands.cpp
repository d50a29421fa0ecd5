/*
 * Ties the names of menu items to the actions they run. Each row of kCommands pairs a name with a
 * function, and ApplicationAddMenuHandlers hands the rows to the application object, after which
 * choosing an item leads to its action. Most actions go through small helpers that pass a window
 * name, kind, letter or mode to the window functions. The actions keep no state of their own: they
 * read the current channel, layer and speech setting from the edit state when they run.
 */
#include "app/main_window/menu_commands.h"

#include <string>

#include "app/main_window/app_object.h"
#include "app/shell/app_windows.h"
#include "editing/core/instrument/transfer_status.h"
#include "editing/preferences/preference_settings.h"
#include "editing/program/commands/navigation_commands.h"
#include "model/objects/edit_state.h"
#include "model/speech/speech_module.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"
#include "platform/notices/speech.h"

namespace ShortCut_Module {

// Kinds other than 1 and 2 open nothing. The menu reaches this through shortCut, with 1 from
// MIDIMIDISetup and 2 from OptionsVPiano.
void Editor(int kind, int /*a*/, int /*b*/) {
    if (kind == 1) app::windows().Show("MIDI_IO");
    if (kind == 2) app::windows().Show("VPiano");
}

}  // namespace ShortCut_Module

namespace app {

// With "Prompt on exit" checked in the preferences (entry below 1) the user is asked first;
// Cancel keeps the program running.
bool userAgreesToQuit() {
    // An entry of 1 or more answers yes without opening the dialog, because the right side of the
    // test is then not evaluated. With 0 the question appears, and only button 0, "Quit", gives
    // true; any other result keeps the program running.
    return editState().Pref_StartUp[2] >= 1 ||
           platform::dialogs().question("Quit the ZR5N Editor?", {"Quit", "Cancel"}) == 0;
}

namespace {

// Returns true whatever the window call does, so that a row can return the helper's result as its
// own; the helpers below do the same.
bool show(const char* window) {
    windows().Show(window);
    return true;
}

// The kind chooses what is received, and the table uses the same number for both directions where
// an item has both: 480 is key maps here and in transmit.
bool receive(int kind) {
    windows().M_REC_ShowMe(kind, 0, 0);
    return true;
}

bool transmit(int kind) {
    windows().M_TRN_ShowMe(kind, 0);
    return true;
}

// The letters are c copy, p paste, r rename, w write, d redo and u undo; redo is not r, which
// means rename.
bool editCommand(const char* letter) {
    windows().FRM_Function(letter);
    return true;
}

// The table passes 0 for program, 1 for setup and 2 for song. ModeMASTER and ModeMIDISETTINGS open
// windows instead and do not come through here.
bool changeMode(int mode) {
    windows().Change_Mode(mode);
    return true;
}

bool openAddress(std::string_view address) {
    windows().OpenURL(std::string(address));
    return true;
}

bool shortCut(int kind) {
    ShortCut_Module::Editor(kind, 0, 0);
    return true;
}

// Actions of the table's rows by name (item "FileExit" runs _FileExit_Action); the other rows'
// actions are written in the table itself.

bool _FileExit_Action() {
    // Cancel returns true like an ordinary item; false is returned only once Quit has been called.
    if (!userAgreesToQuit()) return true;
    windows().Quit(0);
    return false;
}

// The spoken announcement is made also when speech has just been switched off: it is the last
// thing said until speech is switched on again.
bool _OptionsSpeachEnable_Action() {
    // The toggle has to come first, since the check mark and the spoken words both read SpeachON
    // after it.
    PreferenceSettings::ToggleSpeech();
    App().MenuBar().setChecked("OptionsSpeachEnable", editState().SpeachON);
    platform::speech().speak(editState().SpeachON ? "Speach enabled" : "Speach disabled");
    return true;
}

bool toggleParameterMonitor() {
    TransferStatus::ToggleParameterMonitor();
    return true;
}

bool _MIDIMIDISetup_Action() { return shortCut(1); }
bool _EditCopy_Action() { return editCommand("c"); }
bool _ReceiveDataSamples_Action() { return receive(481); }
// The two expansion items do nothing.
bool _ModelVESK32Installed_Action() { return true; }
bool _OptionsOpalPakInstalled_Action() { return true; }

// The table is a compile-time constant, so its lambdas capture nothing and anything that varies
// must be read inside the action. Two names may lead to one window: HelpVersion and
// FilePreferences both show PrefWin.
constexpr MenuCommand kCommands[] = {
    {"FileExit", _FileExit_Action},
    {"MIDIMIDISetup", _MIDIMIDISetup_Action},
    {"OptionsVPiano", [] { return shortCut(2); }},
    {"DebugDebugWindow", [] { return show("Debug"); }},
    {"DebugSysExORama", [] { return show("SOR"); }},
    {"DebugNRPNORama", [] { return show("NRPNORAMA"); }},
    {"DebugNRPNSliders",
     [] {
         windows().NRPNSliders_ShowMe(2);
         return true;
     }},
    {"ModeSETUP", [] { return changeMode(1); }},
    {"ModePROGRAM", [] { return changeMode(0); }},
    {"ModeMASTER", [] { return show("MasterTab"); }},
    {"PROGRAMEDITCommon",
     [] {
         // The channel is read when the item is chosen, not when the table is built. Here the
         // result of Edit_Program is passed on to platform::show, while the layer row below only
         // makes its call.
         platform::show(CommandModule::Edit_Program(editState().CUR_CHANNEL, true));
         return true;
     }},
    {"PROGRAMEDITLayer",
     [] {
         CommandModule::Edit_Layer(editState().CUR_CHANNEL, editState().CUR_LAYER, true);
         return true;
     }},
    {"OptionsCCSliders", [] { return show("CCSliders"); }},
    {"HelpVersion", [] { return show("PrefWin"); }},
    {"FilePreferences", [] { return show("PrefWin"); }},
    {"ModeSONG", [] { return changeMode(2); }},
    {"SETUPEDITMixer", [] { return show("MixerP"); }},
    {"DebugSysExComORama", [] { return show("SORC"); }},
    {"ReceiveProgramBank", [] { return receive(3); }},
    {"ReceiveSetupBank", [] { return receive(8); }},
    {"ReceiveDataFXData", [] { return receive(13); }},
    {"TransmitDataProgramBanks", [] { return transmit(3); }},
    {"TransmitDataSetups", [] { return transmit(8); }},
    {"DebugNRPNStaturONOFF", [] { return toggleParameterMonitor(); }},
    {"ReceiveDataAlgorithms", [] { return receive(200); }},
    {"TransmitDataFXChains", [] { return transmit(13); }},
    {"TransmitDataAlgorithms", [] { return transmit(200); }},
    {"FileSaveZR5as",
     [] {
         windows().Save_All_As(true, "Untitled");
         return true;
     }},
    {"FileLoadZR5", [] { return show("ZR5_Loader"); }},
    {"ModeMIDISETTINGS", [] { return show("MasterMid"); }},
    {"EffectsEffectSettings", [] { return show("Master_AFX"); }},
    {"EffectsEQCompressor", [] { return show("MasterEQCOMP"); }},
    {"SETUPEDITZones",
     [] {
         CommandModule::Edit_Setup(true);
         return true;
     }},
    {"HelpAbout", [] { return show("AboutWin"); }},
    {"HelpHelpOnLine", [] { return openAddress(kHelpOnLineAddress); }},
    {"EditCopy", _EditCopy_Action},
    {"EditPaste", [] { return editCommand("p"); }},
    {"EditRename", [] { return editCommand("r"); }},
    {"EditWrite", [] { return editCommand("w"); }},
    {"EditRedo", [] { return editCommand("d"); }},
    {"EditUndo", [] { return editCommand("u"); }},
    {"ZR5forROZ", [] { return show("VIMS"); }},
    {"DebugTemplateKit", [] { return show("TKit"); }},
    {"OptionsSpeachEnable", _OptionsSpeachEnable_Action},
    {"DebugQPNIOTest", [] { return show("TestQPN"); }},
    {"DebugObjectIO", [] { return show("DebugIO"); }},
    {"ReceiveDataPatternIntonation", [] { return receive(475); }},
    {"ReceiveDataPatternsShift", [] { return receive(455); }},
    {"ReceiveDataPatternsVelocity", [] { return receive(465); }},
    {"ReceiveDataSongs", [] { return receive(405); }},
    {"ReceiveDataSamples", _ReceiveDataSamples_Action},
    {"ReceiveDataKeyMaps", [] { return receive(480); }},
    {"TransmitDataIntonationTable", [] { return transmit(475); }},
    {"TransmitDataShiftPatterns", [] { return transmit(455); }},
    {"TransmitDataVelocityPatterns", [] { return transmit(465); }},
    {"TransmitDataSongs", [] { return transmit(405); }},
    {"TransmitDataSamples", [] { return transmit(481); }},
    {"TransmitDataKeyMaps", [] { return transmit(480); }},
    {"DebugNRPNMonitor", [] { return show("DebNRPN"); }},
    {"ReceiveDataFXPresets", [] { return receive(1313); }},
    {"ModelVESK32Installed", _ModelVESK32Installed_Action},
    {"HelpUsersGuide", [] { return openAddress(kUsersGuideAddress); }},
    {"DebugDebugMaster", [] { return show("DebMst"); }},
    {"OptionsOpalPakInstalled", _OptionsOpalPakInstalled_Action},
    {"DebugDebugFX", [] { return show("DebFX"); }},
    {"DebugToolsMaster", [] { return show("Debug"); }},
};

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const MenuCommand> menuCommands() { return kCommands; }

// Goes through the whole table, so a new row is registered without a change here.
void ApplicationAddMenuHandlers() {
    for (const MenuCommand& command : kCommands) App().AddMenuHandler(std::string(command.name), command.action);
}

}  // namespace app
