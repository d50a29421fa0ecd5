// The setup sliders page: its list, bases and labels by cases, and the page offscreen: its controls
// and captions at their places (the captions of every row placed by slider A's controls), unlisted
// numbers left alone, a hidden control neither drawn nor hit, an edit reaching the setup page
// handler for the zone shown, the controls placed again after the knob page moved them, the setup
// window's page 2; one screenshot.

#include "editors/setup/pages/setup_sliders_page.h"

#include <gtest/gtest.h>

#include "common_knob_pad_fixture.h"
#include "editors/setup/pages/setup_knob_page.h"
#include "editors/setup/pages/setup_sliders_page_model.h"
#include "editors/setup/setup_editor_window.h"
#include "model/core/change_hub.h"
#include "support/sent_midi.h"

namespace setup_sliders_page_test {

using SetupEditor::SetupKnobsCon;
using SetupEditor::SetupSlidersCon;
using namespace SetupSlidersPage;

TEST(SetupSlidersPageList, ListsSixColumnsOfTheNineSlidersRowByRow) {
    const std::array<int, kListed> list = SlidersList();
    const struct {
        std::size_t slot;
        int number;
    } cases[] = {{0, 440}, {1, 442}, {5, 446}, {6, 450}, {18, 470}, {23, 476}, {24, 540}, {30, 550}, {47, 576},
                 {48, 580}, {49, 582}, {53, 586}};
    for (const auto& c : cases) EXPECT_EQ(list[c.slot], c.number) << "slot " << c.slot;
    for (const int n : list) EXPECT_NE(n % 10, 1) << n << " is a destination type";
    const struct {
        int row, base;
        const char* label;
    } rows[] = {{0, 440, "Slider A"}, {3, 470, "Slider D"}, {4, 540, "Slider E"}, {8, 580, "Slider I"},
                {-1, -1, ""},         {9, -1, ""}};
    for (const auto& r : rows) {
        EXPECT_EQ(RowBase(r.row), r.base) << r.row;
        EXPECT_STREQ(RowLabel(r.row), r.label) << r.row;
    }
}

class SetupSlidersPageTest : public common_knob_pad_fixture::SetupPagesTest {
protected:
    static QRect placeOf(int n) {
        const StSVirPRGCont& d = control(n);
        return {d.Left, d.Top, d.width, d.Height};
    }
};

TEST_F(SetupSlidersPageTest, ItsControlsSitAtTheirPlaces) {
    SetupSlidersCon page;
    shown(page, page);
    EXPECT_EQ(page.geometry(), QRect(110, 250, 786, 420));
    EXPECT_EQ(page.CntPCount(), 53);
    const struct {
        int n, left, top, width;
    } places[] = {{440, 134, 24, 130}, {442, 287, 24, 50}, {443, 349, 24, 50}, {446, 421, 24, 100},
                  {444, 542, 24, 50},  {445, 605, 24, 50}, {470, 134, 150, 130}, {540, 134, 192, 130},
                  {563, 349, 276, 50}, {580, 134, 360, 130}, {586, 421, 360, 100}, {585, 605, 360, 50}};
    for (const auto& p : places) {
        EXPECT_EQ(placeOf(p.n), QRect(p.left, p.top, p.width, 22)) << p.n;
        EXPECT_EQ(page.FindControl(p.left + p.width / 2, p.top + 11), p.n) << p.n;
    }
    for (const QPoint at : {QPoint(20, 35), QPoint(134, 35), QPoint(200, 24), QPoint(300, 50), QPoint(750, 35)}) {
        EXPECT_EQ(page.FindControl(at.x(), at.y()), -1) << at.x() << ", " << at.y();
    }
}

// Labels and captions stand at their places in every row; the captions of every row follow the
// controls of slider A.
TEST_F(SetupSlidersPageTest, LabelsAndCaptionsStandAtTheirPlaces) {
    SetupSlidersCon page;
    shown(page, page);
    const QImage& b = page.buffer();
    for (const int row : {0, 4, 8}) {
        const int baseline = 22 + kRowStep * row;
        EXPECT_TRUE(inked(b, QRect(20, 20 + kRowStep * row, 50, 10))) << "label " << row;
        for (const int x : {169, 298, 359, 553, 618, 458}) {
            EXPECT_TRUE(inked(b, QRect(x, baseline - 8, 20, 8))) << "caption at " << x << " row " << row;
        }
    }
    EXPECT_FALSE(inked(b, QRect(100, 394, 600, 20)));  // under the last row

    control(446).Left += 40;  // slider A's Curve: every row's "Curve" caption moves with it
    page.Update(0);
    EXPECT_EQ(placeOf(446).left(), 421);  // showing the page places its controls again
}

// Unlisted numbers (destination types, the controls page's and the knobs' controllers) and values
// of another zone leave the page alone; a hidden control is neither hit nor drawn; a wheel turn over
// a control edits the zone shown, drawn at once, sending nothing off line.
TEST_F(SetupSlidersPageTest, OnlyListedVisibleControlsAreDrawnAndAnEditReachesTheHandler) {
    test_support::SentMidi sent;
    editState().CUR_Zone = 1;
    stored(1, 553) = 0;  // the zones' blocks hold the values
    stored(0, 553) = 0;
    SetupSlidersCon page;
    shown(page, page);
    const QImage start = page.buffer().copy();
    for (const int n : {441, 581, 400, 600}) {
        control(n).Left = 287, control(n).Top = 24;  // laid over slider A's Scale
        stored(1, n) = 7;
        changeHub().notify({Subject::SetupInEditZoneValue, kAny, 1, n, 7});
        page.Par_SetValueS(n);
    }
    EXPECT_EQ(page.buffer(), start);

    stored(1, 553) = 0;
    const QRect area = placeOf(553);
    const QPoint at = valueOf(553);
    widget_events::hover(page, at);
    (void)widget_events::wheel(page, at, 120);
    EXPECT_NE(stored(1, 553), 0);
    EXPECT_EQ(stored(0, 553), 0);
    EXPECT_NE(page.buffer().copy(pixels(start, area)), start.copy(pixels(start, area)));
    EXPECT_TRUE(sent.messages.empty());

    control(553).Visible = false;
    EXPECT_EQ(page.FindControl(at.x(), at.y()), -1);
    const QImage hiddenBefore = page.buffer().copy(pixels(start, area));
    stored(1, 553) = 0;
    changeHub().notify({Subject::SetupInEditZoneValue, kAny, 1, 553, 0});
    EXPECT_EQ(page.buffer().copy(pixels(start, area)), hiddenBefore);
    page.resize(786, 421);  // a new size repaints the whole buffer
    (void)page.grab();
    EXPECT_FALSE(inked(page.buffer(), area.adjusted(1, 1, -1, -1)));
}

// The knob page lays the same controls out at its own places; showing the sliders page again puts
// them back, so it draws and hit-tests them at its places.
TEST_F(SetupSlidersPageTest, ShowingThePageAgainPlacesTheControlsTheKnobPageMoved) {
    SetupSlidersCon sliders;
    shown(sliders, sliders);
    const QRect sliderPlace = placeOf(442);
    SetupKnobsCon knobs;
    shown(knobs, knobs);
    ASSERT_NE(placeOf(442), sliderPlace);
    sliders.Update(0);
    EXPECT_EQ(placeOf(442), sliderPlace);
    EXPECT_EQ(sliders.FindControl(sliderPlace.center().x(), sliderPlace.center().y()), 442);
}

TEST_F(SetupSlidersPageTest, IsTheSetupWindowsPage2) {
    SetupEditorWin& w = SetupWin();
    w.show();
    w.model().pages().DisplayCon(22);
    w.model().pages().DisplayCon(2);
    auto* page = dynamic_cast<SetupSlidersCon*>(w.model().pages().slot(2));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->geometry(), QRect(110, 250, 786, 420));
    EXPECT_EQ(placeOf(442), QRect(287, 24, 50, 22));
    EXPECT_FALSE(w.model().pages().shown(22));
    releaseSetupWin();
}

TEST_F(SetupSlidersPageTest, Screenshot) {
    stored(0, 440) = 7;
    stored(0, 552) = 150;
    SetupSlidersCon page;
    shown(page, page);
    const QImage shot = page.grab().toImage();
    ASSERT_TRUE(shot.save(common_knob_pad_fixture::shotPath("setup_sliders_page.png")));
    EXPECT_GT(widget_events::colourCount(shot), 8u);
}

}  // namespace setup_sliders_page_test
