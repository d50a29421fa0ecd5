// The program chooser without a screen: what its grid lists, what a choice does for each kind of
// caller, and its search rows.

#include "app/panels/program_chooser_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "model/stored_program_fixtures.h"
#include "model/stored_setup_fixture.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace program_chooser_model_test {

using Ids = std::vector<int>;
using Texts = std::vector<std::string>;

// Keeps only the latest list handed to the grid. The starting values -1 and "?" differ from
// anything the tests expect, so a command that never reaches the grid cannot pass by chance.
struct RecordingGrid : CommandModule::ObjectGrid {
    void ChangeMode(int m, const std::vector<int>& list, int n, const std::string& heading) override {
        mode = m;
        ids = list;
        rows = n;
        // The parameter hides the member of the same name, so the member has to be named through
        // this.
        this->heading = heading;
    }
    int mode = -1, rows = -1;
    std::vector<int> ids;
    std::string heading = "?";
};

class ProgramChooserTest : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        resetEditState();
        // The edit state is made to point at this fixture's store. The reset comes first, so that
        // it cannot undo the assignment.
        editState().ZR5OBJ = store.get();
        platform::setTimerFactory(&clock);
        Program_Banks_Module::MakeEditPrograms();
        MIDI_Module::Set_OnOffLine(true);
        // All 16 zones get a default zone, whose program reads as 0. A test can then tell an
        // untouched zone from one that received a choice.
        for (int zone = 0; zone < 16; ++zone) {
            editState().ZR5SET.DAT_Z.write(test_seam::key)[static_cast<std::size_t>(zone)] = stored_setup_fixture::makeZone({});
        }
    }
    void TearDown() override {
        platform::setTimerFactory(nullptr);
        // Clears the edit state while the store still exists, so that its pointer does not outlive
        // the store the base class tears down.
        resetEditState();
        StoreTest::TearDown();
    }

    void put(int id, const std::string& name, int category = 0) {
        store->Program.write(test_seam::key, id).CopyFrom(stored_program_fixtures::wholeProgram({.name = name}));
        store->Program.write(test_seam::key, id).ReCatM(category);
    }
    // Program changes sent since the last call, as "channel id" (id = bank x 128 + number).
    Texts programChanges() {
        Texts out;
        for (const platform::ByteBuffer& m : sent.messages) {
            if (m.size() > 8 && m.u8(0) == 0xF0 && m.u8(4) == 0x20) {
                out.push_back(std::to_string(m.u8(5)) + " " + std::to_string(m.u8(6) * 128 + m.u8(7)));
            }
        }
        // The messages are left in place, unlike in a reader that empties the record. A test has
        // to clear them itself before it looks at the next choice.
        return out;
    }
    int zoneProgram(int zone) const { return editState().ZR5SET.ZoneProgram(zone); }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    RecordingGrid grid;
    ProgramChooser::ProgSelectModel chooser{grid};
};

TEST_F(ProgramChooserTest, CellsShowIdNameAndMainCategoryOfTheStoreNow) {
    put(12, "Warm Pad", 4);
    EXPECT_EQ(chooser.PRGSGrid_GetCaption(12, 0), "12");
    EXPECT_EQ(chooser.PRGSGrid_GetCaption(12, 1), "Warm Pad");
    EXPECT_EQ(chooser.PRGSGrid_GetCaption(12, 2), Program_Banks_Module::CategoryPrg_M(4));
    EXPECT_EQ(chooser.PRGSGrid_GetCaption(12, 3), "");
    EXPECT_EQ(chooser.PRGSGrid_GetCaption(13, 1), "");
    EXPECT_EQ(chooser.PRGSGrid_GetCaption(13, 2), Program_Banks_Module::CategoryPrg_M(0));
    EXPECT_EQ(chooser.status(), "-");
    EXPECT_EQ(chooser.FrameBanks_OpenMe(), 1);
    EXPECT_EQ(chooser.FrameCats_OpenMe(), 1);
}

