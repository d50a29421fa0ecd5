// The "LAYER", "KEYMAP" and layer bar panels over the shared panel scheme: the rows they list as the
// layer description defines them, a hit test with strict edges that skips hidden controls, rows that
// share no pixel, list order over an overlap, the redraw and the show-or-hide of one control, the
// press feedback of an LED, the bar's frame without a caption, one drawing rule for hidden controls,
// the wheel at its own position and list entries whose table slot is empty.

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>
#include <vector>

#include "editors/program/layer_page/layer_panels.h"
#include "editors/program/layer_panel_fixture.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace layer_key_bar_panels_test {

using namespace LayerPanels;
using ParameterDomains::ParameterEvent;
using namespace widget_events;

constexpr int kKeyChannel = 4;
constexpr int kKeyLayer = 2;

// A layer panel whose list a test sets.
class ListedPanel : public LayerPanel {
public:
    explicit ListedPanel(std::vector<PanelEntry> entries) : LayerPanel(LayerPage::Panel::Com, nullptr), set_(entries) {
        useSet(set_);
    }

private:
    std::vector<PanelEntry> set_;
};

class LayerKeyBarPanels : public layer_panel_fixture::LayerPanelFixture {
protected:
    LayerKeyBarPanels() : LayerPanelFixture(kKeyChannel, kKeyLayer) {}

    static StSVirPRGCont& row(int n) { return lay(n); }
    static QPoint middleOf(const StSVirPRGCont& d) { return centreOf(d); }
};

struct RowCase {
    int id;
    const char* caption;
    int cntType;
    QRect rect;
    int group;
};

// What the three panels list, as the layer description defines it at start-up: captions, control
// kinds, places and panel codes; all visible.
TEST_F(LayerKeyBarPanels, ListedRowsAreTheDescriptionsRows) {
    using C = StSVirPRGCont;
    const RowCase rows[] = {
        {12, "PB Mode", C::kValueBox, {88, 14, 128, 23}, 323},
        {13, "Trigger", C::kValueBox, {257, 14, 116, 23}, 323},
        {14, "Dly Control", C::kValueBox, {88, 37, 187, 23}, 323},
        {15, "Min Delay", C::kSliderH, {88, 60, 286, 23}, 323},
        {16, "Max Delay", C::kSliderH, {88, 83, 286, 23}, 323},
        {17, "Enable", C::kValueBox, {88, 106, 187, 23}, 323},
        {18, "Enable Sense", C::kValueBox, {88, 129, 187, 23}, 323},
        {19, "Enable Min", C::kSliderH, {88, 152, 286, 23}, 323},
        {20, "Enable Max", C::kSliderH, {88, 175, 286, 24}, 323},
        {21, "Opaque", C::kLed, {434, 29, 84, 17}, 323},
        {22, "Sus Pedal", C::kLed, {434, 58, 84, 16}, 323},
        {23, "Sos Pedal", C::kLed, {434, 80, 84, 16}, 323},
        {24, "Frz Pedal", C::kLed, {434, 101, 84, 16}, 323},
        {25, "Ign Release", C::kLed, {434, 124, 84, 16}, 323},
        {26, "Thr Attack", C::kLed, {434, 147, 84, 16}, 323},
        {27, "Til Dec", C::kLed, {434, 170, 84, 16}, 323},
        {6, "Stereo", C::kLed, {93, 7, 70, 18}, 369},
        {0, "Key Map 1", C::kValueBox, {62, 27, 230, 22}, 355},
        {1, "Key Map 2", C::kValueBox, {62, 50, 230, 22}, 355},
        {2, "XPose", C::kDragField, {20, 82, 133, 22}, 355},
        {7, "Timbre Shift", C::kDragField, {159, 82, 133, 22}, 355},
        {8, "Playback Mode", C::kValueBox, {20, 105, 199, 22}, 355},
        {9, "Alt Control", C::kValueBox, {20, 128, 199, 22}, 355},
        {3, "KeyTrack", C::kDragField, {20, 151, 133, 22}, 355},
        {4, "Vel Track", C::kDragField, {159, 151, 133, 22}, 355},
        {5, "Alt Method", C::kValueBox, {20, 174, 199, 22}, 355},
        {10, "Hi Velocity", C::kValueBox, {867, 17, 73, 32}, 377},
        {11, "Low Velocity", C::kValueBox, {867, 54, 73, 32}, 377},
    };
    for (const RowCase& c : rows) {
        SCOPED_TRACE(c.id);
        const StSVirPRGCont& d = row(c.id);
        EXPECT_EQ(d.caption, c.caption);
        EXPECT_EQ(d.CntType, c.cntType);
        EXPECT_EQ(rectOf(d), c.rect);
        EXPECT_EQ(d.Group, c.group);
        EXPECT_TRUE(d.Visible);
    }
    for (const int velocity : {10, 11}) {
        EXPECT_EQ(row(velocity).Min, 0);
        EXPECT_EQ(row(velocity).Max, 7);
        EXPECT_TRUE(row(velocity).HasBevel);
        EXPECT_EQ(row(velocity).ValueLabWidth, 60);
    }
}

