// The frame of the drawn setup pages: the strict hit test over the page's list, a press on nothing,
// a gesture kept by the pressed control, an LED shown at once, the wheel at the last move's
// position, moving off every control, the zone the controls are drawn and edited for, the two
// single-redraw rules and the places of RestoreMe and HideMe.

#include "editors/setup/frame/setup_page_frame.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <array>

#include "editors/setup/effects/setup_effect_panels_fixture.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_zone_table.h"
#include "params/tables/value_tables/tables_state.h"
#include "support/setup_value_seed.h"

namespace setup_page_frame_test {

using namespace SetupPages;
using setup_effect_panels_fixture::SetupEffectPanelsTest;

// Channel 15, 54 (105 x 24); Entry Prog Chg LED 143, 150 (112 x 17); Transpose 418, 38 (128 x 22);
// Key Zone Low (hidden, above the page).
constexpr std::array<int, 4> kFrameList{3, 13, 21, 17};

class FramePage final : public SetupPageFrame {
public:
    explicit FramePage(const FrameForm& form) : SetupPageFrame(form, nullptr) {
        New_SetupModule::Initialize_STSSTP_IF_zone();
        Initilize(kFrameList);
    }
    void Update(int) override {}

protected:
    void PaintBack(QPainter& bgh) override { PaintSlots(bgh); }
};

class SetupPageFrameTest : public SetupEffectPanelsTest {
protected:
    SetupPageFrameTest() { editState().CUR_Zone = 0; }
    static int zoneValue(int zone, int n) { return New_SetupModule::SetupValue(zone, n); }
    static void setZoneValue(int zone, int n, int v) {
        test_support::setupSeed(zone, n) = v;
    }
};

TEST_F(SetupPageFrameTest, TheHitTestIsStrictInSlotOrderAndSkipsHiddenControls) {
    FramePage page(kZoneForm);
    EXPECT_EQ(page.CntP(), std::vector<int>(kFrameList.begin(), kFrameList.end()));
    EXPECT_EQ(page.CntPCount(), 3);
    const struct {
        int x, y, found;
    } cases[] = {
        {16, 55, 3},  {15, 60, -1}, {120, 60, -1}, {50, 54, -1}, {50, 78, -1}, {119, 77, 3},
        {420, 40, 21}, {5, 5, -1},  {425, -20, -1},  // Key Zone Low is hidden
    };
    for (const auto& c : cases) EXPECT_EQ(page.FindControl(c.x, c.y), c.found) << c.x << ", " << c.y;

    control(21).Left = 15, control(21).Top = 54;  // Transpose laid over Channel: the lower slot wins
    EXPECT_EQ(page.FindControl(50, 60), 3);
    control(3).Visible = false;
    EXPECT_EQ(page.FindControl(50, 60), 21);
}

// A press on empty area is not taken and no drag or release reaches a control; a taken press keeps
// its control for the whole gesture.
TEST_F(SetupPageFrameTest, APressOnNothingIsNotTakenAndAPressedControlKeepsTheGesture) {
    FramePage page(kZoneForm);
    setZoneValue(0, 21, 0);  // the zone's block holds the value
    (void)page.grab();
    widget_events::press(page, {300, 5});
    EXPECT_EQ(page.Cur_Cnt(), -1);
    widget_events::drag(page, {430, 48});
    widget_events::release(page, {430, 48});
    EXPECT_EQ(zoneValue(0, 21), 0);

    setZoneValue(0, 21, 0);
    const StSVirPRGCont& t = control(21);
    widget_events::press(page, {t.Left + t.width - 20, t.Top + 10});
    EXPECT_EQ(page.Cur_Cnt(), 21);
    widget_events::drag(page, {t.Left + t.width + 10, t.Top - 60});  // right, and far above the page
    widget_events::release(page, {t.Left + t.width + 10, t.Top - 60});
    EXPECT_GT(zoneValue(0, 21), 0);
    EXPECT_EQ(page.Cur_Cnt(), 21);  // the release keeps it
}

// The controls are drawn and edited for the current zone: a press on the LED shows its pressed
// picture in the buffer at once, before any paint, and the release toggles zone 4's value.
TEST_F(SetupPageFrameTest, AnLedPressEditsTheCurrentZoneAndShowsAtOnce) {
    FramePage page(kZoneForm);
    (void)page.grab();
    editState().CUR_Zone = 4;
    setZoneValue(4, 13, 0);
    setZoneValue(0, 13, 0);
    const StSVirPRGCont& led = control(13);
    const QImage before = page.buffer().copy(led.Left, led.Top, led.width, led.Height);
    const QPoint at(led.Left + led.KnLeft + 4, led.Top + led.KnTop + 4);
    widget_events::press(page, at);
    EXPECT_NE(page.buffer().copy(led.Left, led.Top, led.width, led.Height), before);
    widget_events::release(page, at);
    EXPECT_EQ(zoneValue(4, 13), 1);
    EXPECT_EQ(zoneValue(0, 13), 0);
}

// The wheel acts on the control under the last move, whatever point it carries; over no control it
// is not taken. A move off every control leaves no control active for the keys.
TEST_F(SetupPageFrameTest, TheWheelFollowsTheLastMoveAndAMoveOffClearsTheActiveControl) {
    FramePage page(kZoneForm);
    setZoneValue(0, 21, 0);
    (void)page.grab();
    const StSVirPRGCont& t = control(21);
    widget_events::hover(page, {t.Left + 20, t.Top + 10});
    EXPECT_TRUE(parameterState().ACT_READY);
    EXPECT_EQ(parameterState().STSACT, &control(21));
    const int before = zoneValue(0, 21);
    (void)widget_events::wheel(page, {5, 5}, 120);
    EXPECT_NE(zoneValue(0, 21), before);

    widget_events::hover(page, {300, 5});
    EXPECT_FALSE(parameterState().ACT_READY);
    EXPECT_FALSE(widget_events::wheel(page, {t.Left + 20, t.Top + 10}, 120));
}

// A Composed page paints no hidden control and never a stale value; Par_SetValueS of an AnyNumber
// page draws any number at its place, that of a ListedVisible page only a listed, visible control.
TEST_F(SetupPageFrameTest, SingleRedrawsFollowThePagesRule) {
    FramePage zonePage(kZoneForm);
    FramePage listed(kCommonForm);
    for (FramePage* p : {&zonePage, &listed}) (void)p->grab();
    control(2).Left = 300, control(2).Top = 100;  // Status: not in the list, moved onto empty area
    const QRect area(300, 100, 60, 20);
    const QImage emptyZone = zonePage.buffer().copy(area);
    const QImage emptyListed = listed.buffer().copy(area);
    zonePage.Par_SetValueS(2);
    listed.Par_SetValueS(2);
    EXPECT_NE(zonePage.buffer().copy(area), emptyZone);
    EXPECT_EQ(listed.buffer().copy(area), emptyListed);

    const StSVirPRGCont& t = control(21);
    const QRect transpose(t.Left, t.Top, t.width, t.Height);
    const QImage shown = listed.buffer().copy(transpose);
    setZoneValue(0, 21, 40);
    control(21).Visible = false;
    listed.Par_SetValueS(21);
    EXPECT_EQ(listed.buffer().copy(transpose), shown);
    control(21).Visible = true;
    listed.Par_SetValueS(21);
    EXPECT_NE(listed.buffer().copy(transpose), shown);
}

TEST_F(SetupPageFrameTest, RestoreAndHidePutThePageAtItsPlaces) {
    FramePage common(kCommonForm);
    common.HideMe();
    EXPECT_FALSE(common.isVisibleTo(nullptr));
    EXPECT_EQ(common.geometry(), QRect(80, -1001, 20, 10));
    common.RestoreMe();
    EXPECT_EQ(common.geometry(), QRect(110, 250, 786, 400));

    FramePage zonePage(kZoneForm);  // always shown: HideMe leaves it
    zonePage.move(109, 55);
    zonePage.HideMe();
    EXPECT_EQ(zonePage.geometry(), QRect(109, 55, 850, 200));
}

// The zone control pages show at 110, 250 in their widths and park above the window at their own
// lefts.
TEST_F(SetupPageFrameTest, TheZoneControlPagesShowAndParkAtTheirPlaces) {
    const struct {
        const FrameForm& form;
        QRect shown, parked;
    } cases[] = {
        {kControlsForm, {110, 250, 786, 420}, {10, -1001, 20, 10}},
        {kSlidersForm, {110, 250, 786, 420}, {20, -1001, 20, 10}},
        {kSwitchesForm, {110, 250, 835, 420}, {50, -1001, 20, 10}},
        {kProgramSwitchesForm, {110, 250, 855, 420}, {50, -1001, 20, 10}},
        {kArpForm, {110, 250, 786, 420}, {50, -1001, 20, 10}},
        {kRiffForm, {110, 250, 786, 420}, {70, -1001, 20, 10}},
    };
    for (const auto& c : cases) {
        FramePage page(c.form);
        page.HideMe();
        EXPECT_FALSE(page.isVisibleTo(nullptr));
        EXPECT_EQ(page.geometry(), c.parked);
        page.RestoreMe();
        EXPECT_TRUE(page.isVisibleTo(nullptr));
        EXPECT_EQ(page.geometry(), c.shown);
    }
}

// Hiding a listed control blanks its place with the page background and takes it out of the hit
// test; showing it draws it again. An unlisted number is left alone.
TEST_F(SetupPageFrameTest, SetVisibleBlanksOrDrawsAListedControlOnly) {
    FramePage page(kControlsForm);
    (void)page.grab();
    const StSVirPRGCont& t = control(21);
    const QRect area(t.Left, t.Top, t.width, t.Height);
    const QImage shown = page.buffer().copy(area);
    page.Par_SetVisibleS(21, false);
    EXPECT_EQ(page.FindControl(t.Left + 20, t.Top + 10), -1);
    const QImage blank = page.buffer().copy(area);
    EXPECT_NE(blank, shown);
    EXPECT_EQ(blank.pixelColor(5, 5), QColor(0x14, 0x16, 0x18));
    page.Par_SetVisibleS(21, true);
    EXPECT_EQ(page.buffer().copy(area), shown);

    page.Par_SetVisibleS(2, false);  // Status is not listed
    EXPECT_TRUE(control(2).Visible);
}

// A Blit page paints its whole buffer on the first paint and again only when its size changes; a
// paint of an unchanged size copies the buffer, so a value changed without a redraw shows at the
// next new size.
TEST_F(SetupPageFrameTest, ABlitPageRepaintsItsBufferOnlyForANewSize) {
    FramePage page(kControlsForm);
    page.RestoreMe();
    (void)page.grab();
    const StSVirPRGCont& t = control(21);
    const qreal r = page.buffer().devicePixelRatio();
    const QRect pixels(QPoint(t.Left, t.Top) * r, QSize(t.width, t.Height) * r);
    const QImage first = page.buffer().copy(pixels);
    setZoneValue(0, 21, 40);
    (void)page.grab();
    EXPECT_EQ(page.buffer().copy(pixels), first);
    page.resize(790, 420);
    (void)page.grab();
    EXPECT_NE(page.buffer().copy(pixels), first);
}

}  // namespace setup_page_frame_test
