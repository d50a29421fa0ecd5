// The windows a send shows while it runs end its transfer with it: the small progress window of a
// library SEND ends the transfer when the user cancels it (Escape, a press on its status line), and
// closes when the transfer stops unfinished, the notice telling why, so that no box without a
// button is left blocking the next SEND; the transmit dialog of a loader send ends the transfer on
// Cancel and on its close box, and one on its way out never ends the next. After each the next
// send goes out.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "editing/banks/librarian_sends.h"
#include "editing/core/instrument/walk_progress.h"
#include "loaders/arrangement/loader_window_model.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "support/write_seam.h"
#include "ui/range/range_transfer_windows.h"
#include "ui/range_dialog_fixture.h"
#include "ui/transaction/progress_window.h"
#include "widgets/widget_events.h"

namespace range_dialog_test {
namespace {

using sim::Fault;
using sim::FaultAction;
using sim::MessageKind;

class SpoolWindowEndingsTest : public RangeDialogTest {
protected:
    void SetUp() override {
        RangeDialogTest::SetUp();
        editState().offline = true;  // on line
        changeHub().attach<SpoolProgress>(&host);
    }
    void TearDown() override {
        delete ProgressWindow::openWindow();
        RangeDialogs::releaseRangeDialogs();
        settle();
        changeHub().detach<SpoolProgress>(&host);
        editState().offline = false;
        RangeDialogTest::TearDown();
    }
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // The library SEND of the program into channel 1's edit buffer; answers the messages queued.
    int librarySend() {
        EXPECT_EQ(LibrarianSends::AuditionInEditBuffer(program, 0).text(), "");
        return Write_Module::CurrentSpool().Count();
    }
    // After the first transfer has ended: a second SEND goes out whole and closes its window.
    void expectTheNextSendGoesOut() {
        instrument().faults.clear();
        settle();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no window is left blocking the next SEND";
        const std::size_t before = instrument().received.size();
        const int queued = librarySend();
        EXPECT_GT(queued, 0);
        EXPECT_NE(ProgressWindow::openWindow(), nullptr);
        run();
        EXPECT_EQ(instrument().received.size() - before, static_cast<std::size_t>(queued));
        EXPECT_FALSE(transport().SendSpoolON);
        EXPECT_EQ(ProgressWindow::openWindow(), nullptr);
        EXPECT_EQ(instrument().store.editPrograms[0].name(), "Library Pad");
    }

    RangeDialogs::SpoolWindowHost host;
    const ObjProgramClass program = protocol_test::storedSample(51, 2, "Library Pad");
};

TEST_F(SpoolWindowEndingsTest, TheSmallProgressWindowEndsItsTransferWhenCancelled) {
    const std::vector<std::pair<const char*, std::function<void(ProgressWindow::M_BAR_PN&)>>> cancels{
        {"Escape",
         [](ProgressWindow::M_BAR_PN& window) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&window, &escape);
         }},
        {"a press on the status line", [](ProgressWindow::M_BAR_PN& window) { widget_events::press(*window.Stat, QPoint(5, 5)); }},
    };
    for (const auto& [name, cancel] : cancels) {
        SCOPED_TRACE(name);
        instrument().faults.set(MessageKind::SectionData, Fault{FaultAction::Delay});
        librarySend();
        deliver();
        QPointer<ProgressWindow::M_BAR_PN> window = ProgressWindow::openWindow();
        ASSERT_FALSE(window.isNull());
        ASSERT_TRUE(transport().SendSpoolON);
        cancel(*window);
        EXPECT_FALSE(transport().SendSpoolON) << "the transfer ended with its window";
        EXPECT_FALSE(Write_Module::CurrentSpool().Running());
        EXPECT_EQ(ProgressWindow::openWindow(), nullptr);
        instrument().releaseDelayed();
        run(RequestTransaction::kAnswerTimeoutMs);
        const std::size_t received = instrument().received.size();
        EXPECT_EQ(received, 1u) << "nothing more left after the cancel";
        expectTheNextSendGoesOut();
        instrument().received.clear();
    }
}

