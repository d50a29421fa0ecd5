// The DSP control and modulation panel and the functions panel: the grid of each and the hit test over
// it (a press inside a cell reaches its parameter, an edge reaches nothing), the DSP blocks' rows
// following each block's function (shown, hidden, ranges and the values stored), single-value redraws,
// the functions panel's two program sets, its sliders and their constants, and the organ-mode
// editor's functions panel following the Globals switch. One screenshot of each panel.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdlib>
#include <set>
#include <span>
#include <vector>

#include "editing/layer/dsp_values_in_store.h"
#include "editing/program/pages/program_global_rows.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/layer_page/layer_panel_looks.h"
#include "editors/program/layer_page/layer_panels.h"
#include "editors/program/layer_panel_fixture.h"
#include "editors/program/organ_mode_panels.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/control/parameter_control.h"
#include "params/dsp/dsp_function_captions.h"
#include "params/dsp/dsp_parameter_ranges.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/effects_state.h"
#include "params/parameter_state.h"
#include "params/tables/pages/program_layouts.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "widgets/controls/thin_slider.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace dsp_and_function_panels_test {
namespace {

using namespace LayerPanels;
namespace we = widget_events;

constexpr int kChannel = 4;
constexpr int kLayer = 3;
constexpr int kField = StSVirPRGCont::kValueBox;
constexpr int kDrag = StSVirPRGCont::kDragField;

// The part of a buffer under a panel rectangle, in the buffer's own pixels.
QRect pixelsOf(const QImage& buffer, const QRect& r) {
    const qreal s = buffer.devicePixelRatio();
    return QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s).toAlignedRect();
}

// The smallest rectangle (panel coordinates) holding every pixel that differs between two buffers.
QRect changedArea(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    QRect area;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            if (x.pixel(col, row) != y.pixel(col, row)) area |= QRect(col, row, 1, 1);
    const qreal s = a.devicePixelRatio();
    return area.isNull() ? area : QRectF(area.x() / s, area.y() / s, area.width() / s, area.height() / s).toAlignedRect();
}

bool holdsColour(const QImage& shot, const QRect& area, std::uint32_t colour) {
    const QImage part = shot.copy(pixelsOf(shot, area)).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if ((part.pixel(x, y) & 0xFFFFFF) == colour) return true;
    return false;
}

class DspAndFunctionPanelsTest : public layer_panel_fixture::LayerPanelFixture {
protected:
    DspAndFunctionPanelsTest() : LayerPanelFixture(kChannel, kLayer) {}

    static void setGlobals(bool on) { editState().ZR5EDIT[kChannel]->GlobalsON.write(test_seam::key) = on; }
    static int layerValue(int id) { return parameterState().PRG_LAY[kChannel][kLayer][static_cast<std::size_t>(id)]; }
    void forget() {
        layerPage.clear();
        commonPage.clear();
    }

    // A press at the middle of `rect`, then a release: answers the control that took it.
    static int pressAt(LayerPanel& panel, QPoint at) {
        we::press(panel, at);
        we::release(panel, at);
        return panel.model().Cur_Cnt;
    }

    // Every point of a rectangle's edges finds some other control or none.
    static void expectEdgesMiss(const LayerPanel& panel, const QRect& r, int id) {
        const QPoint c = centreOf(r);
        for (const QPoint edge : {QPoint(r.left(), c.y()), QPoint(r.left() + r.width(), c.y()), QPoint(c.x(), r.top()),
                                  QPoint(c.x(), r.top() + r.height())})
            EXPECT_NE(panel.model().FindControl(edge.x(), edge.y()), id) << id << " at " << edge.x() << "," << edge.y();
        EXPECT_EQ(panel.model().FindControl(r.left() + 1, r.top() + 1), id) << id << " one pixel inside";
    }
};

// ---- the DSP control and modulation panel

