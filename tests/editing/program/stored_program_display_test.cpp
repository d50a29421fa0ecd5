// The program browser when the common block of a stored program arrives: the grid repaints, and
// the current channel's program is shown from the store's copy, whatever the reply carries.

#include <gtest/gtest.h>

#include "codec/object_kinds.h"
#include "editing/program/display/program_display.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/program/program_categories.h"
#include "params/labels/bank_number_text.h"
#include "support/fakes/program_display_views.h"
#include "support/program_browser_fixture.h"

namespace {

using program_browser_fixture::Log;

class StoredProgramDisplay : public program_browser_fixture::ProgramStoreTest {
protected:
    void SetUp() override {
        ProgramStoreTest::SetUp();
        lcd.open();
        bar.openCaptions();
        holdStringsAndOrgan();
    }

    // Declared ahead of both views because they are built with a reference to it. Sharing one log
    // also lets a test check the order of entries across the two views.
    Log log;
    program_browser_fixture::RecordingBrowserLcd lcd{log, "lcd name "};
    test_support::RecordingProgramViews::Bar bar{log};
};

// Channel 0 holds program 5 while the reply names 300, so the ids differ and neither view may
// write.
TEST_F(StoredProgramDisplay, AnotherProgramThanTheCurrentChannelsShowsNothing) {
    editState().CUR_Prg[0] = 5;
    ProgramDisplay::Receive_ROM_Prog_Comm_Cur(300);
    EXPECT_EQ(log, Log{}) << "the grids follow the store's own announcement";
}

TEST_F(StoredProgramDisplay, CurrentChannelsProgramIsShownFromTheStore) {
    const std::string title = ZR5_Program_Setup_Module::BANKNOPROGNO(300) + "Strings";
    const std::string category = Program_Banks_Module::CategoryPrg_M(0);
    const std::string sub = Program_Banks_Module::CategoryPrg_S(0, 0);
    editState().CUR_Prg[0] = 300;
    ProgramDisplay::Receive_ROM_Prog_Comm_Cur(300);
    // The whole log is compared, so order counts: name, program line, then channel caption. The
    // caption pairs the zero-based channel with its one-based number, so channel 0 reads "01" and
    // channel 9 below reads "10".
    EXPECT_EQ(log, (Log{"lcd name Strings", "lcd|" + title + "|" + category + "|" + sub + "|Layers: 4",
                        "channel 0 01:  " + title}));

    log.clear();
    editState().CUR_CHANNEL = 9;
    // Channel 0 still holds 300, so 301 matches only if the lookup follows CUR_CHANNEL.
    editState().CUR_Prg[9] = 301;
    ProgramDisplay::Receive_ROM_Prog_Comm_Cur(301);
    const std::string organ = ZR5_Program_Setup_Module::BANKNOPROGNO(301) + "Organ";
    ASSERT_EQ(log.size(), 3u);
    // An organ program shows "-QH7-" where a layered one shows its layer count.
    EXPECT_EQ(log[1], "lcd|" + organ + "|" + category + "|" + sub + "|-QH7-");
    EXPECT_EQ(log[2], "channel 9 10:  " + organ + "     -QH7-");
}

TEST_F(StoredProgramDisplay, AProgramTheStoreDoesNotHoldShowsNothing) {
    // Making 302 current gets past the id comparison, leaving the missing store entry as the
    // reason nothing shows.
    editState().CUR_Prg[0] = 302;
    ProgramDisplay::Receive_ROM_Prog_Comm_Cur(302);
    editState().ZR5OBJ = nullptr;
    ProgramDisplay::Receive_ROM_Prog_Comm_Cur(302);
    EXPECT_EQ(log, Log{});
}

}  // namespace
