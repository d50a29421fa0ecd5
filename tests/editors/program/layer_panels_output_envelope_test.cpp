// The output, level, envelope and envelope-control panels of the layer page: the rows each lists and
// the hit test over them (a press inside a control reaches its parameter, a point on an edge does
// not), hidden controls that are neither drawn nor hit, the level panel's control reaching the level
// of a standard program, the buffers that follow a panel's size, the grid labels, and the amplitude
// envelope's mode hiding the rest of its panel.

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <span>
#include <vector>

#include "editors/program/layer_page/layer_page_model.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/layer_page/layer_panel_looks.h"
#include "editors/program/layer_page/layer_panels.h"
#include "editors/program/layer_panel_fixture.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/pages/program_layouts.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "support/parameter_control_globals.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/envelope/envelope_editor.h"
#include "widgets/widget_events.h"

namespace layer_panels_output_envelope_test {
namespace {

using namespace LayerPanels;
using LayerPage::Panel;
using ParameterDomains::ParameterEvent;

constexpr int kChannel = 3;
constexpr int kLayer = 2;

constexpr int kField = StSVirPRGCont::kValueBox;
constexpr int kKnob = StSVirPRGCont::kKnob;
constexpr int kSliderV = StSVirPRGCont::kSliderV;
constexpr int kDrag = StSVirPRGCont::kDragField;

// One listed control as the panel shows it: its descriptor's caption, kind, place, range, panel code
// and start-up visibility.
struct Row {
    int id;
    const char* caption;
    int kind;
    QRect place;
    int min;
    int max;
    int group;
    bool visible = true;
};

// A point and the control expected under it (-1: none).
struct Point {
    QPoint at;
    int found;
};


// The part of a buffer under a panel rectangle, in the buffer's own pixels.
QImage areaOf(const QImage& buffer, const QRect& r) {
    const qreal s = buffer.devicePixelRatio();
    return buffer.copy(QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s).toAlignedRect());
}

class OutputEnvelopePanelsTest : public layer_panel_fixture::LayerPanelFixture {
protected:
    OutputEnvelopePanelsTest() : LayerPanelFixture(kChannel, kLayer) {}

    // Every row is the descriptor the table holds and is listed by the panel; a press inside a
    // visible control takes that control, whose parameter its descriptor carries; a hidden one is
    // not found; no point on a control's edge finds it.
    static void expectRowsAndHits(LayerPanel& panel, std::span<const Row> rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.id);
            const StSVirPRGCont& d = lay(r.id);
            EXPECT_EQ(d.caption, r.caption);
            EXPECT_EQ(d.CntType, r.kind);
            EXPECT_EQ(rectOf(d), r.place);
            EXPECT_EQ(d.Min, r.min);
            EXPECT_EQ(d.Max, r.max);
            EXPECT_EQ(d.Group, r.group);
            EXPECT_EQ(d.Visible, r.visible);
            EXPECT_TRUE(panel.model().lists(layerEntry(r.id)));

            const QPoint inside = centreOf(r.place);
            widget_events::press(panel, inside);
            widget_events::release(panel, inside);
            EXPECT_EQ(panel.model().Cur_Cnt, r.visible ? r.id : -1);
            const QRect& p = r.place;
            for (const QPoint edge : {QPoint(p.left(), inside.y()), QPoint(p.left() + p.width(), inside.y()),
                                      QPoint(inside.x(), p.top()), QPoint(inside.x(), p.top() + p.height())})
                EXPECT_NE(panel.model().FindControl(edge.x(), edge.y()), r.id) << edge.x() << "," << edge.y();
        }
    }

    static void expectPoints(LayerPanel& panel, std::span<const Point> points) {
        for (const Point& p : points) {
            EXPECT_EQ(panel.model().FindControl(p.at.x(), p.at.y()), p.found) << p.at.x() << "," << p.at.y();
            widget_events::press(panel, p.at);
            widget_events::release(panel, p.at);
            EXPECT_EQ(panel.model().Cur_Cnt, p.found) << p.at.x() << "," << p.at.y();
        }
    }
};

