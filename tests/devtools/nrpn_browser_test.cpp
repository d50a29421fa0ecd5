// The parameter message browser: the value split, the typed numbers, what goes out on Send and on a
// move of the value bar, and the window's controls.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QCoreApplication>

#include <optional>
#include <vector>

#include "devtools/developer_windows.h"
#include "devtools/nrpn/nrpn_browser_model.h"
#include "devtools/nrpn_browser_window.h"
#include "model/objects/edit_state.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/window_clicks.h"

namespace {

using NrpnBrowser::Message;

// Checks the browser from its arithmetic up to its widgets. The model tests collect Message values
// through a callback, while the window tests work the real controls and decode the MIDI bytes
// caught by SentMidi. In both, rows 0 to 4 only set parts of the next message, and row 5, the
// value, sends as soon as its bar moves; the window's Send button sends the message as it stands.
// pressKey delivers the press and the release directly, so their effect can be checked as soon as
// it returns.
void pressKey(QWidget& w, int key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&w, &up);
}
using NrpnBrowser::NrpnBrowserModel;

TEST(NrpnBrowserModelTest, ValueSplitsAsOffsetBy8192) {
    struct Case {
        int value, high, low;
    };
    // The sum is split into two seven-bit halves: -5 becomes 8187, which is 63 * 128 + 123, and
    // 255 becomes 8447, which is 65 * 128 + 127.
    for (const Case& c : std::vector<Case>{{0, 64, 0}, {-1, 63, 127}, {-5, 63, 123}, {-127, 63, 1}, {255, 65, 127}, {1, 64, 1}})
        EXPECT_EQ(NrpnBrowser::SplitValue(c.value), (NrpnBrowser::ValueParts{c.high, c.low})) << c.value;
}

TEST(NrpnBrowserModelTest, TypedTextCountsByItsLeadingNumberTruncated) {
    struct Case {
        const char* text;
        int number;
    };
    // Truncation goes toward zero, so "-0.5" counts as 0. A text without a leading number also
    // gives 0, and a huge one is cut to 1,000,000, still far beyond the limits of the bars.
    for (const Case& c : std::vector<Case>{{"12", 12}, {"12.9", 12}, {"-5", -5}, {"-0.5", 0}, {" 7x", 7}, {"+3", 3},
                                           {"abc", 0}, {"", 0}, {"-", 0}, {"99999999999999", 1'000'000}})
        EXPECT_EQ(NrpnBrowser::LeadingNumber(c.text), c.number) << c.text;
}

class NrpnBrowserModelSends : public ::testing::Test {
protected:
    // Declared before model so that it outlives the callback that writes into it.
    std::vector<Message> sent;
    NrpnBrowserModel model{[this](const Message& m) { sent.push_back(m); }};

    // Stands for typing a whole text and pressing Return. The text change alone must not move a
    // bar or send.
    void type(int row, const std::string& text) {
        model.TP_TextChanged(row, text);
        (void)model.TP_Return(row);  // whether the bar moved is read from what was sent
    }
};

TEST_F(NrpnBrowserModelSends, OnlyTheValueBarSendsAndEveryBarReadsIntoTheMessage) {
    // Each row gets a different value, so two parts swapped in the message would show up below.
    for (int row = 0; row < 5; ++row) EXPECT_TRUE(model.ScrollP_ValueChanged(row, 10 + row));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(model.text(4), "14");
    model.ChnBox_Change(15);
    EXPECT_TRUE(model.ScrollP_ValueChanged(5, -1));
    ASSERT_EQ(sent.size(), 1u);
    // The order is channel, rows 0 to 4, then the two halves of the value: -1 becomes 8191, which
    // is 63 * 128 + 127.
    EXPECT_EQ(sent[0], (Message{15, 10, 11, 12, 13, 14, 63, 127}));
}