// A row of the grid: its top, the control kind and width, the start range of the block cells and
// the pitch and level parameters (0: none in that column).
struct GridRow {
    int r;
    const char* caption;
    int top;
    int kind;
    int width;
    int min;
    int max;
    int pitch;
    int level;
};
constexpr GridRow kGrid[] = {
    {0, "", 32, kDrag, 90, 0, 127, 218, 0},
    {1, "Fine", 59, kDrag, 90, -100, 100, 219, 0},
    {2, "KeyTrack", 86, kDrag, 90, -120, 120, 220, 210},
    {3, "Vel Track", 113, kDrag, 90, -123, 123, 221, 211},
    {4, "Source 1", 140, kField, 100, 0, 998, 222, 212},
    {5, "Depth", 167, kDrag, 90, -123, 123, 223, 213},
    {9, "Source 2", 194, kField, 100, 0, 998, 227, 217},
    {6, "Depth Ctl", 221, kField, 100, 0, 998, 224, 214},
    {7, "Min Depth", 248, kDrag, 90, -123, 123, 225, 215},
    {8, "Max Depth", 275, kDrag, 90, -123, 123, 226, 216},
    {10, "Pad", 302, kDrag, 90, -100, 100, 0, 0},
    {13, "Output", 329, kDrag, 90, -100, 100, 228, 0},
};
constexpr int kPitchLeft = 163;
constexpr int kLevelLeft = 289;
constexpr int kBlockLeft = 415;
constexpr int kBlockPitch = 126;

int blockId(int block, int r) { return 400 + 100 * block + r; }

// The grid as the descriptors hold it, the 67 numbers the panel lists in their order, and a press in
// each cell reaching its parameter while the edges reach nothing.
TEST_F(DspAndFunctionPanelsTest, DspGridRowsAndHits) {
    ModAlgCon dsp;
    dsp.show();
    EXPECT_EQ(dsp.size(), QSize(944, 363));

    std::vector<int> listed;
    for (int id = 210; id <= 228; ++id) listed.push_back(id);
    for (int block = 0; block < 4; ++block) {
        for (int r = 0; r <= 10; ++r) listed.push_back(blockId(block, r));
        listed.push_back(blockId(block, 13));
    }
    EXPECT_EQ(dsp.model().CntP(), listed);

    struct Cell {
        int id;
        int left;
        const GridRow& row;
        int min;
        int max;
        int group;
    };
    // The pitch and level cells' own ranges: the pitch coarse row starts at 0..127, the level column
    // offers the pitch rows' ranges.
    std::vector<Cell> cells;
    for (const GridRow& row : kGrid) {
        if (row.pitch) cells.push_back({row.pitch, kPitchLeft, row, row.min, row.max, 365});
        if (row.level) cells.push_back({row.level, kLevelLeft, row, row.min, row.max, 365});
        for (int block = 0; block < 4; ++block)
            cells.push_back({blockId(block, row.r), kBlockLeft + kBlockPitch * block, row, row.min, row.max, 379});
    }
    ASSERT_EQ(cells.size(), listed.size());
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.id);
        const StSVirPRGCont& d = lay(c.id);
        const QRect place(c.left, c.row.top, c.row.width, 20);
        EXPECT_EQ(rectOf(d), place);
        EXPECT_EQ(d.caption, c.row.caption);
        EXPECT_EQ(d.CntType, c.row.kind);
        EXPECT_EQ(d.Min, c.min);
        EXPECT_EQ(d.Max, c.max);
        EXPECT_EQ(d.Group, c.group);
        EXPECT_EQ(d.DomainType, ParameterDomains::kLayer);
        EXPECT_TRUE(d.Visible);
        EXPECT_EQ(pressAt(dsp, centreOf(place)), c.id);
        expectEdgesMiss(dsp, place, c.id);
    }
}

// A press on empty space takes nothing, so its drag and release reach nothing; a drag that leaves the
// pressed control stays with it; a move onto empty space or a hidden control ends the active control.
TEST_F(DspAndFunctionPanelsTest, DspPressDragAndMoveRouting) {
    ModAlgCon dsp;
    dsp.show();
    dsp.grab();
    EXPECT_EQ(pressAt(dsp, {10, 10}), -1);
    we::drag(dsp, {200, 70});
    EXPECT_TRUE(layerPage.edits.empty());

    const int fine = 219;
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, fine, 0);
    const QPoint at = centreOf(lay(fine));
    we::press(dsp, at);
    we::drag(dsp, at + QPoint(150, -60));  // well outside the field
    we::release(dsp, at + QPoint(150, -60));
    ASSERT_FALSE(layerPage.edits.empty());
    for (const auto& e : layerPage.edits) {
        EXPECT_EQ(e.index, fine);
        EXPECT_EQ(e.channel, kChannel);
        EXPECT_EQ(e.layer, kLayer);
    }

    // The wheel steps the control under the pointer by one and is never taken; over no control it
    // changes nothing.
    forget();
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, 221, 10);
    dsp.Par_SetValueL(221);
    we::hover(dsp, centreOf(lay(221)));
    EXPECT_FALSE(we::wheel(dsp, centreOf(lay(221)), -120));
    ASSERT_EQ(layerPage.edits.size(), 1U);
    EXPECT_EQ(layerPage.edits[0].index, 221);
    EXPECT_EQ(std::abs(layerPage.edits[0].value - 10), 1);
    forget();
    EXPECT_FALSE(we::wheel(dsp, {60, 40}, -120));
    EXPECT_TRUE(layerPage.edits.empty());

    we::hover(dsp, centreOf(lay(220)));
    EXPECT_TRUE(parameterState().ACT_READY);
    we::hover(dsp, {60, 40});
    EXPECT_FALSE(parameterState().ACT_READY);
    we::hover(dsp, centreOf(lay(220)));
    dsp.Par_SetVisibleL(401, false);
    we::hover(dsp, centreOf(lay(401)));
    EXPECT_FALSE(parameterState().ACT_READY);
    EXPECT_EQ(pressAt(dsp, centreOf(lay(401))), -1);
}

