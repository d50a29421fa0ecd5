// The miscellaneous and EQ panels: their lists, tables and rectangles, presses on borders, an edit
// through the organ edit path, the wheel at the last hover (consumed over nothing by the
// miscellaneous panel, passed on by the EQ panel), hidden controls still hit and drawn, the EQ
// captions and separators placed by the knobs, and one screenshot of each.

#include <gtest/gtest.h>

#include <vector>

#include "editors/program/organ/eq_panel.h"
#include "editors/program/organ/misc_panel.h"
#include "editors/program/organ/organ_pages_fixture.h"
#include "editors/program/organ/percussion_panel.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "widgets/widget_events.h"

namespace misc_eq_panels_test {

using namespace OrganPanels;
using ProgramCommonPanels::layerEntry;
using ProgramCommonPanels::organEntry;

struct Place {
    PanelEntry entry;
    QRect rect;
    int type;
};

void expectPlaces(std::span<const PanelEntry> entries, std::span<const Place> places) {
    ASSERT_EQ(entries.size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Place& p = places[i];
        EXPECT_EQ(entries[i], p.entry) << i;
        const StSVirPRGCont& d = *ProgramCommonPanels::controlOf(p.entry);
        EXPECT_EQ(QRect(d.Left, d.Top, d.width, d.Height), p.rect) << p.entry.number;
        EXPECT_EQ(d.CntType, p.type) << p.entry.number;
    }
}

class MiscPanelTest : public organ_pages_fixture::OrganPagesFixture {
protected:
    MiscPanelTest() {
        panel.show();
        (void)panel.grab();
    }
    QHC_MiscCon panel;
};

TEST_F(MiscPanelTest, ListsItsControlsFromTheirTablesAtTheirPlaces) {
    EXPECT_EQ(panel.CntP(), (std::vector<int>{22, 23, 5, 12, 24, 67, 68, 69, 70, 87}));
    EXPECT_EQ(panel.size(), QSize(611, 210));
    using C = StSVirPRGCont;
    const Place places[] = {
        {layerEntry(22), {494, 60, 79, 14}, C::kLed},       {layerEntry(23), {494, 88, 79, 14}, C::kLed},
        {organEntry(5), {30, 27, 124, 14}, C::kLed},        {organEntry(12), {115, 60, 60, 80}, C::kKnob},
        {organEntry(24), {187, 60, 60, 80}, C::kKnob},      {organEntry(67), {40, 144, 135, 24}, C::kValueBox},
        {organEntry(68), {276, 60, 170, 24}, C::kValueBox}, {organEntry(69), {276, 88, 117, 24}, C::kLed},
        {organEntry(70), {276, 116, 170, 24}, C::kValueBox}, {organEntry(87), {276, 144, 170, 24}, C::kValueBox},
    };
    expectPlaces(panel.model().entries(), places);
}

TEST_F(MiscPanelTest, PressesAndTheWheelReachTheControlOfTheirTable) {
    EXPECT_EQ(panel.FindControl(494, 67), -1);
    EXPECT_EQ(panel.FindControl(495, 67), 22);
    widget_events::press(panel, {2, 2});
    widget_events::release(panel, {2, 2});
    EXPECT_EQ(panel.Cur_Cnt(), -1);

    // A drag on "Leakage" changes the organ value; then the wheel over "Sos Pedal" reaches layer 23.
    setOrganValue(12, 100);
    widget_events::press(panel, {145, 100});
    widget_events::drag(panel, {145, 20});
    widget_events::release(panel, {145, 20});
    EXPECT_EQ(panel.Cur_Cnt(), 12);
    EXPECT_NE(organValue(12), 100);
    layerPage.clear();
    widget_events::hover(panel, {530, 95});
    widget_events::wheel(panel, {2, 2}, 120);
    widget_events::wheel(panel, {2, 2}, -120);  // one of the two turns moves the switch
    EXPECT_TRUE(layerPage.reached(23));

    // After a press on "Sus Pedal", the wheel over "Vol Adj" changes organ 24.
    widget_events::press(panel, {530, 67});
    widget_events::release(panel, {530, 67});
    EXPECT_EQ(panel.Cur_Cnt(), 22);
    setOrganValue(24, 0);
    widget_events::hover(panel, {217, 100});
    widget_events::wheel(panel, {217, 100}, 120);
    EXPECT_NE(organValue(24), 0);

    // Over no control the wheel is consumed and changes nothing.
    layerPage.clear();
    widget_events::hover(panel, {2, 2});
    EXPECT_TRUE(widget_events::wheel(panel, {217, 100}, 120));
    EXPECT_TRUE(layerPage.edits.empty());
}

// Hidden controls are still found and still drawn by the single redraw.
TEST_F(MiscPanelTest, HiddenControlsAreStillHitAndDrawn) {
    organ(24).Visible = false;
    EXPECT_EQ(panel.FindControl(217, 100), 24);
    const QRect area(187, 60, 60, 80);
    setOrganValue(24, -96);
    panel.Par_SetValueK(24);
    const QImage low = panel.buffer().copy(area);
    setOrganValue(24, 96);
    panel.Par_SetValueK(24);
    EXPECT_NE(panel.buffer().copy(area), low);
    organ(24).Visible = true;
}

TEST_F(MiscPanelTest, Screenshot) {
    setOrganValue(12, 120);
    setOrganValue(70, 2);
    const QImage shot = panel.grab().toImage();
    shot.save("/tmp/misc_panel.png");
    EXPECT_GT(widget_events::colourCount(shot.copy(28, 8, 130, 16)), 2U);  // "MISCELLANEOUS"
    EXPECT_GT(widget_events::colourCount(shot), 50U);
}

class EqPanelTest : public organ_pages_fixture::OrganPagesFixture {
protected:
    EqPanelTest() {
        panel.show();
        (void)panel.grab();
    }
    QHC_EQCon panel;
};

TEST_F(EqPanelTest, ListsItsKnobsAtTheirPlaces) {
    EXPECT_EQ(panel.CntP(), (std::vector<int>{28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 64, 65}));
    EXPECT_EQ(panel.size(), QSize(611, 210));
    const int lefts[] = {50, 50, 190, 190, 254, 330, 330, 393, 472, 472, 118, 535};
    const int tops[] = {30, 122, 30, 122, 78, 30, 122, 78, 30, 122, 78, 78};
    std::vector<Place> places;
    for (std::size_t i = 0; i < kEqList.size(); ++i)
        places.push_back({organEntry(kEqList[i]), {lefts[i], tops[i], 60, 80}, StSVirPRGCont::kKnob});
    expectPlaces(panel.model().entries(), places);
    for (const int n : kEqList) EXPECT_EQ(organ(n).Group, 255) << n;
}

TEST_F(EqPanelTest, CaptionsAndSeparatorsFollowTheKnobs) {
    const std::uint32_t caption = Global_Module::GetGrpCaptionColor();
    EXPECT_EQ(EqSkinTexts(), (std::vector<SkinText>{{"Low Shelf", 60, 22, 11, false, caption},
                                                    {"Para Mid", 200, 22, 11, false, caption},
                                                    {"Para Mid", 340, 22, 11, false, caption},
                                                    {"High Shelf", 482, 22, 11, false, caption}}));
    EXPECT_EQ(EqSkinLines(), (std::vector<SkinLine>{{175, 22, 175, 180, 0x727272},
                                                    {315, 22, 315, 180, 0x727272},
                                                    {457, 22, 457, 180, 0x727272}}));
    EXPECT_EQ(panel.skin().pixel(175, 100), QColor::fromRgb(0x727272).rgb());
    EXPECT_GT(widget_events::colourCount(panel.skin().copy(60, 10, 50, 14)), 2U);
}

TEST_F(EqPanelTest, PressesAndTheWheelReachTheKnobUnderThem) {
    struct Case {
        QPoint at;
        int hit;
    };
    for (const Case c : {Case{{50, 70}, -1}, Case{{110, 70}, -1}, Case{{51, 31}, 28}, Case{{109, 109}, 28},
                         Case{{51, 30}, -1}, Case{{300, 20}, -1}}) {
        EXPECT_EQ(panel.FindControl(c.at.x(), c.at.y()), c.hit) << c.at.x() << "," << c.at.y();
    }
    // A drag on the low-shelf gain goes through the organ edit path.
    setOrganValue(28, 0);
    widget_events::press(panel, {80, 70});
    widget_events::drag(panel, {80, 10});
    widget_events::release(panel, {80, 10});
    EXPECT_EQ(panel.Cur_Cnt(), 28);
    EXPECT_NE(organValue(28), 0);

    // The wheel turns the knob under the last hover, not the one pressed; over nothing it is passed on.
    setOrganValue(35, 0);
    widget_events::hover(panel, {420, 110});
    EXPECT_FALSE(widget_events::wheel(panel, {80, 70}, 120));
    EXPECT_NE(organValue(35), 0);
    const int gain = organValue(28);
    widget_events::hover(panel, {300, 20});
    EXPECT_FALSE(widget_events::wheel(panel, {80, 70}, 120));
    EXPECT_EQ(organValue(28), gain);

    // A hidden knob is still found.
    organ(29).Visible = false;
    EXPECT_EQ(panel.FindControl(80, 160), 29);
    organ(29).Visible = true;
}

TEST_F(EqPanelTest, Screenshot) {
    setOrganValue(28, 60);
    setOrganValue(33, -90);
    setOrganValue(65, 30);
    const QImage shot = panel.grab().toImage();
    shot.save("/tmp/eq_panel.png");
    EXPECT_GT(widget_events::colourCount(shot), 50U);
}

}  // namespace misc_eq_panels_test

namespace misc_eq_panels_test {

// Without the organ-mode descriptors the placed captions and lines are left out, not read from nothing.
TEST(OrganSkinPlaces, NothingIsPlacedWithoutTheDescriptors) {
    ASSERT_EQ(New_ProgramModule::organControl(28), nullptr);
    EXPECT_TRUE(OrganPanels::EqSkinTexts().empty());
    EXPECT_TRUE(OrganPanels::EqSkinLines().empty());
    EXPECT_TRUE(OrganPanels::PercRowLabelTexts().empty());
}

}  // namespace misc_eq_panels_test
