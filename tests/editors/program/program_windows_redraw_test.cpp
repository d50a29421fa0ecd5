// The real program windows redraw a value on the store's change of its key, once, whoever changed it
// (a control, or a set on the store): the layer page the layer it shows, with the envelope graphic
// the value moves; the organ-mode editor layer 0, the common values and the organ values of an
// organ-mode program, the percussion window its percussion values; the controller sliders their
// group. Every drawn panel of the open windows is counted, so a second redraw, or a redraw by a
// window that does not show the key, shows as a figure.

#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "editing/layer/dsp_dispatch.h"
#include "editing/layer/dsp_values_in_store.h"
#include "editing/layer/layer_value_handlers.h"
#include "editing/layer/layer_values_in_store.h"
#include "editing/program/display/program_common_dispatch.h"
#include "editing/program/display/program_common_in_store.h"
#include "editing/program/display/program_display.h"
#include "editing/program/pages/program_global_rows.h"
#include "editors/program/common/common_sliders_panel.h"
#include "editors/program/common/controller_slider_window.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/layer_page/layer_panels.h"
#include "editing/program/organ/organ_value_handlers.h"
#include "editors/program/organ/organ_editor_window.h"
#include "editors/program/organ/percussion_window.h"
#include "model/core/change_hub.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/parameter_store.h"
#include "model/parameters/program_common_description.h"
#include "params/control/parameter_domains.h"
#include "params/dsp_function_fixture.h"
#include "params/parameter_state.h"
#include "params/tables/pages/program_layouts.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "support/edit_steps.h"
#include "widgets/controls/drawn_panel_canvas.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/envelope/envelope_editor.h"
#include "support/write_seam.h"

namespace {

using LayerPage::Panel;
using ProgramCommonPanels::CommonPanelCanvas;
using parameter_store::parameterStore;

constexpr int kChannel = 1;
constexpr int kLayer = 2;

// The first common control of a group, as the table lays it out.
std::optional<int> commonOfGroup(int group) {
    for (int n = 0; n < New_ProgramModule::kProgramCommonControls; ++n)
        if (parameterState().STSCOM[static_cast<std::size_t>(n)].Group == group) return n;
    return std::nullopt;
}

class ProgramWindowsRedrawTest : public ::testing::Test {
protected:
    ProgramWindowsRedrawTest() {
        Widgets::installQtControlPictures();
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::Initialize_STSCOM_zr5();
        Program_Banks_Module::MakeEditPrograms();
        New_ProgramModule::InstallLayerValueHandlers();
        New_ProgramModule::InstallProgramCommonDispatch();
        editState().CUR_CHANNEL = kChannel;
        editState().CUR_LAYER = kLayer;
    }
    ~ProgramWindowsRedrawTest() override {
        releaseQH7Win();
        releaseLAYR();
        New_ProgramModule::RemoveProgramCommonDispatch();
        New_ProgramModule::RemoveLayerValueHandlers();
    }

    // Every drawn panel of the windows, each counted with the values it has yet to draw drawn in.
    void countPanelsOf(QWidget& window) {
        for (CommonPanelCanvas* canvas : window.findChildren<CommonPanelCanvas*>()) panels.push_back(canvas);
    }
    std::vector<std::function<long()>> drawnByEachPanel() const {
        std::vector<std::function<long()>> drawn;
        for (CommonPanelCanvas* canvas : panels) drawn.push_back([canvas] {
            (void)canvas->buffer();
            return canvas->controlsDrawn();
        });
        return drawn;
    }
    test_support::EditSteps steps(const std::function<void()>& edit) const {
        return test_support::countEditSteps(drawnByEachPanel(), edit);
    }
    // The pictures each panel draws for one redraw of a control (a control's place is composed
    // again with the neighbours that reach into it): what one edit of it may cost, and no more.
    std::vector<long> oneRedraw(const std::function<void()>& redraw) const {
        const std::vector<long> drawn = steps(redraw).drawn;
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](long d) { return d > 0; })) << "the control is drawn";
        return drawn;
    }
    std::vector<long> noRedraw() const { return std::vector<long>(panels.size(), 0); }
    // Only `shows` draws, as for one redraw of its control.
    std::vector<long> drawnOnlyBy(const CommonPanelCanvas* shows, const std::vector<long>& redraw) const {
        std::vector<long> drawn = noRedraw();
        for (std::size_t i = 0; i < panels.size(); ++i)
            if (panels[i] == shows) drawn[i] = redraw[i];
        return drawn;
    }
    LayerPageWin& openLayerPage() {
        LayerPageWin& page = LAYR();
        page.show();
        QApplication::processEvents();
        countPanelsOf(page);
        return page;
    }

    std::vector<CommonPanelCanvas*> panels;
};

