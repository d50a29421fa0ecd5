/*
 * Takes the program from its options to its exit status. Main calls startProgram, where one try
 * block covers the early start-up, the open event and the splash window, so an exception from any
 * of them ends in a message and status 1. After a good start Main runs the event loop and then the
 * application's close. A quit that quitNow records in the shell state during the start-up is
 * picked up by Main before the loop.
 */
#include "app/start/program_start.h"

#include <QApplication>

#include <exception>
#include <stdexcept>
#include <string_view>

#include "app/main_window/app_object.h"
#include "app/main_window/composition_root.h"
#include "app/main_window/menu_commands.h"
#include "app/shell/editor_shutdown.h"
#include "app/shell/shell_state.h"
#include "app/start/splash_window.h"
#include "devtools/nrpn/nrpn_status_window.h"
#include "editing/core/instrument/midi_port_choices.h"
#include "editing/core/instrument_link.h"
#include "files/records/file_types.h"
#include "model/objects/edit_state.h"
#include "platform/dialogs/dialogs.h"
#include "widgets/controls/qt_control_picture.h"

namespace AppStart {

namespace {

void checkTypes(std::span<const FileType> types) {
    for (const FileType& type : types) {
        // The shortest extension accepted is a dot and one character, such as ".x"; a lone "." is
        // refused.
        if (type.displayName.empty() || type.extension.size() < 2 || type.extension.front() != '.') {
            throw std::logic_error("The file type \"" + std::string(type.displayName) + "\" is incomplete.");
        }
    }
}

void tellStartupFailure(const std::string& cause) {
    platform::dialogs().message("The program could not start." + editState().NL + cause);
}

}  // namespace

// Arguments other than "--developer" are passed over without an error.
StartOptions parseArguments(const std::vector<std::string>& arguments) {
    StartOptions options;
    for (const std::string& argument : arguments) {
        if (argument == "--developer") options.developer = true;
    }
    return options;
}

void InitFileTypes() {
    checkTypes(FileTypesObj::all());
    checkTypes(FileTypes_ZR5::all());
}

void EarlyStartup(const StartOptions& options) {
    // The drawn controls' pictures are Qt images from here on.
    Widgets::installQtControlPictures();
    // Checked before the application object is made, so an incomplete table stops the start at
    // once.
    InitFileTypes();
    app::NewAppInstance(options.developer);
    app::ApplicationAddMenuHandlers();
    app::AttachStartupViews();
}

void LateStartup() { MakeDefaultView(); }

void MakeDefaultView() { app::splashWindow(); }

bool startProgram(const StartOptions& options) {
    try {
        EarlyStartup(options);
        app::App().Event_Open();
        LateStartup();
        return true;
    } catch (const std::exception& error) {
        tellStartupFailure(error.what());
    } catch (...) {
        tellStartupFailure("An unknown error occurred.");
    }
    // Reached only after a failure, because success returns from inside the try block.
    InstrumentLink::ResetMidi();
    return false;
}

int Main(const StartOptions& options) {
    if (!startProgram(options)) return 1;
    // A quit asked during the start-up (from a message box's loop, say) ended only the loops of
    // that moment, and the main loop forgets it when it starts: it is asked again from the loop.
    if (shellState().quitAsked) {
        // Queued, so that the exit is carried out by the running main loop; a direct call here
        // would have no main loop to end.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
    shellState().mainLoopRuns = true;
    const int status = QApplication::exec();
    // Cleared before the close event, so that code run by it sees the main loop as ended.
    shellState().mainLoopRuns = false;
    app::App().Event_Close();
    return status;
}

void quitNow() {
    // Set before the quit itself, so that Main still finds it when the main loop has not started
    // yet.
    shellState().quitAsked = true;
    EditorShutdown::quit(0);
}

}  // namespace AppStart