TEST_F(ProgramChooserTest, FoundAndSortedListThePresentProgramsOfTheView) {
    chooser.BOrg_Click(2);
    // The list handed to the grid begins with a 0 ahead of the ids, so a result without programs
    // is {0} and not an empty list.
    EXPECT_EQ(grid.ids, Ids{0}) << "an empty store lists nothing";

    put(600, "b");
    put(5, "C");
    put(2560, "a");
    // Ids 2560 and 2561 mark the upper edge: the first is still listed, the second is left out
    // although it is stored and would sort near the front.
    put(2561, "A beyond");
    chooser.BBank3_Click();
    chooser.BOrg_Click(2);
    EXPECT_EQ(grid.mode, 1);
    EXPECT_EQ(grid.ids, (Ids{0, 5, 600, 2560}));
    EXPECT_EQ(grid.heading, "");
    chooser.BBank3_Click();
    chooser.BOrg_Click(1);
    // Upper and lower case sort together: a, b, C. Plain byte order would put "C" first.
    EXPECT_EQ(grid.ids, (Ids{0, 2560, 600, 5}));
    ASSERT_EQ(chooser.SortList().size(), 3u) << "the work list holds what the grid lists, nothing of before";
    EXPECT_EQ(chooser.SortList().front().name, "a");
    chooser.BOrg_Click(3);
    EXPECT_TRUE(chooser.SortList().empty()) << "Search empties the work list too";
    // Search is a toggle, so the second call closes it again before the bank lists are tried.
    chooser.BOrg_Click(3);

    // In a bank's list the buttons work on that bank's ids.
    put(260, "Zed");
    put(258, "alpha");
    CommandModule::FillList_Bank(2, chooser.PRGSGrid());
    EXPECT_EQ(chooser.gridMode(), 1);
    chooser.BOrg_Click(2);
    EXPECT_EQ(grid.ids, (Ids{0, 258, 260}));
    chooser.BOrg_Click(1);
    EXPECT_EQ(grid.ids, (Ids{0, 258, 260}));
    put(259, "Mid");
    // The Found list before held only 258 and 260. Filling the bank again brings the new 259 into
    // scope, and by name it falls between alpha and Zed.
    CommandModule::FillList_Bank(2, chooser.PRGSGrid());
    chooser.BOrg_Click(1);
    EXPECT_EQ(grid.ids, (Ids{0, 258, 259, 260}));

    chooser.BBank3_Click();
    EXPECT_EQ(grid.mode, 0);
    EXPECT_EQ(grid.rows, 2560);
    EXPECT_EQ(grid.heading, "");
}

TEST_F(ProgramChooserTest, AChoiceGoesToTheCallersChannelOrZone) {
    put(130, "Bright");
    editState().CUR_CHANNEL = 0;
    editState().CUR_Zone = 2;

    chooser.ShowMe("CMix", 3, 0);
    chooser.SelectPRG(130);
    EXPECT_EQ(programChanges(), Texts{"3 130"});
    // A choice for a channel sends two messages: the program change, then a request for the new
    // program's common block.
    ASSERT_EQ(sent.messages.size(), 2u);
    // Taken as a copy because the record it comes from is emptied on the next line.
    const platform::ByteBuffer request = sent.messages[1];
    sent.messages.clear();
    EXPECT_EQ(request, DumpReq_Module::ASK_PROGRAM_COMM(0, 3)) << "the common block of channel 3's edit buffer";
    EXPECT_EQ(chooser.status(), "ID#: BS2:002  Bright");
    sent.messages.clear();

    // In mode 1 the same caller and number mean a zone: the program goes into zone 3 and no
    // program change is sent.
    editState().ZR5_Mode = 1;
    chooser.SelectPRG(130);
    EXPECT_TRUE(programChanges().empty());
    EXPECT_EQ(zoneProgram(3), 130);

    // The zone the caller names, not the current zone.
    chooser.ShowMe("Szone", 5, 77);
    chooser.SelectPRG(131);
    EXPECT_EQ(zoneProgram(5), 131);
    EXPECT_EQ(zoneProgram(2), 0);
    EXPECT_EQ(chooser.mPN(), 77);

    // An unknown caller changes neither a channel nor a zone, but the status line still follows
    // the choice: 132 is 1 x 128 + 4, with no name because nothing is stored there.
    chooser.ShowMe("Other", 1, 0);
    editState().ZR5_Mode = 0;
    chooser.SelectPRG(132);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(zoneProgram(1), 0);
    EXPECT_EQ(chooser.status(), "ID#: BS2:004  ");
}

