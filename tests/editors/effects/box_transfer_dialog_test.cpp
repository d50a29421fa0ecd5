// The box transfer status dialog's window ("Receiving", 302 x 36, one status line, no close box)
// shown modally while a box copy waits for the instrument: the reply that ends the copy closes it,
// Escape and a press close it at any time, a silence closes it with its words in the notices; and the box menu as the platform's menu builds it, with
// one screenshot of each.

#include "editors/effects/write/box_transfer_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "app/composition/run_doors.h"
#include "codec/midi_codec.h"
#include "codec/sysex_frame.h"
#include "editing/effects/box_operations.h"
#include "editors/effects/chain/box_transfer_dialog_window.h"
#include "editors/effects/chain/effect_chain_editor_model.h"
#include "editors/effects/write/write_chain_dialog.h"
#include "editors/effects/write/write_chain_dialog_window.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/qt_menu.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"
#include "support/window_clicks.h"
#include "widgets/widget_events.h"
#include "widgets/windows/window_keys_everywhere.h"

namespace box_transfer_dialog_test {

using platform::ByteBuffer;

ByteBuffer boxReply(int box) {
    const ByteBuffer block = test_support::bytes({0, 0, 0, 12, 0, 1, 1, 0});  // one word, counted at 4-5
    return Model_Module::Dump_Print(0, 13, 4, 16 + box, 33, MIDI_codec_Module::Data_Pack(block), 1);
}

class BoxTransferDialogTest : public ::testing::Test {
protected:
    BoxTransferDialogTest() {
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
        editState().CUR_CHANNEL = 4;
        editState().Cur_Chain = 33;
        editState().offline = true;
        app::attachBoxTransferDialog();
    }
    ~BoxTransferDialogTest() override { BoxTransferDialog::release(); }

    test_support::SentMidi sent;
};

TEST_F(BoxTransferDialogTest, TheDialogShowsWhileACopyWaitsAndTheBoxThatEndsItClosesIt) {
    RecFXWindow& window = BoxTransferDialog::RecFX();
    EXPECT_EQ(window.size(), QSize(302, 36));
    EXPECT_EQ(window.windowTitle(), "Receiving");
    EXPECT_EQ(window.Stat()->geometry(), QRect(10, 10, 292, 20));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    bool shownWhileWaiting = false;
    QString shownText;
    QTimer::singleShot(0, [&] {
        shownWhileWaiting = window.isVisible() && window.isModal();
        shownText = window.Stat()->text();
        const QImage shot = window.grab().toImage();
        EXPECT_TRUE(shot.save(window_clicks::shotPath("box_transfer_dialog.png")));
        EXPECT_GT(widget_events::colourCount(shot), 4U);
        transport().FIFO->Receive(boxReply(0));
    });
    FX_menu_Module::ReceiveFX(110, 0, 0);  // returns once the dialog has closed
    EXPECT_TRUE(shownWhileWaiting);
    EXPECT_EQ(shownText, "Copying FX Box 1");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(FX_menu_Module::ShownMode(), std::nullopt);
    ASSERT_NE(window.transfer().CopyBuffer(), nullptr);
    EXPECT_EQ(window.transfer().CopyBuffer()->FromBX[0], 0);
}

TEST_F(BoxTransferDialogTest, EscapeAndAPressCloseItWhileItWaits) {
    RecFXWindow& window = BoxTransferDialog::RecFX();
    QTimer::singleShot(0, [&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&window, &escape);
    });
    FX_menu_Module::ReceiveFX(115, 2, 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(FX_menu_Module::ShownMode(), std::nullopt);

    QTimer::singleShot(0, [&] { widget_events::press(window, {150, 20}); });
    FX_menu_Module::ReceiveFX(0, 0, 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(FX_menu_Module::ShownMode(), std::nullopt);
}

// The close shortcut while the dialog stands does what Escape does, every time: the transfer stops
// and the window under the dialog stays.
TEST_F(BoxTransferDialogTest, TheCloseShortcutStopsTheTransferAndLeavesTheWindowUnderItEachTime) {
    Widgets::answerKeysInEveryWindow();
    QDialog under;
    under.setWindowTitle("Effect Chain");
    under.show();
    RecFXWindow& window = BoxTransferDialog::RecFX();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        bool shownWhileWaiting = false;
        bool stoppedByTheKey = false;
        QTimer::singleShot(0, [&] {
            shownWhileWaiting = window.isVisible();
            QKeyEvent close(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier, "\x17");
            QApplication::sendEvent(&window, &close);
            stoppedByTheKey = !window.isVisible();
            if (stoppedByTheKey) return;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);  // as its user would
            QApplication::sendEvent(&window, &escape);
        });
        FX_menu_Module::ReceiveFX(115, 2, 0);  // returns once the dialog has closed
        EXPECT_TRUE(shownWhileWaiting);
        EXPECT_TRUE(stoppedByTheKey);
        EXPECT_EQ(FX_menu_Module::ShownMode(), std::nullopt);
        EXPECT_TRUE(under.isVisible()) << "the window under the dialog closed";
    }
}

