/*
 * Holds the editor's start-up as a table of plain functions and runs it from top to bottom. Steps
 * share no arguments or results: they pass things on through global state such as shellState(),
 * editState() and the application object, which is why their order matters. An exception from a
 * step is rethrown as a StartupError that names it, whereas problems returned as text are only
 * shown and the start-up goes on.
 */
#include "app/main_window/editor_startup.h"

#include <QGuiApplication>
#include <QScreen>

#include <exception>

#include "app/bars/menu_bar_model.h"
#include "app/main_window/app_object.h"
#include "app/main_window/composition_root.h"
#include "app/shell/shell_state.h"
#include "app/shell/system_folders.h"
#include "editing/core/instrument/midi_port_choices.h"
#include "editing/core/instrument/transfer_status.h"
#include "editing/core/instrument_link.h"
#include "editing/core/state/received_notes.h"
#include "editing/preferences/preferences_file.h"
#include "files/opening/file_history.h"
#include "model/algorithm/algorithm_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_map.h"
#include "model/speech/speech_module.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"
#include "widgets/skin/control_support_pictures.h"
#include "widgets/windows/on_mac.h"

namespace MacModule {

// Runs as step 22. A recent-files list that cannot be read costs the user a message, not the
// start-up, since the problem comes back as text.
void StartMeUp() {
    const std::string problem = FileHistory("R");
    if (!problem.empty()) platform::dialogs().message(problem);
    Visual_Par_Module::LoadValueBack(0);  // the LED sets are made when a control first shows one
}

}  // namespace MacModule

namespace EditorStartup {

namespace {

void tellProblem(const std::string& problem) {
    if (!problem.empty()) platform::dialogs().message(problem);
}

// Holds the place of a step that has no work, so the numbers of the others stay as they are.
void nothingYet() {}

// The items of the edition's bar that this edition never shows.
void editionMenuBar() {
    app::MenuBarModel& edition = app::MenuBarAppZRN();
    // In developer mode the bar set by NewAppInstance stays. The items below are hidden on the
    // edition's bar in either case, because it is addressed directly and not through MenuBar().
    if (!app::App().developerMode()) app::App().setMenuBar(edition);
    for (const char* name : {"ZR5forROZ", "RozSep", "DebugTemplateKit", "TemplateSep"}) edition.setVisible(name, false);
}

// The problem is shown and not thrown, so start-up continues when the preferences cannot be read.
void preferences() { tellProblem(MacModule::ReadWriteIni("R")); }

void platformFlag() { shellState().MACX = true; }

// The Mac's application menu has a Quit of its own; everywhere else File > Exit (Ctrl+Q) quits. The
// real platform decides, not MACX, which the rest of the program keeps true on every platform.
void exitItem() {
    if (Widgets::kOnMac) app::MenuBarAppZRN().setVisible("FileExit", false);
}

void screenWidth() {
    // The cast gives null when there is no application or only a QCoreApplication without screens;
    // the width is then 0, as it is when no primary screen exists.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    shellState().ScreenRes = screen ? screen->availableGeometry().width() : 0;
}

// Must follow step 5: MenuBar() is the bar in force at that moment, and a later setMenuBar would
// leave the text on the old one. With the default version data the item reads "Version Velmarin".
void versionItem() { app::App().MenuBar().setText("HelpVersion", "Version " + app::App().version.longVersion); }

void undoRedoItems() {
    for (const char* name : {"Separator1", "EditUndo", "EditRedo"}) app::MenuBarAppZRN().setVisible(name, false);
}

void speechItem() { app::App().MenuBar().setChecked("OptionsSpeachEnable", editState().SpeachON); }

// MIDI opens off line when it must; the start-up goes on and the user is told why, once.
void midi() { platform::show(InstrumentLink::OpenMidi()); }

// The position in the table decides the order; the number only labels the step in a failure
// message and may repeat, as 12 and 24 do. Within 24 the value seams come before the parameter
// tables and the core's handlers after them. Steps 5, 18 and 25 call App(), so the application
// object must exist before the table is run.
constexpr Step kSteps[] = {
    {1, "play and wheel defaults", &app::playAndWheelDefaults},
    {2, "knob film strip masks", &nothingYet},
    {3, "panel corners", &nothingYet},
    {4, "keyboard logo", &nothingYet},
    {5, "edition menu bar", &editionMenuBar},
    {6, "object chunk sizes", &MidiPortChoices::DefaultChunkSizes},
    {7, "system folders", &MacModule::GetSystemFolders},
    {8, "instrument model code", &app::modelCode},
    {9, "preferences", &preferences},
    {10, "receive engine", &InstrumentLink::ResetReceive},
    {11, "object-message engine", &app::objectMessageEngine},
    {12, "spoken list engine", &nothingYet},
    {12, "platform flag", &platformFlag},
    {13, "incoming note queue", &ReceivedNotes::ClearQueue},
    {14, "line end", &app::lineEnd},
    {15, "Exit item", &exitItem},
    {16, "chord tool", &nothingYet},
    {17, "screen width", &screenWidth},
    {18, "Version item", &versionItem},
    {19, "object store and edit buffers", &ZR5_Program_Setup_Module::InitializeZR5Class},
    {20, "algorithm model", &app::algorithmModel},
    {21, "layer map", &Program_Banks_Module::SetLayerMap},
    {22, "recent files and control pictures", &MacModule::StartMeUp},
    {23, "Undo and Redo items", &undoRedoItems},
    {24, "DSP function catalogue, value labels and program value arrays", &app::installValueSeams},
    {24, "program common parameters", &New_ProgramModule::Initialize_STSCOM_zr5},
    {24, "layer parameters", &New_ProgramModule::Initialize_STSLAY},
    {24, "organ-mode parameters", &New_ProgramModule::Initialize_STSQH7},
    {24, "master parameters", &New_MasterModule::Initialize_MSTPAR_OnFirstRead},
    {24, "setup parameters", &New_SetupModule::Initialize_STSSTP_OnFirstRead},
    {24, "parameter pages and the core's handlers", &app::installCoreHandlers},
    {25, "speech item", &speechItem},
    {26, "MIDI", &midi},
};

}  // namespace

std::span<const Step> openEditorSteps() { return kSteps; }

// Without an application object, for example, step 5 gives "Start-up step 5 (edition menu bar)
// failed: The application object does not exist yet." The name is copied into a string, so the
// error does not depend on the step's own text.
StartupError::StartupError(const Step& step, const std::string& cause)
    : std::runtime_error("Start-up step " + std::to_string(step.number) + " (" + std::string(step.name) +
                         ") failed: " + cause),
      stepNumber(step.number),
      stepName(step.name) {}

void runSteps(std::span<const Step> steps) {
    for (const Step& step : steps) {
        try {
            step.run();
        } catch (const std::exception& error) {
            // The throw leaves the loop, so later steps do not run; what the earlier ones built is
            // not undone.
            throw StartupError(step, error.what());
        } catch (...) {
            throw StartupError(step, "an unknown error");
        }
    }
}

}  // namespace EditorStartup
