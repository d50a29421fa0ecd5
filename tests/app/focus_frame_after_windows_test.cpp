// The focus frame of the program common page after another window has been in front: the control
// that holds the keys (a step key changes it) wears the frame again once the page is active again,
// whether the window in front was one the page opened and closed, another window the user clicked,
// or a menu.

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include <functional>

#include "app_fixture.h"
#include "program_common_setup.h"
#include "editors/program/common/common_sliders_panel.h"
#include "editors/program/common/controller_slider_window.h"
#include "editors/program/common/key_zones_window.h"
#include "editors/program/common/program_common_window.h"
#include "params/control/control_focus.h"
#include "params/control/control_state.h"
#include "params/control/parameter_control.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/drawn_panel_canvas.h"

namespace focus_frame_after_windows_test {
namespace {

using ProgramCommonPanels::CommonPanelCanvas;
using ProgramCommonPanels::PanelEntry;

constexpr int kOutPan = 58;
constexpr int kOutGain = 55;

// Whether the panel's picture shows the focus frame (#00FFFF) at the control's top-left corner, as
// its partial repaints show it: a whole repaint (a grab) would compose the picture anew.
bool framed(const CommonPanelCanvas& panel, const StSVirPRGCont& d) {
    if (panel.buffer().isNull()) return false;
    const qreal scale = panel.buffer().devicePixelRatio();
    return panel.buffer().pixelColor((QPointF(d.Left, d.Top) * scale).toPoint()) == QColor(0x00FFFF);
}

QPoint onCaption(const StSVirPRGCont& d) { return {d.Left + 3, d.Top + 3}; }

void click(Button_Class& button) { QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }

// The page is in front again, as the window manager brings it back when the window over it goes.
void bringBack(QWidget& page) {
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
}

class FocusFrameAfterWindows : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app::NewAppInstance(false);
        app_test::setUpProgramCommonControls();
    }
    void TearDown() override {
        closeKeyZones();
        if (SlidWinExists()) SlidWin().close();
        releasePrgCOMM();
        AppTest::TearDown();
    }

    ProgCommonWindow& shownPage() {
        ProgCommonWindow& page = PrgCOMM();
        page.show();
        page.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
        return page;
    }

    // The shown panel that lists d.
    static CommonPanelCanvas* panelShowing(ProgCommonWindow& page, const StSVirPRGCont& d) {
        for (CommonPanelCanvas* panel : page.findChildren<CommonPanelCanvas*>()) {
            if (!panel->isVisible()) continue;
            for (const PanelEntry& e : panel->model().entries()) {
                if (ProgramCommonPanels::controlOf(e) == &d) return panel;
            }
        }
        return nullptr;
    }

    static Button_Class& pageButton(ProgCommonWindow& page, const QString& caption) {
        for (Button_Class* b : page.findChildren<Button_Class*>()) {
            if (b->Caption == caption) return *b;
        }
        ADD_FAILURE() << "no button " << caption.toStdString();
        return *page.findChild<Button_Class*>();
    }
};

