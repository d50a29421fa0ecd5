// The setup knob page: the knob groups' lists and headings by cases, and the page offscreen: it opens
// on knobs 1 to 5, a group button lists the next knobs at the same places, an edit of a knob's
// control shows its new value at once for the zone shown, a zone change and a hidden control; one
// screenshot.

#include "editors/setup/pages/setup_knob_page.h"

#include <gtest/gtest.h>

#include "common_knob_pad_fixture.h"
#include "editors/setup/pages/setup_knob_page_model.h"
#include "editors/setup/setup_editor_window.h"
#include "model/core/change_hub.h"
#include "support/sent_midi.h"
#include "widgets/buttons/drawn_button.h"

namespace setup_knob_page_test {

using namespace SetupKnobPage;
using SetupEditor::SetupKnobsCon;

TEST(SetupKnobPageLists, EachGroupListsItsFiveKnobsKnobMajor) {
    struct Case {
        int group;
        std::size_t slot;
        int number;
    };
    for (const Case& c : {Case{0, 0, 440}, Case{0, 6, 446}, Case{0, 21, 470}, Case{0, 28, 540}, Case{0, 34, 546},
                          Case{1, 0, 550}, Case{1, 2, 552}, Case{1, 34, 596}, Case{2, 0, 600}, Case{2, 34, 646},
                          Case{7, 0, 600}, Case{-1, 0, 440}}) {
        EXPECT_EQ(GroupList(c.group)[c.slot], c.number) << c.group << " slot " << c.slot;
    }
    EXPECT_EQ(KnobBase(5), 540);
    EXPECT_EQ(KnobBase(0), -1);
    EXPECT_EQ(KnobBase(16), -1);
    EXPECT_EQ(RowHeading(0, 0), "Knob 1");
    EXPECT_EQ(RowHeading(1, 0), "Knob 6");
    EXPECT_EQ(RowHeading(2, 4), "Knob 15");
}

class SetupKnobPageTest : public common_knob_pad_fixture::SetupPagesTest {
protected:
    static void click(QWidget& w) {
        widget_events::press(w, {5, 5});
        widget_events::release(w, {5, 5});
    }
    static void shown(SetupKnobsCon& page) {
        page.Update(0);
        page.RestoreMe();
        page.show();
        (void)page.grab();
    }
};

TEST_F(SetupKnobPageTest, OpensOnKnobsOneToFiveAndAGroupButtonListsTheNext) {
    SetupKnobsCon page;
    shown(page);
    EXPECT_EQ(page.geometry(), QRect(110, 250, 835, 420));
    EXPECT_EQ(page.KnbGr(), 0);
    EXPECT_EQ(page.CntPCount(), 34);
    for (int i = 0; i < kGroups; ++i) {
        ASSERT_NE(page.Butt(i), nullptr);
        EXPECT_EQ(page.Butt(i)->geometry(), QRect(kGroupButtons[static_cast<std::size_t>(i)].left, 9, 88, 18));
        EXPECT_EQ(page.Butt(i)->Caption, kGroupButtons[static_cast<std::size_t>(i)].caption);
    }
    const StSVirPRGCont& scale = control(442);
    EXPECT_EQ(QRect(scale.Left, scale.Top, scale.width, scale.Height), QRect(498, 42, 112, 24));
    const QPoint knob1Scale = valueOf(442);
    EXPECT_EQ(page.FindControl(knob1Scale.x(), knob1Scale.y()), 442);

    click(*page.Butt(1));
    EXPECT_EQ(page.KnbGr(), 1);
    EXPECT_EQ(page.FindControl(knob1Scale.x(), knob1Scale.y()), 552);
    EXPECT_EQ(page.CntP().front(), 550);
    const QImage before = page.buffer().copy();
    page.Par_SetValueS(442);  // not listed now
    EXPECT_EQ(page.buffer(), before);

    page.HideMe();
    EXPECT_EQ(page.geometry(), QRect(50, -1001, 20, 10));
    shown(page);
    EXPECT_EQ(page.KnbGr(), 1);  // back on the group chosen last
}

// An edit of a knob's control is drawn at once: the page redraws it when the setup in edit announces
// the new value. Off line nothing is sent.
TEST_F(SetupKnobPageTest, AnEditShowsAtOnceForTheZoneShown) {
    test_support::SentMidi sent;
    editState().CUR_Zone = 2;
    stored(2, 443) = 0;
    SetupKnobsCon page;
    shown(page);
    const QPoint at = valueOf(443);  // knob 1's Offset
    const StSVirPRGCont& d = control(443);
    const QRect area(d.Left, d.Top, d.width, d.Height);
    const QImage before = page.buffer().copy();
    widget_events::hover(page, at);
    (void)widget_events::wheel(page, at, 120);
    EXPECT_NE(stored(2, 443), 0);
    const qreal r = before.devicePixelRatio();
    const QRect pixels(area.topLeft() * r, area.size() * r);
    EXPECT_NE(page.buffer().copy(pixels), before.copy(pixels));
    EXPECT_TRUE(sent.messages.empty());

    // Another zone's value is not this page's.
    const QImage shownNow = page.buffer().copy();
    changeHub().notify({Subject::SetupInEditZoneValue, kAny, 1, 443, 5});
    EXPECT_EQ(page.buffer(), shownNow);
}

TEST_F(SetupKnobPageTest, AZoneChangeRedrawsTheValuesAndAHiddenControlIsNotHit) {
    stored(0, 442) = 0;
    stored(1, 442) = 250;
    SetupKnobsCon page;
    shown(page);
    const StSVirPRGCont& d = control(442);
    const qreal r = page.buffer().devicePixelRatio();
    const QRect pixels(QPoint(d.Left, d.Top) * r, QSize(d.width, d.Height) * r);
    const QImage zone0 = page.buffer().copy(pixels);
    editState().CUR_Zone = 1;
    page.Update(1);
    EXPECT_NE(page.buffer().copy(pixels), zone0);

    control(442).Visible = false;
    const QPoint at = valueOf(442);
    EXPECT_EQ(page.FindControl(at.x(), at.y()), -1);
}

// The setup window's page 22 is the knob page, embedded in the page area.
TEST_F(SetupKnobPageTest, IsTheSetupWindowsPage22) {
    SetupEditorWin& w = SetupWin();
    w.show();
    w.model().pages().DisplayCon(22);
    auto* page = dynamic_cast<SetupKnobsCon*>(w.model().pages().slot(22));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->geometry(), QRect(110, 250, 835, 420));
    releaseSetupWin();
}

TEST_F(SetupKnobPageTest, Screenshot) {
    SetupKnobsCon page;
    shown(page);
    click(*page.Butt(2));
    const QImage shot = page.grab().toImage();
    ASSERT_TRUE(shot.save(common_knob_pad_fixture::shotPath("setup_knob_page.png")));
    EXPECT_GT(widget_events::colourCount(shot), 8u);
}

}  // namespace setup_knob_page_test
