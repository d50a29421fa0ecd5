// The "Master FX" window on the offscreen screen: it opens with its rows, buttons, labels, panel
// and override fields in place; a button click and a knob turn are stored and sent; a received
// effects section is shown whole, a bus's Chain only while its Override is on, and the strips name
// each channel's program chains; a strip click opens the chooser of its own bus; Escape closes it
// and later redraws leave it alone; one screenshot.

#include "editors/master/master_fx_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "editing/setup/master/master_receive.h"
#include "editors/master/master_effects_show.h"
#include "editors/master/master_panels.h"
#include "master_effects_fixture.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "params/control/choosers.h"
#include "params/control/parameter_control.h"
#include "support/stored_chain_bytes.h"
#include "support/window_clicks.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/multi_state_button.h"
#include "widgets/paramcontrols/par_control_row.h"
#include "widgets/widget_events.h"

namespace master_fx_window_test {

using master_effects_fixture::masterFx;

class StripChoosers final : public Choosers {
public:
    void FXSelect_ShowMe(int kind, int channel, int /*layer*/, int chain) override {
        calls.push_back({kind, channel, chain});
    }
    std::vector<std::array<int, 3>> calls;
};

QRect inWindow(const QWidget& part, const QWidget& window) { return {part.mapTo(&window, QPoint(0, 0)), part.size()}; }

class MasterFxWindowTest : public master_effects_fixture::MasterEffectsTest {
protected:
    MasterFxWindowTest() {
        New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, 0, 96, 3);
        New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, 1, 108, 5);
        ShowMasterFx();
        (void)Master_AFX().grab();
    }
};

TEST_F(MasterFxWindowTest, OpensWithItsControlsInPlace) {
    MasterFxWindow& w = Master_AFX();
    EXPECT_TRUE(Master_AFX_win());
    EXPECT_EQ(w.windowTitle(), "Master FX");
    EXPECT_EQ(w.size(), QSize(952, 405));
    const std::pair<QWidget*, QRect> places[] = {
        {w.ParAux2(), {4, 250, 944, 114}},  {w.ParPA2(0), {13, 344, 34, 11}},  {w.ParPA2(15), {898, 344, 34, 11}},
        {w.ParAux1(), {4, 102, 944, 114}},  {w.ParPA1(3), {190, 196, 34, 11}}, {w.ExitC(), {858, 375, 52, 18}},
        {w.ParO(171), {466, 77, 34, 11}},   {w.ST1(), {13, 3, 264, 16}},       {w.ParO(173), {466, 225, 34, 11}},
        {w.Aux1Cap(), {20, 70, 56, 20}},    {w.Aux2Cap(), {20, 218, 56, 20}},  {w.CMN_MSTfxalloc(), {4, 20, 944, 48}},
    };
    for (const auto& [part, place] : places) EXPECT_EQ(inWindow(*part, w), place) << part->metaObject()->className();
    EXPECT_EQ(w.ParPA1(3)->parentWidget(), w.ParAux1());
    for (ButtonComClass* none : {w.ParO(0), w.ParO(172), w.ParPA1(16), w.ParPA2(-1)}) EXPECT_EQ(none, nullptr);
    EXPECT_EQ(w.ExitC()->Caption, "Close");
    EXPECT_EQ(w.ST1()->text(), "Allocate FX per Channel:");
    EXPECT_EQ(w.Aux1Cap()->text(), "AUX 1");
    EXPECT_EQ(w.Aux2Cap()->text(), "AUX 2");
    EXPECT_EQ(w.ParAux1()->Caption, "Send");
    EXPECT_EQ(w.ParAux1()->Max, 127);
    EXPECT_EQ(w.ParAux2()->Min, -1);
    EXPECT_EQ(w.ParPA1(0)->TypeX, 3);
    EXPECT_EQ(w.ParO(173)->TypeX, 2);
    EXPECT_EQ(w.ParPA2(7)->ValueLabel, "Program");
    EXPECT_EQ(w.ParO(171)->ValueLabel, "Auto");
    EXPECT_EQ(w.ParAux1()->FXVal[0], 3) << "the strip names channel 1's program Aux 1 chain";
    EXPECT_EQ(w.ParAux2()->FXVal[1], 5);

    ShowMasterFx();
    EXPECT_EQ(&Master_AFX(), &w) << "one window";
    const QImage shot = w.grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("master_fx_window.png")));
    EXPECT_GT(widget_events::colourCount(shot), 50U);
}