struct BlockCase {
    const char* what;
    Alg_Fun_Module::StageCells cells;
    std::set<int> shown;                 // rows shown, and stored from the block's table
    std::vector<std::pair<int, Alg_Fun_Module::ParameterRange>> ranges;  // ranges the function gives
};

// Each block's column follows its function: the rows the function has are shown with the layer's
// values from the block table; the source rows are shown and loaded whenever the block has a
// function; a block without a function shows and stores nothing; the pitch and level columns stay.
TEST_F(DspAndFunctionPanelsTest, DisplayFunctionFollowsEachBlocksFunction) {
    const BlockCase cases[] = {
        {"filter: main value, key track, pad and tune",
         {"Cutoff", "frq", "", "Hz", "18", "f"},
         {0, 2, 4, 6, 9, 10, 13},
         {{0, {-48, 79}}, {2, {-100, 100}}, {10, {0, 3}}, {13, {-100, 100}}}},
        {"gain: main value, fine and every modulation row",
         {"Gain", "db", "Fine", "", "", "ct"},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {{0, {-122, 48}}, {3, {-123, 123}}, {8, {-123, 123}}}},
        {"no function: codes without a label", {"", "frq", "Fine", "Hz", "18", "ct"}, {}, {}},
        {"a function with no rows of its own but its sources", {"Mix", "", "", "", "", ""}, {4, 6, 9}, {}},
    };
    ModAlgCon dsp;
    dsp.show();
    dsp.grab();
    auto& boxes = ModToVP_module::Row(test_seam::key, kChannel, kLayer).Box;
    constexpr int kStale = 77;
    for (int block = 0; block < 4; ++block) {
        Alg_Fun_Module::writeStageCells(block, cases[block].cells);
        for (const int r : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}) {
            boxes[static_cast<std::size_t>(block)][static_cast<std::size_t>(r)] = -(10 * block + r + 1);
            New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, blockId(block, r), kStale);
        }
    }
    for (const int id : {218, 210, 216}) New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, id, 5);

    dsp.DisplayFunction(kChannel, kLayer);

    for (int block = 0; block < 4; ++block) {
        const BlockCase& c = cases[block];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parameterState().DSPType[static_cast<std::size_t>(block)][0].empty(), c.shown.empty());
        for (const int r : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}) {
            const int id = blockId(block, r);
            const bool shown = c.shown.count(r) != 0;
            EXPECT_EQ(lay(id).Visible, shown) << id;
            // A shown row holds the layer's value, never one left from before; a hidden one is not written.
            EXPECT_EQ(layerValue(id), shown ? -(10 * block + r + 1) : kStale) << id;
            const QPoint at = centreOf(lay(id));
            EXPECT_EQ(dsp.model().FindControl(at.x(), at.y()), shown ? id : -1) << id;
        }
        for (const auto& [r, range] : c.ranges) {
            EXPECT_EQ(lay(blockId(block, r)).Min, range.min) << r;
            EXPECT_EQ(lay(blockId(block, r)).Max, range.max) << r;
        }
    }
    for (int id = 210; id <= 228; ++id) EXPECT_TRUE(lay(id).Visible) << id;
    for (const int id : {218, 210, 216}) EXPECT_EQ(layerValue(id), 5);

    // Another function in block 3 the next time: its rows follow, the others go.
    Alg_Fun_Module::writeStageCells(3, cases[0].cells);
    dsp.DisplayFunction(kChannel, kLayer);
    // (Block 3 does not know the filter's key-track code.)
    for (const int r : {0, 4, 6, 9, 10, 13}) EXPECT_TRUE(lay(blockId(3, r)).Visible) << r;
    for (const int r : {1, 2, 3, 5, 7, 8}) EXPECT_FALSE(lay(blockId(3, r)).Visible) << r;
}

