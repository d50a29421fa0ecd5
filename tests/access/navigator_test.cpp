// The spoken interface's navigator: which page a chosen label opens and where, the commands, the
// channel, layer and zone rows, the searches and the path line.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "access/labels/roz_text.h"
#include "access/roz_class.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/program/program_categories.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/tables_state.h"

namespace {

// Records every command the navigator runs, with the page tags of lists 1 to 12 at that moment.
class NavRecordingCommands : public VIMSCommands {
public:
    // The engine is held by reference because its lists are read later, at the moment a command
    // runs, not when the recorder is built.
    explicit NavRecordingCommands(const RozClass& engine) : engine_(engine) {}
    std::vector<std::string> calls;
    // Runs parallel to calls: entry i holds the tags as they stood when calls[i] was made. Tests
    // that clear calls alone break this pairing, so they must not read the tags afterwards.
    std::vector<std::string> tagsAtCommand;

    void CMD_PRG_WriteProgram() override { note("WriteProgram"); }
    void CMD_STP_WriteSetup() override { note("WriteSetup"); }
    void CMD_MST_WriteMasterTable() override { note("WriteMasterTable"); }
    void CMD_MST_WriteMasterMIDI() override { note("WriteMasterMIDI"); }
    void CMD_PRG_ProgramMenu() override { note("ProgramMenu"); }
    void CMD_LAY_LayerMenu(int layer) override { note("LayerMenu " + std::to_string(layer)); }
    void CMD_STP_SetupMenu() override { note("SetupMenu"); }
    void CMD_ZON_ZoneMenu(int zone) override { note("ZoneMenu " + std::to_string(zone)); }
    void CMD_PRG_SelectChannel(int channel) override { note("SelectChannel " + std::to_string(channel)); }
    void CMD_PRG_Info() override { note("ProgramInfo"); }
    void CMD_ProgramEdit() override { note("ProgramEdit"); }
    void CMD_SetupEdit() override { note("SetupEdit"); }
    void CMD_LAY_Change(int layer) override { note("LayerChange " + std::to_string(layer)); }
    void CMD_ZON_Change(int zone) override { note("ZoneChange " + std::to_string(zone)); }
    // This command also returns rows, which the navigator puts into a list. The layer number is
    // repeated in the row so that a test can tell which layer was asked for.
    std::vector<std::string> CMD_LAY_LayerInfo(int layer) override {
        note("LayerInfo " + std::to_string(layer));
        return {"Layer line " + std::to_string(layer)};
    }

private:
    // Writes one entry to both logs. Each of the lists 1 to 12 contributes its tag and a bar, so
    // the position of a tag among the bars gives its list number, and a state without tags is
    // twelve bars in a row.
    void note(const std::string& call) {
        calls.push_back(call);
        std::string tags;
        for (int i = 1; i < RozClass::kTreeLists; ++i) tags += engine_.LBOX[static_cast<std::size_t>(i)].Mode + "|";
        tagsAtCommand.push_back(tags);
    }
    const RozClass& engine_;
};

class NavigatorTest : public ::testing::Test {
protected:
    NavigatorTest() { engine.setCommands(&recorder); }

    // A choice in list n as the window makes it: the lists right of n are reset first.
    void choose(int n, const std::string& text) {
        engine.ResetBoxes(n);
        engine.Z_TREE(n, text);
    }
    const VIMSListClass& list(int n) const { return engine.LBOX[static_cast<std::size_t>(n)]; }
    // Counts over the whole of LBOX, list 0 included. The parameter list is a separate member, so
    // tests that expect nothing to open check PARBOX on its own.
    int visibleTreeLists() const {
        int count = 0;
        for (const VIMSListClass& l : engine.LBOX) count += l.Visible ? 1 : 0;
        return count;
    }

