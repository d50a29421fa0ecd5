// The "Setup FX" window: it opens through ShowSetupAuxEffects and the app's "Setup_AFX" with its
// rows, buttons, labels and drawn override controls in place; a button click and a knob turn reach
// the setup in edit; a received effect block is shown whole, a bus's Chain only while its Override
// is on; Escape closes it and later blocks leave it closed; one screenshot.

#include "editors/setup/effects/setup_aux_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <optional>
#include <utility>

#include "codec/sysex_frame.h"
#include "editing/setup/base/setup_display.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editors/setup/effects/setup_aux_show.h"
#include "editors/setup/effects/setup_effect_allocation_panel.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_in_edit.h"
#include "params/control/choosers.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/labels/label_dispatchers.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "support/edit_steps.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/multi_state_button.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/paramcontrols/par_control_row.h"
#include "widgets/widget_events.h"
#include "widgets/windows/current_editor_window.h"

namespace setup_aux_window_test {

using SetupAux::Buttons;

QString auxShotPath(const QString& name) {
    const QByteArray resources = qgetenv("ZR5_RESOURCES");
    const QString folder = resources.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(resources) + "/..";
    return QDir(folder).absoluteFilePath(name);
}

// A button's place in window coordinates.
QRect inWindow(const QWidget& w, const QWidget& window) { return {w.mapTo(&window, QPoint(0, 0)), w.size()}; }

class SetupAuxWindowTest : public ::testing::Test {
protected:
    SetupAuxWindowTest() {
        Widgets::installQtControlPictures();
        LabelDispatchers::installLabelDispatchers();
        New_SetupModule::Initialize_STSSTP();
        New_SetupModule::InstallSetupPageHandlers();
        SetupDisplay::Install();
        editState().offline = false;  // off line: the window shows and edits the editor's own copy
        setup_in_edit_fixture::fill(editState().ZR5SET, "Live Split", {setup_in_edit_fixture::zone(1)});
        block() = cleanBlock();
        ShowSetupAuxEffects();
        SetupDisplay::Display_FX();  // the setup's effect block shown, as after the window's request
        (void)Setup_AFX().grab();
    }
    // The block through its own type: replacing it keeps the values of the whole one it replaces.
    static KeptWholeBlock& block() { return editState().ZR5SET.DAT_F.write(test_seam::key); }
    // An effect block of plain values: every send at 0 dB but channel 1's ("PRG"), the outputs and
    // send points of every channel on their first choice but a few, AUX 1's override on.
    static platform::ByteBuffer cleanBlock() {
        platform::ByteBuffer b(ZR5SetupClass::kEffectsLength);
        for (int c = 1; c < 16; ++c) {
            b.setU8(static_cast<std::size_t>(35 + 2 * c), 96);
            b.setU8(static_cast<std::size_t>(67 + 2 * c), 90 - 3 * c);
        }
        b.setU8(34, 255);
        b.setU8(35, 255);
        b.setU8(99 + 2 * 2, 1);
        b.setU8(131 + 2 * 5, 2);
        b.setU8(286 + 2 * 3, 1);
        b.setU8(286 + 2 * 9, 2);
        b.setU8(167, 1);
        return b;
    }
    static void click(QWidget& w) {
        widget_events::press(w, {10, 5});
        widget_events::release(w, {10, 5});
    }
};

TEST_F(SetupAuxWindowTest, OpensWithItsControlsInPlace) {
    SetupAuxWindow& w = Setup_AFX();
    EXPECT_TRUE(Setup_AFX_win());
    EXPECT_EQ(w.windowTitle(), "Setup FX");
    EXPECT_EQ(w.size(), QSize(952, 432));
    EXPECT_EQ(w.ParAux1()->geometry(), QRect(4, 144, 944, 114));
    EXPECT_EQ(w.ParAux2()->geometry(), QRect(4, 292, 944, 114));
    EXPECT_EQ(w.ParAux1()->Caption, "Send");
    EXPECT_EQ(w.ParAux1()->Max, 120);
    EXPECT_EQ(w.ParPA1(3)->parentWidget(), w.ParAux1());
    EXPECT_EQ(inWindow(*w.ParPA1(3), w), QRect(192, 238, 34, 11));
    EXPECT_EQ(inWindow(*w.ParPA2(15), w), QRect(900, 386, 34, 11));
    EXPECT_EQ(w.ParPA2(0)->TypeX, 3);
    EXPECT_EQ(w.ParO(171)->geometry(), QRect(466, 121, 34, 11));
    EXPECT_EQ(w.ParO(173)->geometry(), QRect(466, 269, 34, 11));
    EXPECT_EQ(w.ParO(172), nullptr);
    EXPECT_EQ(w.ParZO(15)->geometry(), QRect(900, 31, 34, 11));
    EXPECT_EQ(w.ParZO(0)->TypeX, 2);
    EXPECT_EQ(w.ExitC()->geometry(), QRect(858, 410, 52, 18));
    EXPECT_EQ(w.ExitC()->Caption, "OK");
    EXPECT_EQ(w.ST1()->text(), "Allocate FX per Channel:");
    EXPECT_EQ(w.ST2()->geometry(), QRect(20, 112, 56, 20));
    EXPECT_EQ(w.ST21()->text(), "AUX 2");
    EXPECT_EQ(w.ST11()->text(), "Channel Outputs:");
    EXPECT_EQ(w.CMN_STPfxalloc()->geometry(), QRect(4, 65, 944, 45));

    EXPECT_EQ(w.ParAux1()->ValueLabel[0], "PRG");
    EXPECT_EQ(w.ParAux1()->ValueLabel[1], "0 dB");

    ShowSetupAuxEffects();
    EXPECT_EQ(&Setup_AFX(), &w);
    const QImage shot = w.grab().toImage();
    ASSERT_TRUE(shot.save(auxShotPath("setup_aux_window.png")));
    EXPECT_GT(widget_events::colourCount(shot), 50U);
}

// A send-point click steps "Program" to "Post" and stores it; a knob turned by the wheel stores its
// value; an override output wraps "Sub" to "Auto".
TEST_F(SetupAuxWindowTest, ButtonsAndKnobsReachTheSetupInEdit) {
    SetupAuxWindow& w = Setup_AFX();
    w.ParPA2(3)->SetValue(0);
    click(*w.ParPA2(3));
    EXPECT_EQ(w.ParPA2(3)->Value, 1);
    EXPECT_EQ(New_SetupModule::SetupValue(0, 3203), 1);
    EXPECT_EQ(block().u8(137), 1);

    w.ParO(173)->SetValue(2);
    click(*w.ParO(173));
    EXPECT_EQ(w.ParO(173)->Value, 0);
    EXPECT_EQ(block().u8(173), 0);

    w.ParAux1()->SetValue(2, 50);
    w.ParAux1()->PutValue(2, 51);  // as a knob step reports it
    EXPECT_EQ(New_SetupModule::SetupValue(0, 3302), 51);
    EXPECT_EQ(block().u8(39), 51);
}

// Before the setup's effect block has arrived an edit is refused: the button and the knob show the
// stored value again.
TEST_F(SetupAuxWindowTest, ARefusedEditShowsTheStoredValueAgain) {
    SetupAuxWindow& w = Setup_AFX();
    block() = platform::ByteBuffer();
    w.ParPA1(2)->SetValue(1);
    click(*w.ParPA1(2));
    EXPECT_EQ(w.ParPA1(2)->Value, 1) << "Post, as stored";
    EXPECT_EQ(New_SetupModule::SetupValue(0, 3102), 1);
    w.ParAux1()->Increment(5, 1);  // as a knob step
    EXPECT_EQ(w.ParAux1()->mValue[5], 96);
    EXPECT_EQ(New_SetupModule::SetupValue(0, 3305), 96);
}

// A received block is shown whole: outputs, send points, sends; Chain 1 hidden while its Override is
// "NO", Chain 2 shown while its Override is on; a press where the hidden Chain was reaches nothing.
TEST_F(SetupAuxWindowTest, AReceivedBlockIsShownWhole) {
    block().setU8(286 + 2 * 15, 2);  // channel 16's output: Sub
    block().setU8(98 + 2 * 4 + 1, 2);  // channel 5's Aux 1 send point: Pre
    block().setU8(66 + 2 * 7, 0);
    block().setU8(66 + 2 * 7 + 1, 100);  // channel 8's Aux 2 send
    block().setU8(167, 0);
    block().setU8(169, 1);
    SetupDisplay::Display_FX();
    SetupAuxWindow& w = Setup_AFX();
    EXPECT_EQ(w.ParZO(15)->Value, 2);
    EXPECT_EQ(w.ParPA1(4)->Value, 2);
    EXPECT_EQ(w.ParAux2()->mValue[7], 100);
    EXPECT_FALSE(New_SetupModule::controlAt(3162).Visible);
    EXPECT_TRUE(New_SetupModule::controlAt(3164).Visible);
    const QImage shown = w.buffer().copy(QRect(250, 120, 200, 18)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(widget_events::colourCount(shown), 1U) << "the hidden Chain's place is blank";
    EXPECT_EQ(w.windowModel().FindControl(300, 120), -1);

    // An Override set on again draws the Chain and makes it clickable.
    New_SetupModule::controlAt(3167).PutValue(0, 0, 1);
    EXPECT_TRUE(New_SetupModule::controlAt(3162).Visible);
    EXPECT_EQ(w.windowModel().FindControl(300, 120), 3162);
}

// The setup's effects values with the reads of one of them counted: a control reads its shown value
// from the store each time it is redrawn.
class CountedReads final : public parameter_store::DomainValues {
public:
    explicit CountedReads(int n) : n_(n) { parameter_store::parameterStore().bind(ParameterDomains::kSetupEffects, this); }
    ~CountedReads() override {
        parameter_store::parameterStore().bind(ParameterDomains::kSetupEffects, &values());
    }
    std::optional<parameter_facts::Range> range(const parameter_store::Key& key) const override {
        return values().range(key);
    }
    std::optional<int> read(const parameter_store::Key& key) const override {
        if (key.parameter == n_) ++reads;
        return values().read(key);
    }
    bool write(const parameter_store::Key& key, int value) override { return values().write(key, value); }
    Change changeOf(const parameter_store::Key& key, int value) const override { return values().changeOf(key, value); }
    mutable int reads = 0;

private:
    static parameter_store::DomainValues& values() { return effect_block_values::setup().values(); }
    int n_;
};

// An allocation cell is redrawn by one route, the allocation panel's: an edit from the cell, and a
// received block, redraw it as often as one redraw of it does (the edited control also reads back
// the value the store kept).
TEST_F(SetupAuxWindowTest, AnAllocationIsRedrawnOnce) {
    constexpr int kChannel5 = 3004;
    CountedReads counted(kChannel5);
    Setup_AFX().CMN_STPfxalloc()->Par_SetValueS(kChannel5);
    const int oneRedraw = std::exchange(counted.reads, 0);
    ASSERT_GT(oneRedraw, 0);

    New_SetupModule::controlAt(kChannel5).PutValue(0, 0, 1);
    EXPECT_EQ(New_SetupModule::SetupValue(0, kChannel5), 1);
    // The control that took the edit reads back what the store kept once more.
    EXPECT_EQ(std::exchange(counted.reads, 0), oneRedraw + 1) << "an edit";

    block().setU8(2 + 4, 0);
    SetupDisplay::Display_FX();
    EXPECT_EQ(New_SetupModule::SetupValue(0, kChannel5), 0);
    EXPECT_EQ(counted.reads, oneRedraw) << "a received block";
}

// An edit of AUX 1's override chain from its control on the open window's face, on line: one range
// check, one write, one message sent, and one picture of the control drawn again by the window as
// the edit returns (the repaints Qt joins could not show a second redraw).
TEST_F(SetupAuxWindowTest, AnEditIsCheckedWrittenRedrawnAndSentOnce) {
    editState().offline = true;  // on line
    test_support::SentMidi sent;
    ASSERT_TRUE(New_SetupModule::controlAt(setup_effects::kAux1Chain).Visible);
    const test_support::EditSteps steps =
        test_support::countEditSteps({[] { return Setup_AFX().controlsDrawn(); }},
                                     [] { New_SetupModule::controlAt(setup_effects::kAux1Chain).PutValue(0, 0, 440); });
    EXPECT_EQ(steps, (test_support::EditSteps{1, 1, {1}})) << "checked, written and redrawn once";
    EXPECT_EQ(New_SetupModule::SetupValue(0, setup_effects::kAux1Chain), 440);
    EXPECT_EQ(test_support::takeNrpn(sent.messages).size(), 1U) << "sent once";
}

// Every activation asks for the setup's effect section, also the second one; off line nothing goes
// and the editor's own block is shown.
TEST_F(SetupAuxWindowTest, EveryActivationAsksForTheEffectSection) {
    editState().offline = true;
    test_support::SentMidi sent;
    SetupAuxWindow& w = Setup_AFX();
    w.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(w.isActiveWindow());
    platform::ByteBuffer request = Model_Module::Dump_Print(0, DumpFrame::kDomainSetup, 0, 1, 0, {}, 0);
    request.append(0xF7);
    const auto requests = [&] { return std::count(sent.messages.begin(), sent.messages.end(), request); };
    const auto before = requests();
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    w.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(requests(), before + 1);
    EXPECT_EQ(New_ProgramModule::Cur_Form(), &w);

    editState().offline = false;
    block().setU8(286 + 2 * 6, 1);  // channel 7's output, in the editor's own block
    other.activateWindow();
    QApplication::processEvents();
    w.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(requests(), before + 1) << "off line nothing is asked for";
    EXPECT_EQ(w.ParZO(6)->Value, 1) << "the editor's own block is shown";
}

// Over a hovered knob the up arrow raises its send by one step, stored like a knob turn.
TEST_F(SetupAuxWindowTest, TheArrowKeysStepTheHoveredKnob) {
    SetupAuxWindow& w = Setup_AFX();
    const int before = New_SetupModule::SetupValue(0, 3407);
    w.ParAux2()->MouseMove(7 * 59 + 30, 40);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(&w, &up);
    EXPECT_EQ(New_SetupModule::SetupValue(0, 3407), before + 1);
    EXPECT_EQ(w.ParAux2()->mValue[7], before + 1);

    // With the focus on the row, a key still steps the knob once, in its own direction.
    w.ParAux2()->setFocus();
    QApplication::sendEvent(w.ParAux2(), &up);
    EXPECT_EQ(New_SetupModule::SetupValue(0, 3407), before + 2);
    EXPECT_EQ(w.ParAux2()->mValue[7], before + 2);
}

class AuxCaptionChooser : public Choosers {
public:
    void FXSelect_ShowMe(int kind, int channel, int, int) override { calls.push_back({kind, channel}); }
    std::vector<std::pair<int, int>> calls;
};

// A press and release in the caption band of a send knob open the effect chooser for that channel
// and bus; a release outside the band opens nothing.
TEST_F(SetupAuxWindowTest, TheCaptionBandOfAKnobOpensTheChooserForItsChannelAndBus) {
    AuxCaptionChooser chooser;
    changeHub().attach<Choosers>(&chooser);
    SetupAuxWindow& w = Setup_AFX();
    const QPoint band(4 * 59 + 25, 18);
    widget_events::press(*w.ParAux2(), band);
    widget_events::release(*w.ParAux2(), band);
    widget_events::press(*w.ParAux1(), band);
    widget_events::release(*w.ParAux1(), band + QPoint(0, 30));
    widget_events::press(*w.ParAux1(), {25, 18});
    widget_events::release(*w.ParAux1(), {25, 18});
    changeHub().detach<Choosers>(&chooser);
    EXPECT_EQ(chooser.calls, (std::vector<std::pair<int, int>>{{502, 4}, {501, 0}}));
}

// Escape closes the window; a block received afterwards does not bring it back.
TEST_F(SetupAuxWindowTest, EscapeClosesItAndLaterBlocksLeaveItClosed) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(&Setup_AFX(), &escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Setup_AFX_win());
    SetupDisplay::Display_FX();
    EXPECT_FALSE(Setup_AFX_win());
}

}  // namespace setup_aux_window_test