// The shown source rows draw the value just loaded: redrawing one after the display changes nothing,
// and it shows another picture once the layer's value changes.
TEST_F(DspAndFunctionPanelsTest, ShownSourceRowsDrawTheLoadedValue) {
    ModAlgCon dsp;
    dsp.show();
    dsp.grab();
    Alg_Fun_Module::writeStageCells(0, {"Mix", "", "", "", "", ""});
    for (int block = 1; block < 4; ++block) Alg_Fun_Module::writeStageCells(block, {});
    auto& boxes = ModToVP_module::Row(test_seam::key, kChannel, kLayer).Box;
    boxes[0][6] = 1;
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, 406, 3);
    dsp.DisplayFunction(kChannel, kLayer);
    dsp.grab();
    const QImage shown = dsp.buffer();
    EXPECT_EQ(lay(406).mValue, 1);
    dsp.Par_SetValueL(406);
    EXPECT_EQ(dsp.buffer(), shown);
    boxes[0][6] = 3;  // the block table's value, which the control shows
    dsp.Par_SetValueL(406);
    EXPECT_NE(dsp.buffer(), shown);
}

// One changed value redraws that control's place only; a hidden control's redraw changes nothing; a
// control hidden and shown again shows the current value.
TEST_F(DspAndFunctionPanelsTest, DspSingleValueRedraws) {
    // A DSP block value lies in its block table, any other layer value in the layer's values.
    const auto put = [](int id, int value) {
        if (parameter_store::parameterStore().take(Alg_Fun_Module::DspKey(kChannel, kLayer, id), value) !=
            parameter_store::Stored::Taken)
            New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, id, value);
    };
    ModAlgCon dsp;
    dsp.show();
    dsp.grab();
    for (const int id : {219, 213, 404, 713}) {
        SCOPED_TRACE(id);
        put(id, lay(id).Min);
        dsp.Par_SetValueL(id);
        const QImage before = dsp.buffer();
        put(id, lay(id).Max);
        dsp.Par_SetValueL(id);
        const QRect changed = changedArea(before, dsp.buffer());
        EXPECT_FALSE(changed.isNull());
        EXPECT_TRUE(rectOf(lay(id)).contains(changed)) << changed.x() << "," << changed.y();
    }

    dsp.Par_SetVisibleL(402, false);
    const QImage hidden = dsp.buffer();
    put(402, 50);
    dsp.Par_SetValueL(402);
    EXPECT_EQ(dsp.buffer(), hidden);
    dsp.Par_SetVisibleL(402, true);
    EXPECT_EQ(lay(402).mValue, 50);
    EXPECT_TRUE(rectOf(lay(402)).contains(changedArea(hidden, dsp.buffer())));
}

// The title, the separators and the labels in their colours; the block heading follows the block's
// function. Saved as /tmp/dsp_panel.png.
TEST_F(DspAndFunctionPanelsTest, DspPanelLooks) {
    Alg_Fun_Module::writeStageCells(0, {"Cutoff", "frq", "", "Hz", "18", "f"});
    Alg_Fun_Module::writeStageCells(1, {"Gain", "db", "Fine", "", "", "ct"});
    Alg_Fun_Module::writeStageCells(2, {});
    Alg_Fun_Module::writeStageCells(3, {"Mix", "", "", "", "", ""});
    for (int n = 210; n <= 228; ++n) New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, n, (lay(n).Min + lay(n).Max) / 3);
    ModAlgCon dsp;
    dsp.show();
    dsp.DisplayFunction(kChannel, kLayer);
    const QImage shot = dsp.grab().toImage();
    shot.save(QStringLiteral("/tmp/dsp_panel.png"));
    EXPECT_GT(we::colourCount(shot), 10U);

    EXPECT_TRUE(holdsColour(shot, {26, 10, 60, 13}, 0xBBF3FD));  // "DSP Control and Mod"
    for (int k = 0; k < 11; ++k) {
        const int y = 53 + 27 * k;
        EXPECT_TRUE(holdsColour(shot, {30, y, 30, 1}, 0x525252)) << y;
        EXPECT_FALSE(holdsColour(shot, {30, y - 3, 30, 1}, 0x525252)) << y;
    }
    EXPECT_TRUE(holdsColour(shot, {158, 10, 100, 15}, 0xD8D8D8));  // "Pitch"
    EXPECT_TRUE(holdsColour(shot, {75, 61, 74, 16}, 0xD8D8D8));    // "Fine"
    EXPECT_TRUE(holdsColour(shot, {410, 10, 100, 15}, 0xD8D8D8));  // block 0's heading
    EXPECT_FALSE(holdsColour(shot, {662, 10, 100, 15}, 0xD8D8D8));  // block 2 has no function
}

