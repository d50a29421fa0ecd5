// The LFO 1, LFO 2, ASR, layer FX and algorithm panels: the rows they show as the descriptor tables
// give them, a press at each control reaching that control's parameter in the table of the set the
// panel holds (and the borders reaching nothing), the program-wide sets following the Globals
// switch on the layer page and on the organ-mode editor, hidden controls neither drawn nor hit,
// the layer FX mode showing its controls, and a control shown late getting its glass.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editing/program/pages/program_global_rows.h"
#include "editors/program/layer_page/layer_page_routing.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/layer_page/layer_panel_looks.h"
#include "editors/program/layer_page/layer_panels.h"
#include "editors/program/layer_panel_fixture.h"
#include "editors/program/organ_mode_panels.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/pages/program_layouts.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "support/parameter_control_globals.h"
#include "support/write_seam.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/widget_events.h"

namespace lfo_asr_fx_panels {

using namespace LayerPanels;
using LayerPage::Panel;
using ParameterDomains::ParameterEvent;

constexpr int kTestChannel = 5;
constexpr int kTestLayer = 2;

StSVirPRGCont& layerRow(int n) { return *New_ProgramModule::layerControl(n); }
StSVirPRGCont& commonRow(int n) { return parameterState().STSCOM[static_cast<std::size_t>(n)]; }
StSVirPRGCont& rowOf(PanelEntry e) { return *ProgramCommonPanels::controlOf(e); }
QPoint middleOf(const StSVirPRGCont& d) { return {d.Left + d.width / 2, d.Top + d.Height / 2}; }
QRect areaOf(const StSVirPRGCont& d) { return {d.Left, d.Top, d.width, d.Height}; }

class LfoAsrFxPanelsTest : public layer_panel_fixture::LayerPanelFixture {
protected:
    LfoAsrFxPanelsTest() : LayerPanelFixture(kTestChannel, kTestLayer) {}

