// The arpeggiator page: what an edit asks of it by cases, and the page offscreen: its controls and
// embedded controls at their places, the visibility rules of "Shift Pattern" and "Velocity" (a
// hidden control cleared and not hit), the key-range bar set from the zone the host gives and
// editing it, the learn button's dialog writing the learnt range; then the three switch and arp
// pages as the setup window's pages 3, 4 and 6, none moving another's controls; one screenshot.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <map>

#include "common_knob_pad_fixture.h"
#include "editors/setup/learn/key_range_learn_window.h"
#include "editors/setup/pages/setup_arp_page_model.h"
#include "editors/setup/pages/setup_program_switches_page.h"
#include "editors/setup/pages/setup_switches_page.h"
#include "editors/setup/setup_editor_window.h"
#include "editors/setup/zone/setup_arp_page.h"
#include "editors/setup/zone/setup_zone_page.h"
#include "params/parameter_state.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/keyboard/key_range_bar.h"

namespace setup_arp_page_test {

using namespace SetupArpPage;
using SetupEditor::SetupArpCon;

TEST(SetupArpPageEdits, KeyRangeAndRuleValuesAskMoreThanARedraw) {
    struct Case {
        int n;
        AfterEdit after;
        std::vector<int> targets;
    };
    for (const Case& c : {Case{1032, AfterEdit::KeyRange, {}}, Case{1033, AfterEdit::KeyRange, {}},
                          Case{1054, AfterEdit::Visibility, {1049, 1036}},
                          Case{1046, AfterEdit::Visibility, {1047, 1039}}, Case{1049, AfterEdit::Redraw, {}},
                          Case{730, AfterEdit::Redraw, {}}, Case{17, AfterEdit::Redraw, {}}}) {
        EXPECT_EQ(afterEdit(c.n), c.after) << c.n;
        EXPECT_EQ(ruleTargets(c.n), c.targets) << c.n;
    }
}

class SetupArpPageTest : public common_knob_pad_fixture::SetupPagesTest {
protected:
    ~SetupArpPageTest() override {
        releaseNoteCatch();
        parameterState().ACT_READY = false;
        parameterState().STSACT = nullptr;
    }
    static void click(QWidget& w, QPoint at = {5, 5}) {
        widget_events::press(w, at);
        widget_events::release(w, at);
    }
    static void shown(SetupArpCon& page, int zone) {
        editState().CUR_Zone = zone;
        page.ZIndex = zone;
        page.Update(0);  // the host's argument; the page takes its zone
        page.RestoreMe();
        page.show();
        (void)page.grab();
    }
    static QRect rectOf(int n) {
        const StSVirPRGCont& d = control(n);
        return {d.Left, d.Top, d.width, d.Height};
    }
    static QPoint centreOf(int n) { return rectOf(n).center(); }
    // The page's plain background, from an area with nothing on it.
    static QRgb background(const SetupArpCon& page) { return pixelAt(page.buffer(), {10, 400}); }
};

TEST_F(SetupArpPageTest, OpensWithItsControlsAndEmbeddedControlsAtTheirPlaces) {
    SetupArpCon page;
    // As laid out, before any update: neither "Fixed Velocity" nor "Velocity Pattern" shows.
    EXPECT_FALSE(control(1047).Visible);
    EXPECT_FALSE(control(1039).Visible);
    shown(page, 0);
    EXPECT_EQ(page.geometry(), QRect(110, 250, 786, 420));
    EXPECT_EQ(page.CntPCount(), 25);
    EXPECT_EQ(page.ParKZ()->geometry(), QRect(239, 25, 336, 18));
    EXPECT_EQ(page.SetC()->geometry(), QRect(580, 26, 26, 13));
    EXPECT_EQ(page.SetC()->toolTip(), "Set using keyboard keys");
    EXPECT_EQ(page.StaticText1()->geometry(), QRect(183, 23, 54, 20));
    EXPECT_EQ(page.StaticText1()->text(), "Key Zone:");
    struct Place {
        int n;
        QRect rect;
    };
    for (const Place& p : {Place{1034, {66, 23, 67, 24}}, Place{1035, {66, 150, 184, 24}}, Place{1043, {390, 150, 290, 24}},
                           Place{1058, {600, 102, 178, 24}}, Place{730, {283, 200, 205, 24}},
                           Place{733, {498, 224, 112, 24}}, Place{736, {133, 200, 130, 24}}}) {
        EXPECT_EQ(rectOf(p.n), p.rect) << p.n;
        const QPoint at = valueOf(p.n);
        EXPECT_EQ(page.FindControl(at.x(), at.y()), p.n);
    }
    // The key range's own controls and 1052 never show; "Dest. Type" of the arp switch and the
    // switches page's rows are not this page's: none is hit or drawn.
    const QImage before = page.buffer().copy();
    for (const int n : {1032, 1033, 1052, 737, 740, 746}) {
        const QPoint at = centreOf(n);
        EXPECT_EQ(page.FindControl(at.x(), at.y()), -1) << n;
        page.Par_SetValueS(n);
    }
    EXPECT_EQ(page.buffer(), before);
    page.HideMe();
    EXPECT_EQ(page.geometry(), QRect(50, -1001, 20, 10));
}

TEST_F(SetupArpPageTest, VelocityShowsFixedVelocityOrItsPatternAndNeverBoth) {
    struct Case {
        int velocity;
        bool fixed;
        bool pattern;
    };
    SetupArpCon page;
    for (const Case& c : {Case{5, true, false}, Case{6, false, true}, Case{0, false, false}, Case{4, false, false},
                          Case{7, false, false}, Case{23, false, false}}) {
        stored(0, 1046) = c.velocity;
        shown(page, 0);
        EXPECT_EQ(control(1047).Visible, c.fixed) << c.velocity;
        EXPECT_EQ(control(1039).Visible, c.pattern) << c.velocity;
        const QPoint at = valueOf(1047);
        EXPECT_EQ(page.FindControl(at.x(), at.y()), c.fixed ? 1047 : -1) << c.velocity;
    }
}

// "Shift Pattern" other than 0 hides "Shift Amount" and "Play Order": their places show the page
// background and are not hit; an edit back to 0 ("NONE") shows them at once.
TEST_F(SetupArpPageTest, AShiftPatternHidesShiftAmountAndPlayOrderUntilItIsNone) {
    stored(2, 1054) = 3;
    SetupArpCon page;
    shown(page, 2);
    for (const int n : {1049, 1036}) {
        EXPECT_FALSE(control(n).Visible) << n;
        const QPoint at = valueOf(n);
        EXPECT_EQ(page.FindControl(at.x(), at.y()), -1) << n;
        EXPECT_EQ(pixelAt(page.buffer(), at), background(page)) << n;
    }
    control(1054).PutValue(0, 2, 0);
    EXPECT_EQ(stored(2, 1054), 0);
    for (const int n : {1049, 1036}) {
        const QPoint at = valueOf(n);
        EXPECT_EQ(page.FindControl(at.x(), at.y()), n) << n;
    }
    control(1054).PutValue(0, 2, 7);
    EXPECT_EQ(pixelAt(page.buffer(), valueOf(1049)), background(page));
    // Another zone's edit is not this page's.
    control(1054).PutValue(0, 1, 0);
    EXPECT_FALSE(control(1049).Visible);
}

// The bar shows the key range of the zone the host gave the page, whatever the host's argument;
// dragging its low grip stores each key for that zone; a key outside the range is dropped; moving
// over the high grip makes "Key Zone High" the active control for the keys.
TEST_F(SetupArpPageTest, TheKeyRangeBarShowsAndEditsTheZonesRange) {
    stored(1, 1032) = 36;
    stored(1, 1033) = 84;
    stored(0, 1032) = 0;  // the first zone's block holds it
    SetupArpCon page;
    shown(page, 1);
    ZoneKeyClass& bar = *page.ParKZ();
    EXPECT_EQ(bar.mValueL, 36);
    EXPECT_EQ(bar.mValueR, 84);

    widget_events::press(bar, {10, 9});
    widget_events::drag(bar, {15, 9});
    widget_events::release(bar, {15, 9});
    EXPECT_GT(stored(1, 1032), 36);
    EXPECT_EQ(bar.mValueL, stored(1, 1032));
    EXPECT_EQ(stored(0, 1032), 0);

    page.ParKZ_ValueChangedR(200);
    EXPECT_EQ(stored(1, 1033), 84);
    page.ParKZ_ValueChangedR(90);
    EXPECT_EQ(stored(1, 1033), 90);
    EXPECT_EQ(bar.mValueR, 90);

    page.ParKZ_MoveR();
    EXPECT_EQ(parameterState().STSACT, &control(1033));
    EXPECT_TRUE(parameterState().ACT_READY);
}

// Releasing the learn button opens the learn dialog on the bar's range; OK writes the learnt keys
// into the page's zone and the bar shows them.
TEST_F(SetupArpPageTest, TheLearnButtonsDialogWritesTheLearntRange) {
    stored(1, 1032) = 20;
    stored(1, 1033) = 100;
    SetupArpCon page;
    shown(page, 1);
    click(*page.SetC());
    ASSERT_TRUE(NoteCatchExists());
    NoteCatchWindow& dialog = NoteCatch();
    dialog.model().SetValue(30);
    dialog.model().SetValue(50);
    click(*dialog.OK());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(stored(1, 1032), 30);
    EXPECT_EQ(stored(1, 1033), 50);
    EXPECT_EQ(page.ParKZ()->mValueL, 30);
    EXPECT_EQ(page.ParKZ()->mValueR, 50);
}

TEST_F(SetupArpPageTest, Screenshot) {
    stored(0, 1034) = 1;
    stored(0, 1046) = 5;
    stored(0, 1032) = 48;
    stored(0, 1033) = 72;
    SetupArpCon page;
    shown(page, 0);
    const QImage shot = page.grab().toImage();
    ASSERT_TRUE(shot.save(common_knob_pad_fixture::shotPath("setup_arp_page.png")));
    EXPECT_GT(widget_events::colourCount(shot), 8u);
}

// Pages 3, 4 and 6 of the setup window are these pages ("Arp Settings" opens page 6); opening one
// never moves another's controls, so each still finds its own controls at their places.
TEST_F(SetupArpPageTest, TheSetupWindowsPagesThreeFourAndSixKeepTheirControlsInPlace) {
    using namespace SetupEditor;
    stored(0, 22) = 1;
    SetupEditorWin& w = SetupWin();
    w.show();
    PageHost& pages = w.model().pages();
    std::map<int, QRect> places;
    const auto record = [&](SetupPages::SetupPageFrame& page) {
        for (const int n : page.CntP()) places[n] = rectOf(n);
    };
    pages.DisplayCon(4);
    auto* switches = dynamic_cast<SetupSwitchesSWCon*>(pages.slot(4));
    ASSERT_NE(switches, nullptr);
    EXPECT_EQ(switches->geometry(), QRect(110, 250, 835, 420));
    record(*switches);
    pages.DisplayCon(3);
    auto* programs = dynamic_cast<SetupProgSwitchesCon*>(pages.slot(3));
    ASSERT_NE(programs, nullptr);
    EXPECT_EQ(programs->geometry(), QRect(110, 250, 855, 420));
    EXPECT_FALSE(switches->isVisible());
    record(*programs);
    auto* zonePage = dynamic_cast<SetupZoneCon*>(w.ZonePanel());
    ASSERT_NE(zonePage, nullptr);
    zonePage->UpdateZN(0);
    click(*zonePage->ButA());
    EXPECT_TRUE(pages.shown(6));
    auto* arp = dynamic_cast<SetupArpCon*>(pages.slot(6));
    ASSERT_NE(arp, nullptr);
    EXPECT_TRUE(arp->isVisible());
    EXPECT_EQ(arp->geometry(), QRect(110, 250, 786, 420));
    record(*arp);
    for (const int other : {0, 22, 20, 1, 2, 7}) pages.DisplayCon(other);
    for (const int page : {4, 3, 6}) {
        pages.DisplayCon(page);
        auto* shownPage = dynamic_cast<SetupPages::SetupPageFrame*>(pages.slot(page));
        ASSERT_NE(shownPage, nullptr);
        for (const int n : shownPage->CntP()) {
            EXPECT_EQ(rectOf(n), places[n]) << page << ": " << n;
            if (!control(n).Visible) continue;
            const QPoint at = valueOf(n);
            EXPECT_EQ(shownPage->FindControl(at.x(), at.y()), n) << page << ": " << n;
        }
    }
    releaseSetupWin();
}

}  // namespace setup_arp_page_test
