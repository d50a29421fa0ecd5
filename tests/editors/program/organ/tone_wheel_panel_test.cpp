// The tone-wheel panel: its list and the tables its entries come from, the rectangles of its
// controls, a press on a border or between two rows, a drag reaching the organ edit path, the wheel
// at the last hover taking the table of the control under it, redraws of hidden controls, and one
// screenshot.

#include "editors/program/organ/tone_wheel_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "editors/program/organ/organ_pages_fixture.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace tone_wheel_panel_test {

using namespace OrganPanels;
using ProgramCommonPanels::commonEntry;
using ProgramCommonPanels::layerEntry;
using ProgramCommonPanels::organEntry;

class ToneWheelPanelTest : public organ_pages_fixture::OrganPagesFixture {
protected:
    ToneWheelPanelTest() {
        panel.show();
        (void)panel.grab();
    }
    QHC_ToneWhCon panel;
};

TEST_F(ToneWheelPanelTest, ListsItsControlsFromTheirTablesAtTheirPlaces) {
    EXPECT_EQ(panel.CntP(), (std::vector<int>{0, 2, 3, 13, 23, 25, 85, 37, 53, 100, 53, 37}));
    EXPECT_EQ(panel.size(), QSize(327, 210));
    struct Place {
        PanelEntry entry;
        QRect rect;
        int type;
    };
    const Place places[] = {
        {layerEntry(0), {16, 31, 307, 24}, StSVirPRGCont::kValueBox},
        {layerEntry(2), {16, 170, 123, 24}, StSVirPRGCont::kDragField},
        {organEntry(3), {157, 62, 170, 24}, StSVirPRGCont::kDragField},
        {organEntry(13), {157, 89, 170, 24}, StSVirPRGCont::kValueBox},
        {organEntry(23), {157, 113, 170, 24}, StSVirPRGCont::kValueBox},
        {organEntry(25), {21, 61, 60, 80}, StSVirPRGCont::kKnob},
        {organEntry(85), {16, 148, 123, 24}, StSVirPRGCont::kDragField},
        {commonEntry(37), {163, 147, 160, 17}, StSVirPRGCont::kDragField},
        {commonEntry(53), {163, 171, 160, 17}, StSVirPRGCont::kDragField},
        {commonEntry(100), {185, 8, 75, 17}, StSVirPRGCont::kLed},
    };
    const auto entries = panel.model().entries();
    ASSERT_EQ(entries.size(), 12U);
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const Place& p = places[i];
        EXPECT_EQ(entries[i], p.entry) << i;
        const StSVirPRGCont& d = *ProgramCommonPanels::controlOf(p.entry);
        EXPECT_EQ(QRect(d.Left, d.Top, d.width, d.Height), p.rect) << p.entry.number;
        EXPECT_EQ(d.CntType, p.type) << p.entry.number;
    }
    EXPECT_EQ(organ(3).Left + organ(3).width, panel.width());
}

// Strict borders; where "Lower XPose" and "Upper XPose" share a row, the earlier entry wins.
TEST_F(ToneWheelPanelTest, PressHitsStrictlyInsideTheFirstListedControl) {
    struct Case {
        QPoint at;
        int hit;
    };
    for (const Case c : {Case{{16, 40}, -1}, Case{{20, 31}, -1}, Case{{17, 32}, 0}, Case{{50, 171}, 2},
                         Case{{50, 169}, 85}, Case{{2, 2}, -1}, Case{{200, 16}, 100}}) {
        EXPECT_EQ(panel.FindControl(c.at.x(), c.at.y()), c.hit) << c.at.x() << "," << c.at.y();
    }
    widget_events::press(panel, {16, 40});
    widget_events::drag(panel, {60, 0});
    widget_events::release(panel, {60, 0});
    EXPECT_EQ(panel.Cur_Cnt(), -1);
    EXPECT_TRUE(layerPage.edits.empty());
}