    // The declaration order matters: members are built from top to bottom, and the recorder below
    // binds a reference to this engine.
    RozClass engine;
    NavRecordingCommands recorder{engine};
};

// The state machine: a label chosen in list 2 puts the rows of its page function into list 3 or into
// the parameter list. The expected rows come from the page function on a second engine.
struct NavPageCase {
    // Serves both as the text chosen and as the EditType expected on the list that is filled.
    const char* label;
    // True when the page holds parameters and goes to PARBOX; false when it is a further menu and
    // goes to the list right of the choice.
    bool toParameterList;
    // Builds the expected rows on the engine it is given. Functions that return an optional page
    // are dereferenced in the table, so those labels must be known ones.
    std::function<RozPage(RozClass&)> page;
};

// The cases share one engine and run in sequence, so each choice must also clear away what the
// case before it opened.
TEST_F(NavigatorTest, EachPageLabelOpensItsPageInTheNextListOrTheParameterList) {
    const std::vector<NavPageCase> cases = {
        {"Program Mode", false, [](RozClass& r) { return r.PRG_PROGRAM_SEL(); }},
        {"Setup Mode", false, [](RozClass& r) { return r.STP_SETUP_SEL(); }},
        {"Midi Config", false, [](RozClass& r) { return r.MST_MIDI(); }},
        {"Master Config", true, [](RozClass& r) { return r.EDIT_MASTER_TAB(); }},
        {"Effect Config", false, [](RozClass& r) { return r.MST_EFFECT("Effect Config"); }},
        {"EQ + Compressor", false, [](RozClass& r) { return r.MST_EQnCOMP(); }},
        {"Select Channel", false, [](RozClass& r) { return r.PRG_CHANNEL(); }},
        {"Select Program", false, [](RozClass& r) { return r.PRG_SELPROGRAM(); }},
        {"Select Setup", false, [](RozClass& r) { return r.STP_SELSETUP(); }},
        {"MIDI Receive", true, [](RozClass& r) { return r.EDIT_MIDI_RECV(); }},
        {"MIDI Transmit", true, [](RozClass& r) { return r.EDIT_MIDI_TRNT(); }},
        {"Master AUX 2 Send Outputs", true, [](RozClass& r) { return *r.EDIT_MST_EFFECT("Master AUX 2 Send Outputs"); }},
        {"Setup AUX 1 Send Levels", true, [](RozClass& r) { return r.EDIT_STP_EFFECT("Setup AUX 1 Send Levels"); }},
        {"Master EQ", false, [](RozClass& r) { return r.MST_EQ("Master EQ"); }},
        {"Master EQ Mid 3", true, [](RozClass& r) { return *r.EDIT_MASTER_EQ("Master EQ Mid 3"); }},
        {"Setup EQ Treble", true, [](RozClass& r) { return r.EDIT_SETUP_EQ("Setup EQ Treble"); }},
        {"Master Compressor", false, [](RozClass& r) { return r.MST_COMPRESS("Master Compressor"); }},
        {"Master High Band", true, [](RozClass& r) { return r.EDIT_MASTER_COMPRESS("Master High Band"); }},
        {"Setup Low Band", true, [](RozClass& r) { return r.EDIT_SETUP_COMPRESS("Setup Low Band"); }},
        {"Program FX", true, [](RozClass& r) { return *r.EDIT_PROG_COMMON("Program FX"); }},
        {"Edit Layer", false, [](RozClass& r) { return r.LAYER_GROUP(); }},
        {"LAYER FX", true, [](RozClass& r) { return r.EDIT_LAYER("LAYER FX"); }},
        {"Setup Common", false, [](RozClass& r) { return r.STP_COMMON(); }},
        {"Common Set", true, [](RozClass& r) { return r.EDIT_SETUP_COMMONSET(); }},
        {"Setup Tempo", true, [](RozClass& r) { return r.EDIT_STP_TEMPO(); }},
        {"Ribbon Configuration", true, [](RozClass& r) { return r.EDIT_SETUP_RIBCONFIG(); }},
        {"Setup FX", false, [](RozClass& r) { return r.STP_EFFECT("Setup FX"); }},
        {"Setup EQ and Compressor", false, [](RozClass& r) { return r.STP_SETUPEQCMP(); }},
        {"Setup EQ", false, [](RozClass& r) { return r.STP_EQ("Setup EQ"); }},
        {"Setup Compressor", false, [](RozClass& r) { return r.STP_COMPRESS("Setup Compressor"); }},
        {"Setup EQ and Compressor Mode", true, [](RozClass& r) { return r.EDIT_SETUP_EQCMPMODE(); }},
        {"Edit Zone", false, [](RozClass& r) { return r.STP_ZONEGROUP(); }},
        {"Channel / Program", true, [](RozClass& r) { return r.EDIT_ZON_PRGCHN(); }},
        {"Arp Zone", true, [](RozClass& r) { return r.EDIT_ZON_ARP(); }},
        {"Zone Controls", false, [](RozClass& r) { return r.ZON_CONTROLS(); }},
        {"Pedals", true, [](RozClass& r) { return r.EDIT_ZON_CNTPEDALS(); }},
        {"Zone Sliders", false, [](RozClass& r) { return r.ZON_SLIDERS(); }},
        {"Slider I", true, [](RozClass& r) { return r.EDIT_ZON_SLIDERI(); }},
        {"Zone Switches", false, [](RozClass& r) { return r.ZON_SWITCHES(); }},
        {"Foot Switch 3", true, [](RozClass& r) { return r.EDIT_ZON_SWFSW3(); }},
        {"Program Switches", false, [](RozClass& r) { return r.ZON_PROGRAMSW(); }},
        {"Program Switch 8", true, [](RozClass& r) { return r.EDIT_ZON_PRSW8(); }},
        {"Zone Riff", true, [](RozClass& r) { return r.EDIT_ZON_RIFF(); }},
        {"Tone Wheel", true, [](RozClass& r) { return r.EDIT_QH7_TONEWHEEL(); }},
        {"Percussion ", true, [](RozClass& r) { return r.EDIT_QH7_PERCUSSION(); }},
        {"Miscellaneous", true, [](RozClass& r) { return r.EDIT_QH7_MISC(); }},
        {"By Category", false, [](RozClass& r) { return *r.BY_MAKESEARCH("By Category"); }},
    };
    for (const NavPageCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh engine for each case keeps side effects of the page functions, such as a new
        // xCOMMAND heading, out of the engine under test.
        RozClass reference;
        const RozPage expected = c.page(reference);
        choose(2, c.label);
        // The choice is made in list 2, so a menu page is expected in list 3.
        const VIMSListClass& target = c.toParameterList ? engine.PARBOX : list(3);
        EXPECT_TRUE(target.Visible);
        EXPECT_EQ(target.rows, expected);
        EXPECT_EQ(target.EditType, c.label);
        EXPECT_EQ(engine.ListType, c.toParameterList ? 2 : 0);
        // For a parameter page list 3 must be hidden. This fails if a menu page from an earlier
        // case was left standing.
        EXPECT_EQ(list(3).Visible, !c.toParameterList);
        // LastControl stays with the list in which the choice was made and does not move to the
        // list just filled.
        EXPECT_EQ(engine.LastControl, &list(2));
    }
}

// Matching ignores case, but EditType receives the text as it was passed in. Code that reads
// EditType later must therefore ignore case as well.
TEST_F(NavigatorTest, LettersCaseIsIgnoredAndTheTextIsKeptAsChosen) {
    for (const char* text : {"output", "Output", "OUTPUT"}) {
        choose(6, text);
        EXPECT_EQ(engine.PARBOX.EditType, text);
        EXPECT_EQ(engine.PARBOX.rows, RozClass{}.EDIT_LAYER("OUTPUT"));
    }
}

TEST_F(NavigatorTest, TheListNumberOnlySaysWhichListReceivesThePage) {
    choose(5, "Edit Layer");
    EXPECT_TRUE(list(6).Visible);
    choose(3, "Edit Layer");
    EXPECT_TRUE(list(4).Visible);
    // List 6 was opened by the first choice. Choosing in list 3 resets everything to its right
    // before list 4 is filled, so the older page disappears.
    EXPECT_FALSE(list(6).Visible);
    EXPECT_EQ(list(4).rows, RozClass{}.LAYER_GROUP());
}

// The labels are chosen in list 0, which resets lists 1 to 12 first. A visible list afterwards
// could only come from the command label itself.
TEST_F(NavigatorTest, CommandLabelsRunTheirCommandAndFillNoList) {
    // The layer and zone menus take the current numbers as they stand: 5 and 11 are passed on
    // without the step from 1-based rows to 0-based indexes that layer and zone rows need.
    editState().CUR_LAYER = 5;
    editState().CUR_Zone = 11;
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Write Program", "WriteProgram"},         {"Write Setup", "WriteSetup"},
        {"Write Master Table", "WriteMasterTable"}, {"Write Master MIDI", "WriteMasterMIDI"},
        {"Program Menu", "ProgramMenu"},           {"Layer Menu", "LayerMenu 5"},
        {"Setup Menu", "SetupMenu"},               {"Zone Menu", "ZoneMenu 11"},
        {"Program Info", "ProgramInfo"},
    };
    for (const auto& [label, call] : cases) {
        SCOPED_TRACE(label);
        // The log is emptied for each case, so a label that ran two commands or none would not
        // match the single expected entry.
        recorder.calls.clear();
        choose(0, label);
        EXPECT_EQ(recorder.calls, std::vector<std::string>{call});
        EXPECT_EQ(visibleTreeLists(), 0);
        EXPECT_FALSE(engine.PARBOX.Visible);
    }
}