// A click into an empty grid reports -1; ids outside the store's programs are never applied.
TEST_F(ProgramChooserTest, IdsOutsideOneTo5120AreIgnored) {
    chooser.ShowMe("CMix", 3, 0);
    for (int id : {-1, 0, 5121}) chooser.SelectPRG(id);
    // The invalid id is tried in the zone mode as well, because that path writes to the setup
    // instead of sending.
    editState().ZR5_Mode = 1;
    chooser.SelectPRG(-1);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(zoneProgram(3), 0);
    EXPECT_EQ(chooser.status(), "-");
}

// The status line names the bank and number the id is sent as: id div 128 and id mod 128.
TEST_F(ProgramChooserTest, BankEdgesAreSentAndShownAsDivAndMod) {
    struct Case {
        int id;
        const char* sentAs;  // channel, bank x 128 + number
        const char* status;
    };
    // Each group surrounds a bank edge: 1023 is 7 x 128 + 127, the last number of its bank, and
    // 1024 is 8 x 128 + 0, the first of the next.
    const Case cases[] = {
        {127, "0 127", "ID#: BS1:127  "},  {128, "0 128", "ID#: BS2:000  "},  {129, "0 129", "ID#: BS2:001  "},
        {1023, "0 1023", "ID#: QH7:127  "}, {1024, "0 1024", "ID#: U-A:000  "}, {1025, "0 1025", "ID#: U-A:001  "},
        {2047, "0 2047", "ID#: U-H:127  "}, {2048, "0 2048", "ID#: U-I:000  "}, {2560, "0 2560", "ID#: U-M:000  "},
    };
    chooser.ShowMe("CMix", 0, 0);
    for (const Case& c : cases) {
        sent.messages.clear();
        chooser.SelectPRG(c.id);
        EXPECT_EQ(programChanges(), Texts{c.sentAs}) << c.id;
        EXPECT_EQ(chooser.status(), c.status) << c.id;
    }
    // The address bytes themselves: id 128 goes out as bank 1, number 0.
    sent.messages.clear();
    chooser.SelectPRG(128);
    EXPECT_EQ(sent.messages[0].u8(6), 1);
    EXPECT_EQ(sent.messages[0].u8(7), 0);
}

TEST_F(ProgramChooserTest, SearchRowsToggleAndApplyToTheCallerOnly) {
    put(40, "Organ");
    put(7, "Piano");
    put(3000, "Beyond");
    EXPECT_TRUE(chooser.BOrg_Click(3));
    // Rows stand in id order, 7 before 40, and not by name. Id 3000 is beyond the searched range.
    EXPECT_EQ(chooser.searchRows(), (Texts{"Piano", "Organ"}));
    EXPECT_EQ(chooser.searchId(1), 40);
    // A row past the last one gives 0, which a choice ignores.
    EXPECT_EQ(chooser.searchId(2), 0);
    EXPECT_FALSE(chooser.BOrg_Click(3));
    EXPECT_TRUE(chooser.BOrg_Click(3));

    // The current channel is set to one that no caller names, so a choice that went to it by
    // mistake would show up in its entry.
    editState().CUR_CHANNEL = 6;
    chooser.ShowMe("Szone", 4, 0);
    chooser.SearC_Change(1);
    EXPECT_EQ(zoneProgram(4), 40);
    EXPECT_TRUE(chooser.SearC_Return(1).ok());
    EXPECT_TRUE(programChanges().empty()) << "Return does not change a channel's program for a zone";
    EXPECT_EQ(editState().CUR_Prg[6], 0);

    chooser.ShowMe("CMix", 2, 0);
    // Row -1 means no row is chosen. Both calls accept it, and Return still reports success
    // without sending anything.
    chooser.SearC_Change(-1);
    EXPECT_TRUE(chooser.SearC_Return(-1).ok());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(chooser.SearC_Return(0).ok());
    EXPECT_EQ(programChanges(), Texts{"2 7"}) << "the caller's channel, not the current one";
    EXPECT_EQ(editState().CUR_Prg[2], 7);
    EXPECT_EQ(editState().CUR_Prg[6], 0);
}

TEST_F(ProgramChooserTest, GridRowsFollowTheWindowHeight) {
    EXPECT_EQ(ProgramChooser::gridRowsFor(430), 18);
    // A window too low for even one row gives 0, and the count does not go negative at smaller
    // heights.
    EXPECT_EQ(ProgramChooser::gridRowsFor(64), 0);
    EXPECT_EQ(ProgramChooser::gridRowsFor(20), 0);
}

}  // namespace program_chooser_model_test
