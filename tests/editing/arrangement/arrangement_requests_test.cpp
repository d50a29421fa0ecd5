// What the arrangement panels ask of the instrument: one stored object again with the zone summary
// drawn afresh, the stored program or Multi of a fill, and the program in edit of the panel's
// channel through the wait window; off line nothing is asked.

#include "editing/arrangement/arrangement_requests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/ports/midi_send.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_summary_values.h"
#include "support/fakes/recording_transfer_windows.h"
#include "support/write_seam.h"

namespace {

// The spoken list's zone rows: the name of each setup whose zones were shown.
class SummaryRecorder : public SetupSummaryViews::SpokenZoneList {
public:
    void ADD_ZONES(const std::string& setupName, const SetupSummaryViews::ZoneNames&, int) override {
        shown.push_back(setupName);
    }
    std::vector<std::string> shown;
};

class WaitWindowRecorder : public Arrangement::ProgramInEditReader {
public:
    void ShowMeModal(const std::string& action, int code, int channel) override {
        calls.push_back(action + " " + std::to_string(code) + " " + std::to_string(channel));
    }
    std::vector<std::string> calls;
};

class PanelRequests : public ::testing::Test {
protected:
    PanelRequests() {
        changeHub().attach<TransferWindows::View>(&windows);
        summaryOpen = SetupSummaryViews::Listen(summary);
        Arrangement::installProgramInEditReader(&waitWindow);
        editState().ZR5SET.Rename(test_seam::key, "Live");
        MIDI_Module::Set_OnOffLine(true);
    }

    test_support::RecordingTransferWindows windows;
    SummaryRecorder summary;
    Subscription summaryOpen;
    WaitWindowRecorder waitWindow;
};

TEST_F(PanelRequests, ReloadAsksForTheRowsObjectAndDrawsTheZoneSummary) {
    struct Case {
        int kind, id;
        bool onLine;
        std::string request;  // the progress window's read, if any
        bool drawn;           // the zone summary drawn from the Multi in edit
        std::string problem;
    };
    const std::vector<Case> cases{
        {149, 12, true, "ShowRecR 500 -1 0 0 12", true, ""},
        {156, 7000, true, "ShowRecR 501 -1 0 0 7000", true, ""},
        {138, 1100, true, "ShowRecR 506 -1 0 0 1100", true, ""},
        {155, 12, true, "", true, ""},  // a Multi is not asked for
        {156, 0, true, "", false, ""},
        {156, 7001, true, "", false, "Cannot ask the instrument for ID# 7001!"},
        {149, 5121, true, "", false, "Cannot ask the instrument for ID# 5121!"},
        {138, 1100, false, "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.id) + (c.onLine ? "" : " off line"));
        windows.calls.clear();
        summary.shown.clear();
        MIDI_Module::Set_OnOffLine(c.onLine);
        EXPECT_EQ(Arrangement::ReloadObj(c.kind, c.id).text(), c.problem);
        EXPECT_EQ(windows.calls, c.request.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.request});
        EXPECT_EQ(summary.shown, c.drawn ? std::vector<std::string>{"Live"} : std::vector<std::string>{});
    }
}

TEST_F(PanelRequests, AFillAsksForItsStoredObjectOnLineOnly) {
    EXPECT_TRUE(Arrangement::RequestProgram(1100).ok());
    EXPECT_TRUE(Arrangement::RequestSetup(1030).ok());
    EXPECT_TRUE(Arrangement::RequestSetup(0).ok());
    EXPECT_TRUE(Arrangement::RequestProgram(0).ok());
    EXPECT_EQ(Arrangement::RequestProgram(5121).text(), "Cannot ask the instrument for ID# 5121!");
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"ShowRecR 506 -1 0 0 1100", "ShowRecR 508 -1 0 0 1030"}));
    MIDI_Module::Set_OnOffLine(false);
    EXPECT_TRUE(Arrangement::RequestProgram(1100).ok());
    EXPECT_EQ(windows.calls.size(), 2u);
    EXPECT_TRUE(summary.shown.empty());
}

TEST_F(PanelRequests, TheProgramInEditIsAskedForOnThePanelsChannel) {
    EXPECT_TRUE(Arrangement::RequestProgramInEdit(3).ok());
    EXPECT_TRUE(Arrangement::RequestProgramInEdit(15).ok());
    EXPECT_EQ(Arrangement::RequestProgramInEdit(16).text(), "There is no MIDI channel 17!");
    EXPECT_EQ(Arrangement::RequestProgramInEdit(-1).text(), "There is no MIDI channel 0!");
    EXPECT_EQ(waitWindow.calls, (std::vector<std::string>{"LoadToPrgLoader 205 3", "LoadToPrgLoader 205 15"}));
    MIDI_Module::Set_OnOffLine(false);
    EXPECT_TRUE(Arrangement::RequestProgramInEdit(3).ok());
    EXPECT_EQ(waitWindow.calls.size(), 2u);
}

}  // namespace
