// The switches page and the program switches page: their lists and titles by cases, and each page
// offscreen: it opens at its place with its controls at their places, a wheel over a control edits
// it for the zone shown and redraws it, a control not listed is neither drawn nor hit, and the
// program switches' group buttons list the other group at the same places; one screenshot each.

#include <gtest/gtest.h>

#include "common_knob_pad_fixture.h"
#include "editors/setup/pages/setup_program_switches_page.h"
#include "editors/setup/pages/setup_switches_page.h"
#include "editors/setup/pages/setup_switches_page_model.h"
#include "support/sent_midi.h"
#include "widgets/buttons/drawn_button.h"

namespace setup_switches_pages_test {

using namespace SetupSwitchPages;
using SetupEditor::SetupProgSwitchesCon;
using SetupEditor::SetupSwitchesSWCon;

TEST(SetupSwitchPagesLists, SlotsRunBandAfterBandInTheirOrder) {
    struct Case {
        int group;  // -1: the switches page
        std::size_t slot;
        int number;
    };
    for (const Case& c : {Case{-1, 0, 750}, Case{-1, 6, 756}, Case{-1, 7, 760}, Case{-1, 14, 740}, Case{-1, 20, 746},
                          Case{-1, 21, 770}, Case{-1, 27, 776}, Case{0, 0, 780}, Case{0, 7, 790}, Case{0, 27, 816},
                          Case{1, 0, 820}, Case{1, 27, 856}, Case{5, 0, 780}, Case{-3, 27, 816}}) {
        const SlotList list = c.group == -1 ? SwitchesList() : ProgramSwitchesList(c.group);
        EXPECT_EQ(list[c.slot], c.number) << c.group << " slot " << c.slot;
    }
    // No "Dest. Type" row is listed.
    for (const SlotList& list : {SwitchesList(), ProgramSwitchesList(0), ProgramSwitchesList(1)}) {
        for (const int n : list) EXPECT_NE(n % 10, 7) << n;
    }
    EXPECT_EQ(ProgramSwitchTitle(0, 0), "Program Sw.  1");
    EXPECT_EQ(ProgramSwitchTitle(1, 0), "Program Sw.  5");
    EXPECT_EQ(ProgramSwitchTitle(1, 3), "Program Sw.  8");
}

class SetupSwitchPagesTest : public common_knob_pad_fixture::SetupPagesTest {
protected:
    static void click(QWidget& w) {
        widget_events::press(w, {5, 5});
        widget_events::release(w, {5, 5});
    }
    template <class Page>
    static void shown(Page& page) {
        page.Update(0);
        page.RestoreMe();
        page.show();
        (void)page.grab();
    }
    static QRect rectOf(int n) {
        const StSVirPRGCont& d = control(n);
        return {d.Left, d.Top, d.width, d.Height};
    }
};

TEST_F(SetupSwitchPagesTest, TheSwitchesPageOpensWithItsFourBandsAtTheirPlaces) {
    SetupSwitchesSWCon page;
    shown(page);
    EXPECT_EQ(page.geometry(), QRect(110, 250, 835, 420));
    EXPECT_EQ(page.CntPCount(), 27);
    struct Place {
        int n;
        QRect rect;
    };
    for (const Place& p : {Place{740, {283, 22, 205, 24}}, Place{741, {283, 46, 205, 24}}, Place{746, {133, 22, 130, 24}},
                           Place{752, {498, 96, 112, 24}}, Place{755, {622, 120, 132, 24}},
                           Place{763, {498, 194, 112, 24}}, Place{774, {622, 244, 132, 24}},
                           Place{776, {133, 244, 130, 24}}}) {
        EXPECT_EQ(rectOf(p.n), p.rect) << p.n;
        const QPoint at = valueOf(p.n);
        EXPECT_EQ(page.FindControl(at.x(), at.y()), p.n);
    }
    // The "Dest. Type" rows have a place but no slot: never hit, never drawn; nor the other switches' rows.
    const QImage before = page.buffer().copy();
    for (const int n : {747, 757, 720, 736}) {
        const QRect r = rectOf(n);
        EXPECT_EQ(page.FindControl(r.left() + 4, r.top() + r.height() / 2), -1) << n;
        page.Par_SetValueS(n);
    }
    EXPECT_EQ(page.buffer(), before);
    page.HideMe();
    EXPECT_EQ(page.geometry(), QRect(50, -1001, 20, 10));
    EXPECT_FALSE(page.isVisible());
}

// A wheel over "ON Value" of foot switch 2 edits it for the zone shown and shows it at once; a
// hidden control is not hit; a zone change shows the new zone's values. Off line the edit changes
// the local copy alone.
TEST_F(SetupSwitchPagesTest, AnEditOnTheSwitchesPageShowsAtOnceForTheZoneShown) {
    test_support::SentMidi sent;
    editState().CUR_Zone = 1;
    stored(1, 762) = 10;
    stored(2, 762) = 100;
    stored(0, 762) = 0;  // the first zone's block holds it
    SetupSwitchesSWCon page;
    shown(page);
    const QRect area = pixels(page.buffer(), rectOf(762));
    const QImage before = page.buffer().copy(area);
    const QPoint at = valueOf(762);
    widget_events::hover(page, at);
    (void)widget_events::wheel(page, at, 120);
    EXPECT_NE(stored(1, 762), 10);
    EXPECT_EQ(stored(0, 762), 0);
    EXPECT_NE(page.buffer().copy(area), before);
    EXPECT_TRUE(sent.messages.empty());

    const QImage zone1 = page.buffer().copy(area);
    editState().CUR_Zone = 2;
    page.Update(2);
    EXPECT_NE(page.buffer().copy(area), zone1);

    control(762).Visible = false;
    EXPECT_EQ(page.FindControl(at.x(), at.y()), -1);
}

TEST_F(SetupSwitchPagesTest, TheProgramSwitchButtonsListTheOtherGroupAtTheSamePlaces) {
    SetupProgSwitchesCon page;
    shown(page);
    EXPECT_EQ(page.geometry(), QRect(110, 250, 855, 420));
    EXPECT_EQ(page.SwGrp(), 0);
    EXPECT_EQ(page.CntPCount(), 27);
    ASSERT_NE(page.Butt(0), nullptr);
    ASSERT_NE(page.Butt(1), nullptr);
    EXPECT_EQ(page.Butt(0)->geometry(), QRect(20, 9, 92, 18));
    EXPECT_EQ(page.Butt(1)->geometry(), QRect(112, 9, 92, 18));
    EXPECT_EQ(page.Butt(0)->Caption, "Switchas 1-4");
    EXPECT_EQ(page.Butt(1)->Caption, "Switches 5-8");
    EXPECT_EQ(rectOf(780), QRect(283, 42, 205, 20));
    EXPECT_EQ(rectOf(816), QRect(133, 264, 130, 20));
    EXPECT_EQ(rectOf(856), rectOf(816));
    const QPoint first = valueOf(780);
    EXPECT_EQ(page.FindControl(first.x(), first.y()), 780);

    stored(0, 822) = 64;
    const QRect area = pixels(page.buffer(), rectOf(822));
    const QImage group0 = page.buffer().copy(area);
    click(*page.Butt(1));
    EXPECT_EQ(page.SwGrp(), 1);
    EXPECT_EQ(page.CntP().front(), 820);
    EXPECT_EQ(page.FindControl(first.x(), first.y()), 820);
    EXPECT_NE(page.buffer().copy(area), group0);  // the new group drawn at once
    const QImage group1 = page.buffer().copy();
    page.Par_SetValueS(782);  // group 0's: not listed now
    page.Par_SetValueS(827);  // "Dest. Type": never listed
    EXPECT_EQ(page.buffer(), group1);

    click(*page.Butt(1));  // the group on show: listed again, the same page
    EXPECT_EQ(page.CntP().front(), 820);
    EXPECT_EQ(page.buffer(), group1);

    page.HideMe();
    EXPECT_EQ(page.geometry(), QRect(50, -1001, 20, 10));
    editState().CUR_Zone = 1;
    shown(page);
    EXPECT_EQ(page.SwGrp(), 1);  // back on the group chosen last
}

TEST_F(SetupSwitchPagesTest, Screenshots) {
    stored(0, 740) = 64;
    stored(0, 746) = 1;
    SetupSwitchesSWCon switches;
    shown(switches);
    QImage shot = switches.grab().toImage();
    ASSERT_TRUE(shot.save(common_knob_pad_fixture::shotPath("setup_switches_page.png")));
    EXPECT_GT(widget_events::colourCount(shot), 8u);

    SetupProgSwitchesCon programs;
    shown(programs);
    click(*programs.Butt(1));
    shot = programs.grab().toImage();
    ASSERT_TRUE(shot.save(common_knob_pad_fixture::shotPath("setup_program_switches_page.png")));
    EXPECT_GT(widget_events::colourCount(shot), 8u);
}

}  // namespace setup_switches_pages_test
