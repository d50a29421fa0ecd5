// The setup common page: its visibility rules by cases, and the page offscreen: its controls at
// their places behind the frames, ribbon sections 2 and 3, "Arp Sync" and the tempo shown and
// hidden by their rules (on a refresh and on an edit), a wheel turn reaching the setup page
// handler off line; one screenshot.

#include "editors/setup/pages/setup_common_page.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "common_knob_pad_fixture.h"
#include "editors/setup/pages/setup_common_page_model.h"
#include "editors/setup/setup_editor_window.h"
#include "editors/setup/setup_page_refresh_view.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/setup_parameter_description.h"
#include "support/edit_steps.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "widgets/buttons/drawn_button.h"

namespace setup_common_page_test {

using namespace SetupCommonPage;
using SetupEditor::SetupCommonCon;

struct RowZero {
    static inline std::array<int, 1100> values{};
    static int of(int /*zone*/, int n) { return values.at(static_cast<std::size_t>(n)); }
};

struct RuleCase {
    int control;
    int value;
    std::vector<Shown> shown;
};

TEST(SetupCommonPageRules, AChangeSetsTheVisibilityOfItsDependants) {
    const std::vector<Shown> sections0{{1007, false}, {1008, false}, {1009, false},
                                       {1011, false}, {1012, false}, {1013, false}};
    std::vector<Shown> sections1 = sections0;
    for (Shown& s : sections1) s.visible = true;
    const RuleCase cases[] = {
        {setup_parameters::kRibbonSectionCount, 0, sections0},
        {setup_parameters::kRibbonSectionCount, 1, sections1},
        {kArpGlobal, 0, {{kArpSync, true}}},
        {kArpGlobal, 4, {{kArpSync, false}}},
        {kClockSource, 0, {{kTempo, true}, {kTempoFraction, true}}},
        {kClockSource, 1, {{kTempo, false}, {kTempoFraction, false}}},
        {kMutes, 1, {}},
        {1006, 1, {}},
    };
    for (const RuleCase& c : cases) {
        RowZero::values.fill(0);
        RowZero::values.at(static_cast<std::size_t>(c.control)) = c.value;
        EXPECT_EQ(AfterChange(c.control, 0, &RowZero::of), c.shown) << c.control << " = " << c.value;
    }
}

// A setup loaded with "Arp Global" at 0 shows its "Arp Sync" at the next refresh.
TEST(SetupCommonPageRules, ARefreshAlsoSetsArpSync) {
    RowZero::values.fill(0);
    RowZero::values.at(setup_parameters::kRibbonSectionCount) = 1;
    std::vector<Shown> rules = AfterRefresh(0, &RowZero::of);
    ASSERT_EQ(rules.size(), 7u);
    EXPECT_EQ(rules.back(), (Shown{kArpSync, true}));
    RowZero::values.at(kArpGlobal) = 2;
    EXPECT_EQ(AfterRefresh(0, &RowZero::of).back(), (Shown{kArpSync, false}));
}

TEST(SetupCommonPageRules, ABaseEditNamesItsControl) {
    EXPECT_EQ(ControlOfBaseEdit(15), 1015);
    EXPECT_EQ(ControlOfBaseEdit(setup_parameters::kTempoBase), kTempo);
    EXPECT_EQ(ControlOfBaseEdit(setup_parameters::kTempoFractionBase), kTempoFraction);
    EXPECT_EQ(ControlOfBaseEdit(6), std::nullopt);  // 1006 is not on the page
    EXPECT_EQ(ControlOfBaseEdit(40), std::nullopt);
}

class SetupCommonPageTest : public common_knob_pad_fixture::SetupPagesTest {
protected:
    void shown(SetupCommonCon& page) {
        page.Update(0);
        page.RestoreMe();
        page.show();
        (void)page.grab();
    }
    // The setup window shown and its "Common" button pressed: the page it embeds.
    SetupCommonCon* pageOfCommonButton() {
        SetupEditorWin& w = SetupWin();
        w.show();
        widget_events::press(*w.Butt(0), {5, 5});
        widget_events::release(*w.Butt(0), {5, 5});
        return dynamic_cast<SetupCommonCon*>(w.model().pages().slot(0));
    }
};

TEST_F(SetupCommonPageTest, ListsItsControlsAtTheirPlaces) {
    SetupCommonCon page;
    EXPECT_EQ(page.CntP(), std::vector<int>(kCommonList.begin(), kCommonList.end()));
    EXPECT_EQ(page.CntPCount(), 17);
    struct Place {
        int n, left, top, width, height;
    };
    for (const Place& p : {Place{1016, 346, 98, 194, 22}, Place{1025, 115, 15, 105, 24}, Place{1027, 225, 15, 45, 24},
                           Place{1005, 383, 217, 50, 30}, Place{1015, 118, 185, 255, 22}}) {
        const StSVirPRGCont& d = control(p.n);
        EXPECT_EQ(QRect(d.Left, d.Top, d.width, d.Height), QRect(p.left, p.top, p.width, p.height)) << p.n;
    }
    stored(0, kArpGlobal) = 1;
    shown(page);
    EXPECT_EQ(page.geometry(), QRect(110, 250, 786, 400));
    EXPECT_EQ(page.FindControl(346, 105), -1);  // the left border is outside
    EXPECT_EQ(page.FindControl(347, 105), kMutes);
    page.HideMe();
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(page.geometry(), QRect(80, -1001, 20, 10));
}

TEST_F(SetupCommonPageTest, ShowsTheRibbonSectionsAndTheTempoByTheirRules) {
    SetupCommonCon page;
    stored(0, setup_parameters::kRibbonSectionCount) = 0;
    stored(0, kClockSource) = 1;
    stored(0, kArpGlobal) = 0;
    shown(page);
    const QImage buffer = page.buffer();
    for (const int n : kSections23) {
        EXPECT_FALSE(control(n).Visible) << n;
        EXPECT_EQ(page.FindControl(valueOf(n).x(), valueOf(n).y()), -1) << n;
        EXPECT_EQ(pixelAt(buffer, valueOf(n)), 0x141618u) << n;
    }
    EXPECT_FALSE(control(kTempo).Visible);
    EXPECT_FALSE(control(kTempoFraction).Visible);
    EXPECT_TRUE(control(kArpSync).Visible);
    widget_events::hover(page, valueOf(kTempo));
    EXPECT_FALSE(widget_events::wheel(page, valueOf(kTempo), 120));

    stored(0, setup_parameters::kRibbonSectionCount) = 1;
    stored(0, kClockSource) = 0;
    page.Update(0);
    for (const int n : kSections23) EXPECT_TRUE(control(n).Visible) << n;
    EXPECT_TRUE(control(kTempo).Visible);
    EXPECT_EQ(page.FindControl(valueOf(kTempo).x(), valueOf(kTempo).y()), kTempo);
}

// Off line an edit changes the editor's setup and the page, and sends nothing.
TEST_F(SetupCommonPageTest, AWheelTurnEditsThroughTheHandlerAndTheRulesFollow) {
    test_support::SentMidi sent;
    SetupCommonCon page;
    stored(0, setup_parameters::kRibbonSectionCount) = 1;
    stored(0, kArpGlobal) = 1;
    stored(0, kClockSource) = 0;
    stored(0, kTempo) = 120;
    shown(page);
    ASSERT_TRUE(control(1011).Visible);
    ASSERT_FALSE(control(kArpSync).Visible);
    widget_events::hover(page, valueOf(setup_parameters::kRibbonSectionCount));
    (void)widget_events::wheel(page, valueOf(setup_parameters::kRibbonSectionCount), 120);
    EXPECT_EQ(stored(0, setup_parameters::kRibbonSectionCount), 0);
    for (const int n : kSections23) EXPECT_FALSE(control(n).Visible) << n;

    widget_events::hover(page, valueOf(kArpGlobal));
    (void)widget_events::wheel(page, valueOf(kArpGlobal), 120);
    EXPECT_EQ(stored(0, kArpGlobal), 0);
    EXPECT_TRUE(control(kArpSync).Visible);

    // The tempo goes through its own base edit.
    widget_events::hover(page, valueOf(kTempo));
    (void)widget_events::wheel(page, valueOf(kTempo), 120);
    EXPECT_EQ(stored(0, kTempo), 119);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(SetupCommonPageTest, IgnoresNumbersItDoesNotListAndHiddenControls) {
    SetupCommonCon page;
    shown(page);
    const QImage before = page.buffer().copy();
    control(1006).Visible = true;
    page.Par_SetVisibleS(1006, false);
    EXPECT_TRUE(control(1006).Visible);
    page.Par_SetValueS(1006);
    page.Par_SetValueS(40);
    control(kTempo).Visible = false;
    stored(0, kTempo) = 300;
    page.Par_SetValueS(kTempo);
    EXPECT_EQ(page.buffer(), before);
}

// The setup window's "Common" button embeds the page in the page area.
TEST_F(SetupCommonPageTest, TheSetupWindowsCommonButtonShowsIt) {
    auto* page = pageOfCommonButton();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), "SetupCommon");
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->geometry(), QRect(110, 250, 786, 400));
    releaseSetupWin();
}

