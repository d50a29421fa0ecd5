// The editor's side of the JACK main window test (see main_window_jack_session.h): the real
// application objects (start-up, splash, main window offscreen, MIDI on JACK) against the simulated
// instrument in another process. Exits 0 when every step passed. With --probe it only tells, by
// its exit status, whether a JACK server answers. Every wait is bounded and says what it waited for.

#include <cstdio>
#include <string>

#include "app/banks/program_bank_panel.h"
#include "app/banks/program_bank_panel_model.h"
#include "app/main_window/main_window.h"
#include "jack_app_editor.h"
#include "main_window_jack_session.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/stored_program_fixtures.h"
#include "params/labels/bank_number_text.h"
#include "support/write_seam.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/widget_events.h"

using namespace main_window_jack;
using jack_app::check;
using jack_app::runUntil;

namespace {

// The store holds the chosen program, as the data folder would; the view frame's "Search by ID#"
// lists every id, and the chosen program's row is scrolled into view. Answers the row's middle.
QPoint rowOfChosenProgram(app::ProgBankCon& panel) {
    editState().ZR5OBJ->Program.write(test_seam::key, kChosenId).CopyFrom(stored_program_fixtures::wholeProgram({.name = kChosenName}));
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
    auto& panel = *static_cast<app::ProgBankCon*>(app::VMAIN().BANKSPRG());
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

// EDIT asks for the channel's program in edit: the instrument's program arrives, and the display
// and the channel's button show it instead of the local copy.
bool editShowsTheInstrumentsProgram() {
    auto& panel = *static_cast<app::ProgBankCon*>(app::VMAIN().BANKSPRG());
    panel.model().BarButPClick(app::kBarEdit, 0, 0);
    const std::string place = ZR5_Program_Setup_Module::BANKNOPROGNO(kChosenId);
    LCDClass& lcd = panel.LCD();
    const bool shown = runUntil([&] { return lcd.Caption[0].toStdString() == place + kInstrumentName; }, 5000);
    if (!shown) std::printf("editor: the LCD shows \"%s\"\n", lcd.Caption[0].toStdString().c_str());
    const std::string button = editState().ChanCaption[kChannel];
    return check(shown && lcd.nameCap.toStdString() == kInstrumentName, "the LCD shows the instrument's program") &&
           check(button == "01:  " + place + kInstrumentName, "the channel's button shows the instrument's program");
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runEditor(argc, argv, kEditorClient, [] {
        return jack_app::startConnected() && chooseProgram() && editShowsTheInstrumentsProgram();
    });
}
