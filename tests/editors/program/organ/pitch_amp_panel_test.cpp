// The pitch-and-amp panel: its list and rectangles, the strict and visibility-aware hit test, the
// caption canvases that take no press, an edit reaching the layer edit path, the wheel, the buffer
// made at the size the panel is shown at (not the placeholder size it was made with), and one
// screenshot.

#include "editors/program/organ/pitch_amp_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "editors/program/organ/organ_pages_fixture.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "widgets/skin/skin.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace pitch_amp_panel_test {

using namespace OrganPanels;
using ProgramCommonPanels::layerEntry;

StSVirPRGCont& layerRow(int n) { return *New_ProgramModule::layerControl(n); }

class PitchAmpPanelTest : public organ_pages_fixture::OrganPagesFixture {
protected:
    // As the organ-mode editor makes it: a narrow placeholder, widened and initialised when shown.
    PitchAmpPanelTest() {
        panel.resize(24, 210);
        panel.show();
        (void)panel.grab();
        panel.resize(611, 210);
        panel.Initialize();
    }
    QHC_ModWinCon panel;
};

TEST_F(PitchAmpPanelTest, ListsItsLayerControlsAtTheirPlaces) {
    EXPECT_EQ(panel.CntP(), (std::vector<int>{76, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222,
                                              223, 224, 225, 226, 227, 228}));
    struct Place {
        int n;
        QRect rect;
        int type;
    };
    constexpr int D = StSVirPRGCont::kDragField;
    constexpr int V = StSVirPRGCont::kValueBox;
    const Place places[] = {
        {218, {85, 27, 53, 20}, D},   {219, {144, 27, 76, 20}, D},  {228, {226, 27, 78, 20}, D},
        {220, {22, 52, 151, 24}, D},  {221, {189, 52, 105, 24}, D}, {222, {22, 81, 185, 24}, V},
        {223, {22, 106, 127, 24}, D}, {227, {22, 131, 185, 24}, V}, {224, {22, 156, 185, 24}, V},
        {225, {22, 181, 111, 24}, D}, {226, {161, 181, 130, 24}, D}, {76, {421, 27, 62, 20}, D},
        {210, {332, 52, 151, 24}, D}, {211, {495, 52, 103, 24}, D}, {212, {332, 81, 185, 24}, V},
        {213, {332, 106, 127, 24}, D}, {217, {332, 131, 185, 24}, V}, {214, {332, 156, 185, 24}, V},
        {215, {332, 181, 111, 24}, D}, {216, {468, 181, 130, 24}, D},
    };
    for (const Place& p : places) {
        const StSVirPRGCont& d = layerRow(p.n);
        EXPECT_EQ(QRect(d.Left, d.Top, d.width, d.Height), p.rect) << p.n;
        EXPECT_EQ(d.CntType, p.type) << p.n;
        EXPECT_EQ(d.Group, 252) << p.n;
    }
    for (const PanelEntry& e : panel.model().entries()) EXPECT_EQ(e.table, PanelEntry::Table::Layer) << e.number;
}

TEST_F(PitchAmpPanelTest, HitTestIsStrictAndSkipsHiddenControls) {
    struct Case {
        QPoint at;
        int hit;
    };
    for (const Case c : {Case{{22, 60}, -1}, Case{{23, 53}, 220}, Case{{172, 75}, 220}, Case{{173, 60}, -1},
                         Case{{40, 35}, -1}, Case{{350, 35}, -1}, Case{{600, 200}, -1}}) {
        EXPECT_EQ(panel.FindControl(c.at.x(), c.at.y()), c.hit) << c.at.x() << "," << c.at.y();
    }
    // The caption canvas "Pitch" lets a press through to the panel, which finds nothing there.
    widget_events::press(panel, {40, 35});
    widget_events::release(panel, {40, 35});
    EXPECT_EQ(panel.Cur_Cnt(), -1);
    EXPECT_TRUE(layerPage.edits.empty());

    layerRow(213).Visible = false;
    EXPECT_EQ(panel.FindControl(390, 118), -1);
    layerRow(213).Visible = true;
    EXPECT_EQ(panel.FindControl(390, 118), 213);
}

// A sideways drag on a value reaches the layer edit path for the current layer; the wheel over no
// control passes.
TEST_F(PitchAmpPanelTest, EditsReachTheLayerEditPath) {
    widget_events::press(panel, {449, 118});
    widget_events::drag(panel, {469, 118});
    widget_events::release(panel, {469, 118});
    EXPECT_EQ(panel.Cur_Cnt(), 213);
    ASSERT_TRUE(layerPage.reached(213));
    EXPECT_EQ(layerPage.edits.front().layer, kOrganLayer);

    layerPage.clear();
    widget_events::hover(panel, {250, 190});
    EXPECT_FALSE(widget_events::wheel(panel, {250, 190}, 120));
    EXPECT_TRUE(layerPage.reached(226));
    layerPage.clear();
    widget_events::hover(panel, {600, 10});
    EXPECT_FALSE(widget_events::wheel(panel, {250, 190}, 120));
    EXPECT_TRUE(layerPage.edits.empty());
}

// Made at the placeholder width, the panel shown 611 wide draws its right half too.
TEST_F(PitchAmpPanelTest, BufferCoversThePanelAsShown) {
    EXPECT_TRUE(panel.Initialized());
    EXPECT_EQ(Skin::naturalSize(panel.buffer()), QSize(611, 210));
    EXPECT_EQ(Skin::naturalSize(panel.skin()), QSize(611, 210));
    const QRect area(468, 181, 130, 24);
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kOrganChannel, kOrganLayer, 216, -90);
    panel.Par_SetValueL(216);
    const QImage low = panel.buffer().copy(area);
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kOrganChannel, kOrganLayer, 216, 90);
    panel.Par_SetValueL(216);
    EXPECT_NE(panel.buffer().copy(area), low);
    EXPECT_NE(rgb(panel.grab().toImage().copy(area)), rgb(panel.skin().copy(area)));
}

TEST_F(PitchAmpPanelTest, Screenshot) {
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kOrganChannel, kOrganLayer, 218, 12);
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kOrganChannel, kOrganLayer, 76, -6);
    const QImage shot = panel.grab().toImage();
    shot.save("/tmp/pitch_amp_panel.png");
    EXPECT_GT(widget_events::colourCount(shot.copy(22, 27, 60, 16)), 2U);  // "Pitch"
    EXPECT_GT(widget_events::colourCount(shot), 50U);
}

}  // namespace pitch_amp_panel_test
