// The message window: its answer logic through the scripted dialogs, and its Qt box driven offscreen.

#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/message_window.h"
#include "platform/dialogs/qt_message_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <functional>

namespace {

// Checks the message window at three levels: the mapping from a pressed button index to an answer,
// the calls that ask through a scripted dialogs object, and the Qt box itself. The scripted tests
// install their own dialogs for the length of one test and then read back both the answers and the
// questions asked. The box tests call a function that blocks until the box closes, so the action
// that closes it has to be queued with whenShown before that call. The same button indexes run
// through all levels: 0 is Cancel, 1 is Yes and 2 is No.
TEST(MessageWindowAnswer, ButtonsTheBoxDoesNotOfferCountAsCancel) {
    struct Case {
        std::optional<int> pressed;
        bool withNo;
        int answer;
    };
    // Index 2 gives kNo only when withNo is true; with false the same 2 falls back to kCancel, as
    // do no press at all and the indexes 3 and -1.
    const Case cases[] = {
        {std::nullopt, true, MsgWin::kCancel}, {std::nullopt, false, MsgWin::kCancel},
        {1, false, MsgWin::kYes},              {2, true, MsgWin::kNo},
        {2, false, MsgWin::kCancel},           {3, true, MsgWin::kCancel},
        {-1, true, MsgWin::kCancel},
    };
    for (const Case& c : cases) {
        // The 99 only makes an empty optional printable in the failure text; no case uses it as an
        // index.
        EXPECT_EQ(MsgWin::AnswerOf(c.pressed, c.withNo), c.answer) << c.pressed.value_or(99) << " " << c.withNo;
    }
}

class MessageWindowScripted : public ::testing::Test {
protected:
    void SetUp() override { platform::setDialogs(&dialogs); }
    // The installed pointer refers to a member of the fixture, so it is withdrawn before that
    // member is destroyed.
    void TearDown() override { platform::setDialogs(nullptr); }
    platform::ScriptedDialogs dialogs;
};

TEST_F(MessageWindowScripted, AnswerIsKeptAndAClosedBoxReadsCancelNotTheLastAnswer) {
    // Answers are used up in order, one per question: 1 goes to "Save?" and 2 to "Delete A?".
    dialogs.questionAnswers = {1, 2};
    EXPECT_EQ(MsgWin::Message("Save?"), MsgWin::kYes);
    EXPECT_EQ(Declaration_Module::OKSelect(), MsgWin::kYes);
    EXPECT_EQ(MsgWin::Ask("Delete A?"), MsgWin::kCancel);  // "No" is not offered by Ask
    // "Delete B?" takes this single answer, so "Again?" finds none left. The kYes in between is
    // what OKSelect would still report if a closed box did not overwrite the kept answer.
    dialogs.questionAnswers = {1};
    EXPECT_EQ(MsgWin::Ask("Delete B?"), MsgWin::kYes);
    EXPECT_EQ(MsgWin::Message("Again?"), MsgWin::kCancel);  // closed without a button
    EXPECT_EQ(Declaration_Module::OKSelect(), MsgWin::kCancel);
    EXPECT_EQ(dialogs.questions, (std::vector<std::string>{"Save?", "Delete A?", "Delete B?", "Again?"}));
}

// Runs act on the message window once the call under test has opened it.
void whenShown(std::function<void(platform::MessageWindowDialog&)> act) {
    // The zero timer fires inside the modal loop that the call under test starts. The lambda
    // copies act because whenShown has returned by then.
    QTimer::singleShot(0, [act] {
        auto* box = dynamic_cast<platform::MessageWindowDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(*box);
    });
}

void press(QWidget& widget, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent delivers at once to the given widget, whichever has the focus, and leaves
    // ownership of the event here, so a local object will do.
    QApplication::sendEvent(&widget, &down);
}

TEST(MessageWindowBox, LaysOutTheLabelAndThreeButtonsAtTheirPlaces) {
    platform::MessageWindowDialog box("Transmit?", true);
    EXPECT_EQ(box.size(), QSize(453, 87));
    EXPECT_EQ(box.windowTitle(), "-");
    EXPECT_EQ(box.Stat()->geometry(), QRect(20, 6, 413, 35));
    EXPECT_EQ(box.Stat()->text(), "Transmit?");
    EXPECT_EQ(box.Stat()->textFormat(), Qt::PlainText);
    // Each higher index sits 92 pixels further left, an 80-pixel button plus a 12-pixel gap: 346,
    // 254, 162.
    const struct {
        int index;
        const char* caption;
        QRect place;
    } buttons[] = {{0, "Cancel", {346, 54, 80, 20}}, {1, "Yes", {254, 54, 80, 20}}, {2, "No", {162, 54, 80, 20}}};
    for (const auto& b : buttons) {
        EXPECT_EQ(box.PushB(b.index)->text(), b.caption);
        EXPECT_EQ(box.PushB(b.index)->geometry(), b.place) << b.caption;
    }
    EXPECT_TRUE(box.PushB(0)->isDefault());

    platform::MessageWindowDialog ask("Delete X?", false);
    // A child widget reports isVisible only once its window is shown; without this the check on
    // "No" would pass for the wrong reason and the one on "Yes" would fail.
    ask.show();
    EXPECT_FALSE(ask.PushB(2)->isVisible());
    EXPECT_TRUE(ask.PushB(1)->isVisible());
    EXPECT_EQ(ask.PushB(1)->geometry(), QRect(254, 54, 80, 20));
    ask.close();
}

TEST(MessageWindowBox, ReturnPressesCancelEvenWithTheFocusOnYes) {
    whenShown([](platform::MessageWindowDialog& box) {
        // A focused auto-default push button would normally take Return as its own click, so Yes
        // has the focus here to prove that Cancel wins.
        box.PushB(1)->setFocus();
        press(*box.PushB(1), Qt::Key_Return);
    });
    EXPECT_EQ(platform::showMessageWindow("Save the chain?", true), std::optional<int>(0));
}

TEST(MessageWindowBox, AButtonPressAnswersItsIndexAndEscapeAnswersCancel) {
    whenShown([](platform::MessageWindowDialog& box) { box.PushB(2)->click(); });
    EXPECT_EQ(platform::showMessageWindow("Save?", true), std::optional<int>(2));

    for (const bool withNo : {true, false}) {
        whenShown([](platform::MessageWindowDialog& box) {
            box.PushB(1)->setFocus();
            press(*box.PushB(1), Qt::Key_Escape);
            // Closing by hand ends the blocking call, which then returns nullopt, so a failure
            // shows as a mismatch with 0 instead of a hang.
            if (box.isVisible()) box.close();  // Escape left it open
        });
        EXPECT_EQ(platform::showMessageWindow("Save?", withNo), std::optional<int>(0)) << withNo;
    }

    whenShown([](platform::MessageWindowDialog& box) { box.close(); });
    EXPECT_EQ(platform::showMessageWindow("Save?", true), std::nullopt);
}

// Through the program's own dialogs, as the callers ask.
TEST(MessageWindowBox, TheBoxIsTitledAsItsCallerAsksElseAsDesigned) {
    QString title;
    const auto readTitle = [&title](platform::MessageWindowDialog& box) {
        // The title is copied while the box still exists; the click on Cancel then lets the asking
        // call return.
        title = box.windowTitle();
        box.PushB(0)->click();
    };
    whenShown(readTitle);
    EXPECT_EQ(MsgWin::Ask("Initialize Bank User A?", "Initialize Bank"), MsgWin::kCancel);
    EXPECT_EQ(title, "Initialize Bank");
    whenShown(readTitle);
    EXPECT_EQ(MsgWin::Message("Save?"), MsgWin::kCancel);
    EXPECT_EQ(title, "-");
}

bool hasTwoColours(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first) return true;
        }
    }
    return false;
}

TEST(MessageWindowBox, BothFormsRender) {
    for (bool withNo : {true, false}) {
        platform::MessageWindowDialog box("Transmit Program Data to User B\rThis will replace existing programs.", withNo);
        box.show();
        // grab works in device pixels, so the image matches the box's layout size at a scale
        // factor of 1.
        const QImage shot = box.grab().toImage();
        EXPECT_EQ(shot.size(), QSize(453, 87));
        if (const char* folder = std::getenv("ZR5_SHOTS")) {
            shot.save(QString(folder) + (withNo ? "/msgwin_message.png" : "/msgwin_ask.png"));
        }
        // A box that painted nothing but its background would come out in a single colour.
        EXPECT_TRUE(hasTwoColours(shot));
        box.close();
    }
}

}  // namespace
