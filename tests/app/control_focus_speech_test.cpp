// What the user hears with speech on as the focus moves, in the program common page as it runs: a
// drawn control pressed, turned by the wheel, reached by Tab or stepped by a key announces itself
// (with the value the press, turn or step left it), and only the control that has the focus wears
// its frame; the layer buttons of the list windows
// speak when a click or Tab brings the focus to them. With speech off nothing is heard.

#include <gtest/gtest.h>

#include <QTest>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "program_common_setup.h"
#include "editors/program/common/program_common_window.h"
#include "params/control/control_focus.h"
#include "params/control/control_state.h"
#include "params/control/parameter_control.h"
#include "widgets/controls/drawn_panel_canvas.h"
#include "widgets/edit/lay_button.h"
#include "widgets/widget_events.h"

namespace control_focus_speech_test {
namespace {

using ProgramCommonPanels::CommonPanelCanvas;
using ProgramCommonPanels::PanelEntry;

// What a control says when it takes the focus.
std::string announcement(const StSVirPRGCont& d) {
    if (d.CntType == StSVirPRGCont::kLed) return d.mValue == 1 ? d.HelpTag + " ON" : d.HelpTag + " OFF";
    return d.caption + " " + d.ValueLabel;
}

// What is heard of a text: the blanks at its ends are dropped (a caption with no value text yet, a
// switch with no name before its state).
std::string spokenForm(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

// Whether the panel's picture shows the focus frame (#00FFFF) at the control's top-left corner.
bool framed(const CommonPanelCanvas& panel, const StSVirPRGCont& d) {
    (void)const_cast<CommonPanelCanvas&>(panel).grab();
    const qreal scale = panel.buffer().devicePixelRatio();
    const QPoint corner = (QPointF(d.Left, d.Top) * scale).toPoint();
    return panel.buffer().pixelColor(corner) == QColor(0x00FFFF);
}

// A point on the control's caption line, inside its borders, where a press opens no menu.
QPoint onCaption(const StSVirPRGCont& d) { return {d.Left + 3, d.Top + 3}; }

class ControlFocusSpeech : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        editState().SpeachON = true;
    }
    void TearDown() override {
        releasePrgCOMM();
        AppTest::TearDown();
    }

    // The page shown and active, and its first drawn panel with at least three controls on show (the
    // `controls`, in list order).
    CommonPanelCanvas& shownPanel() {
        app_test::setUpProgramCommonControls();
        ProgCommonWindow& page = PrgCOMM();
        page.show();
        page.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
        for (CommonPanelCanvas* panel : page.findChildren<CommonPanelCanvas*>()) {
            if (!panel->isVisible()) continue;
            (void)panel->grab();  // the controls make their value texts as they are drawn
            controls.clear();
            for (const PanelEntry& e : panel->model().entries()) {
                StSVirPRGCont* d = ProgramCommonPanels::controlOf(e);
                if (d && d->Visible) controls.push_back(d);
            }
            if (controls.size() >= 3) return *panel;
        }
        ADD_FAILURE() << "no panel with three controls on show";
        return *page.findChild<CommonPanelCanvas*>();
    }

    // The shown panel that lists d, if any.
    CommonPanelCanvas* panelShowing(const StSVirPRGCont& d) {
        for (CommonPanelCanvas* panel : PrgCOMM().findChildren<CommonPanelCanvas*>()) {
            if (!panel->isVisible() || !d.Visible) continue;
            for (const PanelEntry& e : panel->model().entries()) {
                if (ProgramCommonPanels::controlOf(e) == &d) return panel;
            }
        }
        return nullptr;
    }

    std::vector<StSVirPRGCont*> controls;
};

// Each way the user brings the focus to a control: the text handed to speech is that control's, it
// alone has the focus, and the utterance comes 10 ms later as the last text handed over.
TEST_F(ControlFocusSpeech, EachWayOfReachingAPanelControlAnnouncesIt) {
    CommonPanelCanvas& panel = shownPanel();
    ASSERT_GE(controls.size(), 3U);
    StSVirPRGCont& first = *controls[0];
    StSVirPRGCont& second = *controls[1];

    QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, onCaption(first));
    EXPECT_TRUE(panel.hasFocus());
    EXPECT_EQ(ControlFocus::focused(), &first);
    EXPECT_EQ(editState().SpeakText, announcement(first));
    clock.advance(10);
    ASSERT_FALSE(speech.spoken.empty());
    EXPECT_EQ(speech.spoken.back(), spokenForm(announcement(first)));

    EXPECT_FALSE(widget_events::wheel(panel, onCaption(second), 120));
    EXPECT_EQ(ControlFocus::focused(), &second);
    EXPECT_EQ(editState().SpeakText.rfind(second.caption + " ", 0), 0U) << editState().SpeakText;

