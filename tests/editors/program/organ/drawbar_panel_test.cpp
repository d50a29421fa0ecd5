// The drawbar panel of the organ-mode editor and the organ panels' shared cycle: its list and the
// table each entry is taken from, the rectangles it relies on, a press on a border hitting nothing,
// a drag on a drawbar changing the channel's organ value through the organ edit path, the wheel
// acting at the last hover, the drawbars hidden while "Mode" is 1, numbers without a descriptor
// doing nothing, and one screenshot.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <cstdlib>
#include <vector>

#include "editing/program/organ/organ_value_handlers.h"
#include "editors/program/layer_panel_fixture.h"
#include "editors/program/organ/drawbar_panel.h"
#include "editors/program/organ/organ_panel_lists.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/labels/label_dispatchers.h"
#include "params/parameter_state.h"
#include "params/tables/pages/program_layouts.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace drawbar_panel_test {

using namespace OrganPanels;
using ProgramCommonPanels::commonEntry;
using ProgramCommonPanels::organEntry;
using Table = PanelEntry::Table;

constexpr int kChannel = 3;

int organValueOf(int n) { return parameterState().PRG_QH7[kChannel][static_cast<std::size_t>(n)]; }
void setOrganValue(int n, int value) { New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, kChannel, n, value); }
StSVirPRGCont& organRow(int n) { return *New_ProgramModule::organControl(n); }

class DrawBarPanelTest : public layer_panel_fixture::LayerPanelFixture {
protected:
    DrawBarPanelTest() : LayerPanelFixture(kChannel, 0) {
        New_ProgramModule::Initialize_STSQH7();
        New_ProgramModule::Initialize_STSLAY_QH7();
        New_ProgramModule::InstallOrganValueHandlers();
        LabelDispatchers::installLabelDispatchers();
        panel.show();
        (void)panel.grab();
    }
    ~DrawBarPanelTest() override {
        ParameterDomains::reset();
        New_ProgramModule::RemoveOrganValueHandlers();
    }

    // The picture the panel shows now.
    QImage shown() { return panel.grab().toImage(); }

    OrganPanels::QHC_DrawBarCon panel;
};

TEST_F(DrawBarPanelTest, ListsItsParametersFromTheirTables) {
    EXPECT_EQ(panel.CntP(), std::vector<int>(kDrawBarList.begin(), kDrawBarList.end()));
    const auto entries = panel.model().entries();
    ASSERT_EQ(entries.size(), 23U);
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].table, i < 20 ? Table::Organ : Table::Common) << entries[i].number;
    EXPECT_EQ(panel.size(), QSize(938, 280));
}

// The rectangles the panel and its skin are placed against, as the organ-mode layout gives them.
TEST_F(DrawBarPanelTest, ControlsSitWhereThePanelExpectsThem) {
    struct Place {
        PanelEntry entry;
        QRect rect;
        int group;
    };
    std::vector<Place> places{
        {organEntry(7), {223, 38, 65, 33}, 250},
        {organEntry(8), {223, 80, 65, 33}, 250},
        {commonEntry(55), {27, 38, 60, 80}, 113},
        {commonEntry(57), {40, 130, 106, 35}, 113},
        {commonEntry(58), {93, 38, 60, 80}, 113},
    };
    for (int i = 0; i < 9; ++i) {
        places.push_back({organEntry(72 + i), {366 + 54 * i, 29, 40, 164}, 250});
        places.push_back({organEntry(14 + i), {360 + 54 * i, 192, 50, 80}, 250});
    }
    for (const Place& p : places) {
        const StSVirPRGCont& d = *ProgramCommonPanels::controlOf(p.entry);
        EXPECT_EQ(QRect(d.Left, d.Top, d.width, d.Height), p.rect) << p.entry.number;
        EXPECT_EQ(d.Group, p.group) << p.entry.number;
    }
    EXPECT_EQ(organRow(72).CntType, StSVirPRGCont::kDrawbar);
}

