/*
 * Builds the main window and controls its lifetime. VMAIN makes the window on first use, showMe
 * completes it and brings it to the front, and closing it asks the user before the application
 * quits. The window listens for MIDI status from construction to destruction.
 */
#include "app/first_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

#include "app/app_object.h"
#include "app/app_windows.h"
#include "app/menu_commands.h"
#include "app/qt_menu_bar.h"
#include "model/change_hub.h"

namespace app {

FirstWindow::FirstWindow() : status_(new QLabel(this)) {
    setWindowTitle("ZR5N Editor");
    resize(640, 400);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->setMargin(12);
    status_->setWordWrap(true);
    setCentralWidget(status_);
    changeHub().attach<MIDI_OSX_Module::StatusListener>(this);
}

// Matches the attach in the constructor; without it the hub would keep a pointer to a destroyed
// window.
FirstWindow::~FirstWindow() { changeHub().detach<MIDI_OSX_Module::StatusListener>(this); }

void FirstWindow::showMidiStatus() { status_->setText(QString::fromStdString(MIDI_OSX_Module::midiStatus())); }

void FirstWindow::showMe() {
    // Until the application object exists the flag stays false, so a later showMe still adds the
    // menu bar, and adds it only once.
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

void FirstWindow::closeEvent(QCloseEvent* event) {
    if (!userAgreesToQuit()) {
        event->ignore();
        return;
    }
    event->accept();
    windows().Quit(0);
}

namespace {

// A QPointer becomes null when its window is deleted, by whatever route, so VMAIN then makes a new
// window instead of returning a dangling reference.
QPointer<FirstWindow>& mainWindow() {
    static QPointer<FirstWindow> window;
    return window;
}

}  // namespace

FirstWindow& VMAIN() {
    if (!mainWindow()) mainWindow() = new FirstWindow();
    return *mainWindow();
}

// Deleting a null pointer does nothing, so this may be called when no window was ever made.
void releaseVMAIN() { delete mainWindow().data(); }

}  // namespace app
