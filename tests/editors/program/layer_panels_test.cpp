// The drawn panels of the layer page: their lists follow the page's routing table or their own
// order, a row two controls share goes to the upper one, the program-wide rows switch sets and
// LFO 2 takes its glass after its caption, a press reaches the descriptor and the page
// handler of its table, hiding takes a control out of the hit test and puts the background back,
// numbers a panel does not list are ignored, the functions and DSP panels' own operations, and a
// screenshot of two panels.

#include "editors/program/layer_page/layer_panels.h"

#include <gtest/gtest.h>

#include <QImage>

#include <map>
#include <memory>
#include <vector>

#include "editors/program/layer_panel_fixture.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/dsp/dsp_function_captions.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "support/parameter_control_globals.h"
#include "support/write_seam.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/widget_events.h"

namespace {

using namespace LayerPanels;
using layer_panel_fixture::RecordingPage;
using LayerPage::Panel;
using ParameterDomains::ParameterEvent;
using namespace widget_events;

constexpr int kChannel = 2;
constexpr int kLayer = 1;

std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int n = first; n <= last; ++n) out.push_back(n);
    return out;
}

std::vector<int> numbersOf(std::span<const PanelEntry> entries) {
    std::vector<int> out;
    for (const PanelEntry& e : entries) out.push_back(e.number);
    return out;
}

class LayerPanelsTest : public layer_panel_fixture::LayerPanelFixture {
protected:
    LayerPanelsTest() : LayerPanelFixture(kChannel, kLayer) {}
};

// Each routed panel lists the elements its own description gives it (in element order).
TEST_F(LayerPanelsTest, RoutedListsAreThePanelsElements) {
    struct Case {
        Panel panel;
        std::vector<int> numbers;
    };
    std::vector<int> dsp = range(210, 228);
    for (int block = 4; block <= 7; ++block) {
        for (int n : range(block * 100, block * 100 + 10)) dsp.push_back(n);
        dsp.push_back(block * 100 + 13);
    }
    const Case cases[] = {
        {Panel::Bar, {10, 11}},
        {Panel::Com, range(12, 27)},
        {Panel::Env2, range(44, 59)},
        {Panel::Env3, range(60, 75)},
        {Panel::EnvControls, range(124, 143)},
        {Panel::Level, {76}},
        {Panel::Alg, {300, 301}},
        {Panel::ModAlg, dsp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.panel));
        EXPECT_EQ(numbersOf(RoutedList(c.panel)), c.numbers);
    }
}

// The key map, output, amplitude envelope and layer effects panels list their controls in an order
// of their own, whatever their panel codes; the amplitude envelope's seventh level (144), whose
// control lies outside the panel, is not among them.
TEST_F(LayerPanelsTest, FixedPanelsListTheirControlsInTheirOwnOrder) {
    struct Case {
        std::unique_ptr<LayerPanel> panel;
        std::vector<int> numbers;
    };
    Case cases[] = {
        {std::make_unique<LRC_KeyMap>(), {6, 0, 1, 2, 7, 8, 9, 3, 4, 5}},
        {std::make_unique<LRC_OutPutCon>(), {302, 79, 80, 83, 84, 85, 320}},
        {std::make_unique<LRC_ENV1P>(), range(28, 43)},
        {std::make_unique<LRC_FXcon>(), {280, 281, 277, 275, 290, 291, 278, 292, 279, 293, 282, 283, 323, 325, 326}},
        {std::make_unique<LRC_LFO1P>(), range(96, 100)},
    };
    lay(6).Group = 323;  // a layout that gave the Stereo switch another code keeps it on the key map
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.panel->panel()));
        EXPECT_EQ(c.panel->model().CntP(), c.numbers);
    }
}

// A row two controls share belongs to the upper one, whose inside it is (the hit test is strict): on
// the output panel row 107 of Cross Fade and XFade Sense goes to Cross Fade (83), row 175 of Pan
// Mode and Pan Table to Pan Mode (320); a press on the left edge of the level slider finds nothing.
TEST_F(LayerPanelsTest, ASharedRowGoesToTheUpperControl) {
    LRC_OutPutCon out;
    for (const int n : {302, 79, 80, 83, 84, 85, 320}) lay(n).Visible = true;
    const struct {
        int x, y, found;
    } kCases[] = {{300, 107, 83}, {300, 108, 85}, {300, 175, 320}, {300, 176, 84},
                  {82, 100, -1},  {83, 100, 302}, {281, 107, 83}, {450, 175, 320}};
    for (const auto& c : kCases) EXPECT_EQ(out.model().FindControl(c.x, c.y), c.found) << c.x << ", " << c.y;

    // The seventh level of the amplitude envelope is not drawn by the panel.
    LRC_ENV1P amp;
    amp.grab();
    const QImage before = amp.buffer();
    amp.Par_SetValueL(144);
    EXPECT_EQ(amp.buffer(), before);
}

