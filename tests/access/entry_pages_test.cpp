// The entry pages of the spoken interface: the top, mode, channel and search pages, the program
// editing page, the program-common parameter pages with their label map, and the setup effect and
// setup EQ parameter pages the navigator opens.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "access/roz_class.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "support/write_seam.h"

namespace {

using EntryRows = std::vector<std::string>;

// Keeps a log of mode switches as text, in call order, so a test can compare the whole history
// with one vector. SelectMode is the one command overridden here; the other commands keep the
// behaviour of VIMSCommands and leave no trace in the log.
class EntryRecordingCommands : public VIMSCommands {
public:
    std::vector<std::string> calls;
    void SelectMode(int mode) override { calls.push_back("SelectMode " + std::to_string(mode)); }
};

class EntryPagesTest : public ::testing::Test {
protected:
    // The constructor body runs after both members are built, so the engine is handed the address
    // of a finished recorder.
    EntryPagesTest() { engine.setCommands(&recorder); }
    RozClass engine;
    EntryRecordingCommands recorder;
};

// Whole vectors are compared, so the number of rows, their order and their spelling are all part
// of the check. The navigator picks a page by the text of the chosen row, which makes these
// strings keys as well as speech.
TEST_F(EntryPagesTest, MenuPagesHoldTheirLabelsCharacterForCharacter) {
    EXPECT_EQ(engine.A_Start(),
              (EntryRows{"Program Mode", "Setup Mode", "Midi Config", "Master Config", "Effect Config", "EQ + Compressor"}));
    EXPECT_EQ(engine.PRG_PROGRAM_SEL(), (EntryRows{"Select Channel", "Select Program", "Edit Program"}));
    EXPECT_EQ(engine.STP_SETUP_SEL(), (EntryRows{"Select Setup", "Edit Setup"}));
    EXPECT_EQ(engine.PRG_SELPROGRAM(), (EntryRows{"By Program Name Search", "By Program Number", "By Program Bank", "By Category"}));
    EXPECT_EQ(engine.STP_SELSETUP(), (EntryRows{"By Setup Name Search", "By Setup Number"}));
    // The five menu pages leave the heading xCOMMAND alone. It is the parameter pages tested
    // further down that write it.
    EXPECT_TRUE(engine.xCOMMAND.empty());
}

// Row r names channel r + 1, so row 15 is channel 16. Rows 8 and 9 sit on either side of the step
// from one digit to two, which shows that the number is neither padded nor cut.
TEST_F(EntryPagesTest, TheChannelPageNamesSixteenChannelsWithATrailingBlank) {
    const EntryRows rows = engine.PRG_CHANNEL();
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0], "Channel 1 ");
    EXPECT_EQ(rows[8], "Channel 9 ");
    EXPECT_EQ(rows[9], "Channel 10 ");
    EXPECT_EQ(rows[15], "Channel 16 ");
}

// Building one of these pages has a side effect: the program page asks for mode 1 and the setup
// page for mode 0. The repeated program page must yield a second call, so a page function cannot
// be called merely to look at its rows.
TEST_F(EntryPagesTest, TheModePagesSwitchTheEditorsModeEachTimeTheyAreBuilt) {
    engine.PRG_PROGRAM_SEL();
    engine.PRG_PROGRAM_SEL();
    engine.STP_SETUP_SEL();
    EXPECT_EQ(recorder.calls, (EntryRows{"SelectMode 1", "SelectMode 1", "SelectMode 0"}));
}

TEST_F(EntryPagesTest, TheProgramPageHasTheProgramNameThreePagesAndEmptyLayerRows) {
    // The programs must exist before one can be renamed. The assertion below ends the test if slot
    // 3 is still empty, because the next line dereferences it.
    Program_Banks_Module::MakeEditPrograms();
    editState().CUR_CHANNEL = 3;
    ASSERT_NE(editState().ZR5EDIT[3], nullptr);
    editState().ZR5EDIT[3]->Rename(test_seam::key, "Grand Piano");
    const EntryRows rows = engine.PRG_PROGRAMCOM();
    // The 37 rows are the name, three page labels and 33 blank rows. The layer rows are written
    // later into rows 4 to 35 by a refill, so the page function reserves their space without
    // filling it.
    ASSERT_EQ(rows.size(), 37u);
    EXPECT_EQ(EntryRows(rows.begin(), rows.begin() + 4), (EntryRows{"Grand Piano", "Program Common", "Program FX", "Program Controls"}));
    for (std::size_t i = 4; i < rows.size(); ++i) EXPECT_EQ(rows[i], "") << i;

    // A channel without an edit program must still give a page. With slot 5 emptied, row 0 becomes
    // a blank string and no null program is read.
    editState().ZR5EDIT[5].reset();
    editState().CUR_CHANNEL = 5;
    EXPECT_EQ(engine.PRG_PROGRAMCOM()[0], "");
}

