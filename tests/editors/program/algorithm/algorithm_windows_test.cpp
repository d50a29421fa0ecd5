// The Write Algorithm dialog and the algorithm bank window on screen: their controls at their
// places, a grid row click reaching the logic, Write sending the write, the keys, the bank's File
// and MIDI menus, the usage panel widening the bank; a screenshot of each.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "algorithm_windows_fixture.h"
#include "editing/core/views/window_keys.h"
#include "editors/program/algorithm/algorithm_bank_window.h"
#include "editors/program/algorithm/algorithm_menus.h"
#include "editors/program/algorithm/write_algorithm_dialog.h"
#include "widgets/algorithm/alg_grid.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/edit/progress_bar.h"
#include "support/installed.h"

namespace algorithm_windows_test {
namespace {

using algorithm_windows_fixture::kChannel;
using algorithm_windows_fixture::kFirstLayerAlgorithm;
using test_support::SentNrpn;

// Records the keys that the dialog hands on to the piano, to tell them from those it handles
// itself.
struct PianoKeys : Key_Piano_Module::KeyPiano {
    void PlayNoteON(const std::string& key) override { played.push_back(key); }
    void PlayNoteOFF(const std::string&) override {}
    std::vector<std::string> played;
};

class AlgorithmWindowsOnScreen : public algorithm_windows_fixture::AlgorithmWindowsTest {
protected:
    // A press on the grid row `rows` below the first one shown.
    static int clickRowBelowTop(Widgets::AlgGridClass& grid, int rows) {
        // Worked out before the press, since handling the click may scroll the grid. IndexTop
        // counts from 0 and rows from 1: with the top at 0, four rows down is row 5.
        const int row = grid.grid().IndexTop + rows + 1;
        // Ten pixels below the row's upper edge, which stays inside the row as long as RowHeight
        // is greater than 10.
        const QPoint at(30, rows * grid.grid().RowHeight + 10);
        widget_events::press(grid, at);
        widget_events::release(grid, at);
        return row;
    }
    // sendEvent delivers the press directly and returns once it is handled, so a test can check
    // the result on the next line.
    static void keyPress(QWidget& w, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&w, &press);
    }
    static void save(QWidget& w, const char* path) {
        const QImage shot = w.grab().toImage();
        shot.save(path);
        EXPECT_EQ(shot.size(), w.size() * shot.devicePixelRatio());
    }
};

TEST_F(AlgorithmWindowsOnScreen, TheWriteDialogShowsItsControlsInPlaceAndWriteSends) {
    // Set before fill(), which looks up the current layer's algorithm to propose: layer 1 uses 40
    // + 1 = 41.
    editState().CUR_LAYER = 1;
    WriteAlg& d = WriteAlg::instance();
    d.fill(0, WriteAlgorithm::kWriteMode);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Write Algorithm to the ZR5");
    EXPECT_EQ(d.size(), QSize(410, 166));
    EXPECT_EQ(d.AlgGrid->geometry(), QRect(11, 6, 185, 150));
    // One row for each id from 1 to 2560, so row numbers and ids are the same.
    EXPECT_EQ(d.AlgGrid->grid().Rows, 2560);
    EXPECT_EQ(d.AlgGrid->grid().StartAlg, 0);
    EXPECT_EQ(d.WriteB->geometry(), QRect(313, 127, 70, 20));
    EXPECT_EQ(d.WriteB->text(), "Write");
    EXPECT_TRUE(d.WriteB->isDefault());
    EXPECT_EQ(d.CancelB->geometry(), QRect(230, 127, 70, 20));
    EXPECT_EQ(d.CancelB->text(), "Cancel");
    EXPECT_EQ(d.DestCap->geometry().topLeft(), QPoint(205, 91));
    EXPECT_EQ(d.DestCap->text(), "Save alg as:");
    EXPECT_EQ(d.DestID->geometry().top(), 91);
    EXPECT_GT(d.DestID->x(), d.DestCap->geometry().right()) << "the id after the caption, not over it";
    // QRect::right() is left + width - 1, so 399 leaves a margin of 10 in a dialog 410 wide.
    EXPECT_EQ(d.DestID->geometry().right(), 399);
    EXPECT_TRUE(d.DestID->font().bold());
    EXPECT_EQ(d.AlgPic->geometry(), QRect(242, 49, 127, 30));
    EXPECT_TRUE(d.AlgPic->isVisible());
    // The layer's own algorithm is proposed, selected in the grid.
    EXPECT_EQ(d.DestID->text(), "ID# 41");
    EXPECT_EQ(d.AlgGrid->ListIndex(), kFirstLayerAlgorithm + 1);
    save(d, "/tmp/write_algorithm_dialog.png");

    const int row = clickRowBelowTop(*d.AlgGrid, 2);
    EXPECT_EQ(d.logic().ToAlg(), row);
    EXPECT_EQ(d.DestID->text(), QString("ID# %1").arg(row));
    sent.messages.clear();
    d.WriteB->click();
    // The id travels with 8192 added, split into 7-bit halves. Id 300, for example, gives 8492,
    // sent as 66 and 44.
    const int v = row + 8192;
    // The order matters: the first message stores layer 1's algorithm under the id, and the second
    // then makes the layer use that id.
    EXPECT_EQ(nrpn(), (std::vector<SentNrpn>{{kChannel, 11, 1, 0, 0, 7, v / 128, v % 128},
                                             {kChannel, 2, 1, 10, 0, 26, v / 128, v % 128}}));
    EXPECT_FALSE(d.isVisible());
}

TEST_F(AlgorithmWindowsOnScreen, TheWriteDialogsKeysCancelPlayAndPassTheArrows) {
    PianoKeys piano;
    test_support::Installed<Key_Piano_Module::KeyPiano> pianoOn(Key_Piano_Module::installKeyPiano, piano);
    WriteAlg& d = WriteAlg::instance();
    // The loader mode just picks a destination, so there is no layer algorithm to preview, and the
    // valid id given is proposed as it stands.
    d.fill(300, WriteAlgorithm::kLoaderMode);
    d.show();
    EXPECT_FALSE(d.AlgPic->isVisible());
    EXPECT_EQ(d.DestID->text(), "ID# 300");
    keyPress(d, Qt::Key_Z, "z");
    EXPECT_EQ(piano.played, (std::vector<std::string>{"z"}));
    keyPress(d, Qt::Key_Down);
    // The arrow must neither close the dialog nor end up as a piano note.
    EXPECT_TRUE(d.isVisible());
    sent.messages.clear();
    keyPress(d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    // Escape acts as Cancel: although 300 was proposed, the destination handed to the loader is 0,
    // meaning none was chosen.
    EXPECT_EQ(d.logic().algcID_DST(), 0);
    EXPECT_FALSE(d.logic().WriteAlg_Win());
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(AlgorithmWindowsOnScreen, AnInvalidIdIsToldInAMessageAndTheDialogStays) {
    WriteAlg& d = WriteAlg::instance();
    d.fill(0, WriteAlgorithm::kWriteMode);
    d.show();
    // Rows start at 1, so 0 is no valid id. It goes straight to the logic because a click on a
    // grid row gives at least 1.
    d.logic().AlgGrid_ValueChanged(0);
    sent.messages.clear();
    d.WriteB->click();
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{WriteAlgorithm::kNoIdText}));
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(AlgorithmWindowsOnScreen, TheBankShowsItsControlsInPlaceARowSetsTheLayerAndUsageWidens) {
    // Layer 0 of this program uses algorithm 5 and layer 1 uses 42, the algorithm that layer 2 in
    // edit starts with. The usage text at the end thus tells which of the two was looked up.
    putProgram(12, "Strings", {5, kFirstLayerAlgorithm + 2});
    AlgBank& b = AlgBank::instance();
    // Layers count from 0 here and from 1 on screen, so layer 2 appears as Layer 3 in the title.
    b.fill(2);
    b.show();
    EXPECT_EQ(b.windowTitle(), "Algorithm Bank (Layer 3)");
    EXPECT_EQ(b.size(), QSize(323, 456));
    struct Place {
        Button_Class* button;
        QRect at;
        const char* caption;
    };
    const Place places[] = {
        {b.ButA(0), {11, 3, 52, 17}, "File"},  {b.ButA(2), {208, 3, 95, 17}, "MIDI"},
        {b.ExitC, {251, 411, 52, 18}, "Close"}, {b.ButU, {208, 25, 95, 18}, "Usage"},
        {b.ResetB, {251, 55, 52, 18}, "Refresh"},
    };
    for (const Place& p : places) {
        ASSERT_NE(p.button, nullptr);
        EXPECT_EQ(p.button->geometry(), p.at) << p.caption;
        EXPECT_EQ(p.button->Caption, p.caption);
    }
    // The buttons keep their indices 0 and 2; there is no button at 1, and asking for it gives
    // nullptr.
    EXPECT_EQ(b.ButA(1), nullptr);
    EXPECT_EQ(b.Alg_Grid->geometry(), QRect(11, 25, 185, 420));
    EXPECT_EQ(b.Alg_Grid->grid().Rows, 2560);
    // The usage panel starts at 336, beyond the window's width of 323. It comes into view when the
    // window is widened to 760, which holds its right end at 671.
    EXPECT_EQ(b.EditF->geometry(), QRect(336, 24, 335, 405));
    EXPECT_EQ(b.StatCap->geometry(), QRect(336, 3, 327, 20));
    EXPECT_EQ(b.StatCap->text(), "Alg usage in Program Layers:");
    EXPECT_EQ(b.pbAR->geometry(), QRect(336, 439, 335, 6));
    EXPECT_FALSE(b.EditF->isVisible() || b.StatCap->isVisible() || b.ResetB->isVisible());
    save(b, "/tmp/algorithm_bank_window.png");

    sent.messages.clear();
    const int row = clickRowBelowTop(*b.Alg_Grid, 4);
    // Also confirms that the grid was showing its first row at the top, on which the expected id 5
    // below depends.
    EXPECT_EQ(row, 5);
    EXPECT_EQ(layerAlgorithm(2), 5);
    const int v = 5 + 8192;
    // Picking a row in the bank sends one change, the layer's algorithm id: 8197 is sent as 64 and
    // 5. No store command goes with it, unlike in the write dialog.
    EXPECT_EQ(nrpn(), (std::vector<SentNrpn>{{kChannel, 2, 2, 10, 0, 26, v / 128, v % 128}}));

    // File and MIDI open the algorithm bank's menus (dismissed here).
    for (const int index : {0, 2}) {
        widget_events::press(*b.ButA(index), QPoint(5, 5));
        widget_events::release(*b.ButA(index), QPoint(5, 5));
    }
    // An assertion that stops the test, because the next two lines index into the list of menus.
    ASSERT_EQ(dialogs.menus.size(), 2u);
    EXPECT_EQ(dialogs.menus[0].size(), Alg_Menu_Module::AlgFileItems().size());
    EXPECT_EQ(dialogs.menus[1].size(), Alg_Menu_Module::AlgMidiItems().size());

    widget_events::press(*b.ButU, QPoint(5, 5));
    widget_events::release(*b.ButU, QPoint(5, 5));
    EXPECT_EQ(b.width(), 760);
    EXPECT_TRUE(b.EditF->isVisible() && b.StatCap->isVisible() && b.ResetB->isVisible());
    // Usage follows the algorithm just picked: 5 is found in layer 0 of program 12, shown as Layer
    // 1. The earlier algorithm 42 would have listed Layer 2.
    EXPECT_EQ(b.EditF->toPlainText(), "0012  Strings:  Layer 1\n");
    save(b, "/tmp/algorithm_bank_window_usage.png");

    // ExitC acts on a full press and release, like the other drawn buttons, and leaves the bank
    // hidden for the next test that uses the shared instance.
    widget_events::press(*b.ExitC, QPoint(5, 5));
    widget_events::release(*b.ExitC, QPoint(5, 5));
    EXPECT_FALSE(b.isVisible());
}

}  // namespace
}  // namespace algorithm_windows_test
