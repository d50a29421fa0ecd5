// After a program-common edit the window that shows the control's group redraws it; a change of
// "Globals" also lays the program-wide rows out again and asks for the common section.

#include "editing/program/program_common_refresh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editing/program/controller_slider_view.h"
#include "editing/core/navigation_views.h"
#include "editing/program/program_common_dispatch.h"
#include "editing/program/program_common_views.h"
#include "editing/program/program_global_rows.h"
#include "midi/protocol/dump_requests.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/program_banks.h"
#include "params/parameter_state.h"
#include "params/tables/program_common_table.h"
#include "platform/timer.h"
#include "support/sent_midi.h"

namespace {

using namespace New_ProgramModule;
using Log = std::vector<std::string>;

constexpr int kChannel = 3;
constexpr int kProbe = 55;  // a common control whose group each case sets

template <class Kind>
struct Redraws : Kind {
    Redraws(Log& into, std::string called) : log(into), name(std::move(called)) {}
    void Par_SetValueC(int n) override { log.push_back(name + " " + std::to_string(n)); }
    Log& log;
    std::string name;
};

// The layer page's rows: only what shows which set the rows took, and the redraws.
template <class Kind>
struct Rows : Redraws<Kind> {
    using Redraws<Kind>::Redraws;
    void SetAsr2AltCol(bool alt) override { this->log.push_back(this->name + (alt ? " global" : " per-layer")); }
    void SetGLASRVisible(bool) override {}
    void SetASRCap2Visible(bool) override {}
    void SetGLLFOVisible(bool) override {}
    void InitializeC(GlobalRowsPanel) override {}
    void InitializeL(GlobalRowsPanel) override {}
    void SetFunctionLabel(int, const std::string&, std::uint32_t) override {}
    void Par_SetValueL(int) override {}
    void PaintAsr2() override {}
};

struct LayerPageOpen : CommandModule::LayerPageWindow {
    void Hide() override {}
    void ShowSelection(const CommandModule::LayerPageSelection&) override {}
};

class ProgramCommonRefreshTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line
        editState().CUR_CHANNEL = kChannel;
        Program_Banks_Module::MakeEditPrograms();
        parameterState().PRG_COM = {};
        Initialize_STSCOM_zr5();
        commonRequest = DumpReq_Module::ASK_PROGRAM_COMM(0, kChannel);  // the request's bytes (sent here)
        sent.messages.clear();
    }
    void TearDown() override { platform::setTimerFactory(nullptr); }

    static void setGroup(int parameter, int group) {
        parameterState().STSCOM[static_cast<std::size_t>(parameter)].Group = group;
    }
    bool askedForCommon() const {
        return std::find(sent.messages.begin(), sent.messages.end(), commonRequest) != sent.messages.end();
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    platform::ByteBuffer commonRequest;
    Log log;
    Redraws<ProgComm_Module::CommonPageView> page{log, "page"};
    Redraws<ProgComm_Module::OrganEditorView> organ{log, "organ"};
    Redraws<ProgComm_Module::ControllerSliderView> sliders{log, "sliders"};
    Rows<LayerPageRows> layerRows{log, "layer"};
    Rows<OrganEditorRows> organRows{log, "organ rows"};
    LayerPageOpen layerPage;
    ScopedView<ProgComm_Module::CommonPageView> pageOpen{page};
    ScopedView<ProgComm_Module::OrganEditorView> organOpen{organ};
    ScopedView<ProgComm_Module::ControllerSliderView> slidersOpen{sliders};
    ScopedView<LayerPageRows> layerRowsMade{layerRows};
    ScopedView<OrganEditorRows> organRowsMade{organRows};
};

TEST_F(ProgramCommonRefreshTest, TheWindowOfTheGroupRedrawsTheControl) {
    ScopedView<CommandModule::LayerPageWindow> layerOpen{layerPage};
    struct Case {
        int group;
        Log expected;
    };
    const Case cases[] = {
        {102, {"page 55"}},    {122, {"page 55"}},    {200, {"page 55"}},    {111, {"organ 55"}},
        {116, {"organ 55"}},   {123, {"organ 55"}},   {114, {"sliders 55"}}, {117, {"layer 55"}},
        {124, {"layer 55"}},   {103, {}},             {125, {}},             {253, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        log.clear();
        setGroup(kProbe, c.group);
        PCMN_Update(kChannel, kProbe);
        EXPECT_EQ(log, c.expected);
    }
    EXPECT_TRUE(sent.messages.empty()) << "only Globals asks the instrument";
}

TEST_F(ProgramCommonRefreshTest, TheLayerPageRedrawsOnlyWhileOpen) {
    setGroup(kProbe, 118);
    PCMN_Update(kChannel, kProbe);
    EXPECT_TRUE(log.empty());
}

TEST_F(ProgramCommonRefreshTest, GlobalsEditSwitchesTheRowsOfItsWindowAndAsksForTheCommonSection) {
    InstallProgramCommonDispatch();
    PCMN_ValueChanged(kChannel, 100, 1);
    RemoveProgramCommonDispatch();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(std::find(log.begin(), log.end(), "layer global"), log.end());
    EXPECT_EQ(log.back(), "page 100");
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.starts_with("organ"); }), 0);
    EXPECT_TRUE(askedForCommon());

    // The organ-mode layout's Globals: the organ editor's rows and its control, here off line.
    log.clear();
    sent.messages.clear();
    editState().offline = false;
    setGroup(100, 101);
    PCMN_Update(kChannel, 100);
    EXPECT_NE(std::find(log.begin(), log.end(), "organ rows global"), log.end());
    EXPECT_EQ(log.back(), "organ 100");
    EXPECT_FALSE(askedForCommon());
}

}  // namespace
