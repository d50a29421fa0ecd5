// Selecting a program on a channel shows it in the program bank panel: the display's texts and name
// come from the store's copy and the grid selects its row; another channel's program change shows
// nothing.

#include <gtest/gtest.h>

#include "codec/codec_state.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/display/program_display.h"
#include "editing/program/display/program_selection_display.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "model/setup/setup_summary_values.h"
#include "model/setup/stored_setup.h"
#include "params/labels/bank_number_text.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/program_browser_fixture.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

namespace {

using program_browser_fixture::Log;

// The program bank panel: its display, and its grid, which selects the row of each program selected.
struct Panel : program_browser_fixture::RecordingBrowserLcd {
    Panel() : RecordingBrowserLcd(calls) {}
    void listen() {
        rows = changeHub().subscribe({Subject::ProgramSelected}, [this](const Change& c) {
            log.push_back("row " + std::to_string(c.value));
        });
    }
    Log calls;
    Subscription rows;
};

class ProgramSelectionDisplay : public program_browser_fixture::ProgramStoreTest {
protected:
    void SetUp() override {
        ProgramStoreTest::SetUp();
        panel.open();
        panel.listen();
        changeHub().attach<TransferWindows::View>(&display);
        holdStringsAndOrgan();
    }
    void TearDown() override {
        changeHub().detach<TransferWindows::View>(&display);
        panel.rows.reset();
        panel.shown.reset();
        ProgramStoreTest::TearDown();
    }

    test_support::SentMidi sent;
    Panel panel;
    ZR5_Program_Setup_Module::ProgramSelectionDisplay display;
};

TEST_F(ProgramSelectionDisplay, ChoosingAProgramShowsItsTextsNameAndRow) {
    struct Case {
        int id;
        std::string name;
        std::string last;
    };
    for (const Case& c : {Case{300, "Strings", "Layers: 4"}, Case{301, "Organ", "-QH7-"}}) {
        panel.log.clear();
        ASSERT_TRUE(CommandModule::Select_Program(editState().CUR_CHANNEL, c.id, false).ok());
        const std::string title = ZR5_Program_Setup_Module::BANKNOPROGNO(c.id) + c.name;
        EXPECT_EQ(panel.log, (Log{"name " + c.name, "lcd|" + title + categories() + "|" + c.last,
                                  "row " + std::to_string(c.id)}))
            << c.id;
        EXPECT_EQ(editState().CUR_Prg[static_cast<std::size_t>(editState().CUR_CHANNEL)], c.id);
    }
}

TEST_F(ProgramSelectionDisplay, AProgramTheStoreDoesNotHoldShowsOnlyItsNumber) {
    ZR5_Program_Setup_Module::Select_Prg_Program(0, 302);
    EXPECT_EQ(panel.log, (Log{"name ", "lcd|" + ZR5_Program_Setup_Module::BANKNOPROGNO(302) + "|||", "row 302"}));
}

TEST_F(ProgramSelectionDisplay, AnotherChannelsProgramChangeShowsNothing) {
    editState().CUR_CHANNEL = 2;
    ASSERT_TRUE(CommandModule::Select_Program(5, 300, false).ok());
    EXPECT_EQ(editState().CUR_Prg[5], 300);
    EXPECT_TRUE(panel.log.empty());
}

// Off line no summary comes: the setup browser's strips show the chosen setup's zones from the
// store's copy as the request goes out.
TEST_F(ProgramSelectionDisplay, OffLineASetupsSummaryIsShownFromTheStoresCopy) {
    struct Strips : SetupSummaryViews::ZoneStrips {
        void SetZone(int strip, const std::array<int, 5>&) override { zones.push_back(strip); }
        std::string mProgName(int) const override { return {}; }
        void setVisible(int, bool) override {}
        std::vector<int> zones;
    } strips;
    ScopedView<SetupSummaryViews::ZoneStrips> open(strips);
    store.Setup.write(test_seam::key, 7).CopyFrom(sim::SetupMemory(sim::sampleSetup(8, 2)).bytes());
    codecState().OFF_LINE = true;
    (void)DumpReq_Module::ASK_SUMMARY_SETUP(7);
    EXPECT_EQ(strips.zones, (std::vector<int>{0, 1}));
    strips.zones.clear();
    (void)DumpReq_Module::ASK_SUMMARY_SETUP(9);  // a setup the store has not made shows nothing
    EXPECT_TRUE(strips.zones.empty());
}

}  // namespace