TEST_F(OutputEnvelopePanelsTest, OutputPanelRowsAndHits) {
    LRC_OutPutCon out;
    out.grab();
    EXPECT_EQ(out.size(), QSize(470, 210));
    const Row rows[] = {
        {302, "Level", kSliderV, {82, 16, 60, 183}, -96, 24, 367},
        {79, "Pan 1", kKnob, {144, 97, 60, 80}, -64, 64, 367},
        {80, "Pan 2", kKnob, {206, 97, 60, 80}, -64, 64, 367},
        {83, "Cross Fade", kField, {280, 84, 171, 24}, 0, 998, 367},
        {84, "Pan Table", kField, {280, 175, 171, 24}, 0, 9, 367},
        {85, "XFade Sense", kField, {280, 107, 171, 24}, 0, 1, 367},
        {320, "Pan Mode", kField, {280, 152, 171, 24}, 0, 3, 367},
    };
    expectRowsAndHits(out, rows);
    EXPECT_EQ(out.model().CntP().size(), std::size(rows));
    EXPECT_EQ(lay(302).xIndex, 76) << "the output panel's level is a second view of the layer's level";

    // Two pairs of fields share a pixel row, which the strict hit test gives to the upper field.
    const Point points[] = {
        {{82, 100}, -1}, {{83, 100}, 302}, {{300, 107}, 83}, {{300, 108}, 85},
        {{300, 175}, 320}, {{300, 176}, 84}, {{30, 15}, -1}, {{143, 100}, -1},
    };
    expectPoints(out, points);
}

// The level panel's one control is the layer's level; a standard program shown after an organ-mode
// one keeps it on the panel, so a press takes it and a wheel turn edits parameter 76 of the current
// layer, from this panel as from the output panel's second view.
TEST_F(OutputEnvelopePanelsTest, LevelPanelReachesTheLevelOfAStandardProgram) {
    auto& organ = editState().QH7_MODE[kChannel];
    organ = true;
    New_ProgramModule::layOutForChannel(kChannel);
    organ = false;
    New_ProgramModule::layOutForChannel(kChannel);
    ASSERT_TRUE(parameterState().Initialize_STSLAY_STD_OK);

    LRC_LevelCon level;
    level.resize(120, 210);  // as the DSP view shows it
    level.grab();
    const Row rows[] = {{76, "Output", kSliderV, {24, 10, 60, 183}, -96, 24, 365}};
    expectRowsAndHits(level, rows);
    EXPECT_TRUE(QRect(QPoint(0, 0), level.size()).contains(rectOf(lay(76))));

    struct Case {
        std::unique_ptr<LayerPanel> panel;
        int control;
    };
    Case cases[] = {{std::make_unique<LRC_LevelCon>(), 76}, {std::make_unique<LRC_OutPutCon>(), 302}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.control);
        layerPage.edits.clear();
        c.panel->resize(std::max(c.panel->width(), 120), 210);
        const QPoint on = centreOf(rectOf(lay(c.control)));
        widget_events::hover(*c.panel, on);
        widget_events::wheel(*c.panel, on, 120);
        ASSERT_EQ(layerPage.edits.size(), 1U);
        EXPECT_EQ(layerPage.edits[0].index, 76);
        EXPECT_EQ(layerPage.edits[0].channel, kChannel);
        EXPECT_EQ(layerPage.edits[0].layer, kLayer);
    }
}

