// The editor's side of the JACK main window test (see main_window_jack_session.h): the real
// application objects (start-up, splash, main window offscreen, MIDI on JACK) against the simulated
// instrument in another process. Exits 0 when every step passed. With --probe it only tells, by
// its exit status, whether a JACK server answers. Every wait is bounded and says what it waited for.

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/program_bank_panel.h"
#include "jack_app_editor.h"
#include "main_window_jack_session.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_settings_file.h"
#include "model/edit_state.h"
#include "model/object_store.h"
#include "model/stored_program_fixtures.h"
#include "params/labels/bank_number_text.h"
#include "platform/folders.h"
#include "platform/midi_client.h"
#include "support/instrument_ports.h"
#include "widgets/drawn_labels.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/lcd_display.h"
#include "widgets/widget_events.h"

using namespace main_window_jack;
using jack_app::check;
using jack_app::kConnectedText;
using jack_app::runUntil;

namespace {

std::optional<platform::MidiEndpoint> findEndpoint(const std::function<std::vector<platform::MidiEndpoint>()>& list,
                                                   const std::string& port) {
    std::optional<platform::MidiEndpoint> found;
    runUntil([&] {
        for (const platform::MidiEndpoint& endpoint : list())
            if (endpoint.name == port && endpoint.model.rfind(sim::kInstrumentClient, 0) == 0) found = endpoint;
        return found.has_value();
    });
    return found;
}

// Saves the instrument's ports as the chosen ones, as an earlier run would have.
bool saveInstrumentPorts() {
    platform::MidiClient& client = platform::midiClient();
    const auto source = findEndpoint([&] { return client.sources(); }, sim::kInstrumentOutput);
    const auto destination = findEndpoint([&] { return client.destinations(); }, sim::kInstrumentInput);
    if (!check(source && destination, "the instrument's ports are listed")) return false;
    std::string settings = "0\n0\n0\n" + MIDI_OSX_Module::displayName(*source) + "\n\n" +
                           MIDI_OSX_Module::displayName(*destination) + "\n";
    for (int line = 7; line <= 24; ++line) settings += "off\n";
    return check(platform::writeFileAtomic(MIDI_Module::midiSettingsFile(), settings).empty(),
                 "the MIDI settings are written");
}

bool showsConnected() {
    StatClass& status = *app::VMAIN().MidiStat();
    const bool connected = runUntil([&] { return status.mCaption.startsWith(QString::fromStdString(kConnectedText)); });
    if (!connected) std::printf("editor: the MIDI status shows \"%s\"\n", status.mCaption.toStdString().c_str());
    return check(connected && editState().offline, "the main window shows the instrument as connected");
}

// The store holds the chosen program, as the data folder would; the view frame's "Search by ID#"
// lists every id, and the chosen program's row is scrolled into view. Answers the row's middle.
QPoint rowOfChosenProgram(app::ProgramBankPanel& panel) {
    editState().ZR5OBJ->Program[kChosenId].CopyFrom(stored_program_fixtures::wholeProgram({.name = kChosenName}));
    panel.model().BOrgClick(app::kSearchById);
    panel.model().HideSearchBox();
    Widgets::StsGridControl& grid = panel.PRGGrid();
    const Widgets::GridModel& model = grid.model();
    for (int row = 0; row < model.getRows(); ++row) {
        if (model.rowValue(row) != kChosenId) continue;
        grid.SetValue(kChosenId, true);  // scrolls the row into view
        grid.SetValue(0, false);
        const int shownRow = row - model.indexTop();
        return {50, model.HeadHeight + shownRow * model.RowHeight + model.RowHeight / 2};
    }
    return {-1, -1};
}

bool chooseProgram() {
    auto& panel = *static_cast<app::ProgramBankPanel*>(app::VMAIN().BANKSPRG());
    const QPoint at = rowOfChosenProgram(panel);
    if (!check(at.x() >= 0, "the bank panel lists the program")) return false;
    widget_events::press(panel.PRGGrid(), at);
    widget_events::release(panel.PRGGrid(), at);
    const QString title = QString::fromStdString(ZR5_Program_Setup_Module::BANKNOPROGNO(kChosenId) + kChosenName);
    LCDClass& lcd = panel.LCD();
    const bool shown = runUntil([&] { return lcd.Caption[0] == title; }, 2000);
    if (!shown) std::printf("editor: the LCD shows \"%s\"\n", lcd.Caption[0].toStdString().c_str());
    bool passed = check(shown && lcd.nameCap == QString::fromStdString(kChosenName), "the LCD shows the chosen program's name");
    passed = check(editState().CUR_Prg[kChannel] == kChosenId && panel.PRGGrid().GetValue() == kChosenId,
                   "the program is current and its row selected") && passed;
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runEditor(argc, argv, kEditorClient, [] {
        return saveInstrumentPorts() && jack_app::startAndShowMainWindow("the splash gives way to the main window") &&
               showsConnected() && chooseProgram();
    });
}
