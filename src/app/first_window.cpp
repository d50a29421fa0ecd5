#include "app/first_window.h"

#include <QLabel>
#include <QMenuBar>
#include <QPointer>

#include "app/app_object.h"
#include "app/qt_menu_bar.h"
#include "midi/midi_osx_ports.h"

namespace app {

FirstWindow::FirstWindow() : status_(new QLabel(this)) {
    setWindowTitle("ZR5N Editor");
    resize(640, 400);
    setCentralWidget(status_);
}

void FirstWindow::showMidiStatus() {
    const std::string midiStatus = MIDI_OSX_Module::offlineStatus();
    status_->setText(QString::fromStdString(midiStatus.empty() ? "MIDI ready" : midiStatus));
}

void FirstWindow::showMe() {
    if (!menuBarMade_ && appExists()) {
        menuBarMade_ = true;
        new QtMenuBar(App().MenuBar(), *menuBar(), &chooseMenuItem);
    }
    showMidiStatus();
    if (isVisible()) {
        raise();
    } else {
        show();
    }
}

namespace {

QPointer<FirstWindow>& mainWindow() {
    static QPointer<FirstWindow> window;
    return window;
}

}  // namespace

FirstWindow& VMAIN() {
    if (!mainWindow()) mainWindow() = new FirstWindow();
    return *mainWindow();
}

void releaseVMAIN() { delete mainWindow().data(); }

}  // namespace app