// The three envelope panels share one layout; the amplitude panel has "Mode" where the others have
// their seventh level, and a wider "Loop".
TEST_F(OutputEnvelopePanelsTest, EnvelopePanelsRowsAndHits) {
    struct Entry {
        const char* caption;
        int kind;
        QRect place;
    };
    static constexpr const char* kSegments[] = {"Attack 1",  "Attack 2",  "Attack 3", "Decay 1",
                                                "Release 1", "Release 2", "Release 3"};
    const Entry layout[] = {
        {kSegments[0], kDrag, {17, 36, 55, 30}},  {kSegments[1], kDrag, {81, 36, 55, 30}},
        {kSegments[2], kDrag, {145, 36, 55, 30}}, {kSegments[3], kDrag, {209, 36, 55, 30}},
        {kSegments[4], kDrag, {273, 36, 55, 30}}, {kSegments[5], kDrag, {337, 36, 55, 30}},
        {kSegments[6], kDrag, {401, 36, 55, 30}}, {"", kDrag, {17, 65, 55, 18}},
        {"", kDrag, {81, 65, 55, 18}},            {"", kDrag, {145, 65, 55, 18}},
        {"", kDrag, {209, 65, 55, 18}},           {"", kDrag, {273, 65, 55, 18}},
        {"", kDrag, {337, 65, 55, 18}},           {"", kDrag, {401, 65, 55, 18}},
        {"Loop", kField, {276, 9, 93, 22}},       {"", kField, {386, 9, 50, 22}},
    };
    struct Codes {
        int time, level, loop;
        int levelMin;
    };
    struct Case {
        std::unique_ptr<LayerPanel> panel;
        const char* title;
        int first;
        Codes codes;
    };
    Case cases[] = {
        {std::make_unique<LRC_ENV1P>(), "AMP ENVELOPE", 28, {327, 329, 325, 0}},
        {std::make_unique<LRC_ENV2P>(), "ENVELOPE 2", 44, {337, 339, 335, -100}},
        {std::make_unique<LRC_ENV3P>(), "ENVELOPE 3", 60, {343, 345, 341, -100}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.title);
        const bool amp = c.first == 28;
        const bool levelsNamed = c.first == 60;  // envelope 3's levels carry the segment names, undrawn
        EXPECT_EQ(c.panel->size(), QSize(470, 210));
        EXPECT_EQ(lookOf(c.panel->panel()).title, std::string(c.title));
        c.panel->grab();
        std::vector<Row> rows;
        for (int i = 0; i < 16; ++i) {
            const Entry& e = layout[i];
            Row r{c.first + i, e.caption, e.kind, e.place, 0, 255, c.codes.time};
            if (i >= 7 && i <= 13) r = {c.first + i, levelsNamed ? kSegments[i - 7] : "", kDrag, e.place,
                                        c.codes.levelMin, 100, c.codes.level};
            if (i == 14) r = {c.first + i, "Loop", kField, e.place, 0, 6, c.codes.loop};
            if (i == 15) r = {c.first + i, "", kField, e.place, 0, 31, c.codes.loop};
            if (amp && i == 13) r = {41, "Mode", kField, {155, 9, 96, 22}, 0, 1, 333};
            if (amp && i == 14) r.place = {276, 9, 100, 22};
            rows.push_back(r);
        }
        expectRowsAndHits(*c.panel, rows);

        // A column's time answers rows 37 to 65, its level rows 66 to 82; the gaps, the caption and
        // the outer edges answer nothing.
        const Point points[] = {
            {{40, 65}, c.first},     {{40, 66}, c.first + 7}, {{40, 36}, -1}, {{40, 83}, -1},
            {{76, 50}, -1},          {{30, 15}, -1},          {{300, 150}, -1},
        };
        expectPoints(*c.panel, points);
    }

    // The amplitude envelope's seventh level lies outside its panel, where nothing reaches it; only
    // the envelope graphic edits it.
    const StSVirPRGCont& level7 = lay(144);
    EXPECT_EQ(rectOf(level7), QRect(577, -61, 55, 18));
    EXPECT_EQ(level7.Group, 331);
    EXPECT_FALSE(QRect(0, 0, 470, 210).intersects(rectOf(level7)));
    LRC_ENV1P amp;
    amp.grab();
    const QImage before = amp.buffer();
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, 144, 77);
    amp.Par_SetValueL(144);
    EXPECT_EQ(amp.buffer(), before);
}