// The result is an optional page, so each one is asserted before it is dereferenced. A known label
// also sets xCOMMAND to the page heading, which the checks follow from call to call on the same
// engine.
TEST_F(EntryPagesTest, TheProgramCommonPagesAndTheirHeadings) {
    const auto common = engine.EDIT_PROG_COMMON("Program Common");
    ASSERT_TRUE(common);
    EXPECT_EQ(*common, (EntryRows{"Program Globals ", "Pitch Bend Range Up", "Pitch Bend Range Dn", "Out Gain", "Out Pan",
                             "Out Pan Mode", "Song", "Drum Remap", "Monophonic", "Legato Play", "Portamento ",
                             "Portamento Rate", "Portamento Attack"}));
    EXPECT_EQ(engine.xCOMMAND, "Program Common Parameter");

    const auto controls = engine.EDIT_PROG_COMMON("Program Controls");
    ASSERT_TRUE(controls);
    EXPECT_EQ(*controls, (EntryRows{"Modulation Wheel", "Breath", "Switch 2", "Slider A", "Slider B", "Slider C", "Slider D",
                               "Slider E", "Slider F", "Slider G", "Slider H", "Slider I"}));
    EXPECT_EQ(engine.xCOMMAND, "Program Controls Parameter");

    // The lower-case request still gives the heading "Program FX Parameter", so the heading comes
    // from the page's own spelling and not from the text passed in.
    const auto fx = engine.EDIT_PROG_COMMON("program fx");
    ASSERT_TRUE(fx);
    EXPECT_EQ(*fx, (EntryRows{"Insert FX Assign", "Insert Output", "AUX 1 Assign", "AUX 1 Gain", "AUX 1 Gain Type",
                         "AUX 1 Modulation", "AUX 1 Output", "AUX 1 Pre/Post", "AUX 2 Assign", "AUX 2 Gain",
                         "AUX 2 Gain Type", "AUX 2 Modulation", "AUX 2 Output", "AUX 2 Pre/Post"}));
    EXPECT_EQ(engine.xCOMMAND, "Program FX Parameter");

    // A trailing blank is enough to make the label unknown. An unknown label returns no page and
    // leaves xCOMMAND at the last valid heading, here the one for Program FX.
    EXPECT_FALSE(engine.EDIT_PROG_COMMON("Program FX "));
    EXPECT_FALSE(engine.EDIT_PROG_COMMON(""));
    EXPECT_EQ(engine.xCOMMAND, "Program FX Parameter");
}

// The numbers follow no row order, for example 37, 53 and 55 for three neighbouring rows, so they
// cannot be computed from a row's position and each label is listed with its own number.
TEST_F(EntryPagesTest, EveryProgramCommonRowMapsToItsCommonParameterNumber) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"Program Globals ", 100}, {"Pitch Bend Range Up", 37}, {"Pitch Bend Range Dn", 53}, {"Out Gain", 55},
        {"Out Pan", 58},           {"Out Pan Mode", 57},        {"Song", 8},                 {"Drum Remap", 40},
        {"Monophonic", 102},       {"Legato Play", 103},        {"Portamento ", 104},        {"Portamento Rate", 38},
        {"Portamento Attack", 105}, {"Insert FX Assign", 84},   {"Insert Output", 83},       {"AUX 1 Assign", 96},
        {"AUX 1 Gain", 86},        {"AUX 1 Gain Type", 176},    {"AUX 1 Modulation", 90},    {"AUX 1 Output", 95},
        {"AUX 1 Pre/Post", 186},   {"AUX 2 Assign", 108},       {"AUX 2 Gain", 87},          {"AUX 2 Gain Type", 177},
        {"AUX 2 Modulation", 91},  {"AUX 2 Output", 107},       {"AUX 2 Pre/Post", 187},     {"Modulation Wheel", 50},
        {"Breath", 51},            {"Switch 2", 52},            {"Slider A", 41},            {"Slider B", 42},
        {"Slider C", 43},          {"Slider D", 44},            {"Slider E", 45},            {"Slider F", 46},
        {"Slider G", 47},          {"Slider H", 48},            {"Slider I", 49},
    };
    // The count is the sum of the three pages: 13 common rows, 14 FX rows and 12 controller rows.
    // A row added to a page needs an entry here too.
    EXPECT_EQ(cases.size(), 39u);
    for (const auto& [label, number] : cases) EXPECT_EQ(engine.CHG_PROG_COMMON(label), number) << label;
    // Every row of the three pages is a key of the map.
    for (const char* page : {"Program Common", "Program FX", "Program Controls"}) {
        // The page is stored in a local before the loop, so the rows outlive the temporary result.
        // An unknown page label would make value() throw and fail the test.
        const EntryRows rows = engine.EDIT_PROG_COMMON(page).value();
        for (const std::string& row : rows) EXPECT_TRUE(engine.CHG_PROG_COMMON(row)) << row;
    }
    EXPECT_EQ(engine.CHG_PROG_COMMON("slider i"), 49);
    // A label the pages do not hold is no parameter, not parameter 0.
    for (const char* label : {"Portamento", "Program Globals", "", "Program Common"}) {
        // The first two labels are real rows that have lost their trailing blank, and the last is
        // a page label, not a row. An empty result keeps such a miss apart from a valid parameter
        // number.
        EXPECT_FALSE(engine.CHG_PROG_COMMON(label)) << label;
    }
}