TEST_F(NavigatorTest, LayerInfoFillsTheNextListWithTheCurrentLayersSummary) {
    editState().CUR_LAYER = 7;
    choose(5, "Layer Info");
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"LayerInfo 7"});
    // The rows come from the command's return value, so the list shows what the command reported
    // for layer 7.
    EXPECT_EQ(list(6).rows, std::vector<std::string>{"Layer line 7"});
}

// The tag in Mode is how the layer and zone refills find their list. It has to be set before the
// edit command runs, or a refill made inside that command would find no list to write to.
TEST_F(NavigatorTest, EditProgramAndEditSetupTagTheirListBeforeTheCommandRuns) {
    choose(3, "Edit Program");
    EXPECT_EQ(list(4).Mode, "Edit Program");
    EXPECT_EQ(list(4).rows.size(), 37u);
    ASSERT_EQ(recorder.calls, std::vector<std::string>{"ProgramEdit"});
    // Three bars stand for the untagged lists 1 to 3, then comes the tag of list 4, then the bars
    // up to list 12.
    EXPECT_EQ(recorder.tagsAtCommand[0], "|||Edit Program|||||||||");

    New_SetupModule::Initialize_STSSTP();  // the setup controls the layout places
    choose(1, "Edit Setup");
    EXPECT_TRUE(tablesState().Initialize_STSSTP_IF_OK);
    EXPECT_EQ(list(2).Mode, "Edit Setup");
    EXPECT_EQ(list(4).Mode, "");  // reset by the choice further left
    EXPECT_EQ(list(2).rows, RozClass{}.STP_SETUP());
    ASSERT_EQ(recorder.calls.back(), "SetupEdit");
    // Here the tag follows the first bar, so it belongs to list 2. The tag that list 4 held is
    // already gone at this moment, which leaves one tagged list for the command to work with.
    EXPECT_EQ(recorder.tagsAtCommand.back(), "|Edit Setup|||||||||||");
}