// ---- the functions panel

struct FunctionCell {
    int layerId;
    int commonId;  // in the program's set; the layer's number where functions 1 and 3 stay the layer's
    QRect place;
    int max;
    int formatter;
};
constexpr FunctionCell kCells[] = {
    {112, 112, {126, 39, 130, 20}, 998, 36}, {113, 68, {126, 77, 130, 20}, 998, 0},
    {114, 114, {126, 115, 130, 20}, 998, 0}, {115, 78, {126, 153, 130, 20}, 998, 0},
    {116, 116, {263, 39, 130, 20}, 998, 37}, {117, 69, {263, 77, 130, 20}, 998, 0},
    {118, 118, {263, 115, 130, 20}, 998, 0}, {119, 79, {263, 153, 130, 20}, 998, 0},
    {120, 120, {400, 39, 130, 20}, 69, 39},  {121, 67, {400, 77, 130, 20}, 69, 0},
    {122, 122, {400, 115, 130, 20}, 69, 0},  {123, 77, {400, 153, 130, 20}, 69, 0},
};

// Both sets: the twelve cells at their places, in list order, and a press on each reaching the
// parameter of the set in the handler of its table.
TEST_F(DspAndFunctionPanelsTest, FunctionCellsOfBothSetsAndHits) {
    FunWinCon fun;
    fun.resize(584, 210);
    fun.Initialize();
    fun.grab();
    for (const bool global : {false, true}) {
        SCOPED_TRACE(global ? "program's set" : "layer's set");
        setGlobals(global);
        global ? fun.InitializeC() : fun.InitializeL();
        std::vector<int> list;
        for (const FunctionCell& c : kCells) list.push_back(global ? c.commonId : c.layerId);
        EXPECT_EQ(fun.model().CntP(), list);
        for (const FunctionCell& c : kCells) {
            const bool common = global && c.commonId != c.layerId;
            const int id = common ? c.commonId : c.layerId;
            SCOPED_TRACE(id);
            const StSVirPRGCont& d = common ? com(id) : lay(id);
            EXPECT_EQ(rectOf(d), c.place);
            EXPECT_EQ(d.Min, 0);
            EXPECT_EQ(d.Max, c.max);
            EXPECT_EQ(d.CntType, kField);
            EXPECT_EQ(d.Group, common ? 120 : 351);
            EXPECT_EQ(d.Param, common ? 0 : c.formatter);
            EXPECT_EQ(d.DomainType, common ? ParameterDomains::kProgramCommon : ParameterDomains::kLayer);
            forget();
            EXPECT_EQ(pressAt(fun, centreOf(c.place)), id);
            EXPECT_TRUE((common ? commonPage : layerPage).reached(id));
            EXPECT_TRUE((common ? layerPage : commonPage).reachedIndices().empty());
            expectEdgesMiss(fun, c.place, id);
        }
    }
    EXPECT_EQ(pressAt(fun, {20, 100}), -1);
}