    static void setGlobals(bool on) { editState().ZR5EDIT[kTestChannel]->GlobalsON.write(test_seam::key) = on; }
    void forget() {
        layerPage.clear();
        commonPage.clear();
    }
    // Presses at the middle of the entry's control, drags up and to the right (knobs and drag
    // fields edit as they are dragged; a field opens its menu on the press) and releases; answers
    // whether the press went to the entry's descriptor, whatever reached a handler was that
    // parameter in the handler of the entry's table, and nothing reached the other.
    bool pressGoesTo(LayerPanel& panel, PanelEntry e) {
        if (handOn(panel, e)) return true;
        const PanelEntry* taken = panel.model().current();
        return taken && *taken == e && layerPage.reachedIndices().empty() && commonPage.reachedIndices().empty();
    }
    // The same, with the parameter reaching its handler (a field's menu, a knob's edit).
    bool pressReaches(LayerPanel& panel, PanelEntry e) { return handOn(panel, e); }

private:
    bool handOn(LayerPanel& panel, PanelEntry e) {
        forget();
        const QPoint at = middleOf(rowOf(e));
        const QPoint to = at + QPoint(60, -40);
        widget_events::press(panel, at);
        widget_events::drag(panel, to);
        widget_events::release(panel, to);
        const bool layer = e.table == PanelEntry::Table::Layer;
        const layer_panel_fixture::RecordingPage& own = layer ? layerPage : commonPage;
        const layer_panel_fixture::RecordingPage& other = layer ? commonPage : layerPage;
        const PanelEntry* taken = panel.model().current();
        if (!taken || *taken != e || own.reachedIndices().empty() || !other.reachedIndices().empty()) return false;
        for (const int n : own.reachedIndices())
            if (n != e.number) return false;
        return true;
    }
};

// What the tables hold for the rows of these panels, at start-up and after an organ-mode program.
TEST_F(LfoAsrFxPanelsTest, RowsAreThoseThePanelsShow) {
    using T = PanelEntry::Table;
    constexpr int kF = StSVirPRGCont::kValueBox, kK = StSVirPRGCont::kKnob, kS = StSVirPRGCont::kSliderH,
                  kD = StSVirPRGCont::kDragField, kP = StSVirPRGCont::kPictureButton;
    struct Row {
        T table;
        int id;
        const char* caption;  // nullptr: not checked (a picture button draws none)
        int type, left, top, width, height, min, max;
        int group, organGroup;  // 0: not checked
        bool visible;
    };
    const Row rows[] = {
        // LFO 1, LFO 2 per layer, LFO 2 of the program
        {T::Layer, 96, "Min Rate", kK, 83, 11, 70, 77, -4, 184, 359, 357, true},
        {T::Layer, 97, "Max Rate", kK, 158, 11, 70, 77, 0, 184, 359, 357, true},
        {T::Layer, 98, "Rate Control", kF, 247, 64, 192, 24, 0, 998, 359, 357, true},
        {T::Layer, 99, "Shape", kF, 237, 11, 202, 24, 0, 59, 359, 357, true},
        {T::Layer, 100, "Phase", kS, 237, 34, 202, 24, 0, 3, 359, 357, true},
        {T::Layer, 101, "Min Rate", kK, 83, 11, 70, 77, -4, 184, 362, 361, true},
        {T::Layer, 102, "Max Rate", kK, 158, 11, 70, 77, 0, 184, 362, 361, true},
        {T::Layer, 103, "Rate Control", kF, 247, 64, 192, 24, 0, 998, 362, 361, true},
        {T::Layer, 104, "Shape", kF, 237, 11, 202, 24, 0, 59, 362, 361, true},
        {T::Layer, 105, "Phase", kS, 237, 34, 202, 24, 0, 3, 362, 361, true},
        {T::Common, 72, "Min Rate", kK, 83, 11, 70, 77, -4, 184, 124, 123, true},
        {T::Common, 73, "Max Rate", kK, 158, 11, 70, 77, 0, 184, 124, 123, true},
        {T::Common, 71, "Rate Control", kF, 247, 64, 192, 24, 0, 998, 124, 123, true},
        {T::Common, 75, "Shape", kF, 237, 11, 202, 24, 0, 59, 124, 123, true},
        {T::Common, 74, "Phase", kS, 237, 34, 202, 24, 0, 3, 124, 123, true},
        // ASR 1, ASR 2 per layer, ASR 2 of the program
        {T::Layer, 86, "Trigger", kF, 70, 16, 110, 32, 0, 998, 317, 311, true},
        {T::Layer, 87, "Mode", kF, 192, 16, 72, 32, 0, 2, 317, 311, true},
        {T::Layer, 88, "Delay", kD, 272, 18, 55, 30, 0, 249, 319, 313, true},
        {T::Layer, 89, "Attack", kD, 333, 18, 55, 30, 0, 249, 319, 313, true},
        {T::Layer, 90, "Release", kD, 394, 16, 55, 30, 0, 249, 319, 313, true},
        {T::Layer, 91, "Trigger", kF, 70, 53, 110, 20, 0, 998, 317, 311, true},
        {T::Layer, 92, "Mode", kF, 192, 52, 72, 20, 0, 2, 317, 311, true},
        {T::Layer, 93, "Delay", kD, 272, 53, 55, 18, 0, 249, 321, 315, true},
        {T::Layer, 94, "Attack", kD, 333, 53, 55, 18, 0, 249, 321, 315, true},
        {T::Layer, 95, "Release", kD, 394, 54, 55, 18, 0, 249, 321, 315, true},
        {T::Common, 61, "Trigger", kF, 70, 53, 110, 20, 0, 998, 117, 115, true},
        {T::Common, 62, "Mode", kF, 192, 52, 72, 20, 0, 2, 117, 115, true},
        {T::Common, 63, "Delay", kD, 272, 53, 55, 18, 0, 249, 118, 116, true},
        {T::Common, 64, "Attack", kD, 333, 53, 55, 18, 0, 249, 118, 116, true},
        {T::Common, 65, "Release", kD, 394, 54, 55, 18, 0, 249, 118, 116, true},
        // LAYER FX
        {T::Layer, 280, "Layer FX Mode:", kF, 25, 36, 244, 24, 0, 2, 353, 0, true},
        // "From:" and "Alt Input" also take 127, which stands for no layer ("NONE")
        {T::Layer, 281, "From:", kF, 281, 36, 159, 24, 0, 127, 363, 0, false},
        {T::Layer, 277, "Insert Chain", kF, 25, 72, 244, 24, 0, 2560, 363, 0, true},
        {T::Layer, 275, nullptr, kP, 297, 98, 34, 11, 0, 1, 363, 0, true},
        {T::Layer, 290, "Type", kF, 96, 154, 80, 20, 0, 1, 363, 0, true},
        {T::Layer, 291, "Type", kF, 362, 154, 80, 20, 0, 1, 363, 0, true},
        {T::Layer, 278, "Aux 1 Send", kK, 25, 119, 70, 80, 0, 120, 363, 0, true},
        {T::Layer, 292, nullptr, kP, 232, 163, 34, 11, 0, 1, 363, 0, true},
        {T::Layer, 279, "Aux 2 Send", kK, 291, 120, 70, 80, 0, 120, 363, 0, true},
        {T::Layer, 293, nullptr, kP, 498, 163, 34, 11, 0, 1, 363, 0, true},
        {T::Layer, 282, "Mod:", kF, 96, 179, 170, 20, 0, 1000, 363, 0, true},
        {T::Layer, 283, "Mod:", kF, 362, 179, 170, 20, 0, 1000, 363, 0, true},
        {T::Layer, 323, "Out Gain", kK, 383, 8, 60, 80, -96, 48, 363, 0, true},
        {T::Layer, 325, "Out Pan Mode", kF, 392, 104, 171, 24, 0, 1, 363, 0, true},
        {T::Layer, 326, "Out Pan", kK, 446, 8, 60, 80, -64, 64, 363, 0, true},
        // ALGORITHM
        {T::Layer, 300, "Alg ID", kF, 123, 9, 60, 22, 1, 5120, 301, 0, true},
        {T::Layer, 301, "Alt Input", kF, 193, 9, 127, 22, 0, 127, 301, 0, true},
    };
    const auto check = [&](bool organ) {
        for (const Row& r : rows) {
            SCOPED_TRACE((r.table == T::Layer ? "layer " : "common ") + std::to_string(r.id) +
                         (organ ? " (organ)" : ""));
            const StSVirPRGCont& d = rowOf({r.table, r.id});
            if (r.caption) {
                EXPECT_EQ(d.caption, r.caption);
            }
            EXPECT_EQ(d.CntType, r.type);
            EXPECT_EQ(areaOf(d), QRect(r.left, r.top, r.width, r.height));
            EXPECT_EQ(d.Min, r.min);
            EXPECT_EQ(d.Max, r.max);
            const int group = organ ? r.organGroup : r.group;
            if (group != 0) {
                EXPECT_EQ(d.Group, group);
            }
            EXPECT_EQ(d.Visible, r.visible);
        }
    };
    check(false);
    editState().ZR5EDIT[kTestChannel]->GlobalsON.write(test_seam::key) = false;
    New_ProgramModule::Initialize_STSLAY_QH7();
    check(true);
    New_ProgramModule::Initialize_STSLAY_STD();
    check(false);
}

// The drawing of the rows where the panels differ: the ASR 2 rows carry their captions without
// drawing them, and the layer FX and algorithm fields their own label widths and bevels.
TEST_F(LfoAsrFxPanelsTest, RowsDrawTheirPartsAsThePanelsShowThem) {
    for (int id = 86; id <= 95; ++id) EXPECT_EQ(layerRow(id).HasCaption, id <= 90) << id;
    for (int id = 61; id <= 65; ++id) EXPECT_FALSE(commonRow(id).HasCaption) << id;
    struct Look {
        int id, valueLabWidth, align;
        bool bevel, caption;
        int sliderSize;
    };
    const Look looks[] = {
        {280, 150, 1, false, true, 0}, {281, 100, 1, false, true, 0},  {277, 160, 1, false, true, 0},
        {275, 0, 0, false, false, 0},  {290, 40, 1, true, true, 0},    {291, 40, 1, true, true, 0},
        {278, 40, 1, true, true, 140}, {279, 40, 1, true, true, 140},  {292, 0, 0, false, false, 0},
        {293, 0, 0, false, false, 0},  {282, 130, 1, true, true, 50},  {283, 130, 1, true, true, 50},
        {323, 40, 1, true, true, 140}, {326, 40, 1, true, true, 140},  {325, 80, 1, false, true, 0},
        {300, 60, 1, true, false, 160}, {301, 80, 1, false, true, 0},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.id);
        const StSVirPRGCont& d = layerRow(l.id);
        EXPECT_EQ(d.ValueLabWidth, l.valueLabWidth);
        EXPECT_EQ(d.Align, l.align);
        EXPECT_EQ(d.HasBevel, l.bevel);
        EXPECT_EQ(d.HasCaption, l.caption);
        EXPECT_EQ(d.SliderSize, l.sliderSize);
    }
}