TEST_F(DrawBarPanelTest, PressHitsInsideTheBordersOnly) {
    struct Case {
        QPoint at;
        int hit;
    };
    for (const Case c : {Case{{366, 100}, -1}, Case{{367, 100}, 72}, Case{{405, 100}, 72}, Case{{406, 100}, -1},
                         Case{{50, 60}, 55}, Case{{5, 5}, -1}}) {
        EXPECT_EQ(panel.FindControl(c.at.x(), c.at.y()), c.hit) << c.at.x() << "," << c.at.y();
    }
    widget_events::press(panel, {366, 100});
    widget_events::release(panel, {366, 100});
    EXPECT_EQ(panel.Cur_Cnt(), -1);
}

// A press on "Out Gain" is common parameter 55's, not organ parameter 55's.
TEST_F(DrawBarPanelTest, OutputControlsReachTheProgramCommonHandler) {
    const int percussionLevel = organValueOf(55);
    widget_events::press(panel, {50, 60});
    widget_events::drag(panel, {50, 20});
    widget_events::release(panel, {50, 20});
    EXPECT_EQ(panel.Cur_Cnt(), 55);
    EXPECT_TRUE(commonPage.reached(55));
    EXPECT_EQ(organValueOf(55), percussionLevel);
}

// The drag, even far outside the panel, stays with the drawbar pressed and each change goes
// through the organ edit path into the channel's organ values.
TEST_F(DrawBarPanelTest, DragOnADrawbarChangesTheChannelsOrganValue) {
    setOrganValue(74, 8);
    panel.Par_SetValueK(74);
    const StSVirPRGCont& d = organRow(74);
    const QPoint at{d.Left + 20, d.Top + 120};
    widget_events::press(panel, at);
    widget_events::drag(panel, {at.x() + 600, 900});
    widget_events::release(panel, {at.x() + 600, 900});
    EXPECT_EQ(panel.Cur_Cnt(), 74);
    EXPECT_EQ(organValueOf(74), d.Min);
    EXPECT_EQ(organRow(74).mValue, organValueOf(74));
}

// The wheel steps the control under the last hover, not under the wheel event, and answers false.
TEST_F(DrawBarPanelTest, WheelStepsTheControlUnderTheLastHover) {
    setOrganValue(16, 0);
    const StSVirPRGCont& knob = organRow(16);
    widget_events::hover(panel, {knob.Left + 25, knob.Top + 40});
    EXPECT_FALSE(widget_events::wheel(panel, {5, 5}, 120));
    EXPECT_EQ(std::abs(organValueOf(16)), 1);

    const int stepped = organValueOf(16);
    widget_events::hover(panel, {5, 5});
    EXPECT_FALSE(widget_events::wheel(panel, {knob.Left + 25, knob.Top + 40}, 120));
    EXPECT_EQ(organValueOf(16), stepped);
}

// After a press on a drawbar, the wheel over "Out Gain" reaches common 55; the reverse too.
TEST_F(DrawBarPanelTest, WheelTakesTheTableOfTheControlUnderIt) {
    const int percussionLevel = organValueOf(55);
    widget_events::press(panel, {386, 100});
    widget_events::release(panel, {386, 100});
    commonPage.clear();
    widget_events::hover(panel, {50, 60});
    widget_events::wheel(panel, {50, 60}, 120);
    EXPECT_TRUE(commonPage.reached(55));
    EXPECT_EQ(organValueOf(55), percussionLevel);

    setOrganValue(72, 4);
    panel.Par_SetValueK(72);
    widget_events::press(panel, {50, 60});
    widget_events::release(panel, {50, 60});
    commonPage.clear();
    widget_events::hover(panel, {386, 100});
    widget_events::wheel(panel, {386, 100}, 120);
    EXPECT_FALSE(commonPage.reached(55));
    EXPECT_NE(organValueOf(72), 4);
}

