// The setup's drawn effect panels on the drawn panel engine: the strict hit test, a press on
// nothing, a drag that leaves the knob, the wheel at the last move's position, keys released over
// empty background; the EQ bar's hidden controls; the effect allocation cells, their borders and
// gaps, their first paint and their steps; one screenshot of the allocation panel.

#include <gtest/gtest.h>

#include <QColor>

#include "editors/setup/effects/setup_effect_allocation_panel.h"
#include "editors/setup/effects/setup_effect_panels_fixture.h"
#include "editors/setup/effects/setup_eq_panels.h"
#include "params/control/control_state.h"
#include "params/parameter_state.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_value_seed.h"
#include "support/write_seam.h"

namespace setup_eq_panels_test {

using namespace SetupEffectPanels;
using setup_effect_panels_fixture::SetupEffectPanelsTest;

class SetupEqPanelsTest : public SetupEffectPanelsTest {
protected:
    SetupEqPanelsTest() {
        showMode(1);
        for (SetupPanelCanvas* p : std::initializer_list<SetupPanelCanvas*>{&eq, &comp, &bar, &allocation}) {
            (void)p->grab();
        }
    }
    CMN_STPeqCon eq;
    CMN_STPcompCon comp;
    CMN_STPeqBarCon bar;
    CMN_STPfxallocCon allocation;
};

// A point on any border of a control is outside it; of two controls that hold a point the earlier
// listed wins, and a hidden one is passed over.
TEST_F(SetupEqPanelsTest, TheHitTestIsStrictAndTakesTheFirstVisibleControl) {
    const StSVirPRGCont& gain = control(2191);  // 119, 26, 60 x 80
    const struct {
        int x, y, found;
    } cases[] = {
        {120, 27, 2191}, {119, 50, -1}, {179, 50, -1}, {150, 26, -1}, {150, 106, -1}, {178, 105, 2191}, {5, 5, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(eq.FindControl(c.x, c.y), c.found) << c.x << ", " << c.y;

    control(2193).Top = gain.Top;  // the Bass frequency knob laid over the gain knob
    EXPECT_EQ(eq.FindControl(150, 50), 2191);
    control(2191).Visible = false;
    EXPECT_EQ(eq.FindControl(150, 50), 2193);
}

// A press on empty background is not taken; a knob's drag and release reach it wherever they
// happen, outside the panel too.
TEST_F(SetupEqPanelsTest, APressTakesItsKnobForTheWholeGesture) {
    widget_events::press(comp, {300, 5});
    EXPECT_EQ(comp.Cur_Cnt(), -1);
    const int before = value(2259);  // Mid Band Release
    const StSVirPRGCont& knob = control(2259);
    const QPoint at(knob.Left + knob.width / 2, knob.Top + 40);
    widget_events::press(comp, at);
    widget_events::drag(comp, {at.x(), -300});
    widget_events::release(comp, {at.x(), -300});
    EXPECT_EQ(comp.Cur_Cnt(), 2259);
    EXPECT_NE(value(2259), before);
    EXPECT_EQ(value(2257), 0) << "the band's other knobs stay";
    EXPECT_EQ(value(2271), 0) << "the High Band stays";
}

// The wheel acts on the control under the last move's position and is never taken; a move onto
// empty background leaves no control active for the keys.
TEST_F(SetupEqPanelsTest, TheWheelActsUnderTheLastMoveAndKeysLeaveOverEmptyBackground) {
    const StSVirPRGCont& knob = control(2197);  // Treble Gain
    const QPoint over(knob.Left + 30, knob.Top + 40);
    widget_events::hover(eq, {5, 5});
    EXPECT_FALSE(controlState().ACT_READY);
    EXPECT_FALSE(widget_events::wheel(eq, over, 120));
    EXPECT_EQ(value(2197), 0) << "the last move lay over nothing";

    widget_events::hover(eq, over);
    EXPECT_TRUE(controlState().ACT_READY);
    EXPECT_EQ(controlState().STSACT, &control(2197));
    EXPECT_FALSE(widget_events::wheel(eq, {5, 5}, 120)) << "not taken, though the value moved";
    EXPECT_NE(value(2197), 0);
    const int turned = value(2197);
    EXPECT_FALSE(widget_events::wheel(eq, over, 0));
    EXPECT_EQ(value(2197), turned);

    widget_events::hover(eq, {5, 5});
    EXPECT_FALSE(controlState().ACT_READY);
}

// With Mode at MASTER "Order" and "Bypass" are gone from the bar: a press there is not taken, a
// value that arrives is not drawn, and their place shows the editor colour; shown again they draw
// their stored values.
TEST_F(SetupEqPanelsTest, TheBarsHiddenControlsTakeNothingAndDrawNothing) {
    const StSVirPRGCont& order = control(2282);
    const QRect area(order.Left + 2, order.Top + 2, order.width - 4, 14);
    bar.Par_SetVisibleS(2282, true);  // as the window shows it at SETUP
    const QImage shown = bar.buffer().copy(area);
    bar.Par_SetVisibleS(2282, false);
    const QImage blank = bar.buffer().copy(area);
    EXPECT_NE(blank, shown);
    EXPECT_EQ(blank.pixelColor(10, 5), QColor(0x14, 0x16, 0x18));

    widget_events::press(bar, valueOf(2282));
    EXPECT_EQ(bar.Cur_Cnt(), -1);
    EXPECT_EQ(value(2282), 0);
    test_support::setupSeed(0, 2282) = 1;
    bar.Par_SetValueS(2282);
    EXPECT_EQ(bar.buffer().copy(area), blank);

    bar.Par_SetVisibleS(2282, true);
    EXPECT_NE(bar.buffer().copy(area), blank);
    EXPECT_EQ(control(2282).ValueLabel, "Compressor=>EQ");
}

// A point on a cell's border or in the gap between cells hits no cell; the first paint shows all
// sixteen from their stored values.
TEST_F(SetupEqPanelsTest, AllocationCellsHaveStrictBordersAndShowAtTheFirstPaint) {
    const struct {
        int x, y, found;
    } cases[] = {
        {9, 20, -1}, {49, 20, -1}, {30, 7, -1}, {30, 39, -1}, {55, 20, -1}, {10, 8, 3000}, {68 + 20, 20, 3001},
        {9 + 59 * 15 + 39, 38, 3015},
    };
    for (const auto& c : cases) EXPECT_EQ(allocation.FindControl(c.x, c.y), c.found) << c.x << ", " << c.y;
    widget_events::press(allocation, {55, 20});
    EXPECT_EQ(allocation.Cur_Cnt(), -1);

    for (const int n : kAllocationList) EXPECT_EQ(control(n).ValueLabel, "N ") << n;
    const QImage shot = allocation.grab().toImage();
    ASSERT_TRUE(shot.save(setup_effect_panels_fixture::shotPath("setup_effect_allocation_panel.png")));
    EXPECT_GT(widget_events::colourCount(shot), 20U);
}

// A cell received as 2 shows "Y"; each press steps it, 0 then 1, and sends it at once.
TEST_F(SetupEqPanelsTest, APressOnAnAllocationCellStepsItAndSendsItAtOnce) {
    editState().offline = true;  // on line
    test_support::SentMidi sent;
    setup().DAT_F.write(test_seam::key).setU8(6, 1);       // channel 5, both parts set
    setup().DAT_F.write(test_seam::key).setU8(6 + 16, 1);
    setup().Display_FX();
    (void)allocation.grab();
    EXPECT_EQ(control(3004).ValueLabel, "Y");

    click(allocation, valueOf(3004));
    EXPECT_EQ(value(3004), 0);
    EXPECT_EQ(control(3004).ValueLabel, "N ");
    click(allocation, valueOf(3004));
    EXPECT_EQ(value(3004), 1);
    EXPECT_EQ(control(3004).ValueLabel, "(Y)");
    EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 2U);
    EXPECT_EQ(setup().DAT_F.u8(6), 1);
    click(allocation, {control(3004).Left + 20, control(3004).Top + 5});  // the caption does nothing
    EXPECT_EQ(value(3004), 1);
}

}  // namespace setup_eq_panels_test