// Out Pan clicked, a window in front of the page and gone again: Up still steps Out Pan, and Out Pan
// is the control the page shows framed, before the step and after it.
TEST_F(FocusFrameAfterWindows, TheControlThatHoldsTheKeysWearsTheFrameOnceThePageIsBack) {
    ProgCommonWindow& page = shownPage();
    StSVirPRGCont& outPan = controlState().STSCOM[kOutPan];
    StSVirPRGCont& outGain = controlState().STSCOM[kOutGain];
    CommonPanelCanvas* panel = panelShowing(page, outPan);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panelShowing(page, outGain), panel);
    struct Way {
        const char* what;
        std::function<void()> inFrontAndGone;
    };
    const Way ways[] = {
        {"K-Zones, closed with OK",
         [&] {
             click(pageButton(page, "K-Zones"));
             ASSERT_TRUE(QTest::qWaitForWindowActive(&keyZonesWindow()));
             click(*keyZonesWindow().ExitC());
             ASSERT_FALSE(keyZonesOpen());
             bringBack(page);
         }},
        {"Controls, closed with OK",
         [&] {
             click(pageButton(page, "Controls"));
             ASSERT_TRUE(QTest::qWaitForWindowActive(&SlidWin()));
             click(*SlidWin().ExitC());
             bringBack(page);
         }},
        // The slider takes the focus there; the pointer passes over Out Pan on its way back.
        {"Controls, a slider pressed there, closed with OK",
         [&] {
             click(pageButton(page, "Controls"));
             ASSERT_TRUE(QTest::qWaitForWindowActive(&SlidWin()));
             CommonPanelCanvas& sliders = *SlidWin().CMN_Slid();
             const StSVirPRGCont* slider = ProgramCommonPanels::controlOf(sliders.model().entries().front());
             ASSERT_NE(slider, nullptr);
             QTest::mouseClick(&sliders, Qt::LeftButton, Qt::NoModifier, onCaption(*slider));
             ASSERT_EQ(ControlFocus::focused(), slider);
             click(*SlidWin().ExitC());
             QTest::mouseMove(panel, onCaption(outPan));
             bringBack(page);
         }},
        {"another window clicked, then the page",
         [&] {
             QWidget other;
             other.resize(200, 100);
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
             bringBack(page);
         }},
        {"a menu shown and dismissed",
         [&] {
             QMenu menu(&page);
             menu.addAction("One");
             menu.popup(page.mapToGlobal(QPoint(40, 40)));
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
             menu.close();
             QTest::qWait(0);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        // From Out Gain to Out Pan, by the pointer, as the user goes.
        for (const StSVirPRGCont* d : {&outGain, &outPan}) {
            QTest::mouseMove(panel, onCaption(*d));
            QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, onCaption(*d));
        }
        ASSERT_EQ(ControlFocus::focused(), &outPan);
        ASSERT_TRUE(framed(*panel, outPan));

        way.inFrontAndGone();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(page.isActiveWindow());
        EXPECT_EQ(ControlFocus::focused(), &outPan);
        EXPECT_TRUE(framed(*panel, outPan));

        const int before = outPan.mValue;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_NE(outPan.mValue, before) << "Up no longer steps Out Pan";
        EXPECT_EQ(ControlFocus::focused(), &outPan);
        EXPECT_TRUE(framed(*panel, outPan));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
}

// The frame kept while the page's window holds the keys, or while another window is in front, goes
// from Out Pan as soon as another control takes the focus: a slider pressed in the Controls window,
// or Out Gain stepped by a key as the pointer lies over it.
TEST_F(FocusFrameAfterWindows, TheFrameGoesWhenAnotherControlTakesTheFocus) {
    ProgCommonWindow& page = shownPage();
    StSVirPRGCont& outPan = controlState().STSCOM[kOutPan];
    StSVirPRGCont& outGain = controlState().STSCOM[kOutGain];
    CommonPanelCanvas* panel = panelShowing(page, outPan);
    ASSERT_NE(panel, nullptr);
    struct Way {
        const char* what;
        std::function<const StSVirPRGCont*()> takeTheFocus;  // answers the control that took it
    };
    const Way ways[] = {
        {"a slider pressed in the Controls window",
         [&]() -> const StSVirPRGCont* {
             click(pageButton(page, "Controls"));
             EXPECT_TRUE(QTest::qWaitForWindowActive(&SlidWin()));
             CommonPanelCanvas& sliders = *SlidWin().CMN_Slid();
             const StSVirPRGCont* slider = ProgramCommonPanels::controlOf(sliders.model().entries().front());
             QTest::mouseClick(&sliders, Qt::LeftButton, Qt::NoModifier, onCaption(*slider));
             return slider;
         }},
        {"Out Gain stepped by a key the page's window has",
         [&]() -> const StSVirPRGCont* {
             click(pageButton(page, "K-Zones"));
             EXPECT_TRUE(QTest::qWaitForWindowActive(&keyZonesWindow()));
             click(*keyZonesWindow().ExitC());
             bringBack(page);
             EXPECT_TRUE(framed(*panel, outPan));
             QTest::mouseMove(panel, onCaption(outGain));
             QTest::keyClick(&page, Qt::Key_Up);
             return &outGain;
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        bringBack(page);
        QTest::mouseMove(panel, onCaption(outPan));
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, onCaption(outPan));
        ASSERT_TRUE(framed(*panel, outPan));

        const StSVirPRGCont* taker = way.takeTheFocus();
        ASSERT_NE(taker, nullptr);
        EXPECT_EQ(ControlFocus::focused(), taker);
        EXPECT_FALSE(framed(*panel, outPan));
    }
}

}  // namespace
}  // namespace focus_frame_after_windows_test
