// The Channel Mixer window on the offscreen screen: it opens with the panel and its 74 controls in
// place, an activation asks for the master volume block, a held channel tab turns every tab down and
// its release reaches the tab handler, the function buttons reach theirs, Escape closes the window
// and other keys go to the piano; one screenshot.

#include "editors/mixer/mixer_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "editing/core/views/window_keys.h"
#include "editing/program/display/mixer_channel_read.h"
#include "editors/mixer/mixer_panel.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"
#include "support/window_clicks.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/edit/progress_bar.h"
#include "widgets/mixer/channel_button.h"
#include "widgets/mixer/mix_comp.h"
#include "widgets/mixer/status_button.h"
#include "widgets/panels/drawn_labels.h"
#include "widgets/widget_events.h"

namespace mixer_window_test {

using MixerPanelLayout::Kind;

// Keeps the keys passed on as note starts, in order; releases are dropped because no test here
// looks at them.
struct Piano final : Key_Piano_Module::KeyPiano {
    void PlayNoteON(const std::string& key) override { keys.push_back(key); }
    void PlayNoteOFF(const std::string&) override {}
    std::vector<std::string> keys;
};

// Opens the mixer for each test with the sent MIDI recorded. The recorder and the piano are
// members, so they exist before the constructor body runs and outlive the destructor's body.
class MixerWindowTest : public ::testing::Test {
protected:
    MixerWindowTest() {
        // The on line state and the piano are set before the window opens, because opening already
        // activates it and the activation sends its requests by that state. Processing the events
        // lets the activation happen before a test starts.
        editState().offline = true;  // its name is old: true is on line
        Key_Piano_Module::installKeyPiano(&piano);
        ShowMixer();
        QApplication::processEvents();
    }
    ~MixerWindowTest() override {
        // The channel read started by the opening is still waiting for a reply and is kept outside
        // the fixture, so it is reset for the next test. The piano is uninstalled while the member
        // it points to still exists.
        Mix_Module::resetMixerRead();
        Key_Piano_Module::installKeyPiano(nullptr);
    }
    // Finds the widget the panel made for a layout entry. The index has no meaning for the kinds
    // that exist once, such as the progress marker and the three function buttons.
    static QWidget* control(const MixerZR5Class& mix, Kind kind, int index) {
        switch (kind) {
            case Kind::ChnV: return mix.ChnV(index);
            case Kind::ChanBut: return mix.ChanBut(index);
            case Kind::ToolB: return mix.ToolB(index);
            case Kind::ButCH: return mix.ButCH(index);
            case Kind::MixCat: return mix.MixCat(index);
            case Kind::pbAR: return mix.pbAR();
            case Kind::ButFX: return mix.ButFX();
            case Kind::ButEQ: return mix.ButEQ();
            case Kind::ButCN: return mix.ButCN();
        }
        return nullptr;
    }
    // Sends the press straight to the widget, so the result does not depend on which widget holds
    // the keyboard focus.
    static void key(QWidget& w, Qt::Key code, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(&w, &press);
    }

    Piano piano;
    test_support::SentMidi sent;
};

TEST_F(MixerWindowTest, OpensWithThePanelAndEveryControlInPlace) {
    MixerWindow& w = MixerP();
    EXPECT_TRUE(MixerP_Win());
    EXPECT_EQ(w.windowTitle(), "Channel Mixer");
    EXPECT_EQ(w.size(), QSize(984, 688));
    EXPECT_EQ(w.minimumSize(), QSize(64, 64));
    EXPECT_EQ(w.maximumSize(), QSize(1126, 688));
    MixerZR5Class* mix = w.Mix();
    ASSERT_NE(mix, nullptr);
    EXPECT_EQ(mix->geometry(), QRect(0, 0, 1126, 688));
    EXPECT_FALSE(mix->Down);

    // The sizes must match before the loop, which walks both lists in step and indexes the panel's
    // list with the layout's count.
    ASSERT_EQ(mix->controls().size(), MixerPanelLayout::Controls().size());
    std::size_t n = 0;
    for (const auto& c : MixerPanelLayout::Controls()) {
        QWidget* made = control(*mix, c.kind, c.index);
        ASSERT_NE(made, nullptr) << MixerPanelLayout::nameOf(c.kind) << " " << c.index;
        EXPECT_EQ(made, mix->controls()[n++]) << "creation order";
        EXPECT_EQ(made->geometry(), QRect(c.place.left, c.place.top, c.place.width, c.place.height))
            << MixerPanelLayout::nameOf(c.kind) << " " << c.index;
        // The three function buttons may take the keyboard focus; every other control must refuse
        // it, so that clicking a strip or a tab does not take the focus away.
        const bool focus = c.kind == Kind::ButFX || c.kind == Kind::ButEQ || c.kind == Kind::ButCN;
        EXPECT_EQ(made->focusPolicy() != Qt::NoFocus, focus) << MixerPanelLayout::nameOf(c.kind);
    }
    // An index without a control gives null rather than a neighbour: the layout has no tool button
    // 1, and channel 16 is one past the last.
    EXPECT_EQ(mix->ToolB(1), nullptr);
    EXPECT_EQ(mix->ChnV(16), nullptr);
    EXPECT_EQ(mix->ButFX()->Caption, "EFFECT");
    EXPECT_EQ(mix->ButEQ()->Caption, "EQ+COMP");
    EXPECT_EQ(mix->ButCN()->Caption, "CONTROLS");
    EXPECT_EQ(mix->pbAR()->Multip(), 6);
    EXPECT_EQ(mix->pbAR()->Forecolor, QColor(0x00, 0xE1, 0xE1));

    ShowMixer();
    EXPECT_EQ(&MixerP(), &w) << "one window";
    // The grab draws the window into an image. The colour count guards against an empty or
    // single-coloured picture, and the pixel between two strips checks that the ground is really
    // drawn.
    const QImage shot = w.grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("mixer_window.png")));
    EXPECT_GT(widget_events::colourCount(shot), 8U);
    EXPECT_EQ(shot.pixelColor(65, 300), QColor(0x14, 0x16, 0x18)) << "the dark ground between two strips";
}