// The LFO 2 panel builds its frame and caption first and then gives every listed control its glass,
// a hidden one too; LFO 1 gives it to the visible ones, before its caption.
TEST_F(LayerPanelsTest, LfoTwoGivesEveryListedControlItsGlassAfterTheCaption) {
    for (const int n : {98, 103}) {
        lay(n).Visible = false;
        lay(n).ImageQ.reset();
    }
    LRC_LFO1P lfo1;
    LRC_LFO2P lfo2;
    lfo1.grab();
    lfo2.grab();
    EXPECT_EQ(lay(98).ImageQ, nullptr) << "LFO 1: no glass for a hidden control";
    EXPECT_NE(lay(103).ImageQ, nullptr) << "LFO 2: glass for every listed control";
}

// A routed panel's list follows the descriptors' panel codes at each use.
TEST_F(LayerPanelsTest, ListFollowsAChangedPanelCode) {
    LRC_LayerCom layer;
    LRC_ENV2P envelope;
    const int moved = 13;
    lay(moved).Group = 337;  // the times of envelope 2
    EXPECT_FALSE(layer.model().lists(layerEntry(moved)));
    EXPECT_TRUE(envelope.model().lists(layerEntry(moved)));
}

TEST_F(LayerPanelsTest, ProgramWideRowsSwitchSets) {
    LRC_ASRPCon asr;
    LRC_LFO2P lfo2;
    FunWinCon fun;
    EXPECT_EQ(numbersOf(asr.model().entries()), range(86, 95));
    EXPECT_EQ(numbersOf(lfo2.model().entries()), range(101, 105));
    EXPECT_EQ(numbersOf(fun.model().entries()), range(112, 123));

    asr.InitializeC();
    lfo2.InitializeC();
    fun.InitializeC();
    const std::vector<PanelEntry> asrC{layerEntry(86),  layerEntry(87),  layerEntry(88),  layerEntry(89),
                                       layerEntry(90),  commonEntry(61), commonEntry(62), commonEntry(63),
                                       commonEntry(64), commonEntry(65)};
    const std::vector<PanelEntry> funC{layerEntry(112), commonEntry(68), layerEntry(114), commonEntry(78),
                                       layerEntry(116), commonEntry(69), layerEntry(118), commonEntry(79),
                                       layerEntry(120), commonEntry(67), layerEntry(122), commonEntry(77)};
    EXPECT_EQ(std::vector<PanelEntry>(asr.model().entries().begin(), asr.model().entries().end()), asrC);
    EXPECT_EQ(std::vector<PanelEntry>(fun.model().entries().begin(), fun.model().entries().end()), funC);
    EXPECT_EQ(numbersOf(lfo2.model().entries()), range(71, 75));
    EXPECT_TRUE(lfo2.model().lists(commonEntry(71)));
    EXPECT_FALSE(lfo2.model().lists(layerEntry(101)));

    asr.InitializeL();
    EXPECT_EQ(numbersOf(asr.model().entries()), range(86, 95));
    EXPECT_TRUE(asr.model().lists(layerEntry(91)));
}

// A press on a listed control reaches its descriptor, whose edit goes to the handler of its table:
// the layer handler for a layer row, the program-common handler for a program row.
TEST_F(LayerPanelsTest, PressReachesTheDescriptorOfEitherTable) {
    LRC_ASRPCon asr;
    asr.InitializeC();
    asr.grab();
    StSVirPRGCont& layerRow = lay(86);
    press(asr, centreOf(layerRow));
    release(asr, centreOf(layerRow));
    EXPECT_EQ(asr.model().Cur_Cnt, 86);
    StSVirPRGCont& commonRow = com(61);
    press(asr, centreOf(commonRow));
    release(asr, centreOf(commonRow));
    EXPECT_EQ(asr.model().Cur_Cnt, 61);
    ASSERT_NE(asr.model().current(), nullptr);
    EXPECT_EQ(*asr.model().current(), commonEntry(61));

    const auto reached = [](const RecordingPage& page, int index) {
        for (const auto& e : page.edits)
            if (e.index == index) return true;
        for (const auto& e : page.menus)
            if (e.index == index) return true;
        return false;
    };
    EXPECT_TRUE(reached(layerPage, 86));
    EXPECT_FALSE(reached(layerPage, 61));
    EXPECT_TRUE(reached(commonPage, 61));
    for (const auto& e : layerPage.edits) EXPECT_EQ(e.layer, kLayer);
}

