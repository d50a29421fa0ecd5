/*
 * Carries out window, mode, channel and quit requests by passing them to the main window, the mode
 * change, the MIDI messages or Qt. Selecting a channel does the most: it updates the edit state
 * before messages go out and buttons are redrawn.
 */
#include "app/qt_app_windows.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "app/channel_bar.h"
#include "app/main_window.h"
#include "app/mode_change.h"
#include "app/preferences_window.h"
#include "app/status_line.h"
#include "midi/protocol/command_messages.h"
#include "midi/protocol/dump_requests.h"
#include "model/edit_state.h"
#include "widgets/edit/button_chan.h"

namespace app {

void QtAppWindows::Show(const std::string& window) {
    // Names are compared exactly, including case; any other name ends as a status notice.
    if (window == "VMAIN") {
        VMAIN().showMe();
    } else if (window == "PrefWin") {
        PrefWin().showMe();
    } else {
        showStatus(notThereYet(window));
    }
}

void QtAppWindows::Change_Mode(int mode) { Win_Manage_Module::Change_Mode(mode); }

namespace {

// A null button is skipped. The current channel gets the lighter colour, 31/31/40 against
// 21/21/30.
void highlight(ButtonChanClass* button, bool current) {
    if (button == nullptr) return;
    button->Bold = current;
    button->Selected = current;
    button->RC = current ? 31 : 21;
    button->GC = current ? 31 : 21;
    button->BC = current ? 40 : 30;
    button->reDraw(false);
}

}  // namespace

// Stands for CommandModule::Select_ProgramChannel: the channel becomes current, in program mode
// the instrument's channel follows, the channel bar shows it, and its program common is asked for.
void QtAppWindows::Select_ProgramChannel(int channel) {
    if (channel < 0 || channel > 15) return;
    const int before = editState().CUR_CHANNEL;
    editState().CUR_CHANNEL = channel;
    if (editState().ZR5_Mode == 0) Master_Module::COM_ChangeChannel(channel);
    // Going from channel 2 to 5 redraws just those two buttons. Choosing the current channel again
    // redraws none, yet its program common is still requested below.
    if (channel != before) {
        highlight(VMAIN().SETCH()->ChanBut(before), false);
        highlight(VMAIN().SETCH()->ChanBut(channel), true);
    }
    DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
}

void QtAppWindows::OpenURL(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void QtAppWindows::Quit(int code) { QCoreApplication::exit(code); }

}  // namespace app
