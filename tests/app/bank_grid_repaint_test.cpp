// A receive of programs or setups into the store repaints the main window's grid of that kind as
// the store announces what came, so the names that arrived show at once; a bank's own receive does so
// as well. A Found or A...Z list takes the programs that came at once, and pressed again it lists
// the same.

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
#include "support/paint_counter.h"
#include "support/write_seam.h"
#include "ui/range/range_receive.h"
#include "ui/range_dialog_fixture.h"
#include "widgets/grid/sts_grid_control.h"

namespace bank_grid_repaint_test {
namespace {

using test_support::PaintCounter;

class BankGridRepaint : public range_dialog_test::RangeDialogTest {
protected:
    void SetUp() override {
        RangeDialogTest::SetUp();
        for (int id = 1; id <= 3; ++id) {
            instrument().store.putProgram(id, sim::ProgramMemory(sim::sampleProgram(id, 1)));
            instrument().store.putSetup(id, sim::SetupMemory(sim::sampleSetup(40 + id, 2)));
        }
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

TEST_F(BankGridRepaint, AReceiveRepaintsTheGridOfItsKindAsTheObjectsCome) {
    struct Case {
        int kind;
        bool programs;
    };
    // Kind 1 is a bank's receive (from the bank's MIDI menu), kind 3 a range of programs.
    for (const Case c : std::vector<Case>{{1, true}, {3, true}, {8, false}}) {
        // The panels share their place in the window (the setup panel waits outside it in program
        // mode): only the one in place paints.
        Widgets::StsGridControl& grid = c.programs ? programGrid() : setupGrid();
        app::VMAIN().SetupBank()->move(app::VMAIN().BANKSPRG()->pos());
        app::VMAIN().BANKSPRG()->setVisible(c.programs);
        app::VMAIN().SetupBank()->setVisible(!c.programs);
        if (c.programs) static_cast<app::ProgBankCon*>(app::VMAIN().BANKSPRG())->model().BBankClick(0);
        store->Program.clearAll(test_seam::key);  // each receive brings what the store does not hold
        store->Setup.clearAll(test_seam::key);
        QApplication::processEvents();
        PaintCounter counter(grid);
        range_dialog_test::RecordingRangeView shown;
        RangeReceive::Dialog dialog(shown);
        dialog.ShowMe(c.kind, 0);
        dialog.FromChanged("1");
        dialog.ToChanged("3");
        counter.paints = 0;
        dialog.Start();
        run();
        QApplication::processEvents();
        EXPECT_GE(counter.paints, 1) << c.kind << ": before the dialog closes";
        clock.advance(RangeReceive::kCloseDelayMs);
        EXPECT_EQ(shown.closed, 1) << c.kind << " " << shown.lastStatus();
    }
}

// The ids the grid lists, row by row, the selected one and the top row.
std::string listed(const Widgets::GridModel& grid) {
    std::string text;
    for (int row = 0; row < grid.getRows(); ++row) text += std::to_string(grid.rowValue(row)) + " ";
    return text + "selected " + std::to_string(grid.GetValue()) + " top " + std::to_string(grid.indexTop());
}

std::string idsFrom(int first, int last) {
    std::string ids;
    for (int id = first; id <= last; ++id) ids += std::to_string(id) + " ";
    return ids;
}

// Programs 1025 to 1032 arrive while the grid shows a list of the stored programs; the list takes
// them as the store announces them (by name, as a list of ids is), the selected program and the top
// row kept, and Found or A...Z pressed again lists the same.
TEST_F(BankGridRepaint, AFoundListTakesTheProgramsThatCameAtOnce) {
    struct Case {
        bool inBank;            // the list was made in bank 8's view, else from every id
        int dialogKind;         // 3: the MIDI menu's receive of a range, 1: bank 8's receive
        int button;             // the button pressed again
        int selected, top;      // set before the receive
        std::string listed;     // what the grid lists once the dialog has closed, and after the press
    };
    const std::vector<Case> cases{
        {false, 3, app::kOrgFound, 30, 10, idsFrom(1, 40) + idsFrom(1025, 1032) + "selected 30 top 10"},
        {true, 1, app::kOrgByName, 1026, 0, idsFrom(1025, 1032) + "selected 1026 top 0"},
    };
    for (int id = 1025; id <= 1032; ++id) {
        instrument().store.putProgram(id, sim::ProgramMemory(sim::sampleProgram(id, 1)));
    }
    auto& panel = *static_cast<app::ProgBankCon*>(app::VMAIN().BANKSPRG());
    Widgets::GridModel& grid = programGrid().model();
    for (const Case& c : cases) {
        for (int id = 1; id <= 1152; ++id) store->Program.clear(test_seam::key, id);
        for (int id = 1; id <= 40; ++id) {
            const std::string name = "Kept " + std::string(id < 10 ? "0" : "") + std::to_string(id);
            store->Program.write(test_seam::key, id).PUT(test_support::bytes("kept"), test_support::bytes(range_dialog_test::padded(name)));
        }
        store->Program.write(test_seam::key, 1026).PUT(test_support::bytes("old"), test_support::bytes(range_dialog_test::padded("Old")));
        grid.ChangeMode(0, {0}, 2560, "");
        if (c.inBank) panel.model().BBankClick(8);
        panel.model().BOrgClick(app::kOrgFound);
        grid.setTopIndex_n(c.top, false);
        grid.SetValue(c.selected, false);
        range_dialog_test::RecordingRangeView shown;
        RangeReceive::Dialog dialog(shown);
        dialog.ShowMe(c.dialogKind, 8);
        if (c.dialogKind == 3) {
            dialog.FromChanged("1025");
            dialog.ToChanged("1032");
        }
        dialog.Start();
        run();
        clock.advance(RangeReceive::kCloseDelayMs);
        ASSERT_EQ(shown.closed, 1) << shown.lastStatus();
        ASSERT_EQ(store->Program(1026).Name(), "Prog 1026") << "the program came, its name as the instrument sent it";
        QApplication::processEvents();
        EXPECT_EQ(listed(grid), c.listed) << c.inBank;
        panel.model().BOrgClick(c.button);
        EXPECT_EQ(listed(grid), c.listed) << c.inBank;
    }
}

}  // namespace
}  // namespace bank_grid_repaint_test