TEST_F(LayerPanelsTest, LedPressEditsTheCurrentLayer) {
    LRC_KeyMap keys;
    keys.grab();
    const int stereo = 6;
    StSVirPRGCont& d = lay(stereo);
    ASSERT_EQ(d.CntType, StSVirPRGCont::kLed);
    const QPoint led(d.Left + d.KnLeft + 5, d.Top + d.KnTop + 5);
    press(keys, led);
    release(keys, led);
    ASSERT_EQ(layerPage.edits.size(), 1U);
    EXPECT_EQ(layerPage.edits[0].index, stereo);
    EXPECT_EQ(layerPage.edits[0].channel, kChannel);
    EXPECT_EQ(layerPage.edits[0].layer, kLayer);
    EXPECT_EQ(layerPage.edits[0].value, 1);
}

// Hiding a control puts the panel background back and takes it out of the hit test; showing it
// draws it again and makes it reachable.
TEST_F(LayerPanelsTest, HiddenControlLeavesTheHitTestAndTheBuffer) {
    const int pan2 = 80;
    StSVirPRGCont& d = lay(pan2);
    d.Visible = true;
    LRC_OutPutCon out;
    out.grab();
    const QImage shown = out.buffer().copy(rectOf(d));
    EXPECT_EQ(out.model().FindControl(centreOf(d).x(), centreOf(d).y()), pan2);

    out.Par_SetVisibleL(pan2, false);
    EXPECT_FALSE(d.Visible);
    EXPECT_EQ(out.model().FindControl(centreOf(d).x(), centreOf(d).y()), -1);
    const QImage hidden = out.buffer().copy(rectOf(d));
    EXPECT_NE(hidden, shown);
    press(out, centreOf(d));
    EXPECT_EQ(out.model().Cur_Cnt, -1);

    out.Par_SetVisibleL(pan2, true);
    EXPECT_TRUE(d.Visible);
    EXPECT_EQ(out.model().FindControl(centreOf(d).x(), centreOf(d).y()), pan2);
    EXPECT_NE(out.buffer().copy(rectOf(d)), hidden);
}

TEST_F(LayerPanelsTest, SetValueDrawsTheListedControlOnly) {
    LRC_LayerCom layer;
    layer.grab();
    const int listed = 12;
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, listed, 0);
    layer.Par_SetValueL(listed);
    const QImage before = layer.buffer();
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, listed, lay(listed).Max);
    layer.Par_SetValueL(listed);
    EXPECT_NE(layer.buffer().copy(rectOf(lay(listed))), before.copy(rectOf(lay(listed))));

    // Numbers the panel does not list: nothing drawn, no flag stored.
    const QImage unchanged = layer.buffer();
    lay(28).Visible = true;
    layer.Par_SetValueL(28);
    layer.Par_SetVisibleL(28, false);
    layer.Par_SetValueC(61);
    EXPECT_TRUE(lay(28).Visible);
    EXPECT_EQ(layer.buffer(), unchanged);
}

// A changed value is drawn at the next paint, which then asks for its control's place only: the
// picture it leaves is, in every pixel, the one a whole new composition of the same values makes,
// and edits made meanwhile start from the new value. A slider, a value box and a knob.
TEST_F(LayerPanelsTest, AValuePaintedAloneLeavesTheWholePicture) {
    struct Case {
        std::unique_ptr<LayerPanel> panel;
        int control;  // the control drawn
        int stored;   // the value it shows
    };
    Case cases[] = {
        {std::make_unique<LRC_OutPutCon>(), 302, 76},
        {std::make_unique<LRC_LevelCon>(), 76, 76},
        {std::make_unique<LRC_LayerCom>(), 12, 12},
        {std::make_unique<LRC_KeyMap>(), 2, 2},
    };
    for (Case& c : cases) {
        LayerPanel& panel = *c.panel;
        StSVirPRGCont& d = lay(c.control);
        d.Visible = true;
        panel.show();
        panel.grab();
        const QImage before = panel.buffer();
        const int value = d.mValue == d.Max ? d.Min : d.Max;
        New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, c.stored, value);
        panel.Par_SetValueL(c.control);
        EXPECT_EQ(d.mValue, value) << c.control << ": taken before any paint";
        panel.repaint(rectOf(d));
        const QImage alone = panel.buffer();
        EXPECT_NE(alone.copy(rectOf(d)), before.copy(rectOf(d))) << c.control;
        EXPECT_EQ(alone.copy(0, 0, panel.width(), rectOf(d).top()), before.copy(0, 0, panel.width(), rectOf(d).top()))
            << c.control << ": nothing above the control drawn";
        panel.setCaption(panel.Caption());  // the pictures are built again at the next paint
        panel.grab();
        EXPECT_EQ(alone, panel.buffer()) << c.control;
    }
}