// A sideways drag on the value of "Num of Tone Wheels" changes the channel's organ value through the organ edit path.
TEST_F(ToneWheelPanelTest, DragOnAnOrganControlChangesTheOrganValue) {
    setOrganValue(3, 50);
    panel.Par_SetValueK(3);
    widget_events::press(panel, {317, 74});
    widget_events::drag(panel, {337, 74});
    widget_events::release(panel, {337, 74});
    EXPECT_EQ(panel.Cur_Cnt(), 3);
    EXPECT_EQ(organValue(3), 70);
}

// The wheel acts at the last hover: after a press on "Organ Map", over "Bend Range Up" it reaches
// common 37; over no control it is consumed and changes nothing.
TEST_F(ToneWheelPanelTest, WheelActsOnTheControlUnderTheLastHover) {
    widget_events::press(panel, {240, 100});
    widget_events::release(panel, {240, 100});
    EXPECT_EQ(panel.Cur_Cnt(), 13);
    commonPage.clear();
    widget_events::hover(panel, {240, 155});
    EXPECT_TRUE(parameterState().ACT_READY);
    EXPECT_FALSE(widget_events::wheel(panel, {2, 2}, 120));
    EXPECT_TRUE(commonPage.reached(37));

    commonPage.clear();
    layerPage.clear();
    const int organMap = organValue(13);
    widget_events::hover(panel, {2, 2});
    EXPECT_FALSE(parameterState().ACT_READY);
    EXPECT_TRUE(widget_events::wheel(panel, {240, 155}, 120));
    EXPECT_TRUE(commonPage.edits.empty());
    EXPECT_TRUE(layerPage.edits.empty());
    EXPECT_EQ(organValue(13), organMap);
}

// A hidden organ control is not redrawn; hidden layer and common controls are.
TEST_F(ToneWheelPanelTest, RedrawOfAHiddenControlFollowsItsTable) {
    struct Case {
        PanelEntry entry;
        int from;
        int to;
        bool drawn;
    };
    for (const Case c : {Case{organEntry(25), -96, 24, false}, Case{layerEntry(2), -20, 20, true},
                         Case{commonEntry(37), 0, 12, true}}) {
        StSVirPRGCont& d = *ProgramCommonPanels::controlOf(c.entry);
        const QRect area(d.Left, d.Top, d.width, d.Height);
        const auto set = [&](int value) {
            if (c.entry.table == PanelEntry::Table::Organ) New_ProgramModule::PRG_QH7_SET(test_seam::key, kOrganChannel, c.entry.number, value);
            if (c.entry.table == PanelEntry::Table::Layer) New_ProgramModule::PRG_LAY_SET(test_seam::key, kOrganChannel, kOrganLayer, c.entry.number, value);
            if (c.entry.table == PanelEntry::Table::Common) New_ProgramModule::PRG_COM_SET(test_seam::key, kOrganChannel, c.entry.number, value);
            if (c.entry.table == PanelEntry::Table::Organ) panel.Par_SetValueK(c.entry.number);
            if (c.entry.table == PanelEntry::Table::Layer) panel.Par_SetValueL(c.entry.number);
            if (c.entry.table == PanelEntry::Table::Common) panel.Par_SetValueC(c.entry.number);
        };
        set(c.from);
        const QImage before = panel.buffer().copy(area);
        d.Visible = false;
        set(c.to);
        EXPECT_EQ(panel.buffer().copy(area) != before, c.drawn) << c.entry.number;
        d.Visible = true;
    }
}

TEST_F(ToneWheelPanelTest, Screenshot) {
    setOrganValue(3, 91);
    setOrganValue(25, -12);
    setOrganValue(85, 3);
    const QImage shot = panel.grab().toImage();
    shot.save("/tmp/tone_wheel_panel.png");
    EXPECT_GT(widget_events::colourCount(shot.copy(20, 8, 100, 16)), 2U);  // "TONE WHEEL"
    EXPECT_GT(widget_events::colourCount(shot), 50U);
}

}  // namespace tone_wheel_panel_test
