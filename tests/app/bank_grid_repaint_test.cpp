// A receive of programs or setups into the store repaints the main window's grid of that kind when
// the receive dialog closes, so the names that arrived show at once; the program grid shows each
// received program as soon as it is stored, in a bank and in a list of the stored programs, whatever
// receive brought it.

#include <QApplication>
#include <QEvent>
#include <QObject>

#include <string>
#include <vector>

#include "app/banks/program_bank_panel.h"
#include "app/banks/setup_bank_panel.h"
#include "app/main_window/main_window.h"
#include "midi/ports/midi_send.h"
#include "midi/transport.h"
#include "support/byte_literals.h"
#include "ui/range/range_receive.h"
#include "ui/range_dialog_fixture.h"
#include "widgets/grid/sts_grid_control.h"

namespace bank_grid_repaint_test {
namespace {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

class BankGridRepaint : public range_dialog_test::RangeDialogTest {
protected:
    void SetUp() override {
        RangeDialogTest::SetUp();
        for (int id = 1; id <= 3; ++id) instrument().store.putProgram(id, sim::ProgramMemory(sim::sampleProgram(id, 1)));
        app::VMAIN().showMe();
        QApplication::processEvents();
        MIDI_Module::Set_OnOffLine(true);
    }
    void TearDown() override {
        app::releaseVMAIN();
        RangeDialogTest::TearDown();
    }
    static Widgets::StsGridControl& programGrid() {
        return static_cast<app::ProgBankCon*>(app::VMAIN().BANKSPRG())->PRGGrid();
    }
    static Widgets::StsGridControl& setupGrid() {
        return *static_cast<SetupBankCon*>(app::VMAIN().SetupBank())->SpGrid();
    }
};

TEST_F(BankGridRepaint, AReceiveRepaintsTheGridOfItsKindAsTheDialogCloses) {
    struct Case {
        int kind;
        bool programs;
    };
    for (const Case c : std::vector<Case>{{3, true}, {8, false}}) {
        // The panels share their place in the window (the setup panel waits outside it in program
        // mode): only the one in place paints.
        Widgets::StsGridControl& grid = c.programs ? programGrid() : setupGrid();
        app::VMAIN().SetupBank()->move(app::VMAIN().BANKSPRG()->pos());
        app::VMAIN().BANKSPRG()->setVisible(c.programs);
        app::VMAIN().SetupBank()->setVisible(!c.programs);
        QApplication::processEvents();
        PaintCounter counter(grid);
        range_dialog_test::RecordingRangeView shown;
        RangeReceive::Dialog dialog(shown);
        dialog.ShowMe(c.kind, 0);
        dialog.FromChanged("1");
        dialog.ToChanged("3");
        dialog.Start();
        run();
        QApplication::processEvents();
        counter.paints = 0;
        clock.advance(RangeReceive::kCloseDelayMs);
        QApplication::processEvents();
        EXPECT_EQ(shown.closed, 1) << c.kind << " " << shown.lastStatus();
        EXPECT_GE(counter.paints, 1) << c.kind;
    }
}

// The ids the grid lists, row by row, and the selected one.
std::string listed(const Widgets::GridModel& grid) {
    std::string text;
    for (int row = 0; row < grid.getRows(); ++row) text += std::to_string(grid.rowValue(row)) + " ";
    return text + "selected " + std::to_string(grid.GetValue());
}

TEST_F(BankGridRepaint, EachReceivedProgramShowsInTheViewShownBeforeTheDialogCloses) {
    enum class View { Found, FoundInBank, Bank };
    struct Case {
        View view;
        int dialogKind;         // 3: the MIDI menu's receive of a range, 1: a bank's receive
        int selected;           // the row selected before the receive
        std::string afterwards; // what the grid lists once the programs are stored
    };
    const std::string bank8 = [] {
        std::string ids;
        for (int id = 1025; id <= 1152; ++id) ids += std::to_string(id) + " ";
        return ids;
    }();
    const std::vector<Case> cases{
        {View::Found, 3, 5, "5 1025 1026 1027 1028 1029 1030 1031 1032 selected 5"},
        {View::FoundInBank, 1, 1026, "1025 1026 1027 1028 1029 1030 1031 1032 selected 1026"},
        {View::Bank, 1, 1030, bank8 + "selected 1030"},
    };
    for (int id = 1025; id <= 1032; ++id) {
        instrument().store.putProgram(id, sim::ProgramMemory(sim::sampleProgram(id, 1)));
    }
    auto& panel = *static_cast<app::ProgBankCon*>(app::VMAIN().BANKSPRG());
    Widgets::GridModel& grid = programGrid().model();
    for (const Case& c : cases) {
        for (int id = 1025; id <= 1152; ++id) store->Program.clear(id);
        store->Program(5).PUT(test_support::bytes("five"), test_support::bytes(range_dialog_test::padded("Five")));
        store->Program(1026).PUT(test_support::bytes("old"), test_support::bytes(range_dialog_test::padded("Old")));
        grid.ChangeMode(0, {0}, 2560, "");
        if (c.view != View::Found) panel.model().BBankClick(8);
        if (c.view != View::Bank) panel.model().BOrgClick(app::kOrgFound);
        grid.SetValue(c.selected, false);
        QApplication::processEvents();
        PaintCounter counter(programGrid());
        range_dialog_test::RecordingRangeView shown;
        RangeReceive::Dialog dialog(shown);
        dialog.ShowMe(c.dialogKind, 8);
        dialog.FromChanged("1025");
        dialog.ToChanged(c.dialogKind == 1 ? "1152" : "1032");
        dialog.Start();
        run();
        QApplication::processEvents();
        EXPECT_EQ(shown.closed, 0) << "the close timer has not run yet";
        EXPECT_EQ(listed(grid), c.afterwards);
        EXPECT_GE(counter.paints, 1);
        EXPECT_EQ(panel.model().PRGGrid_GetCaption(1027, 1), store->Program(1027).Name());
        EXPECT_NE(store->Program(1027).Name(), "");
        clock.advance(RangeReceive::kCloseDelayMs);
    }
}

}  // namespace
}  // namespace bank_grid_repaint_test