// Captions, sizes, caption places and frames; none of these panels shows an LED or picture button
// on the press itself.
TEST_F(LfoAsrFxPanelsTest, PanelsHaveTheirCaptionsSizesAndFrames) {
    struct Case {
        Panel panel;
        const char* title;
        QSize size;
        int capLeft, capTop;
        PunchForm punch;
    };
    const Case cases[] = {
        {Panel::Lfo1, "LFO 1", {470, 103}, 26, 21, PunchForm::Full},
        {Panel::Lfo2, "LFO 2", {470, 103}, 26, 21, PunchForm::GlassAfterCaption},
        {Panel::Asr, "ASR", {470, 149}, 26, 21, PunchForm::WithoutGlass},
        {Panel::Fx, "LAYER FX", {618, 210}, 48, 21, PunchForm::Full},
        {Panel::Alg, "ALGORITHM", {470, 149}, 26, 21, PunchForm::WithoutGlass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const PanelLook& look = lookOf(c.panel);
        EXPECT_STREQ(look.title, c.title);
        EXPECT_EQ(QSize(look.width, look.height), c.size);
        EXPECT_EQ(look.capLeft, c.capLeft);
        EXPECT_EQ(look.capTop, c.capTop);
        const PanelForm form = formOf(c.panel);
        EXPECT_EQ(form.style, 0);
        EXPECT_EQ(form.kolor, 0);
        EXPECT_EQ(form.punch, c.punch);
        EXPECT_FALSE(form.pictureFeedback);
    }
}

// One case per panel and set: a press at the middle of each control reaches that control's
// parameter in its own table; a point on any border of a control does not hit it.
TEST_F(LfoAsrFxPanelsTest, EachControlIsHitInsideItsBordersOnly) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<LayerPanel>()> make;
        std::vector<PanelEntry> controls;
    };
    const auto layers = [](std::initializer_list<int> ns) {
        std::vector<PanelEntry> out;
        for (int n : ns) out.push_back(layerEntry(n));
        return out;
    };
    std::vector<PanelEntry> asrGlobal = layers({86, 87, 88, 89, 90});
    for (int n = 61; n <= 65; ++n) asrGlobal.push_back(commonEntry(n));
    const std::vector<PanelEntry> lfo2Global{commonEntry(71), commonEntry(72), commonEntry(73), commonEntry(74),
                                             commonEntry(75)};
    const Case cases[] = {
        {"LFO 1", [] { return std::make_unique<LRC_LFO1P>(); }, layers({96, 97, 98, 99, 100})},
        {"LFO 2 per layer", [] { return std::make_unique<LRC_LFO2P>(); }, layers({101, 102, 103, 104, 105})},
        {"LFO 2 of the program",
         [] {
             auto p = std::make_unique<LRC_LFO2P>();
             p->InitializeC();
             return p;
         },
         lfo2Global},
        {"ASR per layer", [] { return std::make_unique<LRC_ASRPCon>(); }, layers({86, 87, 88, 89, 90, 91, 92, 93, 94, 95})},
        {"ASR of the program",
         [] {
             auto p = std::make_unique<LRC_ASRPCon>();
             p->InitializeC();
             return p;
         },
         asrGlobal},
        {"ALGORITHM", [] { return std::make_unique<LRC_ALGPCon>(); }, layers({300, 301})},
        {"LAYER FX (start-up visibility)", [] { return std::make_unique<LRC_FXcon>(); },
         layers({280, 277, 275, 290, 291, 278, 292, 279, 293, 282, 283, 323, 325, 326})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto panel = c.make();
        panel->grab();
        for (const PanelEntry& e : c.controls) {
            SCOPED_TRACE(e.number);
            const StSVirPRGCont& d = rowOf(e);
            const QPoint m = middleOf(d);
            EXPECT_EQ(panel->model().FindEntry(m.x(), m.y()), e);
            EXPECT_TRUE(pressGoesTo(*panel, e));
            EXPECT_EQ(panel->model().Cur_Cnt, e.number);
            const QPoint borders[] = {{d.Left, m.y()}, {d.Left + d.width, m.y()}, {m.x(), d.Top}, {m.x(), d.Top + d.Height}};
            for (const QPoint& b : borders) EXPECT_NE(panel->model().FindEntry(b.x(), b.y()), e) << b.x() << "," << b.y();
        }
        // The caption and the empty frame hit nothing: the press reaches no descriptor.
        forget();
        widget_events::press(*panel, QPoint(20, 16));
        EXPECT_EQ(panel->model().Cur_Cnt, -1);
        EXPECT_TRUE(layerPage.reachedIndices().empty() && commonPage.reachedIndices().empty());
    }
    // The first point inside ASR 1's Trigger.
    LRC_ASRPCon asr;
    EXPECT_EQ(asr.model().FindControl(71, 17), 86);
}