// While "Mode" is 1 the dark field shows in the drawbars' place, through a full repaint too, and a
// press or wheel there changes nothing; the knobs stay usable. Back at 0 the drawbars show again.
TEST_F(DrawBarPanelTest, DrawbarsHideWhileModeIsOne) {
    for (int n = 72; n <= 80; ++n) setOrganValue(n, 5);
    const QImage before = shown();
    setOrganValue(7, 1);
    panel.ShowDrawbarsByMode();
    for (int n = 72; n <= 80; ++n) EXPECT_FALSE(organRow(n).Visible) << n;

    const QImage hidden = shown();
    const StSVirPRGCont& d = organRow(76);
    const QRect area(d.Left, d.Top, d.width, d.Height);
    const QImage skin = panel.skin().copy(area).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(hidden.copy(area).convertToFormat(QImage::Format_RGB32), skin);
    EXPECT_NE(before.copy(area).convertToFormat(QImage::Format_RGB32), skin);

    widget_events::press(panel, {d.Left + 20, d.Top + 100});
    widget_events::release(panel, {d.Left + 20, d.Top + 100});
    EXPECT_EQ(panel.Cur_Cnt(), -1);
    widget_events::hover(panel, {d.Left + 20, d.Top + 100});
    widget_events::wheel(panel, {d.Left + 20, d.Top + 100}, 120);
    EXPECT_EQ(organValueOf(76), 5);
    EXPECT_EQ(panel.FindControl(384, 230), 14);

    setOrganValue(7, 0);
    panel.ShowDrawbarsByMode();
    EXPECT_EQ(shown().copy(area), before.copy(area));
    EXPECT_EQ(panel.FindControl(d.Left + 20, d.Top + 100), 76);
}

// A redraw of a hidden drawbar puts the skin back; a redraw of a shown one draws its new value.
TEST_F(DrawBarPanelTest, RedrawFollowsTheValueAndTheVisibility) {
    const StSVirPRGCont& d = organRow(73);
    const QRect area(d.Left, d.Top, d.width, d.Height);
    setOrganValue(73, 0);
    panel.Par_SetValueK(73);
    const QImage low = panel.buffer().copy(area);
    setOrganValue(73, 8);
    panel.Par_SetValueK(73);
    EXPECT_NE(panel.buffer().copy(area), low);
    panel.Par_SetVisibleK(73, false);
    panel.Par_SetValueK(73);
    EXPECT_EQ(panel.buffer().copy(area).convertToFormat(QImage::Format_RGB32),
              panel.skin().copy(area).convertToFormat(QImage::Format_RGB32));
}

TEST_F(DrawBarPanelTest, SkinHasItsFramesFieldAndCaptions) {
    const QImage& skin = panel.skin();
    EXPECT_EQ(skin.pixel(192, 140), QColor::fromRgb(0x191A1C).rgb());  // the strip between the frames
    EXPECT_EQ(skin.pixel(600, 120), QColor::fromRgb(0x161616).rgb());  // the dark field
    EXPECT_GT(widget_events::colourCount(skin.copy(20, 8, 70, 16)), 2U);  // "OUTPUT"
    EXPECT_GT(widget_events::colourCount(skin.copy(798, 5, 40, 14)), 2U);  // "1'"

    for (int n = 72; n <= 80; ++n) setOrganValue(n, 2 * (n - 72) % 9);
    for (const int n : {14, 15, 16}) setOrganValue(n, 3);
    setOrganValue(8, 1);
    const QImage shot = shown();
    shot.save("/tmp/drawbar_panel.png");
    EXPECT_GT(widget_events::colourCount(shot), 50U);
    EXPECT_EQ(organRow(7).ValueLabel, "PRESET");
    EXPECT_EQ(organRow(8).ValueLabel, "0 - 8");
    EXPECT_EQ(organRow(14).ValueLabel, "3 ST");
}

// A panel whose list names slots without a descriptor: presses, moves, wheel turns, redraws and
// paints pass them over.
class EmptySlotPanel : public OrganPanels::OrganPanelCanvas {
public:
    static constexpr std::array<int, 3> kList{101, 200, 300};
    EmptySlotPanel() : OrganPanelCanvas(OrganPanel::Perc, 100, 60, kList, nullptr) {}

protected:
    void Punch() override { Pic.fill(Qt::darkGray); }
};