// An edit of a base value from its control, on the page the "Common" button shows and with the
// pages' refresh wired as the program wires it: one range check, one write, one picture of the
// control drawn again by the page as the edit returns (the repaints after it join every request and
// draw the whole page, so they could not show a second) and one parameter change sent.
TEST_F(SetupCommonPageTest, AnEditIsCheckedWrittenRedrawnAndSentOnce) {
    SetupPages::attachPageRefreshView();
    stored(0, setup_parameters::kRibbonSectionCount) = 1;
    auto* page = pageOfCommonButton();
    ASSERT_NE(page, nullptr);
    editState().offline = true;  // on line
    test_support::SentMidi sent;
    const struct {
        int number, value;
    } kCases[] = {{1005, 64}, {kMutes, 1}, {setup_parameters::kAuxFxChannel, 7}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.number);
        ASSERT_TRUE(control(c.number).Visible);
        const test_support::EditSteps steps = test_support::countEditSteps(
            {[&] { return page->controlsDrawn(); }}, [&] { control(c.number).PutValue(0, 0, c.value); });
        EXPECT_EQ(steps, (test_support::EditSteps{1, 1, {1}})) << "checked, written and redrawn once";
        EXPECT_EQ(stored(0, c.number), c.value);
        EXPECT_EQ(test_support::takeNrpn(sent.messages).size(), 1U) << "sent once";
    }
    releaseSetupWin();
}

TEST_F(SetupCommonPageTest, Screenshot) {
    SetupCommonCon page;
    stored(0, setup_parameters::kRibbonSectionCount) = 1;
    stored(0, kArpGlobal) = 0;
    stored(0, kTempo) = 120;
    shown(page);
    const QImage shot = page.grab().toImage();
    ASSERT_TRUE(shot.save(common_knob_pad_fixture::shotPath("setup_common_page.png")));
    EXPECT_GT(widget_events::colourCount(shot), 8u);
}

}  // namespace setup_common_page_test
