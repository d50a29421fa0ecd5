// The "Setup EQ and Compressor" window: it opens through ShowSetupEqComp with its panels and "OK"
// in place; a press on "Mode" switches the setup to its own EQ and brings the panels in, a knob of
// the compressor's Mid Band edits that band only, a received block is shown whole, closing it sends
// a waiting EQ send at once, and the EQ's send never makes the window; one screenshot.

#include "editors/setup/effects/setup_eq_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>

#include "editors/setup/effects/setup_effect_panels_fixture.h"
#include "editors/setup/effects/setup_eq_panels.h"
#include "editors/setup/effects/setup_eq_show.h"
#include "platform/notices/notices.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"

namespace setup_eq_window_test {

using SetupEffectPanels::CMN_STPeqBarCon;

class SetupEqWindowTest : public setup_effect_panels_fixture::SetupEffectPanelsTest {
protected:
    static SetupEqCompWindow& window() { return SetupEQCOMP(); }
    static void open() {
        ShowSetupEqComp();
        (void)window().grab();
    }
};

TEST_F(SetupEqWindowTest, OpensWithItsPanelsInPlaceAndTheMasterEqOutOfSight) {
    open();
    SetupEqCompWindow& w = window();
    EXPECT_TRUE(SetupEQCOMP_Win());
    EXPECT_EQ(w.windowTitle(), "Setup EQ and Compressor");
    EXPECT_EQ(w.size(), QSize(901, 447));
    EXPECT_EQ(w.CMN_STPeqBar()->geometry(), QRect(0, 0, 867, 21));
    EXPECT_EQ(w.CMN_STPcomp()->geometry(), QRect(-906, 24, 889, 200)) << "Mode MASTER";
    EXPECT_EQ(w.CMN_STPeq()->geometry(), QRect(-906, 229, 727, 200));
    EXPECT_EQ(w.ExitC()->geometry(), QRect(793, 409, 52, 18));
    EXPECT_EQ(w.ExitC()->Caption, "OK");
    EXPECT_FALSE(w.Butt()->isVisible()) << "the Functions button is made hidden";
    EXPECT_EQ(w.CMN_STPeq()->CntP().size(), 15U);
    EXPECT_EQ(w.CMN_STPcomp()->CntPCount(), 24);
    EXPECT_FALSE(New_SetupModule::controlAt(2282).Visible);
    EXPECT_FALSE(New_SetupModule::controlAt(2283).Visible);
    EXPECT_EQ(w.CMN_STPeqBar()->FindControl(valueOf(2282).x(), valueOf(2282).y()), -1);

    ShowSetupEqComp();
    EXPECT_EQ(&window(), &w);
}

// "Mode" at MASTER: a press on its value switches it to SETUP, "Order" and "Bypass" appear and both
// panels come in; the next press switches back.
TEST_F(SetupEqWindowTest, APressOnModeBringsTheSetupsOwnEqInAndOut) {
    open();
    CMN_STPeqBarCon& bar = *window().CMN_STPeqBar();
    click(bar, valueOf(2284));
    EXPECT_EQ(value(2284), 1);
    EXPECT_EQ(setup().DAT_F.u8(284), 1);
    EXPECT_TRUE(New_SetupModule::controlAt(2282).Visible);
    EXPECT_TRUE(New_SetupModule::controlAt(2283).Visible);
    EXPECT_EQ(window().CMN_STPeq()->x(), 6);
    EXPECT_EQ(window().CMN_STPcomp()->x(), 6);
    EXPECT_EQ(bar.FindControl(valueOf(2283).x(), valueOf(2283).y()), 2283);

    const QImage shot = window().grab().toImage();
    ASSERT_TRUE(shot.save(setup_effect_panels_fixture::shotPath("setup_eq_window.png")));
    EXPECT_GT(widget_events::colourCount(shot), 50U);

    click(bar, valueOf(2284));
    EXPECT_EQ(value(2284), 0);
    EXPECT_EQ(window().CMN_STPeq()->x(), -906);
    EXPECT_FALSE(New_SetupModule::controlAt(2282).Visible);
    EXPECT_EQ(bar.FindControl(valueOf(2282).x(), valueOf(2282).y()), -1);
}

// Dragging a knob of the compressor's Mid Band changes that band's parameter only, stored at its
// position in the effect block; "In/Out" of the EQ toggles on a press of its value.
TEST_F(SetupEqWindowTest, APanelControlEditsItsOwnParameter) {
    showMode(1);
    open();
    const platform::ByteBuffer before = setup().DAT_F;
    auto& comp = *window().CMN_STPcomp();
    const StSVirPRGCont& attack = New_SetupModule::controlAt(2257);
    const QPoint knob(attack.Left + attack.width / 2, attack.Top + 40);
    widget_events::press(comp, knob);
    widget_events::drag(comp, knob - QPoint(0, 30));
    widget_events::release(comp, knob - QPoint(0, 30));
    EXPECT_EQ(comp.Cur_Cnt(), 2257);
    EXPECT_NE(value(2257), New_SetupModule::SetupValue(0, 2245));
    for (std::size_t at = 0; at < before.size(); ++at) {
        if (at != 256 && at != 257) {
            EXPECT_EQ(setup().DAT_F.u8(at), before.u8(at)) << at;
        }
    }
    EXPECT_EQ(setup().DAT_F.u8(257), value(2257) & 0xFF);

    const StSVirPRGCont& field = New_SetupModule::controlAt(2189);
    click(*window().CMN_STPeq(), {field.Left + 20, field.Top + 20});
    EXPECT_EQ(value(2189), 1);
    EXPECT_EQ(window().CMN_STPeq()->Cur_Cnt(), 2189);
}

// A block that arrives is shown whole: the Mode rule follows it, and the screen shows the bar's
// "Mode" as it now stands (a whole repaint of the window is what the screen must already show).
TEST_F(SetupEqWindowTest, AReceivedBlockIsShownWhole) {
    open();
    QApplication::processEvents();
    for (const int mode : {1, 0}) {
        showMode(mode);
        QApplication::processEvents();
        EXPECT_EQ(window().CMN_STPeq()->x(), mode != 0 ? 6 : -906);
        EXPECT_EQ(New_SetupModule::controlAt(2283).Visible, mode != 0);
        const QRect modeField(140, 3, 132, 18);
        const QImage onScreen = QGuiApplication::primaryScreen()->grabWindow(window().winId()).toImage();
        const QImage repainted = window().grab().toImage();
        EXPECT_EQ(onScreen.copy(modeField).convertToFormat(QImage::Format_RGB32),
                  repainted.copy(modeField).convertToFormat(QImage::Format_RGB32))
            << "the bar shows Mode " << (mode != 0 ? "SETUP" : "MASTER");
    }
}

// Before the setup's effect block has come there is nothing to switch: a press on "Mode" changes
// nothing, sends nothing and says why.
TEST_F(SetupEqWindowTest, APressBeforeTheEffectBlockCameSaysSo) {
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    editState().offline = true;  // on line
    test_support::SentMidi sent;
    setup().DAT_F.write(test_seam::key) = {};
    open();
    click(*window().CMN_STPeqBar(), valueOf(2284));
    clock.advance(200);
    EXPECT_EQ(value(2284), 0);
    EXPECT_EQ(window().CMN_STPeq()->x(), -906);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(notices.log.countOf("The setup's effect data has not come from the instrument yet: the change was "
                                  "not made."),
              1U);
    platform::setNotices(nullptr);
}

// On line, closing the window while the EQ's send waits sends it at once; the send never makes the
// window when it is not there.
TEST_F(SetupEqWindowTest, ClosingSendsAWaitingEqSendAndTheSendNeedsNoWindow) {
    editState().offline = true;  // on line
    test_support::SentMidi sent;
    ASSERT_TRUE(New_SetupModule::STP_ValueChanged(New_SetupModule::controlAt(2195), 0, 2195, 10));
    clock.advance(100);
    EXPECT_EQ(sent.messages.size(), 1U);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<SetupEqCompWindow*>(w), nullptr);

    open();
    sent.messages.clear();
    ASSERT_TRUE(New_SetupModule::STP_ValueChanged(New_SetupModule::controlAt(2195), 0, 2195, 12));
    window().close();
    EXPECT_EQ(sent.messages.size(), 1U) << "sent at the close";
    clock.advance(200);
    EXPECT_EQ(sent.messages.size(), 1U);
}

}  // namespace setup_eq_window_test