// A send-point click steps "Program" to "Post"; an override output wraps "Sub" to "Auto"; a knob
// step to 127 shows "31 dB": each is stored and sent.
TEST_F(MasterFxWindowTest, AClickAndAKnobStepAreStoredAndSent) {
    MasterFxWindow& w = Master_AFX();
    window_clicks::click(*w.ParPA1(2));
    EXPECT_EQ(w.ParPA1(2)->Value, 1);
    EXPECT_EQ(value(3102), 1);
    setValue(3173, 2);
    w.ParO(173)->SetValue(2);
    window_clicks::click(*w.ParO(173));
    EXPECT_EQ(w.ParO(173)->Value, 0);
    EXPECT_EQ(value(3173), 0);
    w.ParAux2()->SetValue(4, 126);
    w.ParAux2()->PutValue(4, 127);  // as a knob step reports it
    EXPECT_EQ(value(3404), 127);
    EXPECT_EQ(w.ParAux2()->ValueLabel[4], "31 dB");
    EXPECT_EQ(takeNrpn(), (std::vector<test_support::SentNrpn>{masterFx(1, 2, 4, 1), masterFx(0, 0, 5, 0),
                                                               masterFx(1, 4, 3, 127)}));
}

// Before the master's effects block exists an effects edit is kept until the block comes: the
// button and the knob show it, it is sent, and the empty block is left as it was.
TEST_F(MasterFxWindowTest, AnEditBeforeTheEffectsBlockIsKeptShownAndSent) {
    MasterFxWindow& w = Master_AFX();
    master.DAT_F.write(test_seam::key) = platform::ByteBuffer();
    window_clicks::click(*w.ParPA2(6));
    EXPECT_EQ(w.ParPA2(6)->Value, 1);
    EXPECT_EQ(value(3206), 1);
    w.ParAux1()->Increment(5, 1);  // as a knob step
    EXPECT_EQ(value(3305), 1);
    EXPECT_EQ(w.ParAux1()->mValue[5], 1);
    EXPECT_EQ(master.DAT_F.size(), 0U);
    EXPECT_EQ(takeNrpn(), (std::vector<test_support::SentNrpn>{masterFx(1, 6, 5, 1), masterFx(1, 5, 2, 1)}));
}

// A received section is shown whole; a Chain hidden while its Override is 0 is blank and not hit,
// and shows again once the Override is switched on.
TEST_F(MasterFxWindowTest, AReceivedSectionIsShownWhole) {
    MasterFxWindow& w = Master_AFX();
    master.DAT_F.write(test_seam::key).setU8(36 + 1, 100);  // channel 2's Aux 1 send
    master.DAT_F.write(test_seam::key).setU8(66 + 2 * 9, 255);
    master.DAT_F.write(test_seam::key).setU8(66 + 2 * 9 + 1, 255);  // channel 10's Aux 2 send: PRG
    master.DAT_F.write(test_seam::key).setU8(98 + 2 * 4 + 1, 2);  // channel 5's Aux 1 send point: Pre
    master.DAT_F.write(test_seam::key).setU8(167, 0);
    master.DAT_F.write(test_seam::key).setU8(169, 1);
    New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, 6, 96, 9);
    New_MasterModule::MasterEffectsSectionTaken();
    EXPECT_EQ(w.ParAux1()->mValue[1], 100);
    EXPECT_EQ(w.ParAux2()->ValueLabel[9], "PRG");
    EXPECT_EQ(w.ParPA1(4)->Value, 2);
    EXPECT_EQ(w.ParAux1()->FXVal[6], 9);
    EXPECT_FALSE(New_MasterModule::masterControl(3162)->Visible);
    EXPECT_TRUE(New_MasterModule::masterControl(3164)->Visible);
    const QImage blank = w.buffer().copy(QRect(245, 74, 216, 22)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(widget_events::colourCount(blank), 1U) << "the hidden Chain's place is blank";
    EXPECT_EQ(w.windowModel().FindControl(300, 80), -1);

    New_MasterModule::masterControl(3167)->PutValue(0, 0, 1);
    EXPECT_TRUE(New_MasterModule::masterControl(3162)->Visible);
    EXPECT_EQ(w.windowModel().FindControl(300, 80), 3162);
}