// A panel opened while the program's Globals switch is on starts with the program's set.
TEST_F(LfoAsrFxPanelsTest, ProgramWidePanelsStartWithTheSetOfTheSwitch) {
    setGlobals(true);
    LRC_ASRPCon asr;
    LRC_LFO2P lfo2;
    EXPECT_TRUE(asr.model().lists(commonEntry(63)));
    EXPECT_FALSE(asr.model().lists(layerEntry(93)));
    EXPECT_TRUE(asr.model().lists(layerEntry(88)));
    EXPECT_TRUE(lfo2.model().lists(commonEntry(72)));
    EXPECT_EQ(asr.model().FindEntry(290, 60), commonEntry(63));
    EXPECT_EQ(asr.model().FindEntry(290, 30), layerEntry(88));
    EXPECT_EQ(lfo2.model().FindEntry(100, 40), commonEntry(72));
}

// A panel hit-tests, draws and hands on its presses by the set it holds: a switch that changed
// without the set being loaded again cannot send a press to a row of the other table, and the
// single redraws follow the set too.
TEST_F(LfoAsrFxPanelsTest, PanelKeepsItsSetWhateverTheSwitchSays) {
    LRC_ASRPCon asr;
    LRC_LFO2P lfo2;
    asr.grab();
    lfo2.grab();
    setGlobals(true);  // not announced
    EXPECT_TRUE(pressReaches(asr, layerEntry(91)));
    EXPECT_TRUE(pressReaches(lfo2, layerEntry(103)));

    const QImage before = asr.buffer();
    asr.Par_SetValueC(61);  // not in the set the panel holds
    EXPECT_EQ(asr.buffer(), before);
    asr.InitializeC();
    asr.grab();
    const QImage global = asr.buffer();
    asr.Par_SetValueL(91);  // no longer in its set
    EXPECT_EQ(asr.buffer(), global);
}

