// The shared hit test and event routing of the program-common panels: strict borders, list order
// over overlaps, hidden controls, presses that hit nothing, the wheel at its own position and
// the active control for keys.

#include "widgets/panels/drawn_panel_model.h"

#include <set>

#include "common_panel_fixture.h"

namespace common_panel_test {
namespace {

using ProgramCommonPanels::CommonPanelModel;

CommonPanelModel modelOf(std::span<const int> list) {
    CommonPanelModel m;
    m.setList(list);
    return m;
}

// Every listed number is a defined descriptor of the group its host forwards to that panel.
TEST_F(CommonPanelTest, ListsHoldDescriptorsOfTheForwardedGroups) {
    struct Case {
        std::span<const int> list;
        std::set<int> groups;
    };
    const Case cases[] = {
        {ProgramCommonPanels::kRoutingList, {122}},
        {ProgramCommonPanels::kCommonList, {100, 102, 104, 110, 112, 200}},
        {ProgramCommonPanels::kControlsList, {114}},
    };
    for (const Case& c : cases) {
        for (const int n : c.list) {
            SCOPED_TRACE(n);
            EXPECT_EQ(com(n).xIndex, n);
            EXPECT_EQ(com(n).DomainType, ParameterDomains::kProgramCommon);
            EXPECT_EQ(c.groups.count(com(n).Group), 1U);
        }
    }
}

// "Insert FX" lies at 38, 21, 180 x 20: its border points hit nothing, the points just inside hit it.
TEST_F(CommonPanelTest, FindControlExcludesEveryBorder) {
    const CommonPanelModel m = modelOf(ProgramCommonPanels::kRoutingList);
    struct Case {
        int x, y, expected;
    };
    const Case cases[] = {
        {38, 30, -1}, {39, 30, 84}, {218, 30, -1}, {217, 30, 84},
        {100, 21, -1}, {100, 22, 84}, {100, 41, -1}, {100, 40, 84},
        {0, 0, -1},   {241, 16, 86}, {718, 48, -1},  {717, 48, 107}, {723, 48, -1}, {724, 48, 187},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(m.FindControl(c.x, c.y), c.expected);
    }
}

TEST_F(CommonPanelTest, FirstListedWinsOverlapsAndHiddenControlsAreSkipped) {
    CommonPanelModel m = modelOf(ProgramCommonPanels::kRoutingList);
    com(83).Top = 21;  // the output button moved onto "Insert FX", listed before it
    EXPECT_EQ(m.FindControl(50, 30), 84);
    com(84).Visible = false;
    EXPECT_EQ(m.FindControl(50, 30), 83);

    m = modelOf(ProgramCommonPanels::kCommonList);
    EXPECT_FALSE(com(103).Visible);  // "Legato Play" starts hidden
    EXPECT_EQ(m.FindControl(260, 10), -1);
    com(103).Visible = true;
    EXPECT_EQ(m.FindControl(260, 10), 103);
}

TEST_F(CommonPanelTest, PressOnEmptyAreaClearsTheCurrentControlAndRoutesNothing) {
    CommonPanelModel m = modelOf(ProgramCommonPanels::kCommonList);
    m.Cur_Cnt = 55;
    const auto press = m.MouseDown(5, 5, false);
    EXPECT_FALSE(press.taken);
    EXPECT_EQ(m.Cur_Cnt, -1);
    m.MouseDrag(5, 200);
    m.MouseUp(5, 200);
    EXPECT_TRUE(page.edits.empty());
}

// An LED takes the press and has redrawn itself; a value field opens its value menu and declines.
TEST_F(CommonPanelTest, PressOnLedIsTakenAndOnValueFieldOpensItsMenu) {
    CommonPanelModel m = modelOf(ProgramCommonPanels::kCommonList);
    const StSVirPRGCont& led = com(100);
    const auto ledPress = m.MouseDown(led.Left + led.KnLeft + 5, led.Top + led.KnTop + 5, false);
    EXPECT_TRUE(ledPress.taken);
    EXPECT_TRUE(ledPress.redrawNow);
    EXPECT_EQ(m.Cur_Cnt, 100);

    const StSVirPRGCont& song = com(8);
    const auto fieldPress = m.MouseDown(song.Left + 20, song.Top + 25, false);
    EXPECT_FALSE(fieldPress.taken);
    EXPECT_EQ(m.Cur_Cnt, 8);
    EXPECT_EQ(page.menus, (std::vector<std::pair<int, int>>{{3, 8}}));

    // The plain form: the LED still takes the press, the panel does not show it at once.
    m.pictureFeedback = false;
    const auto plainPress = m.MouseDown(led.Left + led.KnLeft + 5, led.Top + led.KnTop + 5, false);
    EXPECT_TRUE(plainPress.taken);
    EXPECT_FALSE(plainPress.redrawNow);
}

// The wheel acts on the control under its own position, not under the last move: the panel can
// move under a still pointer (a page switch), and the last move then names another place.
TEST_F(CommonPanelTest, WheelActsOnTheControlUnderItsOwnPosition) {
    CommonPanelModel m = modelOf(ProgramCommonPanels::kCommonList);
    page.values[{3, 55}] = 10;
    com(55).ImageX(3, 0);
    m.MouseMove(390, 40);  // over "Out Gain"
    EXPECT_TRUE(parameterState().ACT_READY);
    EXPECT_EQ(parameterState().STSACT, &com(55));
    EXPECT_FALSE(m.MouseWheel(5, 5, -1));  // the wheel itself is over empty area
    EXPECT_TRUE(page.edits.empty());

    m.MouseMove(5, 5);
    EXPECT_FALSE(parameterState().ACT_READY);
    EXPECT_FALSE(m.MouseWheel(390, 40, -1));  // over "Out Gain", though the last move was not
    ASSERT_EQ(page.edits.size(), 1U);
    EXPECT_EQ(page.edits[0].first, 55);
    EXPECT_EQ(page.edits[0].second, 9);
}

}  // namespace
}  // namespace common_panel_test