// Every listed control is reached at its middle; the points on its four edges reach nothing (no
// other control lies there); a hidden control is passed over. No two controls of a panel share a
// pixel, so what a click reaches is what is drawn there.
TEST_F(LayerKeyBarPanels, HitTestIsStrictAtEveryEdgeAndSkipsHiddenControls) {
    std::vector<std::unique_ptr<LayerPanel>> panels;
    panels.push_back(std::make_unique<LRC_LayerCom>());
    panels.push_back(std::make_unique<LRC_KeyMap>());
    panels.push_back(std::make_unique<LRC_BARcon>());
    for (const auto& panel : panels) {
        const auto& m = panel->model();
        const std::vector<int> ids = m.CntP();
        ASSERT_FALSE(ids.empty());
        for (const int id : ids) {
            SCOPED_TRACE(id);
            StSVirPRGCont& d = row(id);
            const QPoint mid = middleOf(d);
            EXPECT_EQ(m.FindControl(mid.x(), mid.y()), id);
            EXPECT_EQ(m.FindControl(d.Left + 1, d.Top + 1), id);
            for (const QPoint edge : {QPoint(d.Left, mid.y()), QPoint(d.Left + d.width, mid.y()), QPoint(mid.x(), d.Top),
                                      QPoint(mid.x(), d.Top + d.Height)})
                EXPECT_EQ(m.FindControl(edge.x(), edge.y()), -1) << edge.x() << "," << edge.y();
            d.Visible = false;
            EXPECT_EQ(m.FindControl(mid.x(), mid.y()), -1);
            d.Visible = true;
            for (const int other : ids) {
                if (other != id) {
                    EXPECT_FALSE(rectOf(d).intersects(rectOf(row(other)))) << other;
                }
            }
        }
    }

    const LRC_BARcon bar;
    struct Point {
        int x, y, id;
    };
    for (const Point p : {Point{900, 30, 10}, Point{900, 70, 11}, Point{900, 49, -1}, Point{867, 30, -1},
                          Point{500, 50, -1}})
        EXPECT_EQ(bar.model().FindControl(p.x, p.y), p.id) << p.x << "," << p.y;
}

