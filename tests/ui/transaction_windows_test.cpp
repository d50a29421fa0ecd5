// The progress window and the wait window on screen: their size and controls, what Escape, Return
// and a press on the status line do, and the spool's progress in the progress window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <functional>
#include <string>
#include <utility>

#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"
#include "ui/transaction/progress_window.h"
#include "ui/transaction/wait_window.h"
#include "widgets/widget_events.h"

namespace {

using TransactionWindows::State;

class TransactionWindowsUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        platform::setNotices(&notices);
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
    }
    void TearDown() override {
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
        platform::setNotices(nullptr);
        platform::setTimerFactory(nullptr);
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void key(QWidget& w, int code) {
        QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(&w, &event);
    }
    static void looked(QWidget& w, const char* file) {
        const QImage image = w.grab().toImage();
        image.save(file);
        EXPECT_EQ(image.size(), w.size());
        EXPECT_GT(widget_events::colourCount(image), 1u);
    }

    platform::ManualClock clock;
    platform::RecordingNotices notices;
};

TEST_F(TransactionWindowsUiTest, TheProgressWindowShowsTheCaptionWithoutItsBarAndEscapeClosesIt) {
    ProgressWindow::M_BAR_PN* window = ProgressWindow::Begin(1201, 205, 3, 0, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), 300) << "as high as its note needs";
    EXPECT_EQ(window->Stat->geometry().size(), QSize(292, 20));
    EXPECT_EQ(window->Stat->text(), "Copying Program..");
    EXPECT_FALSE(window->PBar->isVisible());
    looked(*window, "/tmp/progress_window.png");
    const QImage image = window->grab().toImage();
    const QColor border = window->palette().color(QPalette::Dark);
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)}) {
        EXPECT_EQ(image.pixelColor(corner).rgb(), border.rgb()) << "without a frame of the window system's, it keeps its own border";
    }

    key(*window, Qt::Key_Escape);
    EXPECT_EQ(window->logic().state(), State::Closed);
    EXPECT_EQ(ProgressWindow::openWindow(), nullptr);
    EXPECT_EQ(transport().FIFO->STAT, nullptr);
}

// While it is open the progress window keeps every other window waiting, their close boxes too: in
// both its modes it says so, and how to end it, in a line of its own that shows whole under the
// bar, clear of the status line (a long one too) and of the bar.
TEST_F(TransactionWindowsUiTest, TheProgressWindowSaysThatOtherWindowsWaitAtAnyScale) {
    const auto receive = [] { return ProgressWindow::Begin(1201, 205, 3, 0, 0); };
    const auto spool = [] { return ProgressWindow::OpenSpool(5); };
    for (const auto& [mode, open] : {std::pair<const char*, std::function<ProgressWindow::M_BAR_PN*()>>{"receive", receive},
                                     {"spool", spool}}) {
        SCOPED_TRACE(mode);
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
        ProgressWindow::M_BAR_PN* window = open();
        ASSERT_NE(window, nullptr);
        for (const std::string status : {"Copying Program..", "Program 0129 of a long list that takes two lines or more in the window"}) {
            window->SetStatusText(status);
            const QLabel* note = window->Note;
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->text().toStdString(), "Other windows wait until this ends; Escape stops it.");
            EXPECT_TRUE(note->isVisible());
            EXPECT_LE(note->fontMetrics().horizontalAdvance(note->text()), note->width()) << "one whole line";
            EXPECT_GE(note->height(), note->fontMetrics().height());
            EXPECT_TRUE(window->rect().contains(note->geometry()));
            EXPECT_FALSE(note->geometry().intersects(window->Stat->geometry()));
            EXPECT_FALSE(note->geometry().intersects(window->PBar->geometry()));
        }
        window->logic().Cancel();
        flushDeletes();
    }
}