// Opening is the first activation, which also starts the read of the channels; coming back to the window asks again, and with LoadON (back
// from a window the mixer opened) asks nothing.
TEST_F(MixerWindowTest, EachActivationAsksForTheMasterVolumeBlockUnlessLoadOn) {
    // The two requests differ in two places: the fifth byte, the object type, is 4 for the master
    // block and 2 for a channel's program, and the ninth, the section, is 3 and 0.
    const auto request =
        test_support::bytes({0xF0, 0x07, 0x18, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0xF7});
    const auto channel0 =
        test_support::bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7});
    MixerWindow& w = MixerP();
    ASSERT_TRUE(w.isActiveWindow());
    // The whole list is compared: nothing answers in this test, so the read stops after its
    // request for channel 0 and the other channels are not asked for yet.
    EXPECT_EQ(sent.messages, (std::vector<platform::ByteBuffer>{request, channel0})) << "then the channels' read";
    EXPECT_EQ(Mix_Module::awaitedChannel(), 0);
    EXPECT_EQ(w.Mix()->pbAR()->VAlue(), 0) << "the marker starts again with the read";

    QWidget other;
    // Another window takes the activation first, since activating a window that is already active
    // brings no new activation. The messages are cleared between the two steps, so what remains
    // was sent by the mixer's return.
    auto comeBack = [&] {
        other.show();
        other.activateWindow();
        QApplication::processEvents();
        sent.messages.clear();
        w.activateWindow();
        QApplication::processEvents();
        EXPECT_TRUE(w.isActiveWindow());
    };
    comeBack();
    ASSERT_FALSE(sent.messages.empty());
    // Just the first message is pinned here; what the channel read sends after it is left open.
    EXPECT_EQ(sent.messages.front(), request);

    // The flag holds for one activation: the return sends nothing at all and clears it, so a later
    // return asks again.
    w.flags().LoadON = true;
    comeBack();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(w.flags().LoadON);
}

TEST_F(MixerWindowTest, AHeldTabTurnsEveryTabDownUntilItsRelease) {
    MixerZR5Class& mix = *MixerP().Mix();
    std::vector<int> released;
    mix.handlers.ButCH_MouseUp = [&](int channel) { released.push_back(channel); };
    // The picture of tab 0 at rest is the reference for both comparisons: it must differ while
    // another tab is held and be the same again after the release.
    const QImage up = mix.ButCH(0)->grab().toImage();
    widget_events::press(*mix.ButCH(3), {10, 5});
    EXPECT_TRUE(mix.Down);
    const QImage down = mix.ButCH(0)->grab().toImage();
    EXPECT_NE(up, down) << "tab 0 shows the down face while tab 3 is held";
    widget_events::release(*mix.ButCH(3), {10, 5});
    EXPECT_FALSE(mix.Down);
    // The handler gets the number of the tab that was released, and gets it once.
    EXPECT_EQ(released, std::vector<int>{3});
    EXPECT_EQ(mix.ButCH(0)->grab().toImage(), up);
}

TEST_F(MixerWindowTest, TheFunctionButtonsReachTheirHandlers) {
    MixerZR5Class& mix = *MixerP().Mix();
    std::vector<std::string> clicks;
    mix.handlers.ButFX_Click = [&] { clicks.push_back("EFFECT"); };
    mix.handlers.ButEQ_Click = [&] { clicks.push_back("EQ+COMP"); };
    mix.handlers.ButCN_Click = [&] { clicks.push_back("CONTROLS"); };
    // The clicks come in another order than the handlers were set, so two buttons wired to each
    // other's handler would show in the list.
    window_clicks::click(*mix.ButCN());
    window_clicks::click(*mix.ButFX());
    window_clicks::click(*mix.ButEQ());
    EXPECT_EQ(clicks, (std::vector<std::string>{"CONTROLS", "EFFECT", "EQ+COMP"}));
}

TEST_F(MixerWindowTest, EscapeClosesItAndOtherKeysGoToThePiano) {
    MixerWindow& w = MixerP();
    // Return and a key without text are not passed to the piano, so the list below holds the two
    // letters alone.
    key(w, Qt::Key_Return, "\r");
    key(w, Qt::Key_Left, QString());
    key(w, Qt::Key_Z, "z");
    key(w, Qt::Key_Q, "q");
    EXPECT_EQ(piano.keys, (std::vector<std::string>{"z", "q"})) << "q plays nothing but is the piano's";
    // Built here and not through the helper, because the test reads the event's accepted flag
    // afterwards. A new key event starts as accepted, so false means the window explicitly ignored
    // it although it acted on it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &escape);
    EXPECT_FALSE(escape.isAccepted()) << "reported as not used";
    EXPECT_FALSE(MixerP_Win());
    // Lets whatever the close left in the event queue run before the window is opened again.
    QApplication::processEvents();
    ShowMixer();
    EXPECT_TRUE(MixerP_Win()) << "made anew";
}

}  // namespace mixer_window_test
