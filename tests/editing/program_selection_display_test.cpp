// Selecting a program on a channel shows it in the program bank panel: the display's texts and name
// come from the store's copy and the grid selects its row; another channel's program change shows
// nothing.

#include <gtest/gtest.h>

#include "editing/navigation_commands.h"
#include "editing/program_display.h"
#include "editing/program_selection_display.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/object_store.h"
#include "model/program_categories.h"
#include "params/labels/bank_number_text.h"
#include "support/sent_midi.h"

namespace {

using Log = std::vector<std::string>;

// Stands in for both the display and the grid and writes to one log, so the tests check the order
// of calls across the two as well as their contents.
struct Panel : ProgramDisplay::ProgramBrowserLcd, ZR5_Program_Setup_Module::ProgramRowSelection {
    void setNameCap(const std::string& name) override { log.push_back("name " + name); }
    void SetCaptions(const std::vector<std::string>& captions) override {
        std::string s = "lcd";
        // Each caption gets its own bar in front, so empty captions still show: a title followed
        // by three empty ones ends in |||.
        for (const std::string& c : captions) s += "|" + c;
        log.push_back(s);
    }
    void SetCaption(int, const std::string&) override {}
    void SelectProgramRow(int id) override { log.push_back("row " + std::to_string(id)); }
    Log log;
};

// A stored program's bytes: name, categories 0 and 0, a layer count, the organ-mode mark.
platform::ByteBuffer storedProgram(const std::string& name, int layers, bool organ) {
    platform::ByteBuffer data(200);
    for (std::size_t i = 0; i < name.size(); ++i) data.setU8(i, static_cast<std::uint8_t>(name[i]));
    data.setU8(60, static_cast<std::uint8_t>(layers));
    // Byte 157 at 120 is what turns the last caption from the layer count into -QH7-.
    if (organ) data.setU8(157, 120);
    return data;
}

class ProgramSelectionDisplay : public ::testing::Test {
protected:
    // The edit state and the change hub outlive the fixture and hold pointers to its members, so
    // TearDown has to take back each one before the members are destroyed.
    void SetUp() override {
        editState().ZR5OBJ = &store;
        changeHub().attach<ProgramDisplay::ProgramBrowserLcd>(&panel);
        changeHub().attach<ZR5_Program_Setup_Module::ProgramRowSelection>(&panel);
        changeHub().attach<TransferWindows::View>(&display);
        // Ids 300 and 301 alone get bytes; 302 is left out for the test of a missing program.
        store.Program[300].DATA = storedProgram("Strings", 4, false);
        store.Program[301].DATA = storedProgram("Organ", 1, true);
    }
    void TearDown() override {
        changeHub().detach<TransferWindows::View>(&display);
        changeHub().detach<ZR5_Program_Setup_Module::ProgramRowSelection>(&panel);
        changeHub().detach<ProgramDisplay::ProgramBrowserLcd>(&panel);
        editState().ZR5OBJ = nullptr;
    }

    static std::string categories() {
        return "|" + Program_Banks_Module::CategoryPrg_M(0) + "|" + Program_Banks_Module::CategoryPrg_S(0, 0);
    }

    test_support::SentMidi sent;
    ZR5Class store;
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
        // The whole log is compared, so the entries of the round before must go first.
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
    // Calls the panel's entry directly. The title is the bank and number text with no name after
    // it, the categories and the last caption are empty, and the row is selected all the same.
    ZR5_Program_Setup_Module::Select_Prg_Program(0, 302);
    EXPECT_EQ(panel.log, (Log{"name ", "lcd|" + ZR5_Program_Setup_Module::BANKNOPROGNO(302) + "|||", "row 302"}));
}

TEST_F(ProgramSelectionDisplay, AnotherChannelsProgramChangeShowsNothing) {
    // Channel 2 is current while the change is made on channel 5, so it is recorded for 5 and the
    // panel gets no call.
    editState().CUR_CHANNEL = 2;
    ASSERT_TRUE(CommandModule::Select_Program(5, 300, false).ok());
    EXPECT_EQ(editState().CUR_Prg[5], 300);
    EXPECT_TRUE(panel.log.empty());
}

}  // namespace