// The read-back after a write: the window stays where it was shown while its status grows to
// three lines, and once the read-back has ended (here: failed) the note about the wait goes and the
// window is no taller than its status and bar need; its top left corner stays. When its close timer
// fires, it closes, and the Notices window says that the program is stored but was not read back.
TEST_F(TransactionWindowsUiTest, AReadBackWindowKeepsItsPlaceWhenItGrowsAndDropsTheNoteAtTheEnd) {
    ProgressWindow::M_BAR_PN* window = ProgressWindow::Begin(TransferWindows::kReadBackProgram, -1, 0, 0, 1030);
    ASSERT_NE(window, nullptr);
    window->move(650, 480);  // centred on its opener
    const QPoint place = window->pos();
    const int withNote = window->height();
    window->SetStatusText("Program 1030 was stored, but reading it back failed: the instrument refused the read "
                          "with code 5. It is stored all the same.");
    ASSERT_GE(window->Stat->height(), 3 * window->Stat->fontMetrics().height()) << "three lines";
    EXPECT_EQ(window->pos(), place);
    EXPECT_TRUE(window->Note->isVisible()) << "the read-back still runs";
    const int grown = window->height();
    EXPECT_GT(grown, withNote);

    window->logic().TransactionFailed("No answer from the instrument");
    EXPECT_FALSE(window->Note->isVisible());
    EXPECT_EQ(window->pos(), place);
    EXPECT_TRUE(window->rect().contains(window->Stat->geometry()));
    EXPECT_LT(window->height(), withNote) << "the note's line is given back";
    // The close timer, as the engine arms it.
    window->logic().TimerClose().setMode(platform::Timer::Mode::Single);
    clock.advance(1000);
    flushDeletes();
    EXPECT_EQ(ProgressWindow::openWindow(), nullptr) << "no frameless box stays with the reason";
    ASSERT_EQ(notices.log.notices().size(), 1u);
    EXPECT_NE(notices.log.notices()[0].text.find("stored on the instrument under ID# 1030"), std::string::npos)
        << notices.log.notices()[0].text;
}

TEST_F(TransactionWindowsUiTest, APressOnTheStatusLineClosesTheProgressWindow) {
    ProgressWindow::M_BAR_PN* window = ProgressWindow::Begin(500, -1, 0, 0, 1030);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Stat->text(), "Receiving...");
    widget_events::press(*window->Stat, QPoint(5, 5));
    EXPECT_EQ(window->logic().state(), State::Closed);
}

TEST_F(TransactionWindowsUiTest, TheSpoolShowsItsProgressInTheProgressWindowWithItsBar) {
    ProgressWindow::M_BAR_PN* window = ProgressWindow::OpenSpool(5);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->PBar->isVisible());
    EXPECT_EQ(window->PBar->maximum(), 5);
    Write_Module::spoolProgress().SetStatus("Program 0129");
    Write_Module::spoolProgress().SetValue(2);
    EXPECT_EQ(window->Stat->text(), "Program 0129");
    EXPECT_EQ(window->PBar->value(), 2);
    Write_Module::spoolProgress().Close();
    EXPECT_EQ(ProgressWindow::openWindow(), nullptr);
    EXPECT_NE(&Write_Module::spoolProgress(), static_cast<SpoolProgress*>(window)) << "the window lets go of the spool";
}

TEST_F(TransactionWindowsUiTest, TheWaitWindowSaysWhatItWaitsForAndReturnOrEscapeCancelIt) {
    const struct {
        const char* step;
        int recType;
        int key;
        const char* caption;
    } cases[] = {
        {"AddLib", 205, Qt::Key_Return, "Receiving Program..."},
        {"LMix", 205, Qt::Key_Escape, "Receiving Program..."},
        {"saveas", 502, Qt::Key_Escape, "Receiving FX Chain..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const int code = c.key;
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
        WaitWindow::M_REC_SM* window = WaitWindow::ShowMe(c.step, c.recType, 5, 0, 0);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Stat->text(), c.caption);
        EXPECT_EQ(window->width(), 397);
        EXPECT_GE(window->Stat->height(), window->Stat->heightForWidth(292)) << "the caption shows whole";
        EXPECT_EQ(window->StartCom->geometry(), QRect(558, 4, 48, 22));
        EXPECT_TRUE(window->StartCom->isDefault());
        if (code == Qt::Key_Return) looked(*window, "/tmp/wait_window.png");
        key(*window, code);
        EXPECT_EQ(window->logic().state(), State::Closed);
        EXPECT_EQ(transport().FIFO->TIMR_ON, false);
        flushDeletes();
    }
}

TEST_F(TransactionWindowsUiTest, AWindowOpenedWhileATransferRunsIsRefusedWithANotice) {
    ASSERT_NE(ProgressWindow::Begin(1201, 205, 3, 0, 0), nullptr);
    EXPECT_EQ(WaitWindow::ShowMe("AddLib", 205, 3, 0, 0), nullptr);
    ASSERT_EQ(notices.log.notices().size(), 1u);
    EXPECT_EQ(notices.log.notices()[0].text, TransactionWindows::kBusyText);
    EXPECT_NE(ProgressWindow::openWindow(), nullptr) << "the running transfer goes on";
}

}  // namespace
