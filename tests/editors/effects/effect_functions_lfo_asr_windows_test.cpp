// The function window and the LFO and ASR window: each opens with its places and every control
// showing its base block byte, an edit writes its byte and sends it through its address (function:
// kind 2; LFO: kind 0; ASR: kind 1), the ASR envelopes follow the six times and a dragged handle
// edits its time; one screenshot each.

#include "editors/effects/box_dialogs/effect_functions_window.h"
#include "editors/effects/box_dialogs/effect_lfo_asr_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>

#include <string>
#include <vector>

#include "editors/effects/box_dialogs/effect_lfo_asr_model.h"
#include "model/parameters/parameter_store.h"
#include "params/control/parameter_domains.h"
#include "params/effects/effect_base_application.h"
#include "params/effects/effect_domain_values.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "support/edit_steps.h"
#include "support/effect_editing_fixture.h"
#include "support/window_clicks.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/controls/thin_slider.h"
#include "widgets/envelope/envelope_editor.h"
#include "widgets/widget_events.h"

namespace effect_editing_test {
namespace {

class GeneratorWindowsTest : public EffectEditingTest {
protected:
    GeneratorWindowsTest() {
        Widgets::installQtControlPictures();
        editState().offline = true;
        editState().Cur_Chain = kAux2;
        ByteBuffer block = baseBlock(2);
        // Every generator byte holds a value of its own, in range for its control.
        for (const int index : FXALFOModel::kCells) block.setU8(static_cast<std::size_t>(index), static_cast<std::uint8_t>(index % 3));
        block.setU8(23, 40);                                // ASR 1 attack
        for (int b = 35; b <= 49; ++b) block.setU8(static_cast<std::size_t>(b), static_cast<std::uint8_t>(100 + b));
        block.setU8(35, 7);                                 // function 1's operator
        loadChain(block, {3, 4});
        EXPECT_TRUE(New_FXModule::APL_FXFUN(test_seam::key, chain().DAT_C));
        EXPECT_TRUE(New_FXModule::APL_FXLFO(test_seam::key, chain().DAT_C));
        forgetRecorded();
    }
    ~GeneratorWindowsTest() override {
        releaseFXFUNWin();
        releaseFXALFO();
    }
};

TEST_F(GeneratorWindowsTest, FunctionWindowShowsTheBytesAndSendsEachEditAsAFunctionField) {
    FXFUNWindow& window = FXFUNWin();
    window.OpenMe();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "FX Functions");
    EXPECT_EQ(window.size(), QSize(578, 210));
    EXPECT_EQ(window.FunWin()->geometry(), QRect(0, 0, 579, 210));
    EXPECT_EQ(window.ExitC()->geometry(), QRect(479, 182, 52, 18));
    // Inputs a of functions 1..4 are bytes 36, 40, 44, 48 (136.. 148); their sliders hold them,
    // clamped to 133..251.
    for (const auto& [cellIndex, byte] : std::vector<std::pair<int, int>>{{112, 36}, {113, 40}, {116, 37}, {119, 49}}) {
        EXPECT_EQ(parameterState().STS_FXF[static_cast<std::size_t>(cellIndex)], 100 + byte) << cellIndex;
        EXPECT_EQ(window.FunWin()->SliD(cellIndex)->Value(), 100 + byte) << cellIndex;
    }

    // The operator of function 3 (cell 122, byte 43).
    panel(122).PutValue(0, 0, 12);
    EXPECT_EQ(chain().DAT_C.u8(43), 12);
    // The slider of input b of function 4 (cell 119, byte 49); the cell's text follows.
    window.FunWin()->SliD_Change(119, 200);
    EXPECT_EQ(chain().DAT_C.u8(49), 200);
    EXPECT_EQ(window.FunWin()->SliD(119)->Value(), 200);
    EXPECT_EQ(sentNrpn(), (std::vector<SentNrpn>{aux2(2, 2, 0, 12), aux2(2, 3, 2, 200)}));
    // A value outside the operator's range goes nowhere.
    forgetRecorded();
    panel(120).PutValue(0, 0, panel(120).Max + 1);
    EXPECT_EQ(chain().DAT_C.u8(35), 7);
    EXPECT_TRUE(sent.messages.empty());

    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("effect_functions_window.png")));
    EXPECT_GT(widget_events::colourCount(shot), 10U);
    window.ExitC()->handlers.Click(*window.ExitC());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(GeneratorWindowsTest, LfoAsrControlsSitAtTheirPlacesAndSendThroughTheirAddresses) {
    struct Case {
        int index;
        QRect place;
        int kind, instance, parameter;
    };
    const std::vector<Case> cases{
        {4, {255, 231, 192, 24}, 0, 0, 2},  {5, {91, 171, 70, 77}, 0, 0, 0},   {7, {245, 194, 202, 24}, 0, 0, 4},
        {8, {245, 171, 202, 24}, 0, 0, 3},  {12, {255, 338, 192, 24}, 0, 1, 2}, {14, {166, 278, 70, 77}, 0, 1, 1},
        {20, {78, 23, 110, 32}, 1, 0, 0},   {22, {280, 25, 55, 30}, 1, 0, 2},   {25, {402, 25, 55, 30}, 1, 0, 4},
        {29, {200, 60, 72, 20}, 1, 1, 1},   {33, {402, 61, 55, 18}, 1, 1, 4},
    };
    FXALFOWindow& window = FXALFO();
    window.OpenMe();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const StSVirPRGCont& d = panel(c.index);
        EXPECT_EQ(QRect(d.Left, d.Top, d.width, d.Height), c.place);
        EXPECT_EQ(window.FXLFO()->model().FindControl(c.place.x() + 1, c.place.y() + 1), c.index);
        EXPECT_EQ(parameterState().STS_FXF[static_cast<std::size_t>(c.index)], chain().DAT_C.u8(static_cast<std::size_t>(c.index)));
        forgetRecorded();
        panel(c.index).PutValue(0, 0, 1);
        EXPECT_EQ(chain().DAT_C.u8(static_cast<std::size_t>(c.index)), 1);
        EXPECT_EQ(sentNrpn(), (std::vector<SentNrpn>{aux2(c.kind, c.instance, c.parameter, 1)}));
    }
    // Section titles, envelopes and row labels are no control.
    EXPECT_EQ(window.FXLFO()->model().FindControl(40, 20), -1);
    EXPECT_EQ(window.FXLFO()->model().FindControl(100, 110), -1);
}