// A layer value of the layer shown, from its control or set on the store: checked and written once,
// drawn once by the panel that shows it, and the envelope graphic moves its point with it. The same
// parameter of another layer draws nothing on the page. Of another channel it draws the control
// again, with the value of the channel the page shows: the page never shows the other channel's
// value, even when the edit came through the control the channels share.
TEST_F(ProgramWindowsRedrawTest, TheLayerPageRedrawsALayerValueOfTheLayerItShowsOnce) {
    LayerPageWin& page = openLayerPage();
    constexpr int kAttackTime = 28;  // the amplitude envelope's first time, point 1 of its graphic
    ASSERT_TRUE(New_ProgramModule::layerControl(kAttackTime)->Visible);
    const std::vector<long> once = drawnOnlyBy(page.panel(Panel::Env1), oneRedraw([&] { page.Par_SetValueL(kAttackTime); }));

    EXPECT_EQ(steps([] { New_ProgramModule::layerControl(kAttackTime)->PutValue(kChannel, kLayer, 40); }),
              (test_support::EditSteps{1, 1, once}))
        << "an edit from the control";
    EXPECT_EQ(page.EnvA(0)->model().ValueX[1], 40);

    EXPECT_EQ(steps([] { (void)parameterStore().set(Layer_Module::LayerKey(kChannel, kLayer, kAttackTime), 55); }),
              (test_support::EditSteps{1, 1, once}))
        << "a set on the store";
    EXPECT_EQ(page.EnvA(0)->model().ValueX[1], 55);

    EXPECT_EQ(steps([&] { (void)parameterStore().set(Layer_Module::LayerKey(kChannel, kLayer + 1, kAttackTime), 70); }),
              (test_support::EditSteps{1, 1, noRedraw()}))
        << "another layer";
    EXPECT_EQ(page.EnvA(0)->model().ValueX[1], 55);

    StSVirPRGCont& control = *New_ProgramModule::layerControl(kAttackTime);
    EXPECT_EQ(steps([&] { control.PutValue(kChannel + 1, kLayer, 71); }), (test_support::EditSteps{1, 1, once}))
        << "another channel";
    EXPECT_EQ(parameterState().PRG_LAY[kChannel + 1][kLayer][kAttackTime], 71);
    EXPECT_EQ(control.nValue, 55) << "drawn with the value of the channel the page shows";
    EXPECT_EQ(page.EnvA(0)->model().ValueX[1], 55);
}

// A DSP block value of the layer shown is drawn once on the DSP panel, from the block table; the
// layer page also redraws the program-wide rows it shows from the common values of its channel.
TEST_F(ProgramWindowsRedrawTest, TheLayerPageRedrawsADspAndACommonValueOnce) {
    test_support::DspFunctionFixture functions;
    LayerPageWin& page = openLayerPage();
    // Block 0 takes a function: the DSP panel shows its rows.
    test_support::DspFunctionFixture::model(0, 0, 0, 0);
    Alg_Fun_Module::LAY_Mod_Parameter(0, ModToVP_module::kFunctionSlot, kChannel, kLayer, 70);
    std::optional<int> row;
    for (int slot = 0; slot <= 10 && !row; ++slot) {
        const int element = Alg_Fun_Module::DspLayerParameter(0, slot);
        if (New_ProgramModule::layerControl(element)->Visible) row = element;
    }
    ASSERT_TRUE(row) << "a row of block 0 is shown";
    SCOPED_TRACE(*row);
    const StSVirPRGCont& d = *New_ProgramModule::layerControl(*row);
    const int value = d.Min == d.Max ? d.Min : d.Min + 1;
    const std::vector<long> once = drawnOnlyBy(page.panel(Panel::ModAlg), oneRedraw([&] { page.Par_SetValueL(*row); }));
    EXPECT_EQ(steps([&] { (void)parameterStore().set(Alg_Fun_Module::DspKey(kChannel, kLayer, *row), value); }),
              (test_support::EditSteps{1, 1, once}));
    EXPECT_EQ(parameterState().PRG_LAY[kChannel][kLayer][static_cast<std::size_t>(*row)], value);
    EXPECT_EQ(steps([&] { (void)parameterStore().set(Alg_Fun_Module::DspKey(kChannel, kLayer + 1, *row), value); }),
              (test_support::EditSteps{1, 1, noRedraw()}))
        << "another layer";

    // The program holds its program-wide rows (Globals on): the ASR 2, LFO 2 and function panels
    // show common rows (groups 117, 118, 120, 124). The first such row a redraw draws.
    editState().ZR5EDIT[kChannel]->GlobalsON.write(test_seam::key) = true;
    New_ProgramModule::PRGGLB_SET_L();
    std::optional<int> shown;
    std::vector<long> onItsPanel;
    for (int n = 0; n < New_ProgramModule::kProgramCommonControls && !shown; ++n) {
        const int group = parameterState().STSCOM[static_cast<std::size_t>(n)].Group;
        if (group != 117 && group != 118 && group != 120 && group != 124) continue;
        onItsPanel = steps([&] { page.Par_SetValueC(n); }).drawn;
        if (onItsPanel != noRedraw()) shown = n;
    }
    ASSERT_TRUE(shown);
    SCOPED_TRACE(*shown);
    const StSVirPRGCont& control = parameterState().STSCOM[static_cast<std::size_t>(*shown)];
    const int common = control.Min == control.Max ? control.Min : control.Min + 1;
    EXPECT_EQ(steps([&] { (void)parameterStore().set(New_ProgramModule::CommonKey(kChannel, *shown), common); }),
              (test_support::EditSteps{1, 1, onItsPanel}));
    EXPECT_EQ(steps([&] { (void)parameterStore().set(New_ProgramModule::CommonKey(kChannel + 1, *shown), common); }),
              (test_support::EditSteps{1, 1, noRedraw()}))
        << "another channel";
}

