// The editor's side of the JACK MIDI set-up test: the real application (main window offscreen, no
// saved ports, no port search) opens the MIDI set-up window from its menu command, the user picks
// the simulated instrument's ports in its two lists, and the window's status shows the
// instrument's connection text. Exits 0 when every step passed; with --probe it only tells whether
// a JACK server answers.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTableWidget>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "app/app_object.h"
#include "app/app_windows.h"
#include "app/application.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "app/program_start.h"
#include "app/qt_app_windows.h"
#include "app/splash_window.h"
#include "midi/ports/port_search.h"
#include "midi/transport.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/midi_client.h"
#include "support/instrument_ports.h"
#include "ui/midi_setup_window.h"

namespace {

constexpr int kPatienceMs = 20000;
const std::string kConnectedText = "Velmarin ZRN OS Software version: 1002";

class PrintedDialogs final : public platform::Dialogs {
public:
    void message(const std::string& text) override { std::printf("editor: message box: %s\n", text.c_str()); }
    int question(const std::string& text, const std::vector<std::string>&) override {
        std::printf("editor: question: %s\n", text.c_str());
        return 0;
    }
    std::optional<int> popupMenu(const std::vector<platform::MenuItem>&) override { return std::nullopt; }
};

bool check(bool ok, const std::string& what) {
    std::printf("editor: %s: %s\n", what.c_str(), ok ? "passed" : "FAILED");
    return ok;
}

bool runUntil(const std::function<bool()>& done, int patienceMs = kPatienceMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > patienceMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

// The row of a list whose port belongs to the instrument (its client name begins with the
// instrument's) and has the name.
int instrumentRow(QTableWidget& list, const std::string& port) {
    const QString client = QString::fromUtf8(sim::kInstrumentClient);
    const QString name = QString::fromStdString(":" + port);
    for (int row = 0; row < list.rowCount(); ++row) {
        const QString text = list.item(row, 1) ? list.item(row, 1)->text() : QString();
        if (text.startsWith(client) && text.endsWith(name)) return row;
    }
    return -1;
}

void printRows(QTableWidget& list) {
    for (int row = 0; row < list.rowCount(); ++row)
        if (list.item(row, 1)) std::printf("editor:   row %d: %s\n", row, list.item(row, 1)->text().toStdString().c_str());
}

bool choosePortsInTheWindow() {
    if (!check(AppStart::startProgram({}), "the program starts")) return false;
    const bool shown = runUntil([] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<app::MainWindow*>(widget) != nullptr && widget->isVisible()) return true;
        return false;
    });
    if (!check(shown, "the main window shows")) return false;

    ShortCut_Module::Editor(1, 0, 0);  // the MIDI menu's "MIDI Setup"
    MidiSetup::MidiSetupWindow& window = MidiSetup::MIDI_IO();
    if (!check(window.isVisible(), "the MIDI set-up window shows")) return false;
    window.model().M_Activate();  // as its activation does
    int in = -1;
    int out = -1;
    runUntil([&] {
        window.model().DisplayDevices();
        in = instrumentRow(*window.cbi, sim::kInstrumentOutput);
        out = instrumentRow(*window.Cbo, sim::kInstrumentInput);
        return in >= 0 && out >= 0;
    });
    if (!check(in >= 0 && out >= 0, "the window lists the instrument's ports")) {
        printRows(*window.cbi);
        printRows(*window.Cbo);
        return false;
    }
    check(window.StatC->text() == "Not Connected", "the status shows \"Not Connected\"");

    window.Cbo->selectRow(out);
    window.cbi->selectRow(in);
    const bool connected = runUntil([&] { return window.StatC->text().trimmed().startsWith(QString::fromStdString(kConnectedText)); });
    if (!connected) std::printf("editor: the status shows \"%s\"\n", window.StatC->text().toStdString().c_str());
    return check(connected && editState().offline, "choosing the ports connects the instrument");
}

void endInstrument() {
    if (transport().outport) transport().outport->send(sim::Bytes{0xFC});
    QElapsedTimer clock;
    clock.start();
    runUntil([&] { return clock.elapsed() > 300; });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--probe") == 0)
        return platform::makeRtMidiClient("zr5-probe", platform::MidiApi::Jack)->available() ? 0 : 1;

    app::Application application(argc, argv);
    platform::setExecutableFolder(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    platform::setMidiClient(platform::makeRtMidiClient("zr5-midi-setup-editor", platform::MidiApi::Jack));
    if (!platform::midiClient().available()) {
        std::printf("editor: FAILED: no JACK MIDI: %s\n", platform::midiClient().status().c_str());
        return 1;
    }
    PrintedDialogs dialogs;
    platform::setDialogs(&dialogs);
    app::QtAppWindows windows;
    changeHub().attach<app::AppWindows>(&windows);
    MIDI_Module::portSearch().USBIF_NAME = "";  // no search: the user chooses the ports

    const bool passed = choosePortsInTheWindow();

    endInstrument();
    app::App().Event_Close();
    app::resetSplashWindow();
    app::releaseVMAIN();
    MidiSetup::releaseMIDI_IO();
    changeHub().detach<app::AppWindows>(&windows);
    platform::setDialogs(nullptr);
    platform::setMidiClient(nullptr);
    std::printf("editor: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