// Where two visible controls overlap, the hit goes to the one listed first and the picture shows
// the later one on top; hiding the first lets the hit reach the later one.
TEST_F(LayerKeyBarPanels, FirstListedWinsTheHitAndLaterIsDrawnOnTop) {
    row(14).Top = 20;  // "Dly Control" moved onto "PB Mode", listed before it
    LRC_LayerCom layer;
    layer.grab();
    const QPoint shared(100, 30);
    EXPECT_EQ(layer.model().FindControl(shared.x(), shared.y()), 12);
    const QImage* later = Widgets::imageOf(row(14).ImageQ.get());
    const QImage* first = Widgets::imageOf(row(12).ImageQ.get());
    ASSERT_NE(later, nullptr);
    ASSERT_NE(first, nullptr);
    // Over the whole overlap the panel shows the later picture; the two pictures differ there, so
    // the first one drawn on top would show.
    const QRect overlap = rectOf(row(12)).intersected(rectOf(row(14)));
    const QImage shown = layer.buffer().copy(overlap);
    const QImage laterPart = later->convertToFormat(shown.format()).copy(overlap.translated(-row(14).Left, -row(14).Top));
    const QImage firstPart = first->convertToFormat(shown.format()).copy(overlap.translated(-row(12).Left, -row(12).Top));
    EXPECT_EQ(shown, laterPart);
    EXPECT_NE(shown, firstPart);

    row(12).Visible = false;
    EXPECT_EQ(layer.model().FindControl(shared.x(), shared.y()), 14);
}

// Hiding a control puts back the skin under it at once, a redraw of it while hidden draws nothing,
// and showing it draws its current value.
TEST_F(LayerKeyBarPanels, HiddenControlShowsTheSkinAndIgnoresRedraws) {
    const int keyMap2 = 1;
    const QRect area = rectOf(row(keyMap2));
    row(keyMap2).Visible = false;
    LRC_KeyMap withoutIt;
    withoutIt.grab();
    const QImage skin = withoutIt.buffer().copy(area);
    row(keyMap2).Visible = true;

    LRC_KeyMap keys;
    keys.grab();
    const QImage shown = keys.buffer().copy(area);
    ASSERT_NE(shown, skin);
    keys.Par_SetVisibleL(keyMap2, false);
    EXPECT_FALSE(row(keyMap2).Visible);
    EXPECT_EQ(keys.buffer().copy(area), skin);

    New_ProgramModule::PRG_LAY_SET(test_seam::key, kKeyChannel, kKeyLayer, keyMap2, 5);
    keys.Par_SetValueL(keyMap2);
    EXPECT_EQ(keys.buffer().copy(area), skin);

    keys.Par_SetVisibleL(keyMap2, true);
    const QImage showsFive = keys.buffer().copy(area);
    EXPECT_NE(showsFive, skin);
    EXPECT_NE(showsFive, shown);  // the new value, not the old picture
}

// The composer draws visible controls only, on every panel: a control hidden by its flag alone (the
// bar has no show-or-hide of its own) is neither drawn at the next paint nor reached.
TEST_F(LayerKeyBarPanels, EveryPaintDrawsVisibleControlsOnly) {
    const QRect area = rectOf(row(10));
    row(10).Visible = false;
    LRC_BARcon without;
    without.grab();
    const QImage skin = without.buffer().copy(area);
    row(10).Visible = true;

    LRC_BARcon bar;
    bar.grab();
    ASSERT_NE(bar.buffer().copy(area), skin);
    row(10).Visible = false;
    bar.grab();
    EXPECT_EQ(bar.buffer().copy(area), skin);
    EXPECT_EQ(bar.model().FindControl(900, 30), -1);
}