// Row numbers count from 1 and channel indexes from 0: "Channel 1 " selects 0 and reads
// ChanTitle[0], while "channel 16 " selects 15 and reads ChanTitle[15]. The title becomes the
// first row of the next list, above the way on to program selection.
TEST_F(NavigatorTest, ChannelRowsSelectTheChannelAndStartNoSearch) {
    editState().ChanTitle[0] = "Base 1 000 Grand";
    editState().ChanTitle[15] = "User A 127 Last";
    choose(2, "Channel 1 ");
    EXPECT_EQ(list(3).rows, (std::vector<std::string>{"Base 1 000 Grand", "Select Program"}));
    choose(2, "channel 16 ");
    EXPECT_EQ(list(3).rows, (std::vector<std::string>{"User A 127 Last", "Select Program"}));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"SelectChannel 0", "SelectChannel 15"}));
    // Channel handling ends the navigation; the row text does not go on to the category and bank
    // lookups that layer rows pass through.
    EXPECT_FALSE(engine.SearchBox.prepared.has_value());
}

// The number after the prefix is lowered by one for the command, so "Layer 3" changes to layer 2
// and "Zone 16" to zone 15. The name behind the number plays no part in the choice, but the full
// row is kept as EditType.
TEST_F(NavigatorTest, LayerAndZoneRowsSwitchEditingAndOpenTheirFunctionPage) {
    choose(4, "Layer 3 Grand Piano");
    EXPECT_EQ(list(5).rows, RozClass{}.LAYER_FUN());
    EXPECT_EQ(list(5).EditType, "Layer 3 Grand Piano");
    choose(2, "Zone 16 Bass");
    EXPECT_EQ(list(3).rows, RozClass{}.STP_ZONEFUN());
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"LayerChange 2", "ZoneChange 15"}));
}