// A silent instrument: the modal dialog ends by itself at the time-out, so the chain editor under
// it takes input again, and the words go to the notices.
TEST_F(BoxTransferDialogTest, ASilenceClosesTheDialogAndItsWordsGoToTheNotices) {
    platform::ManualClock clock;
    platform::setTimerFactory(&clock);
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    RecFXWindow& window = BoxTransferDialog::RecFX();
    bool shownWhileWaiting = false;
    bool stayed = false;
    QTimer::singleShot(0, [&] {
        shownWhileWaiting = window.isVisible();
        clock.advance(BoxTransfer::kAnswerTimeoutMs);
    });
    QTimer userCloses;  // a dialog left standing is closed as its user would
    userCloses.setSingleShot(true);
    QObject::connect(&userCloses, &QTimer::timeout, [&] {
        if (!window.isVisible()) return;
        stayed = true;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&window, &escape);
    });
    userCloses.start(1000);
    FX_menu_Module::ReceiveFX(115, 2, 0);  // returns once the dialog has closed
    EXPECT_TRUE(shownWhileWaiting);
    EXPECT_FALSE(stayed) << "the dialog stayed after the silence";
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(notices.log.countOf(BoxTransfer::kNoAnswer), 1U);
    platform::setNotices(nullptr);
    platform::setTimerFactory(nullptr);
}

TEST_F(BoxTransferDialogTest, TheBoxMenuBuildsAsItsItemsSay) {
    QMenu menu;
    platform::fillMenu(menu, FX_menu_Module::BoxMenu("102 Warm Hall", 2, 3, std::string("Plate ")));
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 11);
    struct Row {
        const char* text;
        std::optional<int> tag;
        bool enabled;
    } const rows[] = {
        {"Copy FX 3: 102 Warm Hall", 3, true},   {"Paste FX Box Plate", 4, true},
        {"Paste FX Box from other FX Chains", 35, true}, {"", std::nullopt, true},
        {"Insert FX Box before...", 1, true},    {"Insert FX Box after...", 5, true},
        {"", std::nullopt, true},                {"Remove FX 3: 102 Warm Hall", 2, true},
        {"", std::nullopt, true},                {"Move Up", 40, true},
        {"Move Down", 41, false},
    };
    for (int i = 0; i < actions.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(actions[i]->isSeparator(), row.tag == std::nullopt);
        if (!row.tag) continue;
        EXPECT_EQ(actions[i]->text().toStdString(), row.text);
        EXPECT_EQ(platform::menuTag(actions[i]), row.tag);
        EXPECT_EQ(actions[i]->isEnabled(), row.enabled);
    }
    menu.adjustSize();
    const QImage shot = menu.grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("box_menu.png")));
    EXPECT_GT(widget_events::colourCount(shot), 10U);
}

// The chain editor's box panels and Write reach the box menu and the write dialog through the
// doors the install attaches: an operation the menu cannot run off line is told once, and a
// cancelled write answers that nothing was written.
TEST_F(BoxTransferDialogTest, TheChainEditorReachesTheBoxMenuAndTheWriteDialogThroughItsDoors) {
    auto* menu = changeHub().view<EffectChainEditor::BoxMenu>();
    auto* write = changeHub().view<EffectChainEditor::WriteDialog>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(write, nullptr);
    platform::ScriptedDialogs dialogs;
    platform::setDialogs(&dialogs);
    editState().offline = false;
    dialogs.menuAnswers.push_back(FX_menu_Module::kInsertBefore);
    menu->PopUpFXChainBev("101 Plate", 33, 0, 0, 0);
    ASSERT_EQ(dialogs.menus.size(), 1U);
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{FX_menu_Module::NotConnectedText()}));

    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<WriteFXWindow*>(QApplication::activeModalWidget())) dialog->CancelB->click();
    });
    EXPECT_FALSE(write->ShowWrite(5, 13, 0, "Plate"));
    EXPECT_TRUE(sent.messages.empty());
    WriteChainDialog::release();
    platform::setDialogs(nullptr);
}

}  // namespace box_transfer_dialog_test
