#include "app/first_window.h"

#include <QLabel>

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

}  // namespace app
