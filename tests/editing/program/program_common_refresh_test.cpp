// After a program-common edit a change of "Globals" lays the program-wide rows out again and asks for
// the common section. No window is told to redraw a control here: each redraws from the store's
// announcement of the key alone.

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
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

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
        test_seam::renew(parameterState().PRG_COM);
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
    Redraws page{log, Subject::ProgramCommon, "page"};  // the windows' one route: the store's announcement
    Rows layerRows{log, "layer", Subject::LayerPageGlobalRows};
    Rows organRows{log, "organ rows", Subject::OrganEditorGlobalRows};
    LayerPageOpen layerPage;
};

// The groups the organ editor, the controller sliders and the layer page show: nothing is announced
// beside the store's change of the key, which the windows redraw from.
TEST_F(ProgramCommonRefreshTest, NoGroupButGlobalsAnnouncesAnything) {
    ScopedView<CommandModule::LayerPageWindow> layerOpen{layerPage};
    Log heard;
    const Subscription everything =
        changeHub().subscribe({}, [&heard](const Change& c) { heard.push_back(std::to_string(static_cast<int>(c.subject))); });
    for (const int group : {102, 111, 116, 123, 114, 117, 118, 120, 124, 103, 253}) {
        SCOPED_TRACE(group);
        heard.clear();
        setGroup(kProbe, group);
        PCMN_Update(kRefreshChannel, kProbe);
        EXPECT_EQ(heard, Log{});
    }
    EXPECT_TRUE(sent.messages.empty()) << "only Globals asks the instrument";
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

    // The organ-mode layout's Globals: the organ editor's rows, here off line.
    log.clear();
    sent.messages.clear();
    editState().offline = false;
    setGroup(100, 101);
    PCMN_Update(kRefreshChannel, 100);
    EXPECT_NE(std::find(log.begin(), log.end(), "organ rows global"), log.end());
    EXPECT_FALSE(askedForCommon());
}

}  // namespace