TEST_F(OutputEnvelopePanelsTest, EnvelopeControlRowsAndHits) {
    LRC_ENVCNTcon grid;
    grid.grab();
    EXPECT_EQ(grid.size(), QSize(620, 210));
    EXPECT_EQ(lookOf(Panel::EnvControls).title, std::string("ENVELOPE CONTROLS"));
    const Row rows[] = {
        {124, "", kDrag, {97, 56, 80, 24}, -43, 43, 347},
        {125, "", kDrag, {97, 83, 80, 24}, -43, 43, 347},
        {126, "", kDrag, {97, 110, 80, 24}, -43, 43, 347},
        {127, "", kDrag, {97, 137, 80, 24}, -120, 120, 347},
        {128, "", kDrag, {183, 56, 80, 24}, -43, 43, 347},
        {129, "", kDrag, {183, 83, 80, 24}, -43, 43, 347},
        {130, "", kDrag, {183, 110, 80, 24}, -43, 43, 347},
        {131, "", kDrag, {183, 137, 80, 24}, -100, 100, 347},
        {132, "", kDrag, {269, 56, 80, 24}, -43, 43, 347},
        {133, "", kDrag, {269, 83, 80, 24}, -43, 43, 347, false},
        {134, "", kDrag, {269, 110, 80, 24}, -43, 43, 347, false},
        {135, "", kDrag, {269, 137, 80, 24}, -120, 120, 347},
        {136, "", kField, {355, 56, 130, 24}, 0, 998, 347},
        {137, "", kField, {355, 83, 130, 24}, 0, 998, 347},
        {138, "", kField, {355, 110, 130, 24}, 0, 998, 347},
        {139, "", kField, {355, 137, 130, 24}, 0, 998, 347},
        {140, "", kDrag, {491, 56, 80, 24}, -43, 43, 347},
        {141, "", kDrag, {491, 83, 80, 24}, -43, 43, 347},
        {142, "", kDrag, {491, 110, 80, 24}, -43, 43, 347},
        {143, "", kDrag, {491, 137, 80, 24}, -120, 120, 347},
    };
    expectRowsAndHits(grid, rows);
    EXPECT_EQ(grid.model().CntP().size(), std::size(rows));
    const Point points[] = {{{100, 60}, 124}, {{100, 56}, -1}, {{97, 60}, -1}, {{180, 60}, -1}, {{40, 66}, -1}};
    expectPoints(grid, points);
}

// A hidden control is neither drawn (a new value leaves the frame under it) nor hit, on every one of
// these panels; shown again, it is drawn and hit.
TEST_F(OutputEnvelopePanelsTest, HiddenControlsAreNeitherDrawnNorHit) {
    struct Case {
        std::unique_ptr<LayerPanel> panel;
        int id;
    };
    Case cases[] = {
        {std::make_unique<LRC_ENVCNTcon>(), 133}, {std::make_unique<LRC_ENVCNTcon>(), 134},
        {std::make_unique<LRC_ENV2P>(), 51},      {std::make_unique<LRC_ENV3P>(), 67},
        {std::make_unique<LRC_ENV1P>(), 35},      {std::make_unique<LRC_OutPutCon>(), 83},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.id);
        StSVirPRGCont& d = lay(c.id);
        d.Visible = false;
        LayerPanel& panel = *c.panel;
        panel.grab();
        const QRect place = rectOf(d);
        const QImage hidden = areaOf(panel.buffer(), place);
        New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, c.id, d.Max);
        panel.Par_SetValueL(c.id);
        panel.grab();
        EXPECT_EQ(areaOf(panel.buffer(), place), hidden);
        EXPECT_EQ(panel.model().FindControl(centreOf(place).x(), centreOf(place).y()), -1);
        widget_events::hover(panel, centreOf(place));
        EXPECT_FALSE(widget_events::wheel(panel, centreOf(place), 120));
        EXPECT_FALSE(layerPage.reached(c.id));

        d.Visible = true;
        panel.grab();
        EXPECT_NE(areaOf(panel.buffer(), place), hidden);
        EXPECT_EQ(panel.model().FindControl(centreOf(place).x(), centreOf(place).y()), c.id);
    }
}