TEST_F(SpoolWindowEndingsTest, TheSmallProgressWindowClosesWhenTheTransferStopsAndTheNoticeSaysWhy) {
    struct Case {
        const char* name;
        Fault fault;
        std::string notice;
    };
    const std::vector<Case> cases{
        {"refused", Fault{FaultAction::Refuse, sim::kErrorBadSection},
         "The transfer to the instrument stopped: Error  ID#0 D: 2 M: 0 S: 2 I: 0 F: 3"},
        {"silent", Fault{FaultAction::Drop}, "The transfer to the instrument stopped: No answer from the instrument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        instrument().faults.set(MessageKind::SectionData, c.fault);
        librarySend();
        deliver();
        ASSERT_NE(ProgressWindow::openWindow(), nullptr);
        run(RequestTransaction::kAnswerTimeoutMs);
        EXPECT_FALSE(transport().SendSpoolON);
        EXPECT_EQ(ProgressWindow::openWindow(), nullptr) << "no box without a button stays up";
        EXPECT_TRUE(notices.log.countOf(c.notice)) << c.notice;
        expectTheNextSendGoesOut();
    }
}

TEST_F(SpoolWindowEndingsTest, TheTransmitDialogOfALoaderSendEndsItsTransferOnCancelAndItsCloseBox) {
    ZR5Class image;
    image.Program.write(test_seam::key, 1030).CopyFrom(program.DATA);
    PBarClass bar;
    const std::vector<std::pair<const char*, std::function<void(RangeDialogs::M_TRN&)>>> closes{
        {"Cancel", [](RangeDialogs::M_TRN& window) { window.CancelCom->click(); }},
        {"the close box", [](RangeDialogs::M_TRN& window) { window.close(); }},
    };
    for (const auto& [name, close] : closes) {
        SCOPED_TRACE(name);
        instrument().faults.set(MessageKind::ObjectPrepare, Fault{FaultAction::Delay});
        (void)LoaderWindow::RunSend(LoaderWindow::kSendAll, image, bar);
        deliver();
        QPointer<RangeDialogs::M_TRN> window = RangeDialogs::openTransmitWindow();
        ASSERT_FALSE(window.isNull());
        ASSERT_TRUE(window->isVisible());
        close(*window);
        settle();
        EXPECT_FALSE(transport().SendSpoolON) << "the transfer ended with its window";
        EXPECT_TRUE(window.isNull());
        bool told = false;
        for (const platform::Notice& n : notices.log.notices()) told = told || n.text.starts_with("The object did not reach the instrument.");
        EXPECT_TRUE(told);
        instrument().releaseDelayed();
        run(RequestTransaction::kAnswerTimeoutMs);
        EXPECT_EQ(asked(0x21), std::vector<std::string>{}) << "nothing was saved after the cancel";

        instrument().faults.clear();
        const std::size_t before = instrument().received.size();
        (void)LoaderWindow::RunSend(LoaderWindow::kSendAll, image, bar);
        const int queued = Write_Module::CurrentSpool().Count();
        run();
        settle();
        EXPECT_GT(queued, 0);
        EXPECT_EQ(instrument().received.size() - before, static_cast<std::size_t>(queued));
        EXPECT_EQ(RangeDialogs::openTransmitWindow(), nullptr);
        instrument().received.clear();
        instrument().store.objects.clear();
        store->Program.write(test_seam::key, 1030).DATA.clear();  // a send queues only what differs from the editor's store
    }
}

// The transmit dialog the first transfer closed may still be on its way out when the next send
// starts: the next send (of a file that has changed meanwhile) shows a fresh one, and the old one
// going ends nothing.
TEST_F(SpoolWindowEndingsTest, ALoaderSendRightAfterAnotherGoesWhole) {
    ZR5Class image;
    image.Program.write(test_seam::key, 1030).CopyFrom(program.DATA);
    PBarClass bar;
    (void)LoaderWindow::RunSend(LoaderWindow::kSendAll, image, bar);
    run();
    QPointer<RangeDialogs::M_TRN> first = RangeDialogs::openTransmitWindow();
    ASSERT_FALSE(transport().SendSpoolON);

    image.Program.write(test_seam::key, 1031).CopyFrom(program.DATA);
    const std::size_t before = instrument().received.size();
    (void)LoaderWindow::RunSend(LoaderWindow::kSendAll, image, bar);
    const int queued = Write_Module::CurrentSpool().Count();
    RangeDialogs::M_TRN* second = RangeDialogs::openTransmitWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    EXPECT_TRUE(second->isVisible());
    settle();  // the first dialog goes now, if it had not
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(transport().SendSpoolON) << "the second transfer runs on";
    run();
    EXPECT_EQ(instrument().received.size() - before, static_cast<std::size_t>(queued));
    EXPECT_FALSE(transport().SendSpoolON);
}

}  // namespace
}  // namespace range_dialog_test