// An edit from a control of either window, or a value set through the store, with both open: one
// range check, one write, one message sent, and one picture of the control drawn again by the panel
// that shows it, none by the other, as the edit returns (the repaints Qt joins could not show a
// second redraw). Function 3's operator and a control of the LFO section.
TEST_F(GeneratorWindowsTest, AnEditIsCheckedWrittenRedrawnAndSentOnce) {
    FXFUNWindow& functions = FXFUNWin();
    functions.OpenMe();
    FXALFOWindow& generators = FXALFO();
    generators.OpenMe();
    const struct {
        int index, value;
        bool onFunctions;
        bool throughStore;
    } kCases[] = {{122, 2, true, false}, {15, 3, false, false}, {122, 4, true, true}, {15, 1, false, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.index << (c.throughStore ? " through the store" : " from its control"));
        QApplication::processEvents();
        forgetRecorded();
        const test_support::EditSteps steps = test_support::countEditSteps(
            {[&] { return functions.FunWin()->controlsDrawn(); }, [&] { return generators.FXLFO()->controlsDrawn(); }},
            [&] {
                if (c.throughStore) {
                    (void)parameter_store::parameterStore().set(New_FXModule::PanelKey(kAux2, c.index), c.value);
                } else {
                    panel(c.index).PutValue(0, 0, c.value);
                }
            });
        EXPECT_EQ(steps, (test_support::EditSteps{1, 1, {c.onFunctions ? 1 : 0, c.onFunctions ? 0 : 1}}))
            << "checked and written once, redrawn once on the functions or the LFO and ASR window";
        EXPECT_EQ(chain().DAT_C.u8(static_cast<std::size_t>(c.onFunctions ? 43 : c.index)), c.value);
        EXPECT_EQ(sentNrpn().size(), 1U) << "sent once";

        // A value past the control's top is checked once, by the store alone, and refused.
        forgetRecorded();
        const int past = panel(c.index).Max + 1;
        const test_support::EditSteps refused = test_support::countEditSteps(
            {[&] { return functions.FunWin()->controlsDrawn(); }, [&] { return generators.FXLFO()->controlsDrawn(); }},
            [&] { panel(c.index).PutValue(0, 0, past); });
        EXPECT_EQ(refused, (test_support::EditSteps{1, 0, {0, 0}})) << "the control makes no check of its own";
        EXPECT_EQ(chain().DAT_C.u8(static_cast<std::size_t>(c.onFunctions ? 43 : c.index)), c.value);
        EXPECT_TRUE(sentNrpn().empty());
    }
}