// Unlike the program-common pages, these functions return a plain page, so an unmatched label
// shows up as an empty vector. The heading is again left in xCOMMAND.
TEST_F(EntryPagesTest, TheSetupEffectAndEqParameterPages) {
    const EntryRows allocate = engine.EDIT_STP_EFFECT("Setup Allocate FX Per Channel");
    ASSERT_EQ(allocate.size(), 16u);
    EXPECT_EQ(allocate[0], "Setup Allocate FX Per Channel 1");
    EXPECT_EQ(allocate[15], "Setup Allocate FX Per Channel 16");
    EXPECT_EQ(engine.xCOMMAND, "Setup Allocate FX Per Channel Parameter");
    // Index 2 is the third output, as the rows count from 1. The heading below has the singular
    // "Output" although the label says "Outputs", so it is not simply the label with a word added.
    EXPECT_EQ(engine.EDIT_STP_EFFECT("Setup AUX 2 Send Outputs")[2], "Setup Aux 2 Send Output 3");
    EXPECT_EQ(engine.xCOMMAND, "Setup AUX 2 Send Output Parameter");
    EXPECT_EQ(engine.EDIT_STP_EFFECT("setup aux 1 override"),
              (EntryRows{"Setup AUX 1 Override Chain ", "Setup AUX 1 Override Chain", "Setup AUX 1 Override Chain Output",
                    "Setup AUX 1 Override Modulation"}));

    EXPECT_EQ(engine.EDIT_SETUP_EQ("Setup EQ Treble"), (EntryRows{"Treble Out Gain", "Treble Frequency"}));
    EXPECT_EQ(engine.xCOMMAND, "Setup EQ Treble Parameter");
    EXPECT_EQ(engine.EDIT_SETUP_EQ("Setup EQ Mid 2"), (EntryRows{"Mid 2 Out Gain", "Mid 2 Frequency", "Mid 2 Width"}));
    // The carriage return belongs to the expected heading. Label comparison counts it as a
    // character, so code that matches on this heading has to include it.
    EXPECT_EQ(engine.xCOMMAND, "Setup EQ Mid 2 Parameter\r");

    EXPECT_TRUE(engine.EDIT_SETUP_EQ("Setup EQ Output ").empty());
    EXPECT_TRUE(engine.EDIT_STP_EFFECT("Setup FX").empty());
    // The two requests without rows did not touch the heading, which still names the Mid 2 page.
    EXPECT_EQ(engine.xCOMMAND, "Setup EQ Mid 2 Parameter\r");
}

TEST_F(EntryPagesTest, FillingAListReplacesItsRowsAndNamesItsPage) {
    VIMSListClass& list = engine.LBOX[3];
    // The old rows are planted so that a fill which appended to them would be noticed.
    list.rows = {"old", "rows"};
    engine.Z_FILLLIST(list, {"a", "b", "c"}, "Chosen");
    EXPECT_EQ(list.rows, (EntryRows{"a", "b", "c"}));
    EXPECT_EQ(list.EditType, "Chosen");
    EXPECT_TRUE(list.Visible);
    // ListType tells which kind of list was filled last: 0 after a tree list and 2 after the
    // parameter list.
    EXPECT_EQ(engine.ListType, 0);
    engine.Z_FILLPAR({"x"}, "Param");
    EXPECT_EQ(engine.PARBOX.rows, EntryRows{"x"});
    EXPECT_EQ(engine.PARBOX.EditType, "Param");
    EXPECT_TRUE(engine.PARBOX.Visible);
    EXPECT_EQ(engine.ListType, 2);
}

}  // namespace
