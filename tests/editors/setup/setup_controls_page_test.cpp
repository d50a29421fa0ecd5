// The setup controls page: its list by cases, and the page offscreen: its controls and texts at
// their places, the column headings taken from the controls' captions, an edit reaching the setup
// page handler for the zone shown and redrawn at once, unlisted numbers left alone, the setup
// window's page 1; one screenshot.

#include "editors/setup/pages/setup_controls_page.h"

#include <gtest/gtest.h>

#include "common_knob_pad_fixture.h"
#include "editors/setup/pages/setup_controls_page_model.h"
#include "editors/setup/pages/setup_sliders_page.h"
#include "editors/setup/setup_editor_window.h"
#include "model/core/change_hub.h"
#include "support/sent_midi.h"

namespace setup_controls_page_test {

using SetupEditor::SetupControlsCon;
using namespace SetupControlsPage;

TEST(SetupControlsPageList, HoldsTheTenControllersAndTheBendRangesInSlotOrder) {
    const std::array<int, kListed> list = ControlsList();
    const struct {
        std::size_t slot;
        int number;
    } cases[] = {{0, 400}, {1, 402}, {5, 406}, {6, 410}, {17, 426}, {18, 430}, {23, 436}, {24, 480}, {29, 486},
                 {30, 5},  {31, 6},  {32, 95}, {33, 96}, {34, 490}, {45, 506}, {46, 510}, {63, 536}, {64, 7},
                 {65, 8},  {66, 9}};
    for (const auto& c : cases) EXPECT_EQ(list[c.slot], c.number) << "slot " << c.slot;
    for (const int n : list) {
        EXPECT_FALSE(n >= 400 && n % 10 == 1) << n << " is a destination type";
        EXPECT_FALSE(n >= 440 && n < 480) << n << " is a slider";
        EXPECT_FALSE(n >= 540) << n << " is a slider or knob";
    }
}

// Before the setup controls are built the controls and sliders pages still open and paint: the
// page background, frames and titles, nothing placed by the controls.
TEST(SetupControlsPageUnbuilt, TheControlsAndSlidersPagesOpenBeforeTheSetupControlsExist) {
    ASSERT_EQ(New_SetupModule::describedSetupControl(5), nullptr);
    SetupControlsCon controls;
    SetupEditor::SetupSlidersCon sliders;
    for (QWidget* w : {static_cast<QWidget*>(&controls), static_cast<QWidget*>(&sliders)}) {
        auto* page = dynamic_cast<SetupEditor::EmbeddedPage*>(w);
        ASSERT_NE(page, nullptr);
        EXPECT_NO_THROW(page->Update(0));
        EXPECT_NO_THROW((void)w->grab());
    }
}

class SetupControlsPageTest : public common_knob_pad_fixture::SetupPagesTest {};

TEST_F(SetupControlsPageTest, ItsControlsSitAtTheirPlacesAndTheLabelColumnHitsNothing) {
    SetupControlsCon page;
    shown(page, page);
    EXPECT_EQ(page.geometry(), QRect(110, 250, 786, 420));
    EXPECT_EQ(page.CntPCount(), 66);
    const struct {
        int n, left, top, width;
    } places[] = {{5, 19, 32, 170},    {6, 19, 55, 170},    {95, 19, 78, 170},  {96, 19, 101, 170},
                  {7, 19, 138, 170},   {8, 19, 161, 170},   {9, 19, 184, 170},  {400, 322, 32, 130},
                  {402, 456, 32, 50},  {403, 509, 32, 50},  {406, 562, 32, 100}, {404, 664, 32, 50},
                  {405, 718, 32, 50},  {410, 322, 55, 130}, {420, 322, 78, 130}, {480, 322, 138, 130},
                  {492, 456, 161, 50}, {500, 322, 184, 130}, {436, 562, 244, 100}, {510, 322, 303, 130},
                  {525, 718, 326, 50}, {530, 322, 349, 130}};
    for (const auto& p : places) {
        const StSVirPRGCont& d = control(p.n);
        EXPECT_EQ(QRect(d.Left, d.Top, d.width, d.Height), QRect(p.left, p.top, p.width, 22)) << p.n;
        EXPECT_TRUE(d.Visible) << p.n;
        EXPECT_EQ(page.FindControl(p.left + p.width / 2, p.top + 11), p.n) << p.n;
    }
    const struct {
        int x, y;
    } nothing[] = {{250, 40}, {321, 40}, {322, 43}, {452, 43}, {400, 110}, {250, 250}, {600, 395}, {775, 43}};
    for (const auto& c : nothing) EXPECT_EQ(page.FindControl(c.x, c.y), -1) << c.x << ", " << c.y;
}

// Titles, row labels and the three heading rows stand at their places; a caption changed in the
// setup table changes the heading in all three rows and nowhere else.
TEST_F(SetupControlsPageTest, TextsStandAtTheirPlacesAndTheHeadingsFollowTheCaptions) {
    SetupControlsCon page;
    shown(page, page);
    const QImage& b = page.buffer();
    for (const QRect& text : {QRect(21, 13, 30, 10), QRect(236, 13, 40, 10), QRect(236, 119, 80, 10),
                              QRect(236, 225, 50, 10), QRect(236, 285, 40, 10), QRect(226, 36, 60, 10),
                              QRect(226, 188, 40, 10), QRect(226, 353, 50, 10)}) {
        EXPECT_TRUE(inked(b, text)) << text.x() << ", " << text.y();
    }
    EXPECT_FALSE(inked(b, QRect(236, 386, 300, 20)));  // under the ribbon group

    const QRect scaleHeadings[] = {{466, 19, 40, 9}, {466, 125, 40, 9}, {466, 231, 40, 9}};
    QImage before[3];
    for (int i = 0; i < 3; ++i) before[i] = b.copy(pixels(b, scaleHeadings[i]));
    const QImage ribbon = b.copy(pixels(b, QRect(212, 281, 568, 20)));
    control(402).caption = "Gain";
    page.Update(0);
    for (int i = 0; i < 3; ++i) EXPECT_NE(page.buffer().copy(pixels(b, scaleHeadings[i])), before[i]) << i;
    EXPECT_EQ(page.buffer().copy(pixels(b, QRect(212, 281, 568, 20))), ribbon);
}

// A wheel turn over a control edits the zone shown through the setup page handler and is drawn at
// once; off line nothing is sent, on line the change goes out. Values of unlisted numbers (a slider, a destination type) and of
// another zone do not reach the page.
TEST_F(SetupControlsPageTest, AnEditReachesTheHandlerAndUnlistedNumbersAreLeftAlone) {
    test_support::SentMidi sent;
    editState().CUR_Zone = 2;
    stored(2, 493) = 0;
    stored(0, 493) = 0;  // the first zone's block holds it
    SetupControlsCon page;
    shown(page, page);
    const StSVirPRGCont& d = control(493);
    const QRect area(d.Left, d.Top, d.width, d.Height);
    const QImage before = page.buffer().copy();
    const QPoint at = valueOf(493);
    widget_events::hover(page, at);
    (void)widget_events::wheel(page, at, 120);
    EXPECT_NE(stored(2, 493), 0);
    EXPECT_EQ(stored(0, 493), 0);
    EXPECT_NE(page.buffer().copy(pixels(before, area)), before.copy(pixels(before, area)));
    EXPECT_TRUE(sent.messages.empty());
    editState().offline = true;  // the flag means on line
    (void)widget_events::wheel(page, at, 120);
    EXPECT_FALSE(sent.messages.empty());

    const QImage shownNow = page.buffer().copy();
    control(441).Left = control(443).Left, control(441).Top = control(443).Top;  // laid over Offset
    for (const int n : {441, 442, 446}) {
        stored(2, n) = 9;
        changeHub().notify({Subject::SetupInEditZoneValue, kAny, 2, n, 9});
        page.Par_SetValueS(n);
    }
    changeHub().notify({Subject::SetupInEditZoneValue, kAny, 1, 493, 5});
    EXPECT_EQ(page.buffer(), shownNow);
}

// The setup window's page 1 is the controls page; showing it leaves the sliders' controls where the
// sliders page put them.
TEST_F(SetupControlsPageTest, IsTheSetupWindowsPage1) {
    SetupEditorWin& w = SetupWin();
    w.show();
    w.model().pages().DisplayCon(2);
    const StSVirPRGCont& sliderScale = control(442);
    const QRect sliderPlace(sliderScale.Left, sliderScale.Top, sliderScale.width, sliderScale.Height);
    w.model().pages().DisplayCon(1);
    auto* page = dynamic_cast<SetupControlsCon*>(w.model().pages().slot(1));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->geometry(), QRect(110, 250, 786, 420));
    EXPECT_EQ(QRect(sliderScale.Left, sliderScale.Top, sliderScale.width, sliderScale.Height), sliderPlace);
    releaseSetupWin();
}

TEST_F(SetupControlsPageTest, Screenshot) {
    stored(0, 400) = 12;
    stored(0, 402) = 100;
    SetupControlsCon page;
    shown(page, page);
    const QImage shot = page.grab().toImage();
    ASSERT_TRUE(shot.save(common_knob_pad_fixture::shotPath("setup_controls_page.png")));
    EXPECT_GT(widget_events::colourCount(shot), 8u);
}

}  // namespace setup_controls_page_test