TEST_F(GeneratorWindowsTest, EnvelopesFollowTheAsrTimesBothWays) {
    FXALFOWindow& window = FXALFO();
    window.OpenMe();
    EXPECT_EQ(window.windowTitle(), "FX ASR and LFO");
    EXPECT_EQ(window.size(), QSize(486, 405));
    EXPECT_EQ(window.ExitC()->geometry(), QRect(414, 381, 52, 18));
    EnvASRClass* asr1 = window.FXLFO()->EnvASR(0);
    EnvASRClass* asr2 = window.FXLFO()->EnvASR(1);
    ASSERT_TRUE(asr1 && asr2);
    EXPECT_EQ(asr1->geometry(), QRect(33, 88, 205, 48));
    EXPECT_EQ(asr2->geometry(), QRect(251, 88, 205, 48));
    EXPECT_EQ(asr1->model().ValueX[2], 40);  // the attack of ASR 1 as opened

    // A handle dragged: the time goes into its control, its byte and out as an ASR field.
    window.FXLFO()->EnvASR_ValueChangedX(0, 2, 50);
    EXPECT_EQ(parameterState().STS_FXF[23], 50);
    EXPECT_EQ(chain().DAT_C.u8(23), 50);
    EXPECT_EQ(sentNrpn(), (std::vector<SentNrpn>{aux2(1, 0, 3, 50)}));
    EXPECT_EQ(asr1->model().ValueX[2], 50);

    // ASR 2's delay edited in its field moves that envelope's first handle; Trigger, Mode and the
    // LFOs leave both envelopes alone.
    panel(30).PutValue(0, 0, 99);
    EXPECT_EQ(asr2->model().ValueX[1], 99);
    const auto before1 = asr1->model().ValueX;
    const auto before2 = asr2->model().ValueX;
    for (const int index : {20, 21, 28, 29, 5, 13}) panel(index).PutValue(0, 0, 2);
    EXPECT_EQ(asr1->model().ValueX, before1);
    EXPECT_EQ(asr2->model().ValueX, before2);
    // A handle past 249 is refused by the control.
    forgetRecorded();
    window.FXLFO()->EnvASR_ValueChangedX(1, 3, 250);
    EXPECT_TRUE(sent.messages.empty());

    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("effect_lfo_asr_window.png")));
    EXPECT_GT(widget_events::colourCount(shot), 10U);
}

// A press on the value of LFO 1's Shape field opens its value menu; the value chosen goes out.
TEST_F(GeneratorWindowsTest, PressOnAnLfoFieldChoosesItsValue) {
    FXALFOWindow& window = FXALFO();
    window.OpenMe();
    QApplication::processEvents();
    dialogs.menuAnswers.push_back(9);
    const QPoint at(420, 171 + 12);
    QMouseEvent press(QEvent::MouseButtonPress, at, window.FXLFO()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window.FXLFO(), &press);
    ASSERT_EQ(dialogs.menus.size(), 1U);
    EXPECT_EQ(chain().DAT_C.u8(8), 9);
    EXPECT_EQ(sentNrpn(), (std::vector<SentNrpn>{aux2(0, 0, 3, 9)}));
}

// Dragging ASR 1's attack handle 10 pixels right from 40: each step that changes the time sends
// it, ending at 50; past the right end the time stays at 249 and nothing more is sent.
TEST_F(GeneratorWindowsTest, DraggedAttackHandleSendsEachChangedTime) {
    FXALFOWindow& window = FXALFO();
    window.OpenMe();
    QApplication::processEvents();
    panel(22).PutValue(0, 0, 120);  // the delay handle well apart from the attack's
    forgetRecorded();
    Envelope::EditorModel& m = window.FXLFO()->EnvASR(0)->model();
    const std::int64_t x = m.XX[2] + m.Eleft;
    ASSERT_TRUE(m.MouseDown(x, 20));
    ASSERT_EQ(m.DownIndex, 2);
    m.MouseDrag(x + 5, 20);
    m.MouseDrag(x + 10, 20);
    m.MouseUp(x + 10, 20);
    EXPECT_EQ(sentNrpn(), (std::vector<SentNrpn>{aux2(1, 0, 3, 45), aux2(1, 0, 3, 50)}));
    EXPECT_EQ(chain().DAT_C.u8(23), 50);

    forgetRecorded();
    ASSERT_TRUE(m.MouseDown(m.XX[2] + m.Eleft, 20));
    m.MouseDrag(m.XX[2] + m.Eleft + 400, 20);
    m.MouseDrag(m.XX[2] + m.Eleft + 500, 20);
    m.MouseUp(m.XX[2] + m.Eleft + 500, 20);
    EXPECT_EQ(sentNrpn(), (std::vector<SentNrpn>{aux2(1, 0, 3, 249)}));
}

TEST_F(GeneratorWindowsTest, HandlesAndTimesMapOneToOne) {
    for (int envelope = 0; envelope < 2; ++envelope) {
        for (int point = 1; point <= 3; ++point) {
            const auto index = FXALFOModel::IndexOf(envelope, point);
            ASSERT_TRUE(index.has_value());
            const auto handle = FXALFOModel::HandleOf(*index);
            ASSERT_TRUE(handle.has_value());
            EXPECT_EQ(std::tie(handle->envelope, handle->point), std::tie(envelope, point));
        }
    }
    EXPECT_EQ(FXALFOModel::IndexOf(0, 2), 23);
    EXPECT_EQ(FXALFOModel::IndexOf(1, 1), 30);
    EXPECT_FALSE(FXALFOModel::IndexOf(0, 4).has_value());
    EXPECT_FALSE(FXALFOModel::IndexOf(2, 1).has_value());
    EXPECT_FALSE(FXALFOModel::HandleOf(20).has_value());
    EXPECT_FALSE(FXALFOModel::HandleOf(24).has_value());
}

}  // namespace
}  // namespace effect_editing_test