// A common block that arrives on the channel the page shows (the instrument's answer after the
// Globals switch was turned, say) is what the page's program-wide rows show: the ASR panel loads
// the set the block's switch selects and draws the block's ASR 2 value, or the layer's own row.
TEST_F(ProgramWindowsRedrawTest, TheLayerPageShowsTheProgramWideRowsOfACommonBlockThatArrives) {
    namespace pc = program_common_parameters;
    constexpr int kAsr2 = 61;  // the program's ASR 2, in place of layer row 91
    LayerPageWin& page = openLayerPage();
    CommonPanelCanvas& asr = *page.panel(Panel::Asr);
    const StSVirPRGCont& row = parameterState().STSCOM[kAsr2];
    struct Block {
        bool globals;
        int asr2;
    };
    for (const Block block : {Block{true, row.Min}, Block{true, row.Min + 1}, Block{false, row.Min + 1}, Block{true, row.Min}}) {
        SCOPED_TRACE(testing::Message() << "globals " << block.globals << ", ASR 2 " << block.asr2);
        ZR5ProgClass& program = *editState().ZR5EDIT[kChannel];
        program.SetCommonElement(test_seam::key, pc::kGlobals, block.globals ? 1 : 0);
        program.GlobalsON.write(test_seam::key) = block.globals;  // as the block's expansion sets it
        program.SetCommonElement(test_seam::key, kAsr2, block.asr2);
        ProgramDisplay::Display_Common(kChannel);
        QApplication::processEvents();
        (void)asr.buffer();
        const auto drawn = asr.drawnValueOf(ProgramCommonPanels::commonEntry(kAsr2));
        EXPECT_EQ(asr.model().lists(ProgramCommonPanels::commonEntry(kAsr2)), block.globals);
        EXPECT_EQ(asr.model().lists(ProgramCommonPanels::layerEntry(91)), !block.globals);
        if (block.globals) {
            ASSERT_TRUE(drawn);
            EXPECT_EQ(drawn->value, parameterState().PRG_COM[kChannel][kAsr2]);
            EXPECT_EQ(drawn->value, pc::shownValue(kAsr2, block.asr2));
        }
    }
}

