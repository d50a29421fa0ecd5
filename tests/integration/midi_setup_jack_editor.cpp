// The editor's side of the JACK MIDI set-up test: the real application (main window offscreen, no
// saved ports, no port search) opens the MIDI set-up window from its menu command, whose lists hold
// none of the program's own ports, the user picks the simulated instrument's ports in its two
// lists, and the window's status shows the instrument's connection text. Exits 0 when every step passed; with --probe it only tells whether
// a JACK server answers.

#include <QLabel>
#include <QTableWidget>

#include <cstdio>
#include <string>

#include "app/main_window/menu_commands.h"
#include "jack_app_editor.h"
#include "midi/ports/port_search.h"
#include "model/objects/edit_state.h"
#include "support/instrument_ports.h"
#include "ui/midi_setup/midi_setup_window.h"

using jack_app::check;
using jack_app::kConnectedText;
using jack_app::runUntil;

namespace {

constexpr const char* kEditorClient = "zr5-midi-setup-editor";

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

// Whether a row of the list shows a port of the program's own clients.
bool listsOwnPort(QTableWidget& list) {
    for (int row = 0; row < list.rowCount(); ++row)
        if (list.item(row, 1) && list.item(row, 1)->text().startsWith(QString::fromUtf8(kEditorClient))) return true;
    return false;
}

void printRows(QTableWidget& list) {
    for (int row = 0; row < list.rowCount(); ++row)
        if (list.item(row, 1)) std::printf("editor:   row %d: %s\n", row, list.item(row, 1)->text().toStdString().c_str());
}

bool choosePortsInTheWindow() {
    if (!jack_app::startAndShowMainWindow("the main window shows")) return false;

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
    if (!check(!listsOwnPort(*window.cbi) && !listsOwnPort(*window.Cbo), "the lists hold none of the program's own ports")) {
        printRows(*window.cbi);
        printRows(*window.Cbo);
        return false;
    }

    window.Cbo->selectRow(out);
    window.cbi->selectRow(in);
    const bool connected = runUntil([&] { return window.StatC->text().trimmed().startsWith(QString::fromStdString(kConnectedText)); });
    if (!connected) std::printf("editor: the status shows \"%s\"\n", window.StatC->text().toStdString().c_str());
    return check(connected && editState().offline, "choosing the ports connects the instrument");
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runEditor(
        argc, argv, kEditorClient,
        [] {
            MIDI_Module::portSearch().USBIF_NAME = "";  // no search: the user chooses the ports
            return choosePortsInTheWindow();
        },
        [] { MidiSetup::releaseMIDI_IO(); });
}
