// The spoken interface's master branch: the MIDI, master table, master effect, EQ and compressor
// pages with their headings and data requests, the setup compressor pages, and the master effect,
// EQ and compressor label maps (letter case ignored, blanks counting, unknown labels naming
// nothing).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "access/roz_class.h"
#include "model/setup/setup_effect_description.h"
#include "params/tables/value_tables/master/master_parameter_table.h"

namespace roz_pages_master_test {

namespace {

using Rows = std::vector<std::string>;
// Written into xCOMMAND before a call to show whether that call sets a heading; none of the
// expected headings equals it.
const std::string kBefore = "heading before";

// Counts the data requests that building a page sends, so a test can tell no request from one and
// one from several.
struct RequestLog : VIMSCommands {
    int midi = 0;
    int fx = 0;
    void RequestMasterMidi() override { ++midi; }
    void RequestMasterFx() override { ++fx; }
};

struct MasterPages : ::testing::Test {
    RozClass roz;
    RequestLog log;
    void SetUp() override {
        // The engine holds the address of log, so the counters have to be reset in place and the
        // object must not be replaced.
        roz.setCommands(&log);
        roz.xCOMMAND = kBefore;
    }
};

struct PageCase {
    const char* name;
    // A callable rather than a member pointer, because some page builders take the chosen label
    // and others take nothing.
    std::function<RozPage(RozClass&)> build;
    Rows rows;
    std::string heading;  // kBefore for a menu page
    // The request belongs to the page that opens a branch: MST_MIDI asks once, while the receive
    // and transmit pages it leads to ask for nothing. MST_EQnCOMP and the EQ and compressor menus
    // behave the same way with effect data.
    int midiRequests;
    int fxRequests;
};

TEST_F(MasterPages, EachPageHasItsRowsHeadingAndRequest) {
    // MST_EQ gets the label "anything" and still has to return its full menu, so its argument does
    // not select the rows.
    const std::vector<PageCase> cases = {
        {"midi", [](RozClass& r) { return r.MST_MIDI(); }, {"MIDI Receive", "MIDI Transmit"}, kBefore, 1, 0},
        {"master table", [](RozClass& r) { return r.EDIT_MASTER_TAB(); },
         {"Tune", "Transpose", "Buttons Mode", "Drum Remap", "Tempo", "Clock Source", "Output Clock",
          "Digital Output", "Digital Output Volume", "AUX Out Pair Mode", "FX Mode", "Default Sequence",
          "Demo Button", "Velocity Map", "Pressure Map", "Intonation", "Intonation Key", "Numeric Entry",
          "Master Table Lock"},
         "Edit Master Table Parameter", 1, 0},
        {"receive", [](RozClass& r) { return r.EDIT_MIDI_RECV(); },
         {"MIDI Mode", "All Notes Off", "Program Change Mode", "Velocity Map", "Pressure Map", "Sysex ID",
          "Back Select", "Local Keyboard"},
         "Edit MIDI Receive Parameter", 0, 0},
        {"transmit", [](RozClass& r) { return r.EDIT_MIDI_TRNT(); },
         {"Control Setup", "Destination", "Prog Change", "Transpose", "Velocity Map", "Pressure Map",
          "Change Setups", "Receive/Transmit Channel"},
         "Edit MIDI Transmit Parameter", 0, 0},
        {"effect", [](RozClass& r) { return r.MST_EFFECT("Effect Config"); },
         {"Master Allocate FX Per Channel", "Master AUX 1 Override", "Master AUX 1 Send Levels",
          "Master AUX 1 Send Outputs", "Master AUX 2 Override", "Master AUX 2 Send Levels",
          "Master AUX 2 Send Outputs"},
         kBefore, 0, 1},
        {"eq and compressor", [](RozClass& r) { return r.MST_EQnCOMP(); }, {"Master EQ", "Master Compressor"},
         kBefore, 0, 1},
        {"eq", [](RozClass& r) { return r.MST_EQ("anything"); },
         {"Master EQ Output", "Master EQ Bass", "Master EQ Treble", "Master EQ Mid 1", "Master EQ Mid 2",
          "Master EQ Mid 3"},
         kBefore, 0, 0},
        {"compressor", [](RozClass& r) { return r.MST_COMPRESS("Master Compressor"); },
         {"Master Compressor Output", "Master Low Band", "Master Mid Band", "Master High Band"}, kBefore, 0, 0},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        roz.xCOMMAND = kBefore;
        // Assigns fresh zero counters to the same object, so the pointer given to the engine in
        // SetUp stays valid and each case counts from nothing.
        log = {};
        // Has to come first: building the page is what sets the heading and sends the requests
        // checked below.
        EXPECT_EQ(c.build(roz), c.rows);
        EXPECT_EQ(roz.xCOMMAND, c.heading);
        EXPECT_EQ(log.midi, c.midiRequests);
        EXPECT_EQ(log.fx, c.fxRequests);
    }
}

TEST_F(MasterPages, EffectParameterPagesByChoice) {
    struct Case {
        // The choice, the heading and the rows differ in spelling: "Master AUX 1 Send Levels"
        // opens a heading with "Send Level" and rows that begin "Master Aux 1".
        const char* choice;
        std::string heading;
        // Sixteen rows for the pages with one row per channel, four for the two override pages.
        std::size_t size;
        std::string first;
        std::string last;
    };
    const std::vector<Case> cases = {
        {"Master Allocate FX Per Channel", "Master Allocate FX Per Channel Parameter", 16,
         "Master Allocate FX Per Channel 1", "Master Allocate FX Per Channel 16"},
        {"Master AUX 1 Send Levels", "Master AUX 1 Send Level Parameter", 16, "Master Aux 1 Send Level 1",
         "Master Aux 1 Send Level 16"},
        {"Master AUX 1 Send Outputs", "Master AUX 1 Send Output Parameter", 16, "Master Aux 1 Send Output 1",
         "Master Aux 1 Send Output 16"},
        {"Master AUX 2 Send Levels", "Master AUX 2 Send Level Parameter", 16, "Master Aux 2 Send Level 1",
         "Master Aux 2 Send Level 16"},
        {"master aux 2 send outputs", "Master AUX 2 Send Output Parameter", 16, "Master Aux 2 Send Output 1",
         "Master Aux 2 Send Output 16"},
        {"Master AUX 1 Override", "Master AUX 1 Override Parameter", 4, "Master AUX 1 Override Chain ",
         "Master AUX 1 Override Modulation"},
        {"Master AUX 2 Override", "Master AUX 2 Override Parameter", 4, "Master AUX 2 Override Chain ",
         "Master AUX 2 Override Modulation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        const std::optional<RozPage> page = roz.EDIT_MST_EFFECT(c.choice);
        // Must stop the test on an empty result, since the checks below dereference page.
        ASSERT_TRUE(page.has_value());
        EXPECT_EQ(roz.xCOMMAND, c.heading);
        // Also an assertion that stops, because front() and back() are undefined on an empty
        // vector.
        ASSERT_EQ(page->size(), c.size);
        EXPECT_EQ(page->front(), c.first);
        EXPECT_EQ(page->back(), c.last);
    }
    // Checked in full because the first two rows differ only in a trailing blank, and the map
    // gives them different numbers. Trimming the labels would make the two parameters
    // indistinguishable.
    EXPECT_EQ(*roz.EDIT_MST_EFFECT("Master AUX 2 Override"),
              (Rows{"Master AUX 2 Override Chain ", "Master AUX 2 Override Chain", "Master AUX 2 Override Chain Output",
                    "Master AUX 2 Override Modulation"}));
    // Rows are numbered from 1, so index 6 holds channel 7.
    EXPECT_EQ((*roz.EDIT_MST_EFFECT("Master Allocate FX Per Channel"))[6], "Master Allocate FX Per Channel 7");

    roz.xCOMMAND = kBefore;
    // An added blank makes the choice unknown. The result is then nullopt and the heading stays,
    // unlike EDIT_LAYER, which gives one blank row.
    EXPECT_FALSE(roz.EDIT_MST_EFFECT("Master AUX 1 Override ").has_value());
    EXPECT_FALSE(roz.EDIT_MST_EFFECT("").has_value());
    EXPECT_EQ(roz.xCOMMAND, kBefore);
}

TEST_F(MasterPages, EqParameterPagesEndTheirHeadingsInACarriageReturnButTreble) {
    struct Case {
        const char* choice;
        // The Treble heading is the one without a closing carriage return, so the endings cannot
        // be made uniform without failing this test.
        std::string heading;
        Rows rows;
    };
    const std::vector<Case> cases = {
        {"Master EQ Output", "Master EQ Output Parameter\r", {"In / Out", "Out Gain"}},
        {"Master EQ Bass", "Master EQ Bass Parameter\r", {"Bass Out Gain", "Bass Frequency"}},
        {"Master EQ Treble", "Master EQ Treble Parameter", {"Treble Out Gain", "Treble Frequency"}},
        {"Master EQ Mid 1", "Master EQ Mid 1 Parameter\r", {"Mid 1 Out Gain", "Mid 1 Frequency", "Mid 1 Width"}},
        {"MASTER EQ MID 2", "Master EQ Mid 2 Parameter\r", {"Mid 2 Out Gain", "Mid 2 Frequency", "Mid 2 Width"}},
        {"Master EQ Mid 3", "Master EQ Mid 3 Parameter\r", {"Mid 3 Out Gain", "Mid 3 Frequency", "Mid 3 Width"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // Wrapping the expected rows in an optional lets one comparison cover both that a page
        // came back and what it holds.
        EXPECT_EQ(roz.EDIT_MASTER_EQ(c.choice), std::optional<RozPage>(c.rows));
        EXPECT_EQ(roz.xCOMMAND, c.heading);
    }
    roz.xCOMMAND = kBefore;
    EXPECT_FALSE(roz.EDIT_MASTER_EQ("Master EQ Mid 4").has_value());
    EXPECT_EQ(roz.xCOMMAND, kBefore);
}

TEST_F(MasterPages, CompressorParameterPagesOfTheSetupAndTheMaster) {
    // This "In  / Out" has two blanks before the slash, whereas the EQ page has one. The label
    // maps tell the two apart by that blank.
    const Rows output = {"In  / Out",     "SC Input",    "Feedback Comp Prs", "Out Gain",
                         "Comp Prs Char", "Crossover 1", "Crossover 2"};
    // The three bands have the same six controls, and setup and master share the row labels. Only
    // the choice and the heading say which compressor is being edited.
    const Rows low = {"Low Attack", "Low Release", "Low Smooth", "Low Ratio", "Low Threshold", "Low Make Up"};
    const Rows mid = {"Mid Attack", "Mid Release", "Mid Smooth", "Mid Ratio", "Mid Threshold", "Mid Make Up"};
    const Rows high = {"High Attack", "High Release", "High Smooth", "High Ratio", "High Threshold", "High Make Up"};
    struct Case {
        std::function<RozPage(RozClass&, const std::string&)> build;
        const char* choice;
        std::string heading;
        Rows rows;
    };
    // The wrappers give both member functions one signature, so that a single table can run the
    // setup and the master pages.
    const auto setup = [](RozClass& r, const std::string& c) { return r.EDIT_SETUP_COMPRESS(c); };
    const auto master = [](RozClass& r, const std::string& c) { return r.EDIT_MASTER_COMPRESS(c); };
    const std::vector<Case> cases = {
        {setup, "Setup Compressor Output", "Setup Compressor Output parameter", output},
        {setup, "Setup Low Band", "Setup Low Band parameter", low},
        {setup, "setup mid band", "Setup Mid Band parameter", mid},
        {setup, "Setup High Band", "Setup High Band parameter", high},
        {master, "Master Compressor Output", "Master Compressor Output parameter", output},
        {master, "Master Low Band", "Master Low Band parameter", low},
        {master, "Master Mid Band", "Master Mid Band parameter", mid},
        {master, "Master High Band", "Master High Band parameter", high},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        EXPECT_EQ(c.build(roz, c.choice), c.rows);
        EXPECT_EQ(roz.xCOMMAND, c.heading);
    }
    roz.xCOMMAND = kBefore;
    // The parentheses matter: Rows(6) is six empty strings. A master label given to the setup's
    // page is unknown there, which yields six blank rows and leaves the heading alone, not an
    // empty page or nullopt.
    EXPECT_EQ(roz.EDIT_SETUP_COMPRESS("Master Low Band"), Rows(6));
    EXPECT_EQ(roz.xCOMMAND, kBefore);
}

struct MapCase {
    std::string label;
    std::optional<int> number;
};

// Runs one label map over its cases. The map comes in as a callable, so the engine's different map
// functions share this loop, and comparing optionals covers unknown labels as well.
void expectMap(const std::function<std::optional<int>(const std::string&)>& map, const std::vector<MapCase>& cases) {
    for (const MapCase& c : cases) {
        // The label is quoted in the trace because many cases differ only in blanks.
        SCOPED_TRACE("label \"" + c.label + "\"");
        EXPECT_EQ(map(c.label), c.number);
    }
}

TEST_F(MasterPages, EffectMapOverridesAndChannelFamilies) {
    // A channel row gives its family's base plus the channel less one: Send Level 16 of AUX 1 is
    // 3300 + 15 = 3315, and Send Output 9 is 3100 + 8 = 3108. Channels 0 and 17 and the padded
    // "07" give nothing. For the AUX 1 chain, no trailing blank gives 3162, one gives 3167 and two
    // give nothing.
    expectMap([this](const std::string& l) { return roz.CHG_MST_EFFECT(l); },
              {
                  {"Master AUX 1 Override Chain ", 3167},
                  {"Master AUX 1 Override Chain", 3162},
                  {"Master AUX 1 Override Chain Output", 3171},
                  {"Master AUX 1 Override Modulation", 3174},
                  {"Master AUX 2 Override Chain ", 3169},
                  {"Master AUX 2 Override Chain", 3164},
                  {"Master AUX 2 Override Chain Output", 3173},
                  {"Master AUX 2 Override Modulation", 3175},
                  {"Master Allocate FX Per Channel 1", 3000},
                  {"Master Allocate FX Per Channel 16", 3015},
                  {"Master Aux 1 Send Level 16", 3315},  // the page spells "Aux", the key "AUX"
                  {"Master AUX 1 Send Level 1", 3300},
                  {"Master Aux 1 Send Output 9", 3108},
                  {"Master Aux 2 Send Level 2", 3401},
                  {"Master Aux 2 Send Output 1", 3200},
                  {"Master Aux 2 Send Output 16", 3215},
                  {"Master Aux 1 Send Level 0", std::nullopt},
                  {"Master Aux 1 Send Level 17", std::nullopt},
                  {"Master Aux 1 Send Level 07", std::nullopt},
                  {"Master Aux 1 Send Levels 1", std::nullopt},
                  {"Master Allocate FX Per Channel1", std::nullopt},
                  {"Master AUX 1 Override Chain  ", std::nullopt},
                  {"", std::nullopt},
              });
}

TEST_F(MasterPages, EqAndCompressorMaps) {
    // Numbers rise by two but do not always follow row order: Bass Out Gain is 195 and Bass
    // Frequency 193, whereas in the Mid bands the gain comes first, with 201 before 203.
    expectMap([this](const std::string& l) { return roz.CHG_EQ(l); },
              {
                  {"In / Out", 189},         {"Out Gain", 191},         {"Bass Out Gain", 195},
                  {"Bass Frequency", 193},   {"Treble Out Gain", 199},  {"Treble Frequency", 197},
                  {"Mid 1 Out Gain", 201},   {"Mid 1 Frequency", 203},  {"Mid 1 Width", 205},
                  {"Mid 2 Out Gain", 207},   {"Mid 2 Frequency", 209},  {"Mid 2 Width", 211},
                  {"Mid 3 Out Gain", 213},   {"mid 3 frequency", 215},  {"MID 3 WIDTH", 217},
                  {"In  / Out", std::nullopt}, {"Out Gain ", std::nullopt}, {"Low Attack", std::nullopt},
              });
    // Here the numbers do follow page order, from 231 in steps of two to 279 for the 25th row.
    // "Out Gain" is 237 here but 191 in the EQ map, so a label means something only together with
    // its page.
    expectMap([this](const std::string& l) { return roz.CHG_COMPRESS(l); },
              {
                  {"In  / Out", 231},      {"SC Input", 233},       {"Feedback Comp Prs", 235}, {"Out Gain", 237},
                  {"Comp Prs Char", 239},  {"Crossover 1", 241},    {"Crossover 2", 243},       {"Low Attack", 245},
                  {"Low Release", 247},    {"Low Smooth", 249},     {"Low Ratio", 251},         {"Low Threshold", 253},
                  {"Low Make Up", 255},    {"Mid Attack", 257},     {"Mid Release", 259},       {"Mid Smooth", 261},
                  {"Mid Ratio", 263},      {"Mid Threshold", 265},  {"Mid Make Up", 267},       {"High Attack", 269},
                  {"High Release", 271},   {"High Smooth", 273},    {"High Ratio", 275},        {"High Threshold", 277},
                  {"high make up", 279},   {"In / Out", std::nullopt}, {"Bass Frequency", std::nullopt},
              });
    // The setup compressor uses the master's numbers plus 2000: 231 becomes 2231 and 279 becomes
    // 2279.
    expectMap([this](const std::string& l) { return roz.CHG_SETUP_COMPRESS(l); },
              {{"In  / Out", 2231}, {"Out Gain", 2237}, {"High Make Up", 2279}, {"In / Out", std::nullopt}});
}

TEST_F(MasterPages, MasterTableAndMidiMapsByPage) {
    // "Velocity Map" is 8 here, 55 on the receive page and 45 on the transmit page, and
    // "Transpose" is 6 here but 62 on transmit. Merging the three maps would therefore lose
    // parameters.
    expectMap([this](const std::string& l) { return roz.CHG_MASTER_TAB(l); },
              {
                  {"Tune", 4},          {"Transpose", 6},        {"Buttons Mode", 34},     {"Drum Remap", 20},
                  {"Tempo", 21},        {"Clock Source", 24},    {"Output Clock", 26},     {"Digital Output", 16},
                  {"Digital Output Volume", 33}, {"AUX Out Pair Mode", 40}, {"FX Mode", 70}, {"Default Sequence", 32},
                  {"Demo Button", 30},  {"velocity map", 8},     {"Pressure Map", 10},     {"Intonation", 12},
                  {"Intonation Key", 14}, {"Numeric Entry", 2},  {"Master Table Lock", 29},
                  {"Tune ", std::nullopt}, {"MIDI Mode", std::nullopt},
              });
    expectMap([this](const std::string& l) { return roz.CHG_MIDI_RECV(l); },
              {
                  {"MIDI Mode", 51},    {"All Notes Off", 52}, {"Program Change Mode", 53}, {"Velocity Map", 55},
                  {"Pressure Map", 57}, {"Sysex ID", 58},      {"Back Select", 59},         {"Local Keyboard", 60},
                  {"Transpose", std::nullopt},
              });
    expectMap([this](const std::string& l) { return roz.CHG_MIDI_TRNT(l); },
              {
                  {"Control Setup", 42}, {"Destination", 43},  {"Prog Change", 48},   {"Transpose", 62},
                  {"Velocity Map", 45},  {"Pressure Map", 47}, {"Change Setups", 49}, {"RECEIVE/TRANSMIT CHANNEL", 50},
                  {"Tune", std::nullopt},
              });
}

TEST_F(MasterPages, SetupEffectAndEqMapsShareTheMastersKeysUnderTheirOwnPrefix) {
    // Setup labels lead to the same numbers as the master's, such as 3315 for Send Level 16 of AUX
    // 1, so the number alone does not tell setup from master. The prefix is strict in both
    // directions: each map refuses the other's labels.
    expectMap([this](const std::string& l) { return roz.CHG_STP_EFFECT(l); },
              {
                  {"Setup AUX 1 Override Chain ", 3167}, {"Setup AUX 1 Override Chain", 3162},
                  {"Setup AUX 2 Override Modulation", 3175}, {"Setup Allocate FX Per Channel 1", 3000},
                  {"Setup Aux 1 Send Level 16", 3315},   {"Setup Aux 2 Send Output 16", 3215},
                  {"Setup Aux 1 Send Level 17", std::nullopt}, {"Master Aux 1 Send Level 1", std::nullopt},
              });
    EXPECT_EQ(roz.CHG_MST_EFFECT("Setup AUX 1 Override Chain"), std::nullopt);
    // As with the compressor, the setup's EQ numbers are the master's plus 2000, for example 189
    // and 2189.
    expectMap([this](const std::string& l) { return roz.CHG_SETUP_EQ(l); },
              {{"In / Out", 2189}, {"Bass Frequency", 2193}, {"Mid 3 Width", 2217}, {"In  / Out", std::nullopt}});
}

// Every row of the master table and MIDI pages names a master parameter of those pages.
TEST_F(MasterPages, EveryMasterTableAndMidiRowNamesAPageParameter) {
    // Gathers the row indexes of all master page blocks into one list, so the test checks that a
    // number exists on those pages, not which block holds it.
    std::vector<int> pageRows;
    for (const std::span<const New_MasterModule::MasterRow> block : New_MasterModule::pageBlocks()) {
        for (const New_MasterModule::MasterRow& row : block) pageRows.push_back(row.index);
    }
    // Pairs each page builder with its own label map, because the same label has different numbers
    // on different pages.
    struct Page {
        RozPage (RozClass::*build)();
        std::optional<int> (RozClass::*map)(const std::string&) const;
    };
    for (const Page& p : {Page{&RozClass::EDIT_MASTER_TAB, &RozClass::CHG_MASTER_TAB},
                          Page{&RozClass::EDIT_MIDI_RECV, &RozClass::CHG_MIDI_RECV},
                          Page{&RozClass::EDIT_MIDI_TRNT, &RozClass::CHG_MIDI_TRNT}}) {
        for (const std::string& row : (roz.*p.build)()) {
            SCOPED_TRACE(row);
            const std::optional<int> n = (roz.*p.map)(row);
            // Stops the test before the empty optional would be dereferenced in the next check.
            ASSERT_TRUE(n.has_value());
            EXPECT_NE(std::find(pageRows.begin(), pageRows.end(), *n), pageRows.end());
        }
    }
}

// Every row of the parameter pages resolves through the map of its page, to a field of the panel
// that shows it.
TEST_F(MasterPages, EveryParameterRowNamesAFieldOfItsPanel) {
    using setup_effects::Panel;
    // Turns a number that find() does not know into nullopt, so the comparison fails with a
    // message where reading the panel would dereference a null pointer.
    const auto panelOf = [](int number) {
        const setup_effects::EffectParameter* p = setup_effects::find(number);
        return p != nullptr ? std::optional<Panel>(p->panel) : std::nullopt;
    };
    // Walks the menu the engine itself offers, which also proves that every menu row is accepted
    // as a choice by the page builder.
    for (const std::string& choice : roz.MST_EQ("Master EQ")) {
        // The page is kept in a variable because value() on a temporary optional refers into an
        // object that may be gone before the loop body runs. It throws, and so fails the test, if
        // a menu row opens no page.
        const RozPage page = roz.EDIT_MASTER_EQ(choice).value();
        for (const std::string& row : page) {
            SCOPED_TRACE(row);
            const std::optional<int> n = roz.CHG_EQ(row);
            ASSERT_TRUE(n.has_value());
            // The numbers from CHG_EQ have to be shifted by kEqCells before find() can look them
            // up; the setup compressor's numbers below are used as they are.
            EXPECT_EQ(panelOf(*n + setup_effects::kEqCells), Panel::Eq);
        }
    }
    for (const std::string& choice : roz.STP_COMPRESS("Setup Compressor")) {
        // Looping over the call directly is sound here, as the function returns the page itself
        // and the loop keeps that temporary alive.
        for (const std::string& row : roz.EDIT_SETUP_COMPRESS(choice)) {
            SCOPED_TRACE(row);
            const std::optional<int> n = roz.CHG_SETUP_COMPRESS(row);
            ASSERT_TRUE(n.has_value());
            EXPECT_EQ(panelOf(*n), Panel::Compressor);
        }
    }
    for (const std::string& choice : roz.MST_EFFECT("Effect Config")) {
        const RozPage page = roz.EDIT_MST_EFFECT(choice).value();
        for (const std::string& row : page) {
            SCOPED_TRACE(row);
            const std::optional<int> n = roz.CHG_MST_EFFECT(row);
            ASSERT_TRUE(n.has_value());
            // Only a family's first number is looked up for channel rows, so the channel part is
            // cut off: 3315 becomes 3300 and 3108 becomes 3100. Override numbers from 3162 to 3175
            // stand for themselves; cutting them would turn 3167 into 3100, another family. The
            // ranges cannot collide, since channels end at base plus 15.
            const int base = *n >= 3162 && *n <= 3175 ? *n : *n - (*n % 100);
            // Asks only that the number belongs to some panel, because these rows are not all tied
            // to one panel in this check.
            EXPECT_TRUE(panelOf(base).has_value());
        }
    }
}

}  // namespace

}  // namespace roz_pages_master_test