// The sliders sit under the inputs with the constants' range; a slider edits the input above it:
// the program's input of functions 2 and 4 while the Globals switch is on, the layer's otherwise.
TEST_F(DspAndFunctionPanelsTest, SlidersSetTheirInputsToConstants) {
    FunWinCon fun;
    fun.resize(584, 210);
    fun.Initialize();
    for (int id = 112; id <= 119; ++id) {
        SCOPED_TRACE(id);
        Widgets::HSlider* s = fun.SliD(id);
        ASSERT_NE(s, nullptr);
        const StSVirPRGCont& cell = lay(id);
        EXPECT_EQ(s->geometry(), QRect(cell.Left, cell.Top + 19, 130, 12));
        EXPECT_EQ(s->Min(), 133);
        EXPECT_EQ(s->Max(), 251);
        EXPECT_EQ(s->Value(), 133);
        EXPECT_EQ(s->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(fun.SliD(120), nullptr);
    EXPECT_EQ(fun.SliD(111), nullptr);

    struct Case {
        int slider;
        bool global;
        bool toCommon;
        int target;
    };
    const Case cases[] = {
        {112, false, false, 112}, {113, false, false, 113}, {119, false, false, 119},
        {112, true, false, 112},  {113, true, true, 68},    {115, true, true, 78},
        {117, true, true, 69},    {119, true, true, 79},    {118, true, false, 118},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        setGlobals(c.global);
        forget();
        fun.SliD(c.slider)->Increment(1);  // a user step from 133
        const auto& page = c.toCommon ? commonPage : layerPage;
        ASSERT_EQ(page.edits.size(), 1U);
        EXPECT_EQ(page.edits[0].index, c.target);
        EXPECT_EQ(page.edits[0].value, 134);
        EXPECT_EQ(page.edits[0].channel, kChannel);
        EXPECT_TRUE((c.toCommon ? layerPage : commonPage).edits.empty());
        fun.SliD(c.slider)->SetValue(133);
    }
    // The constants' ends, -0.99 and 0.99, reach the input; the slider goes no further.
    setGlobals(false);
    forget();
    fun.SliD_Change(114, 251);
    fun.SliD_Change(114, 133);
    ASSERT_EQ(layerPage.edits.size(), 2U);
    EXPECT_EQ(layerPage.edits[0].value, 251);
    EXPECT_EQ(layerPage.edits[1].value, 133);
}

// A layer input's redraw moves its slider to the layer's value, clamped to the constants and
// In the effect functions window every cell is the effect chain's function generator, whatever the
// Globals switch says: a press reaches the effect descriptor for channel 0 and layer 0 and reaches
// neither the layer nor the program handler; a slider edits the effect input; a redraw of an effect
// input moves its slider to the chain's value; the panel has no frame of its own.
TEST_F(DspAndFunctionPanelsTest, EffectWindowPanelShowsTheEffectChainsFunctions) {
    New_FXModule::InitializeSTSFXF();
    setGlobals(true);
    FunWinCon fun;
    fun.FX_ON = true;
    fun.resize(579, 210);
    fun.Initialize();
    std::vector<PanelEntry> expected;
    for (int id = 112; id <= 123; ++id) expected.push_back(ProgramCommonPanels::effectEntry(id));
    const std::span<const PanelEntry> listed = fun.model().entries();
    EXPECT_EQ(std::vector<PanelEntry>(listed.begin(), listed.end()), expected);
    fun.InitializeC();  // a host's switch changes nothing here
    EXPECT_EQ(fun.model().entries().front(), ProgramCommonPanels::effectEntry(112));

    StSVirPRGCont& input = *ProgramCommonPanels::controlOf(ProgramCommonPanels::effectEntry(113));
    EXPECT_EQ(fun.model().FindControl(centreOf(input).x(), centreOf(input).y()), 113);
    EXPECT_EQ(ProgramCommonPanels::channelOf(ProgramCommonPanels::effectEntry(113)), 0);
    EXPECT_EQ(ProgramCommonPanels::editedLayerOf(ProgramCommonPanels::effectEntry(113)), 0);
    forget();
    we::press(fun, centreOf(input));
    we::release(fun, centreOf(input));
    ASSERT_NE(fun.model().current(), nullptr);
    EXPECT_EQ(*fun.model().current(), ProgramCommonPanels::effectEntry(113));
    EXPECT_TRUE(layerPage.reachedIndices().empty());
    EXPECT_TRUE(commonPage.reachedIndices().empty());

    forget();
    fun.SliD_Change(115, 200);
    EXPECT_TRUE(layerPage.edits.empty());
    EXPECT_TRUE(commonPage.edits.empty());

    effectsState().STS_FXF.write(test_seam::key)[117] = 240;
    fun.Par_SetValueF(117);
    EXPECT_EQ(fun.SliD(117)->Value(), 240);
    fun.Par_SetValueL(117);  // a layer redraw is no cell of this panel
    EXPECT_EQ(fun.SliD(117)->Value(), 240);

    EXPECT_EQ(fun.form().style, kNoFrame);
}

// without an edit; an operation has no slider; a program cell's redraw never moves one.
TEST_F(DspAndFunctionPanelsTest, RedrawsMoveTheSlidersOfLayerInputsOnly) {
    FunWinCon fun;
    fun.resize(584, 210);
    fun.Initialize();
    fun.grab();
    struct Case {
        int value;
        int slider;
    };
    for (const Case& c : {Case{200, 200}, Case{5, 133}, Case{998, 251}, Case{133, 133}, Case{251, 251}}) {
        New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, 116, c.value);
        fun.Par_SetValueL(116);
        EXPECT_EQ(fun.SliD(116)->Value(), c.slider) << c.value;
    }
    EXPECT_TRUE(layerPage.edits.empty());

    setGlobals(true);
    fun.InitializeC();
    fun.grab();
    fun.SliD(113)->SetValue(140);
    New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, kChannel, 68, 200);
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, 113, 220);
    const QImage before = fun.buffer();
    fun.Par_SetValueC(68);
    EXPECT_EQ(fun.SliD(113)->Value(), 140);
    EXPECT_TRUE(rectOf(com(68)).contains(changedArea(before, fun.buffer())));
    EXPECT_TRUE(commonPage.edits.empty());
}

