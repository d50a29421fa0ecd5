// The "Controls" window offscreen: its frame and button, the redraw of controller parameters only,
// the gate of its open state, its own key routing and its activation.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include "common_panel_fixture.h"
#include "editing/core/views/window_keys.h"
#include "editing/program/pages/controller_slider_view.h"
#include "editors/program/common/common_sliders_panel.h"
#include "editors/program/common/controller_slider_window.h"
#include "midi/transport.h"
#include "model_check/shown_panel_values.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/widget_events.h"
#include "support/installed.h"
#include "widgets/windows/current_editor_window.h"

namespace {

using common_panel_test::CommonPanelTest;

// Stands in for the piano and keeps the note-on keys in order. Note-offs are dropped, so a test
// can compare the whole list.
struct RecordingPiano : Key_Piano_Module::KeyPiano {
    void PlayNoteON(const std::string& key) override { played.push_back(key); }
    void PlayNoteOFF(const std::string&) override {}
    std::vector<std::string> played;
};

class ControllerSliders : public CommonPanelTest {
protected:
    // sendEvent delivers straight to the widget and returns once it is handled, so no keyboard
    // focus is needed and the result can be checked on the next line.
    static void key(QWidget& w, int qtKey, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(&w, &press);
    }

    // The panel's buffer under control n.
    static QImage under(const CMN_Sliders& panel, int n) {
        const StSVirPRGCont& d = com(n);
        return panel.buffer().copy(d.Left, d.Top, d.width, d.Height);
    }
};

TEST_F(ControllerSliders, OpensFramingThePanelWithItsOkButton) {
    ControllerSliderWindow& win = SlidWin();
    EXPECT_TRUE(win.isVisible());
    EXPECT_TRUE(Declaration_Module::Slid_Win());
    EXPECT_EQ(win.windowTitle(), "Controls");
    EXPECT_EQ(win.size(), QSize(702, 231));
    // Equal minimum and maximum sizes are what fixes a Qt window's size.
    EXPECT_EQ(win.minimumSize(), win.maximumSize()) << "not resizable";
    EXPECT_FALSE(win.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(win.CMN_Slid()->geometry(), QRect(0, 0, 702, 231));
    EXPECT_EQ(win.ExitC()->parentWidget(), win.CMN_Slid());
    EXPECT_EQ(win.ExitC()->geometry(), QRect(634, 193, 52, 18));
    EXPECT_EQ(win.ExitC()->Caption, "OK");
    EXPECT_EQ(win.ExitC()->FontSize, 10);
    EXPECT_EQ(&SlidWin(), &win) << "one instance";

    const QImage shot = win.grab().toImage();
    shot.save("/tmp/controller_slider_window.png");
    // The grabbed image is measured in device pixels: at a ratio of 2 it is 1404 x 462, which
    // divides back to 702 x 231.
    EXPECT_EQ(shot.size() / shot.devicePixelRatio(), QSize(702, 231));
    EXPECT_GT(widget_events::colourCount(shot), 8u);

    // The handler is called directly, without a mouse event. The open flag has to drop within the
    // click, while the window's absence is checked only after queued events have run.
    win.ExitC()->handlers.Click(*win.ExitC());
    EXPECT_FALSE(Declaration_Module::Slid_Win());
    QApplication::processEvents();
    EXPECT_FALSE(SlidWinExists());
}

// Only the controller group reaches the panel: Globals (100) also has a visible control, and
// drawing it would paint it over the sliders.
TEST_F(ControllerSliders, RedrawsControllerParametersOnly) {
    // Both groups are checked first, because the test means nothing unless 50 lies inside the
    // controller group and 100 outside it.
    ASSERT_EQ(com(50).Group, ControllerSliderWindow::kControllerGroup);
    ASSERT_NE(com(100).Group, ControllerSliderWindow::kControllerGroup);
    ControllerSliderWindow& win = SlidWin();
    CMN_Sliders& panel = *win.CMN_Slid();

    const QImage modWheel = under(panel, 50);
    // Writing to the page's map bypasses ValueChanged and announces nothing, so the new picture
    // can come only from the Par_SetValueC call. The earlier picture shows 0, the page's answer
    // for a missing key.
    page.values[{3, 50}] = 120;
    win.Par_SetValueC(50);
    EXPECT_NE(under(panel, 50), modWheel) << "Mod Wh shows its new value";

    // With the control visible and its value changed, its group is the remaining reason for the
    // buffer to stay as it was.
    com(100).Visible = true;
    const QImage before = panel.buffer().copy();
    page.values[{3, 100}] = 1;
    win.Par_SetValueC(100);
    win.Par_SetValueC(-1);
    win.Par_SetValueC(301);
    EXPECT_EQ(panel.buffer(), before);
}

TEST_F(ControllerSliders, HearsCommonEditsOfTheCurrentChannelWhileOpen) {
    ControllerSliderWindow& win = SlidWin();
    CMN_Sliders& panel = *win.CMN_Slid();
    const QImage breath = under(panel, 51);

    page.values[{5, 51}] = 100;
    changeHub().notify({Subject::ProgramCommon, 5, kAny, 51, 100});
    EXPECT_EQ(under(panel, 51), breath) << "another channel's edit";

    // The value is stored before it is announced, because a control draws what its key reads at
    // that moment.
    page.values[{3, 51}] = 100;
    changeHub().notify({Subject::ProgramCommon, 3, kAny, 51, 100});
    EXPECT_NE(under(panel, 51), breath);

    win.close();
    EXPECT_FALSE(Declaration_Module::Slid_Win());
    // No expectation follows this announcement: the test only has to get through it and the queued
    // events.
    changeHub().notify({Subject::ProgramCommon, 3, kAny, 51, 5});  // reaches no closed window
    QApplication::processEvents();
}

// A program received whole, or its common block, is announced as the program shown again and not
// key by key; another channel made current changes every value the window shows. The screen, as
// the panel last painted it, then shows the store's Mod Wheel value of the current channel.
TEST_F(ControllerSliders, ShowsTheCurrentChannelsValuesWhenItsProgramIsShownAgainOrTheChannelChanges) {
    struct Case {
        const char* what;
        int channel;  // the current channel after the change, whose value changes
        Subject announced;
    };
    const Case cases[] = {
        {"the current channel's program shown again", 3, Subject::ProgramShown},
        {"another channel made current", 5, Subject::CurrentChannel},
    };
    for (const Case& c : cases) {
        ControllerSliderWindow& win = SlidWin();
        model_check::ShownPanelValues screen;
        // Following starts before events are processed, so that the panel's first paint is
        // recorded and shownOf has an entry to return.
        screen.follow(*win.CMN_Slid());
        QApplication::processEvents();
        ASSERT_NE(screen.shownOf(ProgramCommonPanels::commonEntry(50)), nullptr) << c.what;
        ASSERT_EQ(screen.shownOf(ProgramCommonPanels::commonEntry(50))->value, 0) << c.what;

        // Value and channel are both in place before the announcement. In the second case {5, 50}
        // holds 98 while {3, 50} still reads 0, so 98 on the screen proves the channel was
        // followed.
        page.values[{c.channel, 50}] = 98;
        editState().CUR_CHANNEL = c.channel;
        changeHub().notify({c.announced, c.channel});
        QApplication::processEvents();
        EXPECT_EQ(screen.shownOf(ProgramCommonPanels::commonEntry(50))->value, 98) << c.what;

        // The recorder lets go before its panel is released. Values and channel are then put back,
        // or the next round would start from 98 and fail its check for 0.
        screen.forget();
        releaseSlidWin();
        page.values.clear();
        editState().CUR_CHANNEL = 3;
    }
}

TEST_F(ControllerSliders, RoutesKeysWithTheCurrentChannelAndLayer) {
    RecordingPiano piano;
    // Declared after piano and therefore destroyed before it, so the installation never outlives
    // the object it refers to.
    test_support::Installed<Key_Piano_Module::KeyPiano> pianoOn(Key_Piano_Module::installKeyPiano, piano);
    editState().CUR_LAYER = 1;
    ControllerSliderWindow& win = SlidWin();
    // The arrow key counts from the control's own mValue, so 20 becomes 21; counting from the
    // page's 0 would give 1.
    com(50).mValue = 20;
    com(50).EH_MouseMove(3, 1, com(50).Left + 5, com(50).Top + 5);
    ASSERT_EQ(parameterState().STSACT, &com(50));

    key(win, Qt::Key_Up);
    EXPECT_EQ(page.values[(std::pair{3, 50})], 21) << "the arrow steps the active control on the current channel";
    key(win, Qt::Key_Z, "z");
    EXPECT_EQ(piano.played, std::vector<std::string>{"z"});
    EXPECT_EQ(page.values[(std::pair{3, 50})], 21);

    key(win, Qt::Key_Escape);
    EXPECT_FALSE(Declaration_Module::Slid_Win());
}

TEST_F(ControllerSliders, ActivationForcesTheFullAddressAndBecomesTheLastEditor) {
    ControllerSliderWindow& win = SlidWin();
    // Any nonzero number would do here. It is set after the window opens, so that the activation
    // below is what has to clear it.
    transport().NRPN_1 = 7;
    QApplication::setActiveWindow(&win);
    ASSERT_TRUE(win.isActiveWindow());
    EXPECT_EQ(transport().NRPN_1, 0);
    EXPECT_EQ(New_ProgramModule::Cur_Form(), &win);
    // The active window belongs to the whole application, so it is cleared here and not left to
    // the next test.
    QApplication::setActiveWindow(nullptr);
}

}  // namespace
