// The parameter message log "NRPNs": its row format, the bounded log, the window's buttons and its
// open switch.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>

#include <string>

#include "devtools/developer_windows.h"
#include "devtools/nrpn/nrpn_log_model.h"
#include "devtools/nrpn_log_window.h"
#include "midi/protocol/views/parameter_monitor.h"
#include "model/core/change_hub.h"

namespace {

// Checks the log in three layers, from a pure formatting function through the model that stores
// its rows to the window that displays them. A message enters through ShowMe and at first rests in
// the model; ShowNewRows later brings the list widget up to date, so the window tests call the two
// in that order. Copy reads the model, while Clear empties model and list together. The window
// tests find the window by its name and also watch a global switch that goes up on opening and
// down on closing.
TEST(NrpnLogRow, ShowsTheFieldsInDecimalAndTheValueHalvesInHex) {
    struct Case {
        int object, sub, a1, a2, a3, high, low;
        const char* row;
    };
    // The halves print as upper-case hex without padding: 64 becomes 40, 100 becomes 64, and 15
    // becomes F rather than 0F. The other fields stay signed decimals, so a sub of -1 prints as
    // -1.
    const Case cases[] = {
        {2, 1, 0, 5, 17, 64, 100, "DOM: 2 LAY: 1 SEG: 0 INS: 5 PAG: 17 Param Value Sent MSB: 40 LSB: 64"},
        {0, 0, 0, 0, 0, 0, 0, "DOM: 0 LAY: 0 SEG: 0 INS: 0 PAG: 0 Param Value Sent MSB: 0 LSB: 0"},
        {127, 31, 127, 127, 127, 127, 127,
         "DOM: 127 LAY: 31 SEG: 127 INS: 127 PAG: 127 Param Value Sent MSB: 7F LSB: 7F"},
        {3, -1, 10, 0, 255, 15, 16, "DOM: 3 LAY: -1 SEG: 10 INS: 0 PAG: 255 Param Value Sent MSB: F LSB: 10"},
    };
    for (const Case& c : cases) EXPECT_EQ(NrpnLog::Row(c.object, c.sub, c.a1, c.a2, c.a3, c.high, c.low), c.row);
}

TEST(NrpnLogModel, KeepsEveryRowUpToItsBoundAndCopiesThemAsLines) {
    NrpnLog::Model log;
    log.Clear();  // on an empty log: nothing happens
    EXPECT_TRUE(log.rows().empty());
    EXPECT_EQ(log.ClipboardText(), "");

    // The first argument is the channel, which Row does not take; the other seven go to Row in the
    // same order.
    log.ShowMe(0, 2, 1, 0, 5, 17, 64, 100);
    log.ShowMe(9, 2, 1, 0, 5, 17, 64, 100);  // differs only in channel: an equal row, not merged
    ASSERT_EQ(log.rows().size(), 2u);
    EXPECT_EQ(log.rows()[0], log.rows()[1]);
    // Each row ends in a newline, the last one included, so the text of two rows holds two
    // newlines.
    EXPECT_EQ(log.ClipboardText(), log.rows()[0] + "\n" + log.rows()[1] + "\n");

    // Two rows are already stored, so adding kMaxRows more overshoots the bound by exactly two.
    // Both earlier rows fall out and the row for i = 0 becomes the front.
    for (std::size_t i = 0; i < NrpnLog::kMaxRows; ++i) log.ShowMe(0, 1, 0, 0, static_cast<int>(i % 128), 0, 0, 0);
    EXPECT_EQ(log.rows().size(), NrpnLog::kMaxRows);
    EXPECT_EQ(log.dropped(), 2u);
    EXPECT_EQ(log.rows().front(), NrpnLog::Row(1, 0, 0, 0, 0, 0, 0)) << "the oldest rows went first";
    log.Clear();
    EXPECT_TRUE(log.rows().empty());
    EXPECT_EQ(log.dropped(), 0u);
}

class ParameterLogWindowTest : public ::testing::Test {
protected:
    // Shows the window first and then looks it up under the same name. The reference holds until
    // the closed window is deleted, so a test that closes it has to call this again.
    Devtools::ParameterLogWindow& open() {
        Devtools::showDeveloperWindow("DebNRPN");
        return *dynamic_cast<Devtools::ParameterLogWindow*>(Devtools::developerWindow("DebNRPN"));
    }
    static bool logListens() { return changeHub().isSubscribed(Subject::ParameterMessageLog); }
    static QPushButton* button(QWidget& window, const char* name) { return window.findChild<QPushButton*>(name); }
};

TEST_F(ParameterLogWindowTest, OpenSwitchFollowsTheWindow) {
    // The switch must still read 0 here, so no window of this name may have been opened before
    // this point.
    EXPECT_EQ(Declaration_Module::DebNRPN_win(), 0);
    Devtools::ParameterLogWindow& window = open();
    EXPECT_EQ(Declaration_Module::DebNRPN_win(), 1);
    ASSERT_TRUE(logListens());
    window.ShowMe(0, 2, 1, 0, 5, 17, 64, 100);
    window.ShowNewRows();
    EXPECT_EQ(window.ListN()->count(), 1);

    Devtools::showDeveloperWindow("DebNRPN");  // chosen again: the same window with its rows
    EXPECT_EQ(Devtools::developerWindow("DebNRPN"), &window);
    EXPECT_EQ(window.ListN()->count(), 1);

    window.close();
    EXPECT_EQ(Declaration_Module::DebNRPN_win(), 0);
    // Closing posts a deferred delete, which normally waits for the event loop. Delivering it by
    // hand destroys the window now; from here on the reference above is dead and open() has to
    // build a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(open().ListN()->count(), 0) << "reopened with an empty list";
    EXPECT_EQ(Declaration_Module::DebNRPN_win(), 1);
}

TEST_F(ParameterLogWindowTest, NewRowsAreShownLaterWithoutSelectingOrScrolling) {
    Devtools::ParameterLogWindow& window = open();
    // The loop counter goes into both PAG and LSB, so the rows can be told apart: the third reads
    // PAG 2 and LSB 2.
    for (int i = 0; i < 3; ++i) window.ShowMe(0, 2, 1, 0, 5, i, 0, i);
    EXPECT_EQ(window.ListN()->count(), 0) << "the messages only join the model";
    window.ShowNewRows();
    ASSERT_EQ(window.ListN()->count(), 3);
    EXPECT_EQ(window.ListN()->item(2)->text().toStdString(), NrpnLog::Row(2, 1, 0, 5, 2, 0, 2));
    EXPECT_TRUE(window.ListN()->selectedItems().isEmpty());

    // Up to the bound and past it: the list drops the rows the model dropped, also between redraws.
    for (std::size_t i = 3; i < NrpnLog::kMaxRows; ++i) window.ShowMe(0, 1, 0, 0, 0, 0, 0, 0);
    window.ShowNewRows();
    // Two rows past the bound arrive before a single redraw, so the list must lose two rows at its
    // top in one go. The third of the opening rows, PAG 2, then stands first.
    window.ShowMe(0, 7, 0, 0, 0, 0, 0, 0);
    window.ShowMe(0, 8, 0, 0, 0, 0, 0, 0);
    window.ShowNewRows();
    ASSERT_EQ(window.ListN()->count(), static_cast<int>(NrpnLog::kMaxRows));
    EXPECT_EQ(window.ListN()->item(0)->text().toStdString(), NrpnLog::Row(2, 1, 0, 5, 2, 0, 2));
    EXPECT_EQ(window.ListN()->item(window.ListN()->count() - 1)->text().toStdString(),
              NrpnLog::Row(8, 0, 0, 0, 0, 0, 0));
}

TEST_F(ParameterLogWindowTest, ClearEmptiesAndCopyPutsTheRowsOnTheClipboard) {
    Devtools::ParameterLogWindow& window = open();
    // A marker text: if copying an empty log wrote even an empty string, the marker would be gone.
    QGuiApplication::clipboard()->setText("before");
    button(window, "BevelButton1")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before") << "an empty log copies nothing";

    window.ShowMe(0, 2, 1, 0, 5, 17, 64, 100);
    window.ShowMe(0, 2, 1, 0, 5, 17, 0, 0);
    // ShowNewRows has not run yet, so the list is still empty and the copied text can come from
    // the model alone.
    button(window, "BevelButton1")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), window.model().ClipboardText());

    // Fills the list first, so that Clear has something to remove from the widget as well as from
    // the model.
    window.ShowNewRows();
    button(window, "BevelButton2")->click();
    EXPECT_EQ(window.ListN()->count(), 0);
    EXPECT_TRUE(window.model().rows().empty());
    button(window, "BevelButton2")->click();  // on an empty list: nothing happens
    EXPECT_EQ(window.ListN()->count(), 0);
}