// One changed cell redraws its place only.
TEST_F(DspAndFunctionPanelsTest, FunctionSingleValueRedraws) {
    FunWinCon fun;
    fun.resize(584, 210);
    fun.Initialize();
    fun.grab();
    for (const int id : {112, 118, 123}) {
        SCOPED_TRACE(id);
        New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, id, 0);
        fun.Par_SetValueL(id);
        const QImage before = fun.buffer();
        New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, id, id < 120 ? 1 : 5);
        fun.Par_SetValueL(id);
        const QRect changed = changedArea(before, fun.buffer());
        EXPECT_FALSE(changed.isNull());
        EXPECT_TRUE(rectOf(lay(id)).contains(changed));
    }
}

// Initialize keeps the size the host gave and marks the panel; it loads the program's set while the
// Globals switch is on.
TEST_F(DspAndFunctionPanelsTest, FunctionsInitializeAtTheHostsSize) {
    setGlobals(true);
    FunWinCon fun;
    fun.resize(611, 210);
    fun.Initialize();
    EXPECT_TRUE(fun.Initialized());
    EXPECT_EQ(fun.size(), QSize(611, 210));
    EXPECT_TRUE(fun.model().lists(commonEntry(78)));
    EXPECT_EQ(fun.grab().size(), QSize(611, 210));
    // A new size makes the next paint build a buffer of that size.
    fun.resize(579, 210);
    fun.grab();
    EXPECT_EQ(fun.buffer().size(), QSize(579, 210) * fun.buffer().devicePixelRatio());
}

// The organ-mode editor's functions panel: parked until shown, shown at its place, and loaded with the
// set of the Globals switch at each announcement, with labels 2 and 4 following it; cells and sliders
// then reach the parameters of that set.
TEST_F(DspAndFunctionPanelsTest, OrganEditorFunctionsFollowTheGlobalsSwitch) {
    editState().QH7_MODE[kChannel] = true;
    New_ProgramModule::Initialize_STSLAY_QH7();
    QWidget window;
    OrganModePanels organ(&window);
    FunWinCon& fun = *organ.fun();
    EXPECT_EQ(fun.geometry(), QRect(41, -247, 11, 210));
    EXPECT_FALSE(fun.isVisibleTo(&window));
    EXPECT_EQ(fun.objectName(), QStringLiteral("LRC_Fun"));
    organ.HideFun(true, 290);
    EXPECT_EQ(fun.geometry(), QRect(331, 290, 611, 210));
    EXPECT_TRUE(fun.isVisibleTo(&window));
    EXPECT_TRUE(fun.Initialized());
    fun.grab();

    const QPoint input2a = centreOf(QRect(126, 77, 130, 20));
    for (const bool global : {true, false, true}) {
        SCOPED_TRACE(global);
        setGlobals(global);
        New_ProgramModule::PRGGLB_SET_K();
        EXPECT_EQ(fun.labelText(1), global ? QStringLiteral("GLB FUN 2") : QStringLiteral("FUNCTION 2"));
        EXPECT_EQ(fun.labelText(3), global ? QStringLiteral("GLB FUN 4") : QStringLiteral("FUNCTION 4"));
        EXPECT_EQ(fun.labelColour(1), global ? 0x0DB7CAU : 0xD4D4D4U);
        EXPECT_EQ(fun.labelColour(3), global ? 0x0DB7CAU : 0xD4D4D4U);
        EXPECT_EQ(fun.labelText(0), QStringLiteral("FUNCTION 1"));
        forget();
        EXPECT_EQ(pressAt(fun, input2a), global ? 68 : 113);
        EXPECT_TRUE((global ? commonPage : layerPage).reached(global ? 68 : 113));
        forget();
        fun.SliD(117)->Increment(1);
        ASSERT_EQ((global ? commonPage : layerPage).edits.size(), 1U);
        EXPECT_EQ((global ? commonPage : layerPage).edits[0].index, global ? 69 : 117);
        fun.SliD(117)->SetValue(133);
    }

    // Redraws by the organ-mode codes reach the panel: a program cell of its set, a layer cell.
    fun.grab();
    QImage before = fun.buffer();
    New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, kChannel, 77, 12);
    organ.Par_SetValueC(77);
    EXPECT_TRUE(rectOf(com(77)).contains(changedArea(before, fun.buffer())));
    EXPECT_FALSE(changedArea(before, fun.buffer()).isNull());
    before = fun.buffer();
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, 114, 180);
    organ.Par_SetValueL(114);
    EXPECT_FALSE(changedArea(before, fun.buffer()).isNull());
    EXPECT_EQ(fun.SliD(114)->Value(), 180);

    organ.HideFun(false, 290);
    EXPECT_EQ(fun.geometry(), QRect(-50, -400, 10, 210));
    EXPECT_FALSE(fun.isVisibleTo(&window));
}