// The program-wide rows' controls serve every channel: a program that arrives on another channel,
// its Globals switch on, leaves the layer page's own ASR 2 rows drawn and edited; once that channel
// is current, the page shows its program-wide rows.
TEST_F(ProgramWindowsRedrawTest, TheLayerPageShowsTheProgramWideRowsOfTheChannelItShows) {
    namespace pc = program_common_parameters;
    constexpr int kOther = kChannel + 1;
    constexpr int kLayerAsr2 = 91;
    LayerPageWin& page = openLayerPage();
    CommonPanelCanvas& asr = *page.panel(Panel::Asr);
    ProgramDisplay::Display_Common(kChannel);  // the page's program, its switch off
    ZR5ProgClass& other = *editState().ZR5EDIT[kOther];
    other.SetCommonElement(test_seam::key, pc::kGlobals, 1);
    other.GlobalsON.write(test_seam::key) = true;
    ProgramDisplay::Display_Common(kOther);

    const StSVirPRGCont& row = *New_ProgramModule::layerControl(kLayerAsr2);
    const int value = parameterState().PRG_LAY[kChannel][kLayer][kLayerAsr2] == row.Min ? row.Min + 1 : row.Min;
    (void)parameterStore().set(Layer_Module::LayerKey(kChannel, kLayer, kLayerAsr2), value);
    (void)asr.buffer();
    const auto drawn = asr.drawnValueOf(ProgramCommonPanels::layerEntry(kLayerAsr2));
    ASSERT_TRUE(drawn) << "the layer's ASR 2 row is drawn";
    EXPECT_EQ(drawn->value, value);

    editState().CUR_CHANNEL = kOther;
    page.DisplayLayer();
    (void)asr.buffer();
    EXPECT_TRUE(asr.drawnValueOf(ProgramCommonPanels::commonEntry(61))) << "the program's ASR 2 row is drawn";
}

// A common value of the controller group is drawn once on the slider panel; it used to be drawn by
// two routes, the store's announcement and a second subject sent after the edit.
TEST_F(ProgramWindowsRedrawTest, TheControllerSlidersRedrawTheirValueOnce) {
    ControllerSliderWindow sliders;
    sliders.show();
    QApplication::processEvents();
    countPanelsOf(sliders);
    ASSERT_TRUE(Declaration_Module::Slid_Win());
    const std::optional<int> controller = commonOfGroup(114);
    ASSERT_TRUE(controller);
    StSVirPRGCont& control = parameterState().STSCOM[static_cast<std::size_t>(*controller)];
    const int value = control.Min + 1;
    const std::vector<long> once = drawnOnlyBy(sliders.CMN_Slid(), oneRedraw([&] { sliders.Par_SetValueC(*controller); }));
    EXPECT_EQ(steps([&] { control.PutValue(kChannel, 0, value); }), (test_support::EditSteps{1, 1, once}));
    EXPECT_EQ(parameterState().PRG_COM[kChannel][static_cast<std::size_t>(*controller)], value);
    sliders.close();
    EXPECT_FALSE(Declaration_Module::Slid_Win());
}

// The organ-mode editor redraws layer 0 of an organ-mode program, with the values of the channel it
// shows, and its common values; the layer page, open beside it, draws none of them.
TEST_F(ProgramWindowsRedrawTest, TheOrganEditorRedrawsLayerZeroAndTheCommonValuesOfItsProgram) {
    New_ProgramModule::Initialize_STSQH7();
    editState().QH7_MODE[kChannel] = true;
    New_ProgramModule::Initialize_STSLAY_QH7();
    editState().CUR_LAYER = 0;
    LayerPageWin& page = openLayerPage();
    page.hide();
    QH7EditWin& organ = QH7Win();
    organ.show();
    QApplication::processEvents();
    countPanelsOf(organ);

    // A layer control of layer 0 the editor shows, and a common control of its layout's groups: the
    // first that a redraw draws.
    const auto drawnAlone = [&](const std::function<void()>& redraw) {
        const std::vector<long> drawn = steps(redraw).drawn;
        return std::any_of(drawn.begin(), drawn.end(), [](long d) { return d > 0; }) ? std::optional{drawn} : std::nullopt;
    };
    constexpr std::array kOrganEditorGroups{251, 252, 254, 311, 313, 315, 349, 357, 361};
    std::optional<int> layerShown;
    std::optional<std::vector<long>> layerOnce;
    for (int n = 0; n < 300 && !layerShown; ++n) {
        const StSVirPRGCont* control = New_ProgramModule::layerControl(n);
        if (control == nullptr || n == New_ProgramModule::kAlgorithmId ||
            std::find(kOrganEditorGroups.begin(), kOrganEditorGroups.end(), control->Group) == kOrganEditorGroups.end())
            continue;
        if ((layerOnce = drawnAlone([&] { organ.Par_SetValueL(n); }))) layerShown = n;
    }
    ASSERT_TRUE(layerShown);
    const StSVirPRGCont& d = *New_ProgramModule::layerControl(*layerShown);
    const int value = d.Min == d.Max ? d.Min : d.Min + 1;
    EXPECT_EQ(steps([&] { (void)parameterStore().set(Layer_Module::LayerKey(kChannel, 0, *layerShown), value); }),
              (test_support::EditSteps{1, 1, *layerOnce}))
        << "layer parameter " << *layerShown;
    EXPECT_EQ(steps([&] { (void)parameterStore().set(Layer_Module::LayerKey(kChannel, 1, *layerShown), value); }),
              (test_support::EditSteps{1, 1, noRedraw()}))
        << "another layer";
    if (d.Min != d.Max) {
        editState().QH7_MODE[kChannel + 1] = true;
        StSVirPRGCont& shared = *New_ProgramModule::layerControl(*layerShown);
        EXPECT_EQ(steps([&] { shared.PutValue(kChannel + 1, 0, d.Min); }), (test_support::EditSteps{1, 1, *layerOnce}))
            << "layer 0 of another channel's organ-mode program";
        EXPECT_EQ(parameterState().PRG_LAY[kChannel + 1][0][static_cast<std::size_t>(*layerShown)], d.Min);
        EXPECT_EQ(shared.nValue, value) << "drawn with the value of the channel the editor shows";
    }

    std::optional<int> commonShown;
    std::optional<std::vector<long>> commonOnce;
    for (int n = 0; n < New_ProgramModule::kProgramCommonControls && !commonShown; ++n) {
        const int group = parameterState().STSCOM[static_cast<std::size_t>(n)].Group;
        if (group != 111 && group != 113 && group != 115 && group != 116 && group != 119) continue;
        if ((commonOnce = drawnAlone([&] { organ.Par_SetValueC(n); }))) commonShown = n;
    }
    ASSERT_TRUE(commonShown);
    const StSVirPRGCont& c = parameterState().STSCOM[static_cast<std::size_t>(*commonShown)];
    const int commonValue = c.Min == c.Max ? c.Min : c.Min + 1;
    EXPECT_EQ(steps([&] { (void)parameterStore().set(New_ProgramModule::CommonKey(kChannel, *commonShown), commonValue); }),
              (test_support::EditSteps{1, 1, *commonOnce}))
        << "common parameter " << *commonShown;
    EXPECT_EQ(steps([&] { (void)parameterStore().set(New_ProgramModule::CommonKey(kChannel + 1, *commonShown), commonValue); }),
              (test_support::EditSteps{1, 1, noRedraw()}))
        << "another channel";
    organ.close();
}