// A row number that names no channel, layer or zone switches nothing and indexes nothing.
TEST_F(NavigatorTest, RowNumbersOutsideTheChannelsLayersAndZonesDoNothing) {
    // The limits are 16 channels, 32 layers and 16 zones. "Layer 33 x" would be index 32 and "Zone
    // 17 x" index 16, each one past the end, while a zero or a missing number falls below index 0.
    for (const char* text : {"Channel", "Channel 0", "Channel 17 ", "Layer 33 x", "Layer", "Zone 0", "Zone 17 x"}) {
        SCOPED_TRACE(text);
        choose(2, text);
        EXPECT_TRUE(recorder.calls.empty());
        EXPECT_FALSE(list(3).Visible);
    }
}

// These labels begin with the same words as the numbered rows. They have to be matched as whole
// labels first, so that "Layer Info" is not taken for a layer row.
TEST_F(NavigatorTest, ExactLabelsNeverReachThePrefixTests) {
    editState().CUR_Zone = 2;
    for (const char* text : {"Layer Info", "Layer Menu", "Zone Menu", "Zone Controls", "Zone Sliders",
                             "Zone Switches", "Zone Riff", "Channel / Program"}) {
        choose(2, text);
    }
    for (const std::string& call : recorder.calls) {
        // A search with rfind from position 0 can match at the start alone, so this is a test for
        // the prefix. Entries such as "LayerMenu" or "ZoneMenu 2" remain allowed.
        EXPECT_NE(call.rfind("LayerChange", 0), 0u) << call;
        EXPECT_NE(call.rfind("ZoneChange", 0), 0u) << call;
        EXPECT_NE(call.rfind("SelectChannel", 0), 0u) << call;
    }
}

// A name can be a category, a bank or both, and the list in which it is chosen decides between
// them. The request holds the index of the name and the kind of search to start.
TEST_F(NavigatorTest, CategoryAndBankNamesStartTheirSearch) {
    // The three assertions pin the names the test relies on. "Strings" has to be both category 9
    // and bank 4, or the ambiguous case below would not be tested.
    ASSERT_EQ(Program_Banks_Module::CategoryPrg_M(16), "Percussion");
    ASSERT_EQ(Program_Banks_Module::CategoryPrg_M(9), "Strings");
    ASSERT_EQ(Program_Banks_Module::BankNameLG(4), "Strings");
    using Request = ROZSearchCombo::Request;

    choose(3, "Percussion");
    EXPECT_EQ(engine.SearchBox.prepared, (Request{16, "By Category"}));
    EXPECT_FALSE(engine.PARBOX.Visible);

    // Without this reset, the request from "Percussion" would still be there and the check for no
    // search could not hold.
    engine.SearchBox.prepared.reset();
    // One blank changes the meaning: "Percussion " is the label of a parameter page, whereas
    // "Percussion" is a category.
    choose(3, "Percussion ");
    EXPECT_TRUE(engine.PARBOX.Visible);
    EXPECT_FALSE(engine.SearchBox.prepared.has_value());

    choose(3, "Classic Keys");
    EXPECT_EQ(engine.SearchBox.prepared, (Request{2, "By Program Bank"}));

    // Outside the bank list "Strings" is the category; a row of the bank list is the bank.
    choose(3, "Strings");
    EXPECT_EQ(engine.SearchBox.prepared, (Request{9, "By Category"}));
    // Opening the bank page marks list 3 as the bank list. The next choice is made in that same
    // list, and a reset keeps the list it starts from, so the mark is still there when "Strings"
    // is looked up.
    choose(2, "By Program Bank");
    EXPECT_EQ(list(3).rows[4], "Strings");
    choose(3, "Strings");
    EXPECT_EQ(engine.SearchBox.prepared, (Request{4, "By Program Bank"}));

    // A layer row is followed by the lookups on its full text.
    engine.SearchBox.prepared.reset();
    // The lookups compare the whole row. "Layer 2 Strings" equals neither a category nor a bank,
    // although it ends with a name that is both.
    choose(4, "Layer 2 Strings");
    EXPECT_FALSE(engine.SearchBox.prepared.has_value());
}

