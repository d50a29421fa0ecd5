// A receive of programs or setups into the store repaints the main window's grid of that kind when
// the receive dialog closes, so the names that arrived show at once.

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

}  // namespace
}  // namespace bank_grid_repaint_test