TEST_F(LayerPanelsTest, PanelsTakeTheirOwnSizes) {
    struct Case {
        std::unique_ptr<LayerPanel> panel;
        QSize size;
    };
    Case cases[] = {
        {std::make_unique<LRC_BARcon>(), {944, 103}},  {std::make_unique<LRC_KeyMap>(), {356, 210}},
        {std::make_unique<LRC_LayerCom>(), {584, 210}}, {std::make_unique<LRC_ENVCNTcon>(), {620, 210}},
        {std::make_unique<LRC_FXcon>(), {618, 210}},   {std::make_unique<LRC_LevelCon>(), {110, 210}},
        {std::make_unique<LRC_OutPutCon>(), {470, 210}}, {std::make_unique<LRC_ALGPCon>(), {470, 149}},
        {std::make_unique<LRC_ASRPCon>(), {470, 149}}, {std::make_unique<LRC_LFO2P>(), {470, 103}},
        {std::make_unique<LRC_ENV3P>(), {470, 210}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.panel->size(), c.size) << static_cast<int>(c.panel->panel());

    FunWinCon fun;
    EXPECT_FALSE(fun.Initialized());
    fun.resize(584, 210);  // the host's size, which Initialize keeps
    fun.Initialize();
    EXPECT_TRUE(fun.Initialized());
    EXPECT_EQ(fun.size(), QSize(584, 210));

    ModAlgCon dsp;
    dsp.show();
    EXPECT_EQ(dsp.size(), QSize(944, 363));
}

// With the program's globals on, the functions panel starts with the program's set; a second
// Initialize changes nothing.
TEST_F(LayerPanelsTest, FunctionsInitializeOnceByTheGlobalsSwitch) {
    editState().ZR5EDIT[kChannel]->GlobalsON.write(test_seam::key) = true;
    FunWinCon fun;
    fun.Initialize();
    EXPECT_TRUE(fun.model().lists(commonEntry(68)));
    fun.InitializeL();
    fun.Initialize();
    EXPECT_FALSE(fun.model().lists(commonEntry(68)));
}

TEST_F(LayerPanelsTest, FunctionLabelIsDrawnInItsColour) {
    FunWinCon fun;
    fun.resize(584, 210);
    fun.Initialize();
    fun.SetLabel(1, QStringLiteral("GLB FUN 2"), 0x0DB7CA);
    const QImage shot = fun.grab().toImage();
    const QImage row = shot.copy(32, 77, 74, 20).convertToFormat(QImage::Format_RGB32);
    bool found = false;
    for (int y = 0; y < row.height() && !found; ++y)
        for (int x = 0; x < row.width() && !found; ++x) found = (row.pixel(x, y) & 0xFFFFFF) == 0x0DB7CA;
    EXPECT_TRUE(found);
}

bool holdsColour(const QImage& shot, const QRect& area, std::uint32_t colour) {
    const QImage part = shot.copy(area).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if ((part.pixel(x, y) & 0xFFFFFF) == colour) return true;
    return false;
}

// The envelope controls panel names its four rows and five columns in light grey, at the width the
// page gives it too; the text stands on its baseline, left of and above the controls.
TEST_F(LayerPanelsTest, EnvelopeControlsNameTheirRowsAndColumns) {
    LRC_ENVCNTcon env;
    env.resize(584, 210);
    const QImage shot = env.grab().toImage();
    struct Label {
        const char* text;
        int x;
        int baseline;
    };
    for (const Label& l : {Label{"ATTACK", 30, 70}, Label{"DECAY", 30, 97}, Label{"RELEASE", 30, 124},
                           Label{"IMPACT", 30, 151}, Label{"Adjust", 121, 50}, Label{"Key Track", 197, 50},
                           Label{"Vel Track", 285, 50}, Label{"Source", 402, 50}, Label{"Depth", 514, 50}}) {
        EXPECT_TRUE(holdsColour(shot, QRect(l.x, l.baseline - 10, 30, 10), 0xD4D4D4)) << l.text;
        EXPECT_FALSE(holdsColour(shot, QRect(l.x, l.baseline + 2, 8, 3), 0xD4D4D4)) << l.text;
    }
    shot.save(QStringLiteral("/tmp/layer_panel_env_controls.png"));
}

// A block whose function has no main label shows no row and stores nothing; a block with a
// function shows its three source rows and stores their values from the layer's DSP tables.
TEST_F(LayerPanelsTest, DisplayFunctionStoresAndShowsTheRowsOfEachBlock) {
    ModAlgCon dsp;
    dsp.show();
    Alg_Fun_Module::StageCells cells;
    cells.label = "Cutoff";
    Alg_Fun_Module::writeStageCells(0, cells);
    for (int block = 1; block < 4; ++block) Alg_Fun_Module::writeStageCells(block, {});
    auto& boxes = ModToVP_module::Row(test_seam::key, kChannel, kLayer).Box;
    boxes[0][4] = 17;
    boxes[0][9] = -5;
    boxes[1][4] = 23;

    dsp.DisplayFunction(kChannel, kLayer);

    const auto& values = parameterState().PRG_LAY[kChannel][kLayer];
    EXPECT_EQ(values[404], 17);
    EXPECT_EQ(values[409], -5);
    EXPECT_EQ(values[504], 0);
    for (int id : {404, 406, 409}) EXPECT_TRUE(lay(id).Visible) << id;
    for (int id : range(500, 510)) EXPECT_FALSE(lay(id).Visible) << id;
    EXPECT_FALSE(lay(513).Visible);
    EXPECT_TRUE(lay(210).Visible);  // the level column stays as it was
    EXPECT_EQ(dsp.model().FindControl(centreOf(lay(504)).x(), centreOf(lay(504)).y()), -1);

    dsp.DisplayFunction(kChannel, 33);  // no such layer: nothing
    EXPECT_TRUE(lay(404).Visible);
}

// Screenshots, looked at by hand: the layer panel and the amplitude envelope with values.
TEST_F(LayerPanelsTest, Screenshots) {
    for (int n = 12; n <= 43; ++n) New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, n, lay(n).Max / 2);
    LRC_LayerCom layer;
    LRC_ENV1P env;
    const QImage layerShot = layer.grab().toImage();
    const QImage envShot = env.grab().toImage();
    layerShot.save(QStringLiteral("/tmp/layer_panel_layer.png"));
    envShot.save(QStringLiteral("/tmp/layer_panel_env1.png"));
    EXPECT_EQ(layerShot.size(), QSize(584, 210));
    EXPECT_GT(colourCount(layerShot), 10U);
    EXPECT_GT(colourCount(envShot), 10U);

    FunWinCon fun;
    fun.resize(584, 210);
    fun.Initialize();
    ModAlgCon dsp;
    dsp.show();
    fun.grab().save(QStringLiteral("/tmp/layer_panel_functions.png"));
    dsp.grab().save(QStringLiteral("/tmp/layer_panel_dsp.png"));

    // The other panels, each drawn with its rows at half their range: framed, captioned, not blank.
    for (int n = 0; n <= 340; ++n) {
        if (const StSVirPRGCont* d = New_ProgramModule::layerControl(n)) {
            New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, n, (d->Min + d->Max) / 2);
        }
    }
    struct Shot {
        const char* file;
        std::unique_ptr<LayerPanel> panel;
    };
    Shot shots[] = {
        {"keymap", std::make_unique<LRC_KeyMap>()},       {"output", std::make_unique<LRC_OutPutCon>()},
        {"level", std::make_unique<LRC_LevelCon>()},      {"env2", std::make_unique<LRC_ENV2P>()},
        {"env3", std::make_unique<LRC_ENV3P>()},          {"env_controls", std::make_unique<LRC_ENVCNTcon>()},
        {"bar", std::make_unique<LRC_BARcon>()},          {"lfo1", std::make_unique<LRC_LFO1P>()},
        {"lfo2", std::make_unique<LRC_LFO2P>()},          {"asr", std::make_unique<LRC_ASRPCon>()},
        {"fx", std::make_unique<LRC_FXcon>()},            {"algorithm", std::make_unique<LRC_ALGPCon>()},
    };
    for (Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        const QImage picture = shot.panel->grab().toImage();
        picture.save(QStringLiteral("/tmp/layer_panel_%1.png").arg(QLatin1String(shot.file)));
        EXPECT_GT(colourCount(picture), 10U);
    }
}

}  // namespace