TEST_F(DrawBarPanelTest, SlotsWithoutADescriptorAreSkipped) {
    for (const int n : EmptySlotPanel::kList) ASSERT_EQ(New_ProgramModule::organControl(n), nullptr) << n;
    EmptySlotPanel empty;
    empty.show();
    empty.repaint();
    widget_events::hover(empty, {10, 10});
    widget_events::press(empty, {10, 10});
    widget_events::drag(empty, {20, 20});
    widget_events::release(empty, {20, 20});
    EXPECT_FALSE(widget_events::wheel(empty, {10, 10}, 120));
    for (const int n : EmptySlotPanel::kList) empty.Par_SetValueK(n);
    empty.Par_SetValueK(-5);
    EXPECT_EQ(empty.Cur_Cnt(), -1);
    EXPECT_EQ(empty.CntP(), std::vector<int>(EmptySlotPanel::kList.begin(), EmptySlotPanel::kList.end()));
}

// A panel of each form on one list: the wheel over no control answers the form's result, and a
// hidden control is hit only where the form does not test visibility.
class FormPanel : public OrganPanels::OrganPanelCanvas {
public:
    static constexpr std::array<int, 1> kList{28};
    explicit FormPanel(OrganPanel kind) : OrganPanelCanvas(kind, 200, 200, kList, nullptr) {}

protected:
    void Punch() override {}
};

TEST_F(DrawBarPanelTest, FormsSetTheHitTestAndTheWheelOverNothing) {
    StSVirPRGCont& knob = organRow(28);
    const QPoint inside{knob.Left + 10, knob.Top + 10};
    for (const OrganPanel kind : {OrganPanel::ToneWheel, OrganPanel::Eq, OrganPanel::Misc, OrganPanel::DrawBar,
                                  OrganPanel::Perc, OrganPanel::ModWin}) {
        if (OrganTableOf(kind, 28) != Table::Organ) continue;
        FormPanel p(kind);
        widget_events::hover(p, {1, 1});
        EXPECT_EQ(widget_events::wheel(p, inside, 120), organFormOf(kind).wheelOverNothing);
        knob.Visible = false;
        EXPECT_EQ(p.FindControl(inside.x(), inside.y()), organFormOf(kind).hitsHidden ? 28 : -1);
        knob.Visible = true;
    }
    EXPECT_TRUE(organFormOf(OrganPanel::ToneWheel).wheelOverNothing);
    EXPECT_TRUE(organFormOf(OrganPanel::Misc).wheelOverNothing);
    EXPECT_FALSE(organFormOf(OrganPanel::DrawBar).hitsHidden);
    EXPECT_FALSE(organFormOf(OrganPanel::ModWin).hitsHidden);
}

// The table rules of the organ panels, by number.
TEST(OrganPanelTableRules, NumbersTakeTheirPanelsTable) {
    struct Case {
        OrganPanel panel;
        int n;
        std::optional<Table> table;
    };
    const Case cases[] = {
        {OrganPanel::DrawBar, 55, Table::Common}, {OrganPanel::DrawBar, 56, Table::Organ},
        {OrganPanel::DrawBar, 72, Table::Organ},  {OrganPanel::ToneWheel, 0, Table::Layer},
        {OrganPanel::ToneWheel, 2, Table::Layer}, {OrganPanel::ToneWheel, 85, Table::Organ},
        {OrganPanel::ToneWheel, 53, Table::Common}, {OrganPanel::ToneWheel, 4, std::nullopt},
        {OrganPanel::Misc, 22, Table::Layer},     {OrganPanel::Misc, 70, Table::Organ},
        {OrganPanel::Eq, 55, Table::Organ},       {OrganPanel::Perc, 9, Table::Organ},
        {OrganPanel::ModWin, 210, Table::Layer},
    };
    for (const Case& c : cases) EXPECT_EQ(OrganTableOf(c.panel, c.n), c.table) << c.n;
    const std::array<int, 3> toneWheel{0, 4, 37};
    EXPECT_EQ(organEntries(OrganPanel::ToneWheel, toneWheel),
              (std::vector<PanelEntry>{{Table::Layer, 0}, {Table::Common, 37}}));
}

}  // namespace drawbar_panel_test
