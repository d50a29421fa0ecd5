// The editor's side of the JACK setup editor test (see setup_editor_jack_session.h): the real
// application (start-up, main window offscreen, MIDI on JACK) in setup mode opens the setup editor
// on the setup in edit the simulated instrument, in another process, holds, chooses the first zone's
// program and turns an EQ band in the EQ and compressor window. Exits 0 when every step passed. With
// --probe it only tells, by its exit status, whether a JACK server answers. Every wait is bounded and
// says what it waited for.

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/banks/setup_bank_panel.h"
#include "app/bars/main_bar_actions.h"
#include "app/bars/mode_bar.h"
#include "app/main_window/app_object.h"
#include "app/main_window/main_window.h"
#include "app/panels/program_chooser_window.h"
#include "editing/setup/zone/zone_program.h"
#include "editors/setup/effects/setup_eq_panels.h"
#include "editors/setup/effects/setup_eq_window.h"
#include "editors/setup/frame/setup_editor_layout.h"
#include "editors/setup/setup_editor_window.h"
#include "editors/setup/zone/zone_summary_strip.h"
#include "jack_app_editor.h"
#include "jack_sent_messages.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_in_edit.h"
#include "model/stored_program_fixtures.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "setup_editor_jack_session.h"
#include "support/write_seam.h"
#include "ui/transaction/progress_window.h"
#include "ui/write/write_setup_dialog.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/widget_events.h"

using namespace setup_editor_jack;
using jack_app::check;
using jack_app::runUntil;