    // Tab walks on through the panel's list, the next control on show after the one in focus.
    QTest::keyClick(&panel, Qt::Key_Tab);
    EXPECT_TRUE(panel.hasFocus());
    EXPECT_EQ(ControlFocus::focused(), controls[2]);
    EXPECT_EQ(editState().SpeakText, announcement(*controls[2]));
    EXPECT_TRUE(framed(panel, *controls[2]));
    EXPECT_FALSE(framed(panel, second));
    EXPECT_FALSE(framed(panel, first));
    QTest::keyClick(&panel, Qt::Key_Backtab);
    EXPECT_EQ(ControlFocus::focused(), &second);

    // A step key goes to the control under the pointer, which takes the focus as it steps.
    QTest::mouseMove(&panel, onCaption(first));
    QTest::keyClick(&panel, Qt::Key_Up);
    EXPECT_EQ(ControlFocus::focused(), &first);

    // Leaving the panel takes the focus from its control, and its frame.
    panel.clearFocus();
    EXPECT_EQ(ControlFocus::focused(), nullptr);
    EXPECT_FALSE(framed(panel, first));
}

// A click, a wheel turn or step keys that bring the focus and change the value: speech hears the
// value after the change, once, and never the one before it. A control already in focus says
// nothing more as it changes.
TEST_F(ControlFocusSpeech, TheFocusThatComesWithAChangeAnnouncesTheValueAfterIt) {
    (void)shownPanel();
    struct Way {
        const char* what;
        int control;  // its program-common number
        std::function<void(CommonPanelCanvas&, const StSVirPRGCont&)> input;
        const char* before;
        const char* after;
    };
    const auto keys = [](int presses) {
        return [presses](CommonPanelCanvas& panel, const StSVirPRGCont& d) {
            QTest::mouseMove(&panel, onCaption(d));
            for (int i = 0; i < presses; ++i) QTest::keyClick(&panel, Qt::Key_Up);
        };
    };
    const Way ways[] = {
        // The tables give the switches no name to speak before ON and OFF.
        {"a click on a switch", 100,
         [](CommonPanelCanvas& panel, const StSVirPRGCont& d) {
             QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier,
                               {d.Left + d.KnLeft + 5, d.Top + d.KnTop + 5});
         },
         "OFF", "ON"},
        {"a wheel turn", 58,
         [](CommonPanelCanvas& panel, const StSVirPRGCont& d) {
             EXPECT_FALSE(widget_events::wheel(panel, onCaption(d), -120));
         },
         "Out Pan 0", "Out Pan 1"},
        {"two step keys", 55, keys(2), "Out Gain 0 dB", "Out Gain 2 dB"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        StSVirPRGCont& d = controlState().STSCOM[static_cast<std::size_t>(way.control)];
        CommonPanelCanvas* panel = panelShowing(d);
        ASSERT_NE(panel, nullptr);
        (void)panel->grab();  // as the user sees it
        ASSERT_NE(ControlFocus::focused(), &d);
        ASSERT_EQ(spokenForm(announcement(d)), way.before);
        const std::size_t heard = speech.spoken.size();

        way.input(*panel, d);
        EXPECT_EQ(ControlFocus::focused(), &d);
        EXPECT_EQ(spokenForm(editState().SpeakText), way.after);
        clock.advance(10);
        EXPECT_EQ(std::vector<std::string>(speech.spoken.begin() + static_cast<std::ptrdiff_t>(heard),
                                           speech.spoken.end()),
                  std::vector<std::string>{way.after});

        // In focus already, the control changes silently.
        keys(1)(*panel, d);
        clock.advance(10);
        EXPECT_EQ(speech.spoken.size(), heard + 1);
    }
}

TEST_F(ControlFocusSpeech, WithSpeechOffNothingIsHeard) {
    editState().SpeachON = false;
    CommonPanelCanvas& panel = shownPanel();
    ASSERT_FALSE(controls.empty());
    QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, onCaption(*controls[0]));
    EXPECT_EQ(ControlFocus::focused(), controls[0]);
    clock.advance(50);
    EXPECT_TRUE(speech.spoken.empty());
}

// The layer buttons of a list window: a click and Tab bring the focus, and each speaks its talk
// text and caption.
TEST_F(ControlFocusSpeech, LayerButtonsSpeakWhenTheFocusComes) {
    QWidget window;
    window.resize(200, 60);
    auto* zone1 = new LayButtonClass(&window);
    auto* zone2 = new LayButtonClass(&window);
    zone1->setGeometry(0, 0, 160, 20);
    zone2->setGeometry(0, 25, 160, 20);
    zone1->iTalk = zone2->iTalk = "Zone";
    zone1->setCaption("1: Grand Piano");
    zone2->setCaption("2: Strings");
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::mouseClick(zone1, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_TRUE(zone1->hasFocus());
    EXPECT_EQ(editState().SpeakText, "Zone 1: Grand Piano");
    QTest::keyClick(zone1, Qt::Key_Tab);
    EXPECT_TRUE(zone2->hasFocus());
    EXPECT_EQ(editState().SpeakText, "Zone 2: Strings");
}

}  // namespace
}  // namespace control_focus_speech_test