// The output panel gives its controls the frame under them as their background (glass); the
// envelope controls panel gives its controls none, so they keep their own.
TEST_F(OutputEnvelopePanelsTest, OnlyTheGlassFormGivesControlsTheFrameUnderThem) {
    struct Case {
        std::unique_ptr<LayerPanel> panel;
        int id;
        bool glass;
    };
    Case cases[] = {
        {std::make_unique<LRC_OutPutCon>(), 83, true},
        {std::make_unique<LRC_LevelCon>(), 76, true},
        {std::make_unique<LRC_ENV2P>(), 44, true},
        {std::make_unique<LRC_ENVCNTcon>(), 136, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.id);
        StSVirPRGCont& d = lay(c.id);
        const QImage own = *Widgets::imageOf(d.ImageX(kChannel, kLayer));
        c.panel->grab();
        const QImage drawn = *Widgets::imageOf(d.ImageX(kChannel, kLayer));
        EXPECT_EQ(drawn != own, c.glass);
    }
}

bool holdsColour(const QImage& image, const QRect& area, std::uint32_t colour) {
    const QImage part = areaOf(image, area).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if ((part.pixel(x, y) & 0xFFFFFF) == colour) return true;
    return false;
}

// A panel the page resizes after its first paint is painted whole at its new size: the buffer is
// as large as the panel and shows what a panel made at that size shows (frame, caption, labels).
TEST_F(OutputEnvelopePanelsTest, BuffersFollowThePanelSize) {
    struct Case {
        std::unique_ptr<LayerPanel> resized;
        std::unique_ptr<LayerPanel> fresh;
        QSize to;
    };
    Case cases[] = {
        {std::make_unique<LRC_LevelCon>(), std::make_unique<LRC_LevelCon>(), {120, 210}},
        {std::make_unique<LRC_ENVCNTcon>(), std::make_unique<LRC_ENVCNTcon>(), {584, 210}},
        {std::make_unique<LRC_ENVCNTcon>(), std::make_unique<LRC_ENVCNTcon>(), {10, 210}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.to.width());
        c.resized->grab();
        c.resized->resize(c.to);
        c.resized->grab();
        c.fresh->resize(c.to);
        c.fresh->grab();
        const QImage& buffer = c.resized->buffer();
        EXPECT_EQ(buffer.size(), c.to * buffer.devicePixelRatio());
        EXPECT_EQ(buffer, c.fresh->buffer());
    }
}

// The grid's row labels and column heads stand in light grey on their baselines at the width the
// page shows the panel; the caption keeps the group caption colour.
TEST_F(OutputEnvelopePanelsTest, EnvelopeControlLabelsAfterTheResize) {
    LRC_ENVCNTcon grid;
    grid.grab();
    grid.resize(584, 210);
    grid.grab();
    const QImage& buffer = grid.buffer();
    struct Label {
        const char* text;
        int x;
        int baseline;
    };
    const Label labels[] = {{"ATTACK", 30, 70},    {"DECAY", 30, 97},         {"RELEASE", 30, 124},
                            {"IMPACT", 30, 151},   {"Adjust", 121, 50},       {"Key Track", 197, 50},
                            {"Vel Track", 285, 50}, {"Source", 402, 50},      {"Depth", 514, 50}};
    for (const Label& l : labels) {
        EXPECT_TRUE(holdsColour(buffer, QRect(l.x, l.baseline - 9, 24, 9), 0xD4D4D4)) << l.text;
        EXPECT_FALSE(holdsColour(buffer, QRect(l.x - 4, l.baseline + 2, 4, 3), 0xD4D4D4)) << l.text;
    }
    EXPECT_TRUE(holdsColour(buffer, QRect(26, 11, 60, 10), 0xBBF3FD));
    EXPECT_FALSE(holdsColour(buffer, QRect(26, 11, 60, 10), 0xD4D4D4));
}

