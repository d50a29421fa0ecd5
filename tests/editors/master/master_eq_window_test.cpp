// The "Master  EQ and Compressor" window on the offscreen screen: it opens with its panels and its
// close button in place, an edit on a panel is stored, sent and redrawn, a received effects section
// redraws the controls, every activation asks for that section, and after Escape has closed it
// neither an edit nor a section touches it; one screenshot.

#include "editors/master/master_eq_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "editing/setup/master/master_receive.h"
#include "editors/master/master_effects_show.h"
#include "editors/master/master_panels.h"
#include "master_effects_fixture.h"
#include "params/control/parameter_control.h"
#include "support/window_clicks.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace master_eq_window_test {

using master_effects_fixture::masterFx;

class MasterEqWindow : public master_effects_fixture::MasterEffectsTest {
protected:
    MasterEqWindow() {
        ShowMasterEqComp();
        (void)MasterEQCOMP().grab();
    }
    // How many colours the picture shows in a control's rectangle.
    static std::size_t coloursAt(const QImage& picture, int n) {
        const StSVirPRGCont* d = New_MasterModule::masterControl(n);
        return widget_events::colourCount(picture.copy(QRect(d->Left, d->Top, d->width, d->Height)));
    }
};

TEST_F(MasterEqWindow, OpensWithItsPanelsInPlace) {
    MasterEqCompWindow& w = MasterEQCOMP();
    EXPECT_TRUE(MasterEQCOMP_Win());
    EXPECT_EQ(w.windowTitle(), "Master  EQ and Compressor");
    EXPECT_EQ(w.size(), QSize(901, 447));
    const std::pair<QWidget*, QRect> places[] = {
        {w.CMN_MSTeqBar(), {0, 0, 817, 22}},
        {w.ExitC(), {793, 409, 52, 18}},
        {w.CMN_MSTeq(), {6, 229, 727, 200}},
        {w.CMN_MSTcomp(), {6, 24, 889, 200}},
    };
    for (const auto& [part, place] : places) EXPECT_EQ(part->geometry(), place) << part->metaObject()->className();
    EXPECT_EQ(w.ExitC()->Caption, "Close");

    ShowMasterEqComp();
    EXPECT_EQ(&MasterEQCOMP(), &w) << "one window";
    const QImage shot = w.grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("master_eq_window.png")));
    EXPECT_GT(widget_events::colourCount(shot), 50U);
}

// An EQ gain edited through its descriptor is stored, sent at its EQ address and redrawn on the EQ
// panel.
TEST_F(MasterEqWindow, AnEditOnAPanelIsStoredSentAndRedrawn) {
    MasterEqCompWindow& w = MasterEQCOMP();
    StSVirPRGCont* gain = New_MasterModule::masterControl(191);
    const QImage before = w.CMN_MSTeq()->buffer().copy();
    const int edited = gain->Min;
    gain->PutValue(0, 0, edited);
    EXPECT_EQ(value(191), edited);
    EXPECT_EQ(takeNrpn(), std::vector<test_support::SentNrpn>{masterFx(3, 0, 4, edited)});
    const QRect place(gain->Left, gain->Top, gain->width, gain->Height);
    EXPECT_NE(w.CMN_MSTeq()->buffer().copy(place), before.copy(place)) << "the knob shows its new value";
}

// A received section redraws the window's controls: "Order" and "Bypass" land in the window's own
// buffer too.
TEST_F(MasterEqWindow, AReceivedSectionRedrawsTheControls) {
    MasterEqCompWindow& w = MasterEQCOMP();
    EXPECT_EQ(coloursAt(w.buffer(), 282), 1U) << "the plain background before the section";
    master.DAT_F.write(test_seam::key).setU8(282, 1);
    New_MasterModule::MasterEffectsSectionTaken();
    EXPECT_EQ(value(282), 1);
    EXPECT_GT(coloursAt(w.buffer(), 282), 1U);
}

TEST_F(MasterEqWindow, EveryActivationAsksForTheEffectsSection) {
    MasterEqCompWindow& w = MasterEQCOMP();
    sent.messages.clear();
    w.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(w.isActiveWindow());
    EXPECT_EQ(sent.messages, std::vector<platform::ByteBuffer>{master_effects_fixture::effectsRequest()});
}

// The close button closes it; an opener called at once makes a new window, which stays.
TEST_F(MasterEqWindow, TheCloseButtonClosesItAndAnOpenerMakesItAnew) {
    MasterEqCompWindow* closed = &MasterEQCOMP();
    window_clicks::click(*closed->ExitC());
    EXPECT_FALSE(MasterEQCOMP_Win());
    ShowMasterEqComp();
    QApplication::processEvents();
    EXPECT_TRUE(MasterEQCOMP_Win());
    EXPECT_TRUE(MasterEQCOMP().isVisible());
}

// Escape closes the window like its close button; an edit or a section that comes later touches
// nothing of it.
TEST_F(MasterEqWindow, EscapeClosesItAndLaterRedrawsLeaveItAlone) {
    MasterEqCompWindow& w = MasterEQCOMP();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &escape);
    QApplication::processEvents();
    EXPECT_FALSE(MasterEQCOMP_Win());
    New_MasterModule::masterControl(233)->PutValue(0, 0, 1);
    New_MasterModule::MasterEffectsSectionTaken();
    EXPECT_EQ(value(233), 1) << "decoded back from the effects block the edit wrote";
}

}  // namespace master_eq_window_test