TEST_F(ParameterLogWindowTest, ControlsKeepThePartsPlacesWhenResized) {
    Devtools::ParameterLogWindow& window = open();
    EXPECT_EQ(window.windowTitle(), "NRPNs");
    EXPECT_EQ(window.size(), QSize(605, 300));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.ListN()->geometry(), QRect(0, 0, 605, 231));
    QPushButton* clear = button(window, "BevelButton2");
    QPushButton* copy = button(window, "BevelButton1");
    ASSERT_TRUE(clear && copy);
    EXPECT_EQ(clear->text(), "Clear");
    EXPECT_EQ(copy->text(), "Copy to Clipbd");
    EXPECT_EQ(clear->size(), QSize(87, 22));
    EXPECT_EQ(copy->size(), QSize(87, 22));
    // The list covers y 0 to 230, so 231 is the first free line below it. QRect::right() is the
    // last pixel inside, which makes the strict comparison on the next line rule out a shared
    // column.
    EXPECT_GE(clear->y(), 231);
    EXPECT_LT(clear->geometry().right(), copy->x());
    EXPECT_GT(copy->geometry().right(), 605 - 30);
    EXPECT_LE(copy->geometry().bottom(), 300);
    EXPECT_EQ(clear->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(copy->focusPolicy(), Qt::NoFocus);

    // Taken before the resize, because the controls keep their pixel places and the added area
    // stays empty instead of stretching the list.
    const QRect copyPlace = copy->geometry();
    window.resize(800, 500);
    EXPECT_EQ(window.size(), QSize(800, 500)) << "resizable";
    EXPECT_EQ(copy->geometry(), copyPlace);
    EXPECT_EQ(window.ListN()->geometry(), QRect(0, 0, 605, 231));
}

}  // namespace