// In the picture-feedback form ("KEYMAP", "LAYER") an LED that takes the press shows lit at once,
// before the release; a value field opens its menu and the panel declines. A release keeps Cur_Cnt.
TEST_F(LayerKeyBarPanels, LedPressShowsAtOnceAndReleaseKeepsTheCurrentControl) {
    for (const auto& [panel, led] : {std::pair<std::shared_ptr<LayerPanel>, int>{std::make_shared<LRC_KeyMap>(), 6},
                                     std::pair<std::shared_ptr<LayerPanel>, int>{std::make_shared<LRC_LayerCom>(), 21}}) {
        SCOPED_TRACE(led);
        EXPECT_TRUE(panel->model().pictureFeedback);
        panel->grab();
        const StSVirPRGCont& d = row(led);
        const QImage unlit = panel->buffer().copy(rectOf(d));
        const QPoint onLed(d.Left + d.KnLeft + 5, d.Top + d.KnTop + 5);
        press(*panel, onLed);
        EXPECT_EQ(panel->model().Cur_Cnt, led);
        EXPECT_NE(panel->buffer().copy(rectOf(d)), unlit);
        release(*panel, QPoint(2, 2));  // released off the LED: no edit
        EXPECT_EQ(panel->model().Cur_Cnt, led);
    }
    EXPECT_TRUE(layerPage.edits.empty());

    LRC_LayerCom layer;
    const StSVirPRGCont& field = row(12);
    press(layer, QPoint(field.Left + field.width - 10, field.Top + 8));
    EXPECT_EQ(layer.model().Cur_Cnt, 12);
    ASSERT_EQ(layerPage.menus.size(), 1U);
    EXPECT_EQ(layerPage.menus[0].index, 12);
    press(layer, QPoint(2, 2));
    release(layer, QPoint(2, 2));
    EXPECT_EQ(layer.model().Cur_Cnt, -1);
}

// The bar's press is the plain one and its frame has no caption, even when given one; the panels
// with a caption draw it in the group caption colour.
TEST_F(LayerKeyBarPanels, BarIsPlainAndDrawsNoCaption) {
    const auto holdsCaptionColour = [](const QImage& shot, const QRect& area) {
        const QImage part = shot.copy(area).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                if ((part.pixel(x, y) & 0xFFFFFF) == 0xBBF3FD) return true;
        return false;
    };
    LRC_BARcon bar;
    EXPECT_FALSE(bar.model().pictureFeedback);
    bar.setCaption(QStringLiteral("LAYER BAR"));
    bar.setTextsize(16);
    bar.setCapLeft(10);
    bar.setCapTop(20);
    EXPECT_FALSE(holdsCaptionColour(bar.grab().toImage(), QRect(10, 4, 120, 18)));

    LRC_LayerCom layer;
    LRC_KeyMap keys;
    EXPECT_TRUE(holdsCaptionColour(layer.grab().toImage(), QRect(26, 9, 60, 13)));
    EXPECT_TRUE(holdsCaptionColour(keys.grab().toImage(), QRect(26, 9, 60, 13)));
}

// The wheel steps the control under the wheel event, whatever the last move said.
TEST_F(LayerKeyBarPanels, WheelStepsTheControlUnderTheEvent) {
    LRC_KeyMap keys;
    keys.grab();
    hover(keys, QPoint(3, 3));  // last move over empty area
    const StSVirPRGCont& xpose = row(2);
    EXPECT_FALSE(wheel(keys, middleOf(xpose), 120));
    ASSERT_EQ(layerPage.edits.size(), 1U);
    EXPECT_EQ(layerPage.edits[0].index, 2);
    EXPECT_EQ(layerPage.edits[0].layer, kKeyLayer);

    hover(keys, middleOf(xpose));
    EXPECT_FALSE(wheel(keys, QPoint(3, 3), 120));  // over empty area now
    EXPECT_EQ(layerPage.edits.size(), 1U);
}

// A listed number whose table slot holds no descriptor is skipped by every operation.
TEST_F(LayerKeyBarPanels, EmptyTableSlotIsSkipped) {
    const int empty = 350;
    ASSERT_EQ(New_ProgramModule::layerControl(empty), nullptr);
    ListedPanel panel({layerEntry(empty), layerEntry(12)});
    panel.grab();
    const QPoint mid = middleOf(row(12));
    EXPECT_EQ(panel.model().FindControl(mid.x(), mid.y()), 12);
    panel.Par_SetValueL(empty);
    panel.Par_SetVisibleL(empty, false);
    panel.Par_SetVisibleL(empty, true);
    press(panel, mid);
    release(panel, mid);
    EXPECT_EQ(panel.model().Cur_Cnt, 12);
    hover(panel, mid);
    wheel(panel, mid, 120);
}

}  // namespace layer_key_bar_panels_test