// A program's Aux 2 chain edited on its channel renames that channel's strip.
TEST_F(MasterFxWindowTest, TheStripsFollowTheProgramsChains) {
    MasterFxWindow& w = Master_AFX();
    New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, 11, 108, 44);
    changeHub().notify({Subject::ProgramCommon, 11, kAny, 108, 44});
    EXPECT_EQ(w.ParAux2()->FXVal[11], 44);
}

// Counts the paint events a widget takes.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The store's round settles, its followers act and the repaints they ask for are made.
void settleAndPaint() {
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
}

// The strips name each chain as the store holds it: the store's announcement that a receive
// emptied or renamed a chain repaints both rows, and a round that changes no chain does not.
TEST_F(MasterFxWindowTest, TheStripsShowTheStoresChainsAgainWhenTheStoreChangesThem) {
    ZR5Class store;
    editState().ZR5OBJ = &store;
    store.FXXChain.write(test_seam::key, 3).CopyFrom(test_support::storedChain("Concert Hall", {}));
    MasterFxWindow& w = Master_AFX();
    settleAndPaint();
    PaintCount aux1(*w.ParAux1()), aux2(*w.ParAux2());
    store.Program.write(test_seam::key, 9).CopyFrom(platform::ByteBuffer::fromString("another kind"));
    settleAndPaint();
    EXPECT_EQ(aux1.paints + aux2.paints, 0) << "no chain changed";
    for (const char* what : {"renamed", "emptied"}) {
        SCOPED_TRACE(what);
        aux1.paints = aux2.paints = 0;
        if (std::string(what) == "renamed") {
            store.FXXChain.write(test_seam::key, 3).CopyFrom(test_support::storedChain("Plate", {}));
        } else {
            store.FXXChain.write(test_seam::key, 3).Constructor();
        }
        settleAndPaint();
        EXPECT_GT(aux1.paints, 0);
        EXPECT_GT(aux2.paints, 0);
    }
    EXPECT_EQ(ParamControls::ParControlRowModel::effectChainName(w.ParAux1()->FXVal[0]), "");
    editState().ZR5OBJ = nullptr;
}

// A click in the effect strip of Aux 2's knob 2 opens the chooser of channel 2's Aux 2 chain.
TEST_F(MasterFxWindowTest, AStripClickOpensTheChooserOfItsOwnBus) {
    StripChoosers choosers;
    ScopedView<Choosers> attached(choosers);
    MasterFxWindow& w = Master_AFX();
    window_clicks::clickAt(*w.ParAux2(), {59 + 20, 18});
    window_clicks::clickAt(*w.ParAux1(), {20, 18});
    EXPECT_EQ(choosers.calls, (std::vector<std::array<int, 3>>{{502, 1, 5}, {501, 0, 3}}));
}

// Once the pointer has been over Aux 2's knob 7, the arrow keys the window takes step that
// channel's Aux 2 send level.
TEST_F(MasterFxWindowTest, TheKeysStepTheKnobThePointerWasOver) {
    MasterFxWindow& w = Master_AFX();
    setValue(3406, 90);
    emit w.ParAux2()->Pop_Cnt(6);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&w, &right);
    EXPECT_EQ(value(3406), 91);
    EXPECT_EQ(w.ParAux2()->mValue[6], 91);
    EXPECT_EQ(takeNrpn(), std::vector<test_support::SentNrpn>{masterFx(1, 6, 3, 91)});
}

TEST_F(MasterFxWindowTest, EscapeClosesItAndLaterRedrawsLeaveItAlone) {
    MasterFxWindow& w = Master_AFX();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &escape);
    QApplication::processEvents();
    EXPECT_FALSE(Master_AFX_win());
    New_MasterModule::masterControl(3305)->PutValue(0, 0, 40);
    EXPECT_EQ(value(3305), 40);
    New_MasterModule::MasterEffectsSectionTaken();
    EXPECT_EQ(value(3305), 40) << "decoded back from the effects block the edit wrote";

    ShowMasterFx();  // a new window
    QApplication::processEvents();
    EXPECT_TRUE(Master_AFX_win());
    EXPECT_TRUE(Master_AFX().isVisible());
    EXPECT_EQ(Master_AFX().ParAux1()->mValue[5], 40);
}

}  // namespace master_fx_window_test
