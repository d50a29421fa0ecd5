/*
 * Sets up the Qt application and attaches to the change hub the objects that answer for quitting,
 * receive display, transfer dialogs and spool progress. These objects are function-local statics,
 * so the addresses handed out stay valid after the constructor returns. Once running, events pass
 * through notify, which turns an escaping exception into a message.
 */
#include "app/application.h"

#include <exception>
#include <string>

#include "app/computer_key_piano.h"
#include "app/exit_on_refusal.h"
#include "app/object_transfer_dialogs.h"
#include "app/program_chooser_window.h"
#include "editing/core/midi_port_choices.h"
#include "editing/program/program_display.h"
#include "model/change_hub.h"
#include "model/views/application_quit.h"
#include "model/views/receive_display.h"
#include "platform/dialogs.h"
#include "ui/progress_window.h"
#include "ui/range_transfer_windows.h"
#include "widgets/window_keys_everywhere.h"
#include "widgets/window_placement.h"

namespace app {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("ZR5N Editor");
    setOrganizationName("ZR5N Editor");
    static ExitOnRefusal exitOnRefusal;
    changeHub().attach<ApplicationQuit>(&exitOnRefusal);
    static ProgramDisplay::ProgramReceiveDisplay programDisplay;
    changeHub().attach<ReceiveDisplay>(&programDisplay);
    static ObjectTransferDialogs objectTransferDialogs;
    changeHub().attach<ObjectSelect_Module::TransferDialogs>(&objectTransferDialogs);
    static ComputerKeyPiano keyPiano;
    keyPiano.attach();
    static RangeDialogs::SpoolWindowHost spoolWindow;
    changeHub().attach<SpoolProgress>(&spoolWindow);
    attachProgramChooser();
    ProgressWindow::attachProgressWindow();
    Widgets::keepEveryWindowOnScreen();
    Widgets::answerKeysInEveryWindow();
}

// Qt does not support exceptions thrown through its event loop, so one that leaves a handler is
// caught here. The user sees a message, the program goes on, and the false returned reports the
// event as not handled.
bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        platform::dialogs().message(std::string("An error occurred: ") + error.what());
    } catch (...) {
        platform::dialogs().message("An unknown error occurred.");
    }
    return false;
}

}  // namespace app