// The layer page on a wide screen, with its design table's panels.
class OutputEnvelopePageTest : public OutputEnvelopePanelsTest {
protected:
    OutputEnvelopePageTest() { setLayerPageScreenWidth([] { return 1920; }); }
    ~OutputEnvelopePageTest() override {
        releaseLAYR();
        setLayerPageScreenWidth(nullptr);
    }
    static void click(Button_Class& b) {
        widget_events::press(b, QPoint(5, 5));
        widget_events::release(b, QPoint(5, 5));
    }
};

// "Mode" at 1 hides the amplitude envelope's times, levels and loop settings and its graphic; a
// hidden place takes no press and keeps its frame when its value changes; any other value but 0
// changes nothing; 0 shows them all again.
TEST_F(OutputEnvelopePageTest, AmpEnvelopeModeOneHidesTheRest) {
    LayerPageWin& page = LAYR();
    page.show();
    LayerPanel& amp = *page.panel(Panel::Env1);
    amp.grab();
    const auto put = [](int id, int value) { New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kChannel, kLayer, id, value); };
    std::vector<int> rest;
    for (int id = 28; id <= 40; ++id) rest.push_back(id);
    rest.push_back(42);
    rest.push_back(43);
    const auto expectShown = [&](bool shown) {
        for (const int id : rest) {
            const QPoint at = centreOf(rectOf(lay(id)));
            EXPECT_EQ(lay(id).Visible, shown) << id;
            EXPECT_EQ(amp.model().FindControl(at.x(), at.y()), shown ? id : -1) << id;
        }
        const QPoint mode = centreOf(rectOf(lay(41)));
        EXPECT_EQ(amp.model().FindControl(mode.x(), mode.y()), 41);
        EXPECT_EQ(page.EnvA(0)->isVisible(), shown);
        EXPECT_TRUE(lay(144).Visible) << "the seventh level, off the panel, is left alone";
    };

    put(41, 1);
    page.Par_SetValueL(41);
    expectShown(false);
    const QRect attack1 = rectOf(lay(28));
    const QImage hidden = areaOf(amp.buffer(), attack1);
    widget_events::press(amp, centreOf(attack1));
    EXPECT_EQ(amp.model().Cur_Cnt, -1);
    put(28, 200);
    page.Par_SetValueL(28);
    amp.grab();
    EXPECT_EQ(areaOf(amp.buffer(), attack1), hidden);

    put(41, 2);
    page.Par_SetValueL(41);
    expectShown(false);

    put(41, 0);
    page.Par_SetValueL(41);
    expectShown(true);
    EXPECT_NE(areaOf(amp.buffer(), attack1), hidden);
}

// The DSP view shows the level panel 120 wide at the "LAYER" panel's place, painted to its right
// edge, and parks the output panel; closing the view parks the level panel again.
TEST_F(OutputEnvelopePageTest, DspViewShowsTheLevelPanelPaintedToItsWidth) {
    LayerPageWin& page = LAYR();
    page.show();
    LayerPanel& level = *page.panel(Panel::Level);
    LayerPanel& out = *page.panel(Panel::Out);
    EXPECT_FALSE(level.isVisible());
    click(*page.ButCT(LayerPage::kButDsp));
    EXPECT_TRUE(level.isVisible());
    EXPECT_EQ(level.geometry(), QRect(364, 113, 120, 210));
    EXPECT_EQ(out.x(), -3500);
    level.grab();
    EXPECT_EQ(level.buffer().size(), QSize(120, 210) * level.buffer().devicePixelRatio());
    LRC_LevelCon fresh;
    fresh.resize(120, 210);
    fresh.grab();
    EXPECT_EQ(areaOf(level.buffer(), {110, 0, 10, 210}), areaOf(fresh.buffer(), {110, 0, 10, 210}));
    const QPoint slider = centreOf(rectOf(lay(76)));
    widget_events::press(level, slider);
    widget_events::release(level, slider);
    EXPECT_EQ(level.model().Cur_Cnt, 76);

    click(*page.ButCT(LayerPage::kButDsp));
    EXPECT_FALSE(level.isVisible());
    EXPECT_EQ(out.x(), 4);
}

}  // namespace
}  // namespace layer_panels_output_envelope_test
