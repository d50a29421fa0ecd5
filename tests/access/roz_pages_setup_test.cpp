// The spoken interface's setup branch: the setup edit page's header and rows, the setup-wide menu
// and parameter pages with their headings, the zone function and group pages, and the setup-wide
// label maps (letter case ignored, blanks counting, unknown labels naming nothing).

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "access/roz_class.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_parameter_description.h"
#include "support/write_seam.h"

namespace roz_pages_setup_test {

namespace {

using Rows = std::vector<std::string>;
// The marker placed in xCOMMAND before a page is built. Finding it there afterwards means that the
// page left the heading alone.
const std::string kBefore = "heading before";

// Stands in for the command receiver and counts the requests for setup effects. Only that one
// method is overridden; the rest keeps the behaviour of VIMSCommands.
struct SetupFxLog : VIMSCommands {
    int setupFx = 0;
    void RequestSetupFx() override { ++setupFx; }
};

// GoogleTest makes a new fixture object for every test, so the count and the heading start afresh
// each time. The edit state reached through editState() is not part of the fixture and is not
// reset here.
struct SetupPages : ::testing::Test {
    RozClass roz;
    SetupFxLog log;
    void SetUp() override {
        // The log is a member of the fixture and so stays alive while the test body calls the
        // pages through roz.
        roz.setCommands(&log);
        roz.xCOMMAND = kBefore;
    }
};

// The header consists of the setup number, padded with zeros to at least four digits, two blanks
// and the name.
TEST_F(SetupPages, SetupEditPageHeaderPadsTheNumberAndNeverCutsIt) {
    struct Case {
        int number;
        const char* name;
        std::string header;
    };
    // 5 becomes "0005", while 12345 keeps its five digits, as the width is a minimum. An empty
    // name still leaves the two blanks after the number, and the number 0 is written out like any
    // other.
    const std::vector<Case> cases = {
        {5, "Piano Split", "0005  Piano Split"},
        {12345, "Big", "12345  Big"},
        {1, "", "0001  "},
        {0, "X", "0000  X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        // STP_SETUP takes no arguments and finds the number and the name in the edit state, so
        // both must be set before the page is built.
        editState().CUR_SetNo = c.number;
        editState().ZR5SET.Rename(test_seam::key, c.name);
        const RozPage page = roz.STP_SETUP();
        // The page has one header, three named rows and 17 empty ones, 21 in total. ASSERT ends
        // the test on another size, before a row that may not exist is indexed.
        ASSERT_EQ(page.size(), 21u);
        EXPECT_EQ(page[0], c.header);
    }
    // The edit state still holds the last case here. The rows after the header are the same for
    // any setup, so they are checked once, outside the loop.
    const RozPage page = roz.STP_SETUP();
    EXPECT_EQ((Rows{page[1], page[2], page[3]}), (Rows{"Setup Common", "Setup FX", "Setup EQ and Compressor"}));
    // Rows 4 to 20 must be present and empty, so the page keeps its length of 21 even though
    // nothing is named there.
    for (std::size_t row = 4; row <= 20; ++row) EXPECT_EQ(page[row], "") << "row " << row;
    EXPECT_EQ(roz.xCOMMAND, kBefore);
}

struct PageCase {
    const char* name;
    // A function object rather than a method pointer, because the pages differ in signature:
    // STP_EFFECT, STP_EQ and STP_COMPRESS take a title, the others take nothing.
    std::function<RozPage(RozClass&)> build;
    Rows rows;
    std::string heading;  // kBefore for a menu page
};

TEST_F(SetupPages, EachPageHasItsRowsAndHeading) {
    // Menu pages and parameter pages are mixed on purpose of the heading check: a menu must leave
    // the marker, a parameter page must replace it. Spelling counts to the last character, as in
    // "Section 1 Spring " with its closing blank.
    const std::vector<PageCase> cases = {
        {"common", [](RozClass& r) { return r.STP_COMMON(); },
         {"Common Set", "Setup Tempo", "Ribbon Configuration"}, kBefore},
        {"common set", [](RozClass& r) { return r.EDIT_SETUP_COMMONSET(); },
         {"Arp Global", "AUX FX Channel", "Mutes", "QH7 Channel"}, "Common Set Parameter"},
        {"tempo", [](RozClass& r) { return r.EDIT_STP_TEMPO(); }, {"Tempo", "Clock Source"}, "Setup Tempo Parameter"},
        {"ribbon", [](RozClass& r) { return r.EDIT_SETUP_RIBCONFIG(); },
         {"Number of Sections", "Section 1 Position Mode", "Section 1 Spring ", "Section 1 Center",
          "Section 2 Position Mode", "Section 2 Spring ", "Section 2 Center", "Section 3 Position Mode",
          "Section 3 Spring ", "Section 3 Center"},
         "Ribbon Configuration Parameter"},
        {"eq and compressor", [](RozClass& r) { return r.STP_SETUPEQCMP(); },
         {"Setup EQ and Compressor Mode", "Setup EQ", "Setup Compressor"}, kBefore},
        {"eq and compressor mode", [](RozClass& r) { return r.EDIT_SETUP_EQCMPMODE(); },
         {"Master or Setup", "EQ Compressor Order", "EQ Compressor Bypass"}, "EQ and Compressor Mode parameter"},
        {"zone function", [](RozClass& r) { return r.STP_ZONEFUN(); }, {"Edit Zone", "Edit Program"}, kBefore},
        {"zone group", [](RozClass& r) { return r.STP_ZONEGROUP(); },
         {"Channel / Program", "Arp Zone", "Zone Controls", "Zone Sliders", "Zone Switches", "Program Switches",
          "Zone Riff"},
         kBefore},
        {"setup effect", [](RozClass& r) { return r.STP_EFFECT("Setup FX"); },
         {"Setup Allocate FX Per Channel", "Setup AUX 1 Override", "Setup AUX 1 Send Levels",
          "Setup AUX 1 Send Outputs", "Setup AUX 2 Override", "Setup AUX 2 Send Levels", "Setup AUX 2 Send Outputs"},
         kBefore},
        {"setup eq", [](RozClass& r) { return r.STP_EQ("Setup EQ"); },
         {"Setup EQ Output", "Setup EQ Bass", "Setup EQ Treble", "Setup EQ Mid 1", "Setup EQ Mid 2",
          "Setup EQ Mid 3"},
         kBefore},
        {"setup compressor", [](RozClass& r) { return r.STP_COMPRESS("Setup Compressor"); },
         {"Setup Compressor Output", "Setup Low Band", "Setup Mid Band", "Setup High Band"}, kBefore},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The marker is put back for each case. Otherwise the heading of a parameter page, such as
        // "Ribbon Configuration Parameter", would still stand when the menu after it expects the
        // marker.
        roz.xCOMMAND = kBefore;
        EXPECT_EQ(c.build(roz), c.rows);
        EXPECT_EQ(roz.xCOMMAND, c.heading);
    }
}

TEST_F(SetupPages, OnlyTheSetupEffectPageAsksForTheSetupEffects) {
    (void)roz.STP_SETUP();
    (void)roz.STP_EQ("Setup EQ");
    (void)roz.STP_COMPRESS("Setup Compressor");
    // The pages built so far must not have sent a request. Checking here, before STP_EFFECT runs,
    // separates their effect from its own.
    EXPECT_EQ(log.setupFx, 0);
    (void)roz.STP_EFFECT("Setup FX");
    // Building the effect page once sends exactly one request.
    EXPECT_EQ(log.setupFx, 1);
}

// A label and the setup parameter number expected for it, or std::nullopt where the map must not
// know the label.
struct MapCase {
    std::string label;
    std::optional<int> number;
};

TEST_F(SetupPages, SetupWideMaps) {
    struct Map {
        const char* name;
        std::function<std::optional<int>(const RozClass&, const std::string&)> map;
        std::vector<MapCase> cases;
    };
    // A map may know a label that its page does not show: "Arp Sync" gives 1021, yet the common
    // set page has no such row. A carriage return counts like any other character, so "Master or
    // Setup\r" gives none, and so does "Section 1 Spring" without its blank.
    const std::vector<Map> maps = {
        {"common set", [](const RozClass& r, const std::string& l) { return r.CHG_SETUP_COMMONSET(l); },
         {{"Mutes", 1016}, {"Arp Global", 1020}, {"Arp Sync", 1021}, {"AUX FX Channel", 1022},
          {"qh7 channel", 1024}, {"Mutes ", std::nullopt}, {"Tempo", std::nullopt}}},
        {"tempo", [](const RozClass& r, const std::string& l) { return r.CHG_SETUP_TEMPO(l); },
         {{"Tempo", 1025}, {"Clock Source", 1026}, {"CLOCK SOURCE", 1026}, {"Tempo BPM", std::nullopt}}},
        {"ribbon", [](const RozClass& r, const std::string& l) { return r.CHG_SETUP_RIBCONFIG(l); },
         {{"Section 1 Position Mode", 1003}, {"Section 1 Spring ", 1004}, {"Section 1 Center", 1005},
          {"Section 2 Position Mode", 1007}, {"Section 2 Spring ", 1008}, {"Section 2 Center", 1009},
          {"Section 3 Position Mode", 1011}, {"section 3 spring ", 1012}, {"Section 3 Center", 1013},
          {"Number of Sections", 1015}, {"Section 1 Spring", std::nullopt}, {"", std::nullopt}}},
        {"eq and compressor mode", [](const RozClass& r, const std::string& l) { return r.CHG_SETUP_EQCMPMODE(l); },
         {{"EQ Compressor Order", 2282}, {"EQ Compressor Bypass", 2283}, {"Master or Setup", 2284},
          {"Master or Setup\r", std::nullopt}}},
    };
    for (const Map& m : maps) {
        for (const MapCase& c : m.cases) {
            // The trace names the map and quotes the label, since several cases differ only in a
            // blank or a control character.
            SCOPED_TRACE(std::string(m.name) + ": \"" + c.label + "\"");
            EXPECT_EQ(m.map(roz, c.label), c.number);
        }
    }
}

// Every row of the setup-wide parameter pages names a described setup parameter.
TEST_F(SetupPages, EveryParameterRowNamesASetupParameter) {
    // A page with the map that belongs to it, so that the rows the page really returns are fed to
    // the map instead of a copied list.
    struct Page {
        std::function<RozPage(RozClass&)> build;
        std::function<std::optional<int>(const RozClass&, const std::string&)> map;
    };
    const std::vector<Page> pages = {
        {[](RozClass& r) { return r.EDIT_SETUP_COMMONSET(); },
         [](const RozClass& r, const std::string& l) { return r.CHG_SETUP_COMMONSET(l); }},
        {[](RozClass& r) { return r.EDIT_STP_TEMPO(); },
         [](const RozClass& r, const std::string& l) { return r.CHG_SETUP_TEMPO(l); }},
        {[](RozClass& r) { return r.EDIT_SETUP_RIBCONFIG(); },
         [](const RozClass& r, const std::string& l) { return r.CHG_SETUP_RIBCONFIG(l); }},
    };
    for (const Page& p : pages) {
        for (const std::string& row : p.build(roz)) {
            SCOPED_TRACE(row);
            const std::optional<int> n = p.map(roz, row);
            // The optional must hold a number before it is dereferenced below. A row without one
            // ends the test here.
            ASSERT_TRUE(n.has_value());
            EXPECT_TRUE(setup_parameters::isParameter(*n));
        }
    }
}

}  // namespace

}  // namespace roz_pages_setup_test