// These searches start from typed text or a number and not from a category or bank, so the request
// carries -1 as its index. The search box takes the place of a page, and list 3 stays hidden.
TEST_F(NavigatorTest, NameAndNumberSearchesPrepareTheSearchBox) {
    using Request = ROZSearchCombo::Request;
    for (const char* text : {"By Program Name Search", "By Program Number", "By Setup Name Search", "By Setup Number"}) {
        choose(2, text);
        EXPECT_EQ(engine.SearchBox.prepared, (Request{-1, text}));
        EXPECT_FALSE(list(3).Visible);
    }
}

// Each open page adds a separator and its name, in list order from left to right. With no tag in
// list 0 the line begins with the separator.
TEST_F(NavigatorTest, ThePathLineJoinsTheOpenPages) {
    engine.CHANGE_MODE_PROGRAM();
    EXPECT_EQ(engine.StatV, " :  Program Mode");
    choose(1, "Edit Program");
    choose(2, "Layer 2 Piano");
    choose(3, "Edit Layer");
    choose(4, "OUTPUT");
    // The last part is a parameter page, so the path also covers a choice that opened no further
    // tree list.
    EXPECT_EQ(engine.StatV, " :  Program Mode :  Edit Program :  Layer 2 Piano :  Edit Layer :  OUTPUT");

    // A change of mode starts a new path. The four pages opened under Program Mode must be gone
    // from the line.
    engine.CHANGE_MODE_MIDI();
    choose(1, "MIDI Receive");
    EXPECT_EQ(engine.StatV, " :  Midi Config :  MIDI Receive");

    engine.CHANGE_MODE_MASTER();
    EXPECT_EQ(engine.StatV, " :  Master Config");
    // Master Config leads straight to parameters, so the path has an entry while no tree list is
    // showing.
    EXPECT_EQ(visibleTreeLists(), 0);

    // A text that is no label leaves the lists as they were and rewrites the path.
    engine.LBOX[0].Mode = "Top";
    // Z_TREE is called without the usual reset, so the page that is open remains in the path. The
    // tag put into list 0 shows that the line was built anew.
    engine.Z_TREE(0, "nothing of the kind");
    EXPECT_EQ(engine.StatV, "Top :  Master Config");
}

// Valid list numbers run from 0 to 12. A number outside is turned away before any state changes:
// the path, LastControl and the command log stay as they were.
TEST_F(NavigatorTest, ListNumbersOutsideTheWindowsListsAreRefused) {
    engine.StatV = "before";
    engine.Z_TREE(-1, "Program Mode");
    engine.Z_TREE(13, "Program Mode");
    EXPECT_EQ(engine.StatV, "before");
    EXPECT_EQ(engine.LastControl, nullptr);
    EXPECT_TRUE(recorder.calls.empty());

    // List 12 has no list to its right: the page goes nowhere, the command still runs.
    engine.Z_TREE(12, "Edit Program");
    EXPECT_EQ(visibleTreeLists(), 0);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"ProgramEdit"});
    // List 12 is a valid place for a choice even though nothing can open beside it, so it is
    // remembered as the last control, unlike the refused numbers above.
    EXPECT_EQ(engine.LastControl, &list(12));
}