// The organ-mode editor loads the set of the switch into its panels each time the switch is
// announced, so a press reaches the parameter of the set it shows.
TEST_F(LfoAsrFxPanelsTest, OrganEditorLoadsTheSetOfTheSwitch) {
    editState().QH7_MODE[kTestChannel] = true;
    New_ProgramModule::Initialize_STSLAY_QH7();
    QWidget window;
    OrganModePanels organ(&window);
    LRC_ASRPCon& asr = *organ.asr();
    LRC_LFO2P& lfo2 = *organ.lfo2();
    asr.grab();
    lfo2.grab();
    ASSERT_TRUE(pressReaches(asr, layerEntry(91)));

    setGlobals(true);
    New_ProgramModule::PRGGLB_SET_K();
    EXPECT_TRUE(pressReaches(asr, commonEntry(61)));
    EXPECT_EQ(asr.model().FindEntry(290, 60), commonEntry(63));
    EXPECT_EQ(asr.model().FindEntry(290, 30), layerEntry(88));
    EXPECT_EQ(lfo2.model().FindEntry(100, 40), commonEntry(72));
    EXPECT_TRUE(pressReaches(lfo2, commonEntry(71)));

    setGlobals(false);
    New_ProgramModule::PRGGLB_SET_K();
    EXPECT_TRUE(pressReaches(asr, layerEntry(91)));
    EXPECT_TRUE(pressReaches(lfo2, layerEntry(103)));
}

