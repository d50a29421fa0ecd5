#include "app/first_window.h"

#include <QLabel>

#include "platform/midi_client.h"

namespace app {

FirstWindow::FirstWindow() {
    setWindowTitle("ZR5N Editor");
    resize(640, 400);
    auto* status = new QLabel(this);
    const std::string midiStatus = platform::midiClient().status();
    status->setText(QString::fromStdString(midiStatus.empty() ? "MIDI ready" : midiStatus));
    setCentralWidget(status);
}

}  // namespace app
