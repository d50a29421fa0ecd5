// After a program-common edit the window that shows the control's group redraws it; a change of
// "Globals" also lays the program-wide rows out again and asks for the common section. The common
// page is told nothing here: it redraws from the store's announcement of the key alone.

#include "editing/program/pages/program_common_refresh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editing/core/views/navigation_views.h"
#include "editing/program/display/program_common_dispatch.h"
#include "editing/program/display/program_display.h"
#include "editing/program/pages/program_global_rows.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/program_banks.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"

namespace {

using namespace New_ProgramModule;
using Log = std::vector<std::string>;

constexpr int kRefreshChannel = 3;
constexpr int kProbe = 55;  // a common control whose group each case sets

// An open window that redraws the common controls it hears named ("page 55").
struct Redraws {
    Redraws(Log& into, Subject named, const std::string& called)
        : listening(changeHub().subscribe({named}, [&into, called](const Change& c) {
              into.push_back(called + " " + std::to_string(c.parameter));
          })) {}
    Subscription listening;
};

// A window's program-wide rows: only what shows which set the rows took ("layer global") and the
// common values they draw, listening
// for their switch as the window does.
struct Rows {
    Rows(Log& into, std::string called, Subject rows)
        : log(into),
          name(std::move(called)),
          listening(changeHub().subscribe({rows}, [this](const Change&) { ShowGlobalRows(*this); })) {}
    Log& log;
    std::string name;
    Subscription listening;
    void SetAsr2AltCol(bool alt) { log.push_back(name + (alt ? " global" : " per-layer")); }
    void SetGLASRVisible(bool) {}
    void SetASRCap2Visible(bool) {}
    void SetGLLFOVisible(bool) {}
    void InitializeC(GlobalRowsPanel) {}
    void InitializeL(GlobalRowsPanel) {}
    void SetFunctionLabel(int, const std::string&, std::uint32_t) {}
    void Par_SetValueC(int n) { log.push_back(name + " " + std::to_string(n)); }
    void Par_SetValueL(int) {}
    void PaintAsr2() {}
};

// The common page or the organ-mode editor, attached while open.
template <class Kind>
struct Opened : Kind {
    void Close() override {}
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
        editState().CUR_CHANNEL = kRefreshChannel;
        Program_Banks_Module::MakeEditPrograms();
        parameterState().PRG_COM = {};
        Initialize_STSCOM_zr5();
        commonRequest = DumpReq_Module::ASK_PROGRAM_COMM(0, kRefreshChannel);  // the request's bytes (sent here)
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
    Opened<ProgramDisplay::CommonPage> pageWindow;
    Opened<ProgramDisplay::OrganEditor> organWindow;
    ScopedView<ProgramDisplay::CommonPage> pageOpen{pageWindow};
    ScopedView<ProgramDisplay::OrganEditor> organOpen{organWindow};
    Redraws page{log, Subject::ProgramCommon, "page"};  // the page's one route: the store's announcement
    Redraws organ{log, Subject::OrganEditorControl, "organ"};
    Redraws sliders{log, Subject::SliderControl, "sliders"};
    Redraws layerControls{log, Subject::LayerPageControl, "layer"};
    Rows layerRows{log, "layer", Subject::LayerPageGlobalRows};
    Rows organRows{log, "organ rows", Subject::OrganEditorGlobalRows};
    LayerPageOpen layerPage;
};

TEST_F(ProgramCommonRefreshTest, TheWindowOfTheGroupRedrawsTheControl) {
    ScopedView<CommandModule::LayerPageWindow> layerOpen{layerPage};
    struct Case {
        int group;
        Log expected;
    };
    const Case cases[] = {
        {102, {}},             {122, {}},             {200, {}},             {111, {"organ 55"}},
        {116, {"organ 55"}},   {123, {"organ 55"}},   {114, {"sliders 55"}}, {117, {"layer 55"}},
        {124, {"layer 55"}},   {103, {}},             {125, {}},             {253, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        log.clear();
        setGroup(kProbe, c.group);
        PCMN_Update(kRefreshChannel, kProbe);
        EXPECT_EQ(log, c.expected);
    }
    EXPECT_TRUE(sent.messages.empty()) << "only Globals asks the instrument";
}

TEST_F(ProgramCommonRefreshTest, TheLayerPageRedrawsOnlyWhileOpen) {
    setGroup(kProbe, 118);
    PCMN_Update(kRefreshChannel, kProbe);
    EXPECT_TRUE(log.empty());
}

TEST_F(ProgramCommonRefreshTest, GlobalsEditSwitchesTheRowsOfItsWindowAndAsksForTheCommonSection) {
    InstallProgramCommonDispatch();
    PCMN_ValueChanged(kRefreshChannel, 100, 1);
    RemoveProgramCommonDispatch();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(std::find(log.begin(), log.end(), "layer global"), log.end());
    EXPECT_EQ(std::count(log.begin(), log.end(), "page 100"), 1) << "redrawn once, from the store";
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.starts_with("organ"); }), 0);
    EXPECT_TRUE(askedForCommon());

    // The organ-mode layout's Globals: the organ editor's rows and its control, here off line.
    log.clear();
    sent.messages.clear();
    editState().offline = false;
    setGroup(100, 101);
    PCMN_Update(kRefreshChannel, 100);
    EXPECT_NE(std::find(log.begin(), log.end(), "organ rows global"), log.end());
    EXPECT_EQ(log.back(), "organ 100");
    EXPECT_FALSE(askedForCommon());
}

}  // namespace