TEST_F(NavigatorTest, EveryNavigationClearsTheFirstRowRequest) {
    // With this flag set, a refill selects row 0 of its list. Navigation drops the request so that
    // it does not carry over to a page opened later.
    engine.SetListIndex = true;
    choose(0, "Program Mode");
    EXPECT_FALSE(engine.SetListIndex);
}

// All lists get the same content first, so differences after the reset can come only from their
// position.
TEST_F(NavigatorTest, ResettingAfterListNHidesEverythingRightOfIt) {
    for (int n = 0; n < RozClass::kTreeLists; ++n) {
        // This local hides the fixture's helper of the same name within the loop. The checking
        // loop further down uses the helper again.
        VIMSListClass& list = engine.LBOX[static_cast<std::size_t>(n)];
        list.rows = {"row"};
        list.Mode = "tag";
        list.EditType = "page";
        list.Visible = true;
        list.ListIndex = 0;
    }
    // The five boxes outside the tree are shown as well, because a reset has to hide them whatever
    // list number it is given.
    engine.PARBOX.Visible = engine.DispPar.Visible = engine.SearchBox.Visible = true;
    engine.ValueBoxC.Visible = engine.ValueBoxL.Visible = true;
    engine.ResetBoxes(4);
    for (int n = 0; n < RozClass::kTreeLists; ++n) {
        SCOPED_TRACE(n);
        // The list in which the choice was made counts as kept, so lists 0 to 4 survive and 5 to
        // 12 are cleared.
        const bool kept = n <= 4;
        EXPECT_EQ(list(n).Visible, kept);
        EXPECT_EQ(list(n).Mode, kept ? "tag" : "");
        EXPECT_EQ(list(n).rows.size(), kept ? 1u : 0u);
        // EditType survives even in the lists that were hidden. Visible, Mode and rows show
        // whether a list is in use; a leftover EditType does not.
        EXPECT_EQ(list(n).EditType, "page");
    }
    EXPECT_FALSE(engine.PARBOX.Visible || engine.DispPar.Visible || engine.SearchBox.Visible ||
                 engine.ValueBoxC.Visible || engine.ValueBoxL.Visible);
    // Nothing lies to the right of list 12, so this call leaves the tree lists alone.
    engine.ResetBoxes(12);
    EXPECT_TRUE(list(4).Visible);
}

// Case is the one difference that label comparison forgives. A trailing blank or carriage return
// makes two labels different, which the page tables depend on.
TEST(RozTextTest, LabelsCompareWithLetterCaseIgnoredAndEveryOtherCharacterCounting) {
    EXPECT_TRUE(RozText::LabelEquals("Program FX", "program fx"));
    EXPECT_FALSE(RozText::LabelEquals("Program FX ", "Program FX"));
    EXPECT_FALSE(RozText::LabelEquals("PITCH parameter\r", "PITCH parameter"));
    EXPECT_TRUE(RozText::LabelStartsWith("zone 3 x", "Zone"));
    // A text shorter than the prefix is no match, even if its letters agree so far.
    EXPECT_FALSE(RozText::LabelStartsWith("Zon", "Zone"));
    // The result is the row number less one, and -1 when no number follows the prefix. Two digits
    // at most are used: "Channel 100" is read as 10 and gives 9. Extra blanks before the number
    // are skipped, and letters after it end it, so "Layer  7x" gives 6.
    const std::vector<std::pair<const char*, int>> numbers = {
        {"Channel 1 ", 0}, {"Channel 16 ", 15}, {"Channel 100", 9}, {"Channel 1000", 9},
        {"Layer  7x", 6},  {"Layer 3 Piano", 2}, {"Layer", -1},     {"Layer x1", -1},
    };
    for (const auto& [text, index] : numbers) {
        const std::string_view s(text);
        // The prefix length is 7 for "Channel" and 5 for "Layer", the two words used in the table.
        const std::size_t prefix = s.rfind("Channel", 0) == 0 ? 7 : 5;
        EXPECT_EQ(RozText::IndexAfterPrefix(s, prefix), index) << text;
    }
}

}  // namespace