TEST_F(NrpnBrowserModelSends, ReturnAppliesTheWholeNumberAfterTheKeyAndRefusesOutOfRange) {
    type(5, "-5");
    ASSERT_EQ(sent.size(), 1u);  // one message for -5, none for the "-" typed on the way
    EXPECT_EQ(sent.back().high, 63);
    EXPECT_EQ(sent.back().low, 123);
    type(5, "-5");  // where the bar stands already: no change, nothing sent
    type(5, "300");
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(model.position(5), -5);
    EXPECT_EQ(model.text(5), "300");  // the box keeps the refused text
    type(5, "-127");
    EXPECT_EQ(sent.back(), (Message{0, 0, 0, 0, 0, 0, 63, 1}));

    type(0, "200");  // beyond 127 in the Domain row
    EXPECT_EQ(model.position(0), 0);
    type(0, "12.9");
    EXPECT_EQ(model.position(0), 12);
    EXPECT_EQ(model.text(0), "12");
    // Still the two messages for -5 and -127: row 0 took its new position without sending.
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(NrpnBrowserModelSends, ChannelsOutsideTheListAndBarsOutsideTheirRangesAreRefused) {
    model.ChnBox_Change(16);
    model.ChnBox_Change(-1);
    EXPECT_EQ(model.channel(), 0);
    // Each of these is one step too far: 128 is above row 0's top of 127, -128 is below row 5's
    // bottom of -127, and the last row is 5.
    EXPECT_FALSE(model.ScrollP_ValueChanged(0, 128));
    EXPECT_FALSE(model.ScrollP_ValueChanged(5, -128));
    EXPECT_FALSE(model.ScrollP_ValueChanged(6, 1));
    EXPECT_TRUE(sent.empty());
}

// The window, on line, with the parameter-change sender's bytes read back.
class NrpnBrowserWindowTest : public ::testing::Test {
protected:
    NrpnBrowserWindowTest() { editState().offline = true; }  // its name is old: true is on line

    // Looks the window up by name on each call and keeps no pointer, so a call after closing
    // reaches the new window and not the deleted one.
    NrpnBrowser::NrpnBrowserWindow& window() {
        auto* w = qobject_cast<NrpnBrowser::NrpnBrowserWindow*>(Devtools::developerWindow("NRPNORAMA"));
        EXPECT_NE(w, nullptr);
        return *w;
    }

    test_support::SentMidi sent;
};

TEST_F(NrpnBrowserWindowTest, OpensWithItsTitleSizeAndControlsInPlace) {
    NrpnBrowser::NrpnBrowserWindow& w = window();
    Devtools::showDeveloperWindow("NRPNORAMA");
    EXPECT_EQ(w.windowTitle(), "NRPN-O-RAMA");
    EXPECT_EQ(w.size(), QSize(530, 232));
    ASSERT_EQ(w.ChnBox()->count(), 16);
    EXPECT_EQ(w.ChnBox()->itemText(0), "Channel 1");
    EXPECT_EQ(w.ChnBox()->itemText(15), "Channel 16");
    EXPECT_EQ(w.ChnBox()->currentIndex(), 0);
    const char* labels[] = {"Domain", "Layer", "Struct", "Inst", "ParamId:", "Value:"};
    for (int row = 0; row < NrpnBrowser::kRows; ++row) {
        const auto& field = NrpnBrowser::kFieldRows[static_cast<std::size_t>(row)];
        auto* label = w.findChild<QLabel*>(field.labelName);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), labels[row]);
        EXPECT_EQ(w.TP(row)->text(), "0");
        EXPECT_EQ(w.ScrollP(row)->minimum(), field.min);
        EXPECT_EQ(w.ScrollP(row)->maximum(), field.max);
        EXPECT_EQ(w.ScrollP(row)->pageStep(), 20);
        // label left, box in the middle, bar right, on one row
        EXPECT_LT(label->geometry().right(), w.TP(row)->x());
        EXPECT_LT(w.TP(row)->geometry().right(), w.ScrollP(row)->x());
    }
    EXPECT_EQ(w.BevelButton1()->text(), "Send");
    EXPECT_GT(w.BevelButton1()->y(), w.ScrollP(5)->y());
    EXPECT_TRUE(QRect(0, 0, 530, 232).contains(w.BevelButton1()->geometry()));
    EXPECT_TRUE(w.grab().save(window_clicks::shotPath("NRPNORAMA.png")));
}

TEST_F(NrpnBrowserWindowTest, SendGoesOutAsControllersWithRepeatedAddressPartsLeftOut) {
    NrpnBrowser::NrpnBrowserWindow& w = window();
    window_clicks::click(*w.BevelButton1());
    ASSERT_GE(sent.messages.size(), 3u);
    // An untouched window sends value 0 as 64, 0. takeNrpn also empties the list, which the later
    // checks for empty and for exactly three messages depend on.
    EXPECT_EQ(test_support::takeNrpn(sent.messages), (std::vector<test_support::SentNrpn>{{0, 0, 0, 0, 0, 0, 64, 0}}));

    w.ScrollP(4)->setValue(9);  // the ParamId bar rewrites its box only
    EXPECT_EQ(w.TP(4)->text(), "9");
    EXPECT_TRUE(sent.messages.empty());

    w.ChnBox()->setCurrentIndex(15);
    w.ScrollP(5)->setValue(255);  // the value bar sends at once
    ASSERT_FALSE(sent.messages.empty());
    // 0xB0 is the MIDI control change status, and the low four bits hold the channel: index 15,
    // shown as Channel 16, gives 0xBF.
    EXPECT_EQ(sent.messages.front().u8(0), 0xBF);
    EXPECT_EQ(test_support::takeNrpn(sent.messages), (std::vector<test_support::SentNrpn>{{15, 0, 0, 0, 0, 9, 65, 127}}));

    window_clicks::click(*w.BevelButton1());  // the same message again: only 114, 118, 119
    ASSERT_EQ(sent.messages.size(), 3u);
    EXPECT_EQ(sent.messages[0].u8(1), 114);
    EXPECT_EQ(sent.messages[1].u8(1), 118);
    EXPECT_EQ(sent.messages[2].u8(1), 119);
}

TEST_F(NrpnBrowserWindowTest, TypedDigitsSendNothingUntilReturn) {
    NrpnBrowser::NrpnBrowserWindow& w = window();
    QLineEdit* box = w.TP(5);
    // The box starts with "0"; selecting it lets the first key replace that digit, so that the
    // text becomes "-5".
    box->selectAll();
    pressKey(*box, Qt::Key_Minus, "-");
    pressKey(*box, Qt::Key_5, "5");
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(w.ScrollP(5)->value(), 0);
    EXPECT_EQ(box->text(), "-5");
    pressKey(*box, Qt::Key_Return, "\r");
    EXPECT_EQ(w.ScrollP(5)->value(), -5);
    EXPECT_EQ(test_support::takeNrpn(sent.messages), (std::vector<test_support::SentNrpn>{{0, 0, 0, 0, 0, 0, 63, 123}}));
}

TEST_F(NrpnBrowserWindowTest, OffLineSendsNothing) {
    editState().offline = false;
    // Tries both ways of sending, the button and the value bar.
    window_clicks::click(*window().BevelButton1());
    window().ScrollP(5)->setValue(3);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(NrpnBrowserWindowTest, ClosingDiscardsTheSettings) {
    window().ScrollP(2)->setValue(7);
    window().close();
    // Carries out the deferred deletion now, so that the next lookup makes a new window with its
    // bars at 0.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window().ScrollP(2)->value(), 0);
    EXPECT_EQ(window().TP(2)->text(), "0");
}

}  // namespace