// An organ-mode value set on the store is drawn once, by the window that shows it: a percussion
// value on the percussion window and never on the organ-mode editor, any other on the editor and
// never on the percussion window.
TEST_F(ProgramWindowsRedrawTest, AnOrganValueIsDrawnOnceOnTheEditorOrThePercussionWindow) {
    New_ProgramModule::Initialize_STSQH7();
    editState().QH7_MODE[kChannel] = true;
    New_ProgramModule::Initialize_STSLAY_QH7();
    QH7EditWin& organ = QH7Win();
    organ.show();
    QApplication::processEvents();
    countPanelsOf(organ);
    const std::size_t editorPanels = panels.size();
    ShowPercussionWindow();
    PercWin& percussion = PercWinWindow();
    QApplication::processEvents();
    countPanelsOf(percussion);
    // Which panels a redraw drew: the editor's, the percussion window's.
    const auto drawnOn = [&](const std::vector<long>& drawn) {
        std::pair<bool, bool> on{false, false};
        for (std::size_t i = 0; i < drawn.size(); ++i) (i < editorPanels ? on.first : on.second) |= drawn[i] > 0;
        return on;
    };
    const auto edit = [&](int n) {
        const StSVirPRGCont& d = *New_ProgramModule::organControl(n);
        const int value = parameterState().PRG_QH7[kChannel][static_cast<std::size_t>(n)] == d.Min ? d.Min + 1 : d.Min;
        return steps([&] { (void)parameterStore().set(New_ProgramModule::OrganKey(kChannel, n), value); });
    };

    constexpr int kPercLevel = 52;
    const std::vector<long> percussionOnce = oneRedraw([&] { percussion.Par_SetValueK(kPercLevel); });
    EXPECT_EQ(drawnOn(percussionOnce), std::make_pair(false, true));
    EXPECT_EQ(edit(kPercLevel), (test_support::EditSteps{1, 1, percussionOnce}));

    constexpr int kOrganMap = 13;
    const std::vector<long> editorOnce = oneRedraw([&] { organ.Par_SetValueK(kOrganMap); });
    EXPECT_EQ(drawnOn(editorOnce), std::make_pair(true, false));
    EXPECT_EQ(edit(kOrganMap), (test_support::EditSteps{1, 1, editorOnce}));

    organ.close();
    releasePercWin();
}

}  // namespace