// The organ-mode editor's places and the routing by the organ-mode codes: LFO 1 keeps its rows
// whatever code the layout gives them.
TEST_F(LfoAsrFxPanelsTest, OrganEditorPlacesAndRoutesItsPanels) {
    editState().QH7_MODE[kTestChannel] = true;
    New_ProgramModule::Initialize_STSLAY_QH7();
    QWidget window;
    OrganModePanels organ(&window);
    EXPECT_EQ(organ.lfo1()->geometry(), QRect(945, 62, 467, 103));
    EXPECT_EQ(organ.lfo2()->geometry(), QRect(945, 169, 467, 103));
    EXPECT_EQ(organ.asr()->geometry(), QRect(945, 276, 467, 210));
    EXPECT_EQ(organ.lfo1()->model().CntP(), (std::vector<int>{96, 97, 98, 99, 100}));
    EXPECT_EQ(organ.lfo1()->objectName(), QStringLiteral("LRC_LFO1"));

    organ.lfo1()->grab();
    const QImage before = organ.lfo1()->buffer();
    const int shape = 99;
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kTestChannel, kTestLayer, shape, layerRow(shape).Max);
    organ.Par_SetValueL(shape);
    EXPECT_NE(organ.lfo1()->buffer().copy(areaOf(layerRow(shape))), before.copy(areaOf(layerRow(shape))));

    // A program-wide row of the program's set, by its organ-mode code.
    setGlobals(true);
    New_ProgramModule::PRGGLB_SET_K();
    organ.lfo2()->grab();
    const int globalShape = 75;
    const QImage lfo2Before = organ.lfo2()->buffer().copy(areaOf(commonRow(globalShape)));
    New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, kTestChannel, globalShape, commonRow(globalShape).Max);
    organ.Par_SetValueC(globalShape);
    EXPECT_NE(organ.lfo2()->buffer().copy(areaOf(commonRow(globalShape))), lfo2Before);

    // A standard layout's codes reach nothing here.
    New_ProgramModule::Initialize_STSLAY_STD();
    const QImage standard = organ.lfo1()->buffer();
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kTestChannel, kTestLayer, shape, 0);
    organ.Par_SetValueL(shape);
    EXPECT_EQ(organ.lfo1()->buffer(), standard);
}

// The layer page loads the set of the switch into LFO 2 and ASR whenever the switch is announced.
TEST_F(LfoAsrFxPanelsTest, LayerPageLoadsTheSetOfTheSwitch) {
    LayerPageWin page(1920, nullptr);
    LayerPanel* asr = nullptr;
    LayerPanel* lfo2 = nullptr;
    for (LayerPanel* p : page.findChildren<LayerPanel*>()) {
        if (p->panel() == Panel::Asr) asr = p;
        if (p->panel() == Panel::Lfo2) lfo2 = p;
    }
    ASSERT_TRUE(asr && lfo2);
    for (const bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        setGlobals(on);
        New_ProgramModule::PRGGLB_SET_L();
        asr->grab();
        lfo2->grab();
        EXPECT_TRUE(pressReaches(*asr, on ? commonEntry(62) : layerEntry(92)));
        EXPECT_TRUE(pressReaches(*lfo2, on ? commonEntry(75) : layerEntry(104)));
    }
}

