// The receive and transmit windows: the menu commands open them with their controls in place, the
// typed fields are corrected in the window, the close box acts as Cancel, and a window closed while
// its transfer runs is never written to again.

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QKeyEvent>
#include <QScrollArea>

#include <algorithm>

#include <string>
#include <vector>

#include "app/start/qt_app_windows.h"
#include "editing/files/range_spooling.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "support/buttons_in_view.h"
#include "ui/range/range_transfer_windows.h"
#include "ui/range_dialog_fixture.h"
#include "widgets/widget_events.h"
#include "widgets/windows/window_scrolling.h"
#include "support/write_seam.h"

namespace range_dialog_test {
namespace {

// The open-window functions of RangeDialogs are the tests' only way to a window, and they give
// null once it is gone. A window goes in two steps, a close and then a deferred delete, so a test
// that closes one calls settle() before it looks for null or opens the next.
class RangeWindowsTest : public RangeDialogTest {
protected:
    // Types one character into a field as the user would.
    static void type(QWidget* field, int key, const QString& text) {
        // The press runs through the field's own key handling, and sendEvent returns only after
        // that has finished, so a test can read the corrected text on its next line.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(field, &press);
    }
    // Lets deferred deletes run.
    static void settle() {
        // processEvents does not carry out deferred deletes by itself, so they are sent explicitly
        // first; the null receiver covers the objects of the whole thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    static void grab(QWidget& w, const char* file) {
        // The colour count fails a window that painted nothing but a plain background. The size
        // check holds at a device pixel ratio of 1, since an image counts device pixels and a
        // widget logical ones. The result of save() is not checked, so an unwritable folder fails
        // no test.
        const QImage image = w.grab().toImage();
        image.save(QString("/tmp/") + file);
        EXPECT_EQ(image.size(), w.size());
        EXPECT_GT(widget_events::colourCount(image), 3u);
    }
};

TEST_F(RangeWindowsTest, TheMenuCommandsOpenTheDialogs) {
    app::QtAppWindows windows;
    windows.M_REC_ShowMe(1, 8, 0);
    RangeDialogs::M_REC* receive = RangeDialogs::openReceiveWindow();
    ASSERT_NE(receive, nullptr);
    EXPECT_TRUE(receive->isVisible());
    EXPECT_EQ(receive->size(), QSize(397, 94));
    EXPECT_EQ(receive->windowTitle(), "Receive");
    EXPECT_EQ(receive->StatT->text(), "Receive Programs:");
    // Kind 1 proposes the bank's 128 programs here: bank 8 runs from 8 * 128 + 1 = 1025 to 9 * 128
    // = 1152.
    EXPECT_EQ(receive->E_From->text() + "-" + receive->E_To->text(), "1025-1152");
    EXPECT_EQ(receive->StartCom->geometry(), QRect(307, 61, 75, 20));
    // The receive window has no Stop button and leaves the pointer null, so code that handles both
    // windows has to test StopCom before using it.
    EXPECT_EQ(receive->StopCom, nullptr);
    grab(*receive, "range-receive.png");

    windows.M_TRN_ShowMe(1, 8);
    RangeDialogs::M_TRN* transmit = RangeDialogs::openTransmitWindow();
    ASSERT_NE(transmit, nullptr);
    EXPECT_EQ(transmit->size(), QSize(409, 96));
    EXPECT_EQ(transmit->StatT->text(), "Transmit USER Programs:");
    EXPECT_EQ(transmit->E_From->text() + "-" + transmit->E_To->text(), "1024-2047") << "whatever the bank";
    ASSERT_NE(transmit->StopCom, nullptr);
    EXPECT_EQ(transmit->StopCom->geometry(), QRect(265, 62, 60, 20));
    grab(*transmit, "range-transmit.png");
}

TEST_F(RangeWindowsTest, OnAScreenNarrowerThanTheDialogStartStaysInViewAtAnyScale) {
    RangeDialogs::M_TRN_ShowMe(0, 0);
    RangeDialogs::M_TRN* transmit = RangeDialogs::openTransmitWindow();
    ASSERT_NE(transmit, nullptr);
    test_support::expectButtonsInViewWhenNarrowed(*transmit, {transmit->StartCom, transmit->StopCom, transmit->CancelCom});
    transmit->CancelCom->click();
    settle();
    RangeDialogs::M_REC_ShowMe(0, 0);
    RangeDialogs::M_REC* receive = RangeDialogs::openReceiveWindow();
    ASSERT_NE(receive, nullptr);
    test_support::expectButtonsInViewWhenNarrowed(*receive, {receive->StartCom, receive->CancelCom});
    receive->CancelCom->click();
    settle();
}

TEST_F(RangeWindowsTest, TypingBelowOneTurnsTheFieldIntoOne) {
    RangeDialogs::M_REC_ShowMe(405, 0);
    RangeDialogs::M_REC* window = RangeDialogs::openReceiveWindow();
    // With the proposed "1" selected, the typed 0 replaces it and the field reads "0", which is
    // below one. Without the selection the text could become "10", which needs no correction.
    window->E_From->selectAll();
    type(window->E_From, Qt::Key_0, "0");
    EXPECT_EQ(window->E_From->text(), "1");
    // Clearing leaves the field empty, because empty text is not corrected. The lone minus typed
    // next has no digits to read, counts as below one and turns into "1".
    window->E_To->clear();
    type(window->E_To, Qt::Key_Minus, "-");
    EXPECT_EQ(window->E_To->text(), "1");
}

TEST_F(RangeWindowsTest, TheCloseBoxIsCancel) {
    MIDI_Module::Set_OnOffLine(true);  // a receive starts only on line
    keep(sim::kKindSong, 1, "One", pattern(30, 1));
    instrument().faults.set(sim::MessageKind::ObjectOpen, {sim::FaultAction::Delay});
    RangeDialogs::M_REC_ShowMe(405, 0);
    // A QPointer turns null when the window is deleted, which is what the test checks later; a
    // plain pointer would dangle.
    QPointer<RangeDialogs::M_REC> window = RangeDialogs::openReceiveWindow();
    // Both the field and the logic get the 3, so the range is 1 to 3 without relying on setText to
    // pass the value on.
    window->E_To->setText("3");
    window->logic().ToChanged("3");
    window->StartCom->click();
    deliver();
    EXPECT_TRUE(transport().I_O_I.Receive_ON);
    // close() returns false because the window refuses the close event for now. The engine has
    // already stopped by then, while the window itself goes only after kCloseDelayMs on the test
    // clock.
    EXPECT_FALSE(window->close()) << "the window waits for its closing actions";
    EXPECT_FALSE(transport().I_O_I.Receive_ON);
    clock.advance(RangeReceive::kCloseDelayMs);
    settle();
    EXPECT_TRUE(window.isNull());
    instrument().releaseDelayed();
    run(RangeReceive::kCloseDelayMs);  // late answers reach an engine that writes nowhere
}

TEST_F(RangeWindowsTest, ClosingTheTransmitWindowEndsItsSpool) {
    store->Song.write(test_seam::key, 1).PUT(pattern(150, 1), test_support::bytes(padded("One")));
    store->Song.write(test_seam::key, 2).PUT(pattern(150, 2), test_support::bytes(padded("Two")));
    // The held answer keeps the spool waiting on song 1, so the close below falls in the middle of
    // a send.
    instrument().faults.set(sim::MessageKind::ObjectPrepare, {sim::FaultAction::Delay});
    RangeDialogs::M_TRN_ShowMe(405, 0);
    QPointer<RangeDialogs::M_TRN> window = RangeDialogs::openTransmitWindow();
    // Only the end is changed; From keeps the 1 that kind 405 proposes, so songs 1 and 2 are to be
    // sent.
    window->logic().ToChanged("2");
    window->StartCom->click();
    deliver();
    EXPECT_TRUE(transport().SendSpoolON);
    EXPECT_GT(window->PBar->maximum(), 0);
    // Unlike the receive window, this one needs no advance of the clock to go: closing ends the
    // spool and the deferred delete follows in settle().
    window->close();
    settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(transport().SendSpoolON);
    instrument().releaseDelayed();
    // The late answer and a full answer time-out both pass, and still no prepare for song 2 may
    // follow.
    run(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(asked(0x06), std::vector<std::string>{"112 1"});
}

TEST_F(RangeWindowsTest, ASpoolStartedElsewhereShowsTheTransmitDialog) {
    RangeDialogs::SpoolWindowHost host;
    // Declared after the host, so it is destroyed before it and never outlives the object it
    // points to.
    ScopedView<SpoolProgress> attached(&host);
    store->Song.write(test_seam::key, 1).PUT(pattern(150, 1), test_support::bytes(padded("One")));
    // This spool starts from the store without any dialog; the attached host is what brings the
    // transmit window up.
    ASSERT_TRUE(Write_Module::SpoolSong_ALL(*store, 1, 1, false));
    RangeDialogs::M_TRN* window = RangeDialogs::openTransmitWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->PBar->maximum(), 3);  // prepare, data, save
    EXPECT_TRUE(window->E_From->isVisibleTo(window));
    grab(*window, "range-transmit-sending.png");
    run();
    settle();
    EXPECT_EQ(RangeDialogs::openTransmitWindow(), nullptr) << "the spool closed it at its end";

    // A mixed spool uses the same window with the range fields hidden, while the song spool above
    // left them showing.
    host.Open(SpoolClass::kStartMixed, 4);
    window = RangeDialogs::openTransmitWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->E_From->isVisibleTo(window));
    EXPECT_FALSE(window->E_To_Lab->isVisibleTo(window));
    host.Open(SpoolClass::kStartSmall, 4);  // the small window is another one
    EXPECT_EQ(window->PBar->maximum(), 4);
}

// A send the instrument leaves unanswered, or refuses, ends with its whole outcome in the status
// line, the text the notices get: the line grows, and the window with it, to show it all.
TEST_F(RangeWindowsTest, AStoppedSendSaysItsWholeOutcomeInTheStatusLine) {
    struct Case {
        int songs;
        sim::Fault fault;
        std::string outcome;
    };
    // The last case differs from the first in one field of the fault, 1 in place of 0, which lets
    // the prepare of song 1 through and hits song 2. That is why its text counts one object and
    // names S2.
    const std::vector<Case> cases{
        {3, {sim::FaultAction::Drop, 2, -1, 0, -1},
         "No answer from the instrument. None of the 3 objects reached the instrument. It stopped at Song: 0001 S1."},
        {20, {sim::FaultAction::Drop, 2, -1, 0, -1},
         "No answer from the instrument. None of the 20 objects reached the instrument. It stopped at Song: 0001 S1."},
        {20, {sim::FaultAction::Refuse, 8, -1, 0, -1},
         "Refused by the instrument: the instrument has no memory free for it. None of the 20 objects reached the instrument. "
         "It stopped at Song: 0001 S1."},
        {3, {sim::FaultAction::Drop, 2, -1, 1, -1},
         "No answer from the instrument. 1 of 3 objects reached the instrument before the transfer stopped: ID# 1. "
         "It stopped at Song: 0002 S2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        notices.log.clear();
        // Songs stay in the store from case to case, so the last case still finds 20 of them. Its
        // count of 3 comes from the end of the range set below.
        for (int id = 1; id <= c.songs; ++id) {
            store->Song.write(test_seam::key, id).PUT(pattern(150, id), test_support::bytes(padded("S" + std::to_string(id))));
        }
        instrument().faults.set(sim::MessageKind::ObjectPrepare, c.fault);
        RangeDialogs::M_TRN_ShowMe(405, 0);
        QPointer<RangeDialogs::M_TRN> window = RangeDialogs::openTransmitWindow();
        window->logic().ToChanged(std::to_string(c.songs));
        window->StartCom->click();
        // Each round delivers what is waiting, lets one answer time-out pass and delivers again.
        // Four rounds are enough for the spool to give up on a request that stays unanswered.
        for (int i = 0; i < 4; ++i) run(RequestTransaction::kAnswerTimeoutMs);
        ASSERT_FALSE(transport().SendSpoolON);
        EXPECT_EQ(window->Stat->text().toStdString(), c.outcome);
        EXPECT_TRUE(notices.log.countOf(c.outcome));
        // heightForWidth gives the height the wrapped text needs at the line's present width; a
        // lower line would cut off its end.
        const QRect line = window->Stat->geometry();
        EXPECT_GE(line.height(), window->Stat->heightForWidth(line.width())) << "the whole text shows";
        EXPECT_GE(window->StartCom->y(), line.bottom()) << "the buttons stay below the line";
        EXPECT_LE(window->StartCom->geometry().bottom(), window->height());
        grab(*window, "range-transmit-stopped.png");
        // A stopped send leaves its window open, so it is closed and deleted here to let the next
        // case begin with a new one.
        window->CancelCom->click();
        settle();
        instrument().faults.clear();
    }
}

}  // namespace
}  // namespace range_dialog_test