namespace {

using jack_app::SentMessages;
using jack_app::settles;
using jack_app::click;
using jack_app::setupBrowser;

constexpr int kEqPage = 10;
constexpr int kShownLeft = 6;  // the EQ panel's place while Mode is SETUP

bool asked(const SentMessages& sent, int segment) {
    return sent.any([&](const platform::ByteBuffer& m) { return isSetupFrame(m, segment, 0); });
}

// The mode bar's SETUP button puts the editor in setup mode, with the setup browser in view; the
// Multi editor command opens the setup editor, which asks for the setup's base and first zone and
// shows its name and its zones.
bool opensTheSetupEditor(SentMessages& sent) {
    if (!jack_app::opensTheSetupEditorInSetupMode()) return false;
    bool passed = true;
    passed = check(runUntil([&] { return asked(sent, kBaseSegment) && asked(sent, kZoneSegment); }),
                   "the active editor asks for the setup's base and its first zone") && passed;
    const bool filled = runUntil([] {
        return SetupWin().LCD()->nameCap.toStdString() == kSetupName && editState().ZR5SET.NoOfZones == kZones &&
               SetupWin().ButZ(1)->isVisibleTo(&SetupWin()) && !SetupWin().ButZ(2)->isVisibleTo(&SetupWin()) &&
               editState().ZR5SET.ZoneProgram(kZone) == kOldProgram;
    });
    passed = check(filled, "the editor shows the setup's name and its two zones") && passed;
    return check(settles(sent), "the exchange of the setup's sections settles") && passed;
}

// The zone's "Program Assign" control asks for its value menu, as the zone page's control does on a
// press: the program chooser opens for the zone; a press on the program's row chooses it.
bool choosesTheZonesProgram(SentMessages& sent) {
    editState().ZR5OBJ->Program.write(test_seam::key, kChosenProgram).CopyFrom(stored_program_fixtures::wholeProgram({.name = kChosenName}));
    StSVirPRGCont& assign = *New_SetupModule::setupControl(ZoneProgram::kParameter);
    assign.Show_Menu(0, kZone, 0, 0);
    bool passed = check(runUntil([] { return app::ProgSelect::existing() && app::ProgSelect::existing()->isVisible(); }),
                        "the zone's program control opens the program chooser");
    if (!passed) return false;
    app::ProgSelect& chooser = *app::ProgSelect::existing();
    Widgets::StsGridControl& grid = chooser.PRGSGrid();
    grid.SetValue(kChosenProgram, true);  // scrolls the row into view
    grid.SetValue(0, false);
    const Widgets::GridModel& model = grid.model();
    QPoint at(-1, -1);
    for (int row = 0; row < model.getRows(); ++row) {
        if (model.rowValue(row) != kChosenProgram) continue;
        at = {50, model.HeadHeight + (row - model.indexTop()) * model.RowHeight + model.RowHeight / 2};
    }
    if (!check(at.x() >= 0, "the chooser lists the program")) return false;
    sent.messages.clear();
    widget_events::press(grid, at);
    widget_events::release(grid, at);
    passed = check(editState().ZR5SET.ZoneProgram(kZone) == kChosenProgram &&
                       New_SetupModule::SetupValue(kZone, ZoneProgram::kMidiProgram) == kChosenNumber &&
                       New_SetupModule::SetupValue(kZone, ZoneProgram::kMidiBank) == kChosenBank,
                   "the zone takes the program, its bank and its number") && passed;
    std::printf("editor: the choice sent %zu controller messages\n", sent.controllers().size());
    click(chooser.ButOK());
    const bool closed = runUntil([] { return app::ProgSelect::existing() == nullptr || !app::ProgSelect::existing()->isVisible(); });
    passed = check(closed, "OK closes the chooser") && passed;
    return check(settles(sent), "nothing more goes out after the choice") && passed;
}

// The "EQ + Comp" page button opens the EQ and compressor window, which asks for the effect block;
// with Mode on SETUP the EQ panel comes into view.
bool opensTheEqWindow(SentMessages& sent) {
    sent.messages.clear();
    click(*SetupWin().Butt(kEqPage));
    const bool shown = runUntil([] { return SetupEQCOMP_Win() && SetupEQCOMP().isActiveWindow(); });
    bool passed = check(shown, "the EQ + Comp button opens the EQ and compressor window, active");
    if (!shown) return false;
    passed = check(runUntil([&] { return asked(sent, kEffectsSegment); }), "the window asks for the effect block") && passed;
    const bool filled = runUntil([] {
        return New_SetupModule::SetupValue(0, 2000 + static_cast<int>(kModeItem)) == 1 &&
               New_SetupModule::SetupValue(0, kBassGain) == 0 && SetupEQCOMP().CMN_STPeq()->x() == kShownLeft;
    });
    passed = check(filled, "the block came and the EQ panel is in view") && passed;
    return check(settles(sent), "the exchange of the effect block settles") && passed;
}

// A wheel step down on the Bass "Gain" knob sends nothing at once; after the gather the whole
// block goes once, with the gain's pair at its item, and no parameter change.
bool turnsTheBassGain(SentMessages& sent) {
    QWidget& panel = *SetupEQCOMP().CMN_STPeq();
    const StSVirPRGCont& knob = *New_SetupModule::setupControl(kBassGain);
    const QPoint over(knob.Left + knob.width / 2, knob.Top + 40);
    sent.messages.clear();
    widget_events::hover(panel, over);
    QElapsedTimer clock;
    clock.start();
    // The controls count a turn toward the user as positive, stepped by the wheel-direction preference.
    (void)widget_events::wheel(panel, over, editState().Pref_Control[0] > 0 ? 120 : -120);
    const int turned = New_SetupModule::SetupValue(0, kBassGain);
    if (turned != kTurnedGain) std::printf("editor: the gain shows %d (wheel step %d)\n", turned, editState().Pref_Control[0]);
    bool passed = check(turned == kTurnedGain, "the step turns the gain to -1");
    passed = check(sent.messages.empty(), "nothing goes out at once") && passed;
    const auto isBlock = [](const platform::ByteBuffer& m) { return isSetupFrame(m, kEffectsSegment, 1); };
    const bool came = runUntil([&] { return sent.any(isBlock); }, 2000);
    const qint64 after = clock.elapsed();
    std::printf("editor: the effect block left %lld ms after the step\n", static_cast<long long>(after));
    passed = check(came && after >= 90, "the effect block goes out after the gather") && passed;
    passed = check(settles(sent), "nothing more goes out after the block") && passed;
    std::vector<platform::ByteBuffer> blocks;
    for (const platform::ByteBuffer& m : sent.messages)
        if (isBlock(m)) blocks.push_back(m);
    passed = check(blocks.size() == 1 && sent.controllers().empty(), "exactly one block and no parameter change") && passed;
    if (blocks.size() == 1) {
        const platform::ByteBuffer& m = blocks[0];
        const sim::Bytes block = sim::unpack7(m.mid(11, m.size() - 12));
        passed = check(block == editedEffectBlock(), "the block is whole, with the gain as FF FF at its item") && passed;
    }
    return passed;
}

// Leaving the setup editor asked for the setup's summary: the setup browser's first strip shows the
// chosen program.
bool theBrowserShowsTheProgram() {
    const ZoneSummaryClass& strip = *setupBrowser().ZoneSum(kZone);
    const bool shown = runUntil([&] { return !strip.isHidden() && strip.mProgName.toStdString() == kChosenName; });
    if (!shown) std::printf("editor: the first strip shows \"%s\"\n", strip.mProgName.toStdString().c_str());
    return check(shown && !setupBrowser().ZoneSum(1)->isHidden() && setupBrowser().ZoneSum(2)->isHidden(),
                 "the setup browser's first zone strip shows the chosen program");
}

// Printed as jack_app's dialogs print them; the question whether to write over a factory Multi is
// answered "Write".
class WritingDialogs final : public platform::Dialogs {
public:
    void message(const std::string& text) override { std::printf("editor: message box: %s\n", text.c_str()); }
    int question(const std::string& text, const std::vector<std::string>& buttons) override {
        std::printf("editor: question: %s\n", text.c_str());
        for (std::size_t k = 0; k < buttons.size(); ++k)
            if (buttons[k] == "Write") return static_cast<int>(k);
        return 0;
    }
    std::optional<int> popupMenu(const std::vector<platform::MenuItem>&) override { return std::nullopt; }
};

// What the write's modal loops showed, watched from inside them.
struct WriteWatch {
    bool written = false;       // Write pressed on the destination row
    bool refusalShown = false;  // the read-back's progress window says why it failed
    bool goneWithCancel = false;
};

// Ends every modal dialog still open.
void endModals() {
    while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->done(QDialog::Rejected);
}

// Presses Write in the Write Setup dialog on id 5; once the read-back has failed, presses Cancel
// and closes the Setup window, from inside the loops, which then run on for a while. Ends every
// modal when the patience runs out.
void watchTheWrite(QTimer& timer, QElapsedTimer& clock, WriteWatch& seen) {
    WriteSTP::Dialog* dialog = WriteSTP::openDialog();
    if (!seen.written && dialog != nullptr && dialog->isVisible()) {
        dialog->BankList->setCurrentItem(dialog->BankList->topLevelItem(kWrittenId - 1));
        dialog->WriteB->click();
        seen.written = true;
        return;
    }
    ProgressWindow::M_BAR_PN* progress = ProgressWindow::openWindow();
    const bool failed = progress != nullptr && progress->logic().state() == TransactionWindows::State::Failed;
    if (!failed && clock.elapsed() < jack_app::kPatienceMs) return;
    timer.stop();
    seen.refusalShown = failed && progress->Stat->text().contains("was not read");
    if (dialog != nullptr) dialog->CancelB->click();
    seen.goneWithCancel = ProgressWindow::openWindow() == nullptr;
    SetupWin().close();
    QTimer::singleShot(300, &endModals);
}

// The Setup window's Write on id 5, "Write" over the factory Multi there: the instrument stores the
// setup in edit, then refuses the read-back's object open. Cancel on the dialog takes the refusal's
// progress window with it, and the Setup window, closed while the write's loops still run, goes
// once they have ended; the program goes on.
bool writesTheMultiAndClosesTheWindowAfterARefusedReadBack() {
    SetupWin().activateWindow();
    if (!check(runUntil([] { return SetupWin().isActiveWindow(); }), "the Setup window is active again")) return false;
    WritingDialogs answers;
    platform::Dialogs& before = platform::dialogs();
    platform::setDialogs(&answers);
    WriteWatch seen;
    QElapsedTimer clock;
    clock.start();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { watchTheWrite(watch, clock, seen); });
    watch.start(10);
    click(*SetupWin().ButtM(SetupEditor::kMenuWrite));  // returns once the dialog's loop has ended
    watch.stop();
    platform::setDialogs(&before);
    bool passed = check(seen.written, "the Write button opens the Write Setup dialog and Write goes on id 5");
    passed = check(seen.refusalShown, "the read-back's progress window shows the refusal") && passed;
    passed = check(seen.goneWithCancel, "Cancel takes the refusal's progress window with it") && passed;
    passed = check(runUntil([] { return !SetupWinExists(); }), "the Setup window then goes") && passed;
    return check(runUntil([] { return app::VMAIN().isVisible(); }), "the program goes on") && passed;
}

bool screenshot() {
    const QImage shot = SetupEQCOMP().grab().toImage();
    const bool saved = shot.save("/tmp/setup_editor_jack.png");
    return check(saved && widget_events::colourCount(shot) > 1, "the EQ window's screenshot is whole and not blank");
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runSetupEditorOnLine(
        argc, argv, kEditorClient,
        [](SentMessages& sent) {
            return opensTheSetupEditor(sent) && choosesTheZonesProgram(sent) && opensTheEqWindow(sent) &&
                   turnsTheBassGain(sent) && theBrowserShowsTheProgram() && screenshot() &&
                   writesTheMultiAndClosesTheWindowAfterARefusedReadBack();
        },
        releaseSetupEqComp);
}