// Whatever form a panel's drawing takes, a hidden control is neither drawn nor hit, and a redraw
// of its value draws nothing.
TEST_F(LfoAsrFxPanelsTest, HiddenControlsAreNeitherDrawnNorHit) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<LayerPanel>()> make;
        PanelEntry hidden;
    };
    const Case cases[] = {
        {"LFO 1", [] { return std::make_unique<LRC_LFO1P>(); }, layerEntry(98)},
        {"LFO 2", [] { return std::make_unique<LRC_LFO2P>(); }, layerEntry(103)},
        {"ASR", [] { return std::make_unique<LRC_ASRPCon>(); }, layerEntry(89)},
        {"ASR of the program",
         [] {
             auto p = std::make_unique<LRC_ASRPCon>();
             p->InitializeC();
             return p;
         },
         commonEntry(64)},
        {"ALGORITHM", [] { return std::make_unique<LRC_ALGPCon>(); }, layerEntry(300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StSVirPRGCont& d = rowOf(c.hidden);
        d.Visible = true;
        const auto panel = c.make();
        panel->grab();
        const QImage shown = panel->buffer().copy(areaOf(d));
        d.Visible = false;
        panel->grab();
        const QImage hidden = panel->buffer();
        EXPECT_NE(hidden.copy(areaOf(d)), shown);
        const QPoint m = middleOf(d);
        EXPECT_EQ(panel->model().FindControl(m.x(), m.y()), -1);
        forget();
        widget_events::press(*panel, m);
        EXPECT_TRUE(layerPage.reachedIndices().empty() && commonPage.reachedIndices().empty());
        if (c.hidden.table == PanelEntry::Table::Layer)
            panel->Par_SetValueL(c.hidden.number);
        else
            panel->Par_SetValueC(c.hidden.number);
        EXPECT_EQ(panel->buffer(), hidden);
        d.Visible = true;
    }
}

// The layer page's routing of the effects mode through the panel's own show-or-hide.
struct FxPage : LayerPage::LayerPageTargets {
    explicit FxPage(LRC_FXcon& panel) : fx(panel) {}
    int LayerGroup(int id) const override { return layerRow(id).Group; }
    int CommonGroup(int) const override { return 0; }
    int LayerValue(int) const override { return mode; }
    int CommonValue(int) const override { return 0; }
    void PanelSetValueL(Panel p, int id) override {
        if (p == Panel::Fx) fx.Par_SetValueL(id);
    }
    void PanelSetVisibleL(Panel p, int id, bool visible) override {
        if (p == Panel::Fx) fx.Par_SetVisibleLFX(id, visible);
    }
    void PanelSetValueC(Panel, int) override {}
    void GraphicSetX(LayerPage::Graphic, int, int) override {}
    void GraphicSetY(LayerPage::Graphic, int, int) override {}
    void GraphicPaint(LayerPage::Graphic) override {}
    void SetAmpGraphicVisible(bool) override {}
    void KeyZoneSetLR(int, int, int) override {}
    LRC_FXcon& fx;
    int mode = 0;
};

TEST_F(LfoAsrFxPanelsTest, FxModeShowsItsControls) {
    const std::vector<int> others{277, 275, 290, 291, 278, 292, 279, 293, 282, 283, 323, 326, 325};
    LRC_FXcon fx;
    fx.grab();
    FxPage page(fx);
    struct Case {
        int mode;
        bool from, rest;
        int hitAt400x40;
    };
    const Case cases[] = {
        {1, false, true, 323}, {2, true, false, 281}, {0, false, false, -1}, {7, false, false, -1}, {1, false, true, 323},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        page.mode = c.mode;
        LayerPage::SetValueL(page, 280);
        EXPECT_TRUE(layerRow(280).Visible);
        EXPECT_EQ(layerRow(281).Visible, c.from);
        for (int id : others) EXPECT_EQ(layerRow(id).Visible, c.rest) << id;
        EXPECT_EQ(fx.model().FindControl(400, 40), c.hitAt400x40);
    }
    EXPECT_EQ(fx.model().FindControl(100, 47), 280) << "the mode control stays";
}

// "From:" is hidden when the picture is built; shown later, it gets its glass all the same, and
// looks as it would had it been shown from the start.
TEST_F(LfoAsrFxPanelsTest, ControlShownAfterTheBuildGetsItsGlass) {
    StSVirPRGCont& from = layerRow(281);
    StSVirPRGCont& gain = layerRow(323);
    StSVirPRGCont& pan = layerRow(326);
    gain.Visible = false;  // "From:" shares their area
    pan.Visible = false;
    from.Visible = true;
    QImage early;
    {
        LRC_FXcon fx;
        fx.grab();
        early = fx.buffer().copy(areaOf(from));
    }
    // Without glass the control looks otherwise.
    from.ImageQ.reset();
    const QImage* bare = Widgets::imageOf(from.ImageX(kTestChannel, kTestLayer));
    ASSERT_NE(bare, nullptr);
    EXPECT_NE(bare->convertToFormat(early.format()), early);

    from.Visible = false;
    from.ImageQ.reset();  // no glass of an earlier panel left
    LRC_FXcon fx;
    fx.grab();
    fx.Par_SetVisibleLFX(281, true);
    EXPECT_EQ(fx.buffer().copy(areaOf(from)), early);
}

}  // namespace lfo_asr_fx_panels