// The layer page's functions panel: shown in the upper slot at the page's size, loaded with the set of
// the switch at each announcement, and its sliders moved by the page's redraws of layer inputs.
TEST_F(DspAndFunctionPanelsTest, LayerPageFunctionsFollowTheSwitchAndMoveSliders) {
    LayerPageWin page(1920, nullptr);
    FunWinCon* fun = nullptr;
    for (LayerPanel* p : page.findChildren<LayerPanel*>())
        if (p->panel() == LayerPage::Panel::Fun) fun = static_cast<FunWinCon*>(p);
    ASSERT_NE(fun, nullptr);
    EXPECT_FALSE(fun->Initialized());
    page.model().ButCT_Click(LayerPage::kButFun);
    EXPECT_TRUE(fun->Initialized());
    EXPECT_EQ(fun->geometry(), QRect(364, 113, 584, 210));
    for (const bool global : {true, false}) {
        SCOPED_TRACE(global);
        setGlobals(global);
        New_ProgramModule::PRGGLB_SET_L();
        EXPECT_EQ(fun->model().lists(commonEntry(79)), global);
        EXPECT_EQ(fun->labelText(3), global ? QStringLiteral("GLB FUN 4") : QStringLiteral("FUNCTION 4"));
    }
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, 115, 190);
    page.Par_SetValueL(115);
    EXPECT_EQ(fun->SliD(115)->Value(), 190);
}

// The functions panel with values in both sets, framed, labelled and with its sliders. Saved as
// /tmp/functions_panel.png (the layer's set above the program's).
TEST_F(DspAndFunctionPanelsTest, FunctionsPanelScreenshot) {
    const int values[] = {1, 140, 200, 251, 2, 133, 192, 7, 3, 10, 20, 33};
    for (std::size_t i = 0; i < std::size(kCells); ++i) {
        New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, kCells[i].layerId, values[i]);
        if (kCells[i].commonId != kCells[i].layerId) New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, kChannel, kCells[i].commonId, values[i] + 1);
    }
    FunWinCon fun;
    fun.resize(584, 210);
    fun.Initialize();
    for (int id = 112; id <= 119; ++id) fun.Par_SetValueL(id);
    const QImage layerSet = fun.grab().toImage();
    setGlobals(true);
    fun.InitializeC();
    fun.SetLabel(1, QStringLiteral("GLB FUN 2"), 0x0DB7CA);
    fun.SetLabel(3, QStringLiteral("GLB FUN 4"), 0x0DB7CA);
    const QImage globalSet = fun.grab().toImage();
    EXPECT_EQ(layerSet.size(), globalSet.size());
    QImage both(layerSet.width(), layerSet.height() * 2, QImage::Format_ARGB32);
    both.setDevicePixelRatio(layerSet.devicePixelRatio());
    {
        QPainter g(&both);
        g.drawImage(0, 0, layerSet);
        g.drawImage(0, 210, globalSet);
    }
    both.save(QStringLiteral("/tmp/functions_panel.png"));
    EXPECT_GT(we::colourCount(layerSet), 10U);
    EXPECT_TRUE(holdsColour(layerSet, {20, 10, 80, 13}, 0xBBF3FD));  // "FUNCTIONS"
    EXPECT_TRUE(holdsColour(layerSet, {32, 39, 74, 20}, 0xD4D4D4));  // "FUNCTION 1"
    EXPECT_TRUE(holdsColour(layerSet, {161, 23, 61, 16}, 0xD4D4D4)); // "Input a"
    EXPECT_TRUE(holdsColour(globalSet, {32, 77, 74, 20}, 0x0DB7CA));
    EXPECT_NE(layerSet.copy(pixelsOf(layerSet, {126, 77, 130, 20})), globalSet.copy(pixelsOf(globalSet, {126, 77, 130, 20})));
}

}  // namespace
}  // namespace dsp_and_function_panels_test
