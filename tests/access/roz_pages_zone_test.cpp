// The spoken interface's zone pages: the four menus, the channel, arpeggiator, riff and bend pages,
// the controller, slider and switch pages with their headings, and their label maps (letter case
// ignored, blanks counting, unknown labels naming nothing; the controller maps reach the named
// controller's own fields).

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "access/roz_class.h"
#include "model/setup/setup_parameter_description.h"

namespace roz_pages_zone_test {

namespace {

using Rows = std::vector<std::string>;
using Build = std::function<RozPage(RozClass&)>;
using Map = std::function<std::optional<int>(const RozClass&, const std::string&)>;
// Marks the heading as untouched; a menu page must leave this text in xCOMMAND.
const std::string kBefore = "heading before";

// A new object is made for every test, so each starts with its own RozClass and with the marker as
// heading.
struct ZonePages : ::testing::Test {
    RozClass roz;
    void SetUp() override { roz.xCOMMAND = kBefore; }
};

TEST_F(ZonePages, MenuPagesLeaveTheHeading) {
    struct Case {
        Build build;
        Rows rows;
    };
    // The rows are written out in full, because the menus share no single pattern: the sliders run
    // from A to I, while the switches mix names and numbers.
    const std::vector<Case> cases = {
        {[](RozClass& r) { return r.ZON_CONTROLS(); }, {"Bend", "Wheel", "Pedals", "Pressure", "Ribbon"}},
        {[](RozClass& r) { return r.ZON_SLIDERS(); },
         {"Slider A", "Slider B", "Slider C", "Slider D", "Slider E", "Slider F", "Slider G", "Slider H", "Slider I"}},
        {[](RozClass& r) { return r.ZON_SWITCHES(); },
         {"Arp Switch", "Switch SW", "Foot Switch 1", "Foot Switch 2", "Foot Switch 3"}},
        {[](RozClass& r) { return r.ZON_PROGRAMSW(); },
         {"Program Switch 1", "Program Switch 2", "Program Switch 3", "Program Switch 4", "Program Switch 5",
          "Program Switch 6", "Program Switch 7", "Program Switch 8"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.build(roz), c.rows);
        // The marker is not put back between the cases, since no page in this list may change it.
        // Once one did, the later cases would fail as well.
        EXPECT_EQ(roz.xCOMMAND, kBefore);
    }
}

TEST_F(ZonePages, ChannelArpeggiatorRiffAndBendPages) {
    struct Case {
        const char* name;
        Build build;
        std::string heading;
        Rows rows;
    };
    // The headings follow no common form, so they are compared exactly: "Arp Zone" stands alone,
    // the riff page ends in "Parameter" and the bend page in "parameter". Some riff and bend
    // labels end in a blank, for example "Riff Active " and "Link ", and their maps expect that
    // blank too.
    const std::vector<Case> cases = {
        {"channel", [](RozClass& r) { return r.EDIT_ZON_PRGCHN(); }, "Channel / Program parameter",
         {"Program Assign", "Channel", "Status", "Entry Volume", "Exit Volume", "Entry Pan", "Exit Pan", "Transpose",
          "Key Zone Low", "Key Zone High", "Velocity Scale", "Velocity Offset", "Velocity Low", "Velocity High",
          "Velocity Curve", "Destination", "MIDI Bank", "MIDI Program", "Entry Prog Chg", "Bank Mode", "Note Map",
          "Arp Off/On"}},
        {"arp", [](RozClass& r) { return r.EDIT_ZON_ARP(); }, "Arp Zone",
         {"Arp Zone Active", "Key Zone Low", "Key Zone High", "Latch", "Order", "Shift Patterns", "Beats", "Duration",
          "Note Shift", "Shift Limit", "Limit Option", "Velocity", "Glissando"}},
        {"riff", [](RozClass& r) { return r.EDIT_ZON_RIFF(); }, "Zone Riff Parameter",
         {"Riff Active ", "Riff Number", "Trigger Note Low", "Trigger Note High", "Release Note Low",
          "Release Note High", "Root Note", "Sync Zone", "Sync Type", "Rel Sync Zone", "Rel Sync Type", "Loop",
          "Duration", "Tempo", "Tempo BPM", "Riff Start MS", "Riff Start LS", "Riff Start Fraction", "Riff Stop MS",
          "Riff Stop LS", "Riff Stop Fraction", "Source Track", "Velocity", "Local ", "Link ", "Receive Channel ",
          "Transpose "}},
        {"bend", [](RozClass& r) { return r.EDIT_ZON_CNTBEND(); }, "Bend parameter",
         {"Bend Range Up ST", "Bend Range Up CT", "Bend Range Down ST", "Bend Range Down CT", "AUX Bend Range Up ",
          "AUX Bend Range Down ", "AUX Bend Rang "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Putting the marker back makes sure that the heading found below was written by this
        // case's page and not by an earlier one.
        roz.xCOMMAND = kBefore;
        EXPECT_EQ(c.build(roz), c.rows);
        EXPECT_EQ(roz.xCOMMAND, c.heading);
    }
}

// A controller contributes six rows in a fixed order: Assign, Scale, Add, Curve, Entry, Exit. A
// page for three controllers therefore has 18 rows.
TEST_F(ZonePages, ControllerPagesAreBlocksOfSixRows) {
    // The wheel page is compared row by row and so fixes the order within a block and the order of
    // the blocks: up, down, modulation.
    EXPECT_EQ(roz.EDIT_ZON_CNTWHEEL(),
              (Rows{"Pitch Wheel Up Assign", "Pitch Wheel Up Scale", "Pitch Wheel Up Add", "Pitch Wheel Up Curve",
                    "Pitch Wheel Up Entry", "Pitch Wheel Up Exit", "Pitch Wheel Down Assign", "Pitch Wheel Down Scale",
                    "Pitch Wheel Down Add", "Pitch Wheel Down Curve", "Pitch Wheel Down Entry", "Pitch Wheel Down Exit",
                    "Modulation Wheel Assign", "Modulation Wheel Scale", "Modulation Wheel Add",
                    "Modulation Wheel Curve", "Modulation Wheel Entry", "Modulation Wheel Exit"}));
    EXPECT_EQ(roz.xCOMMAND, "Wheel parameter");

    // For the remaining pages the size and the two end rows are compared. Together with the wheel
    // page above, this covers the number of blocks and the names at both ends.
    struct Case {
        Build build;
        std::string heading;
        std::size_t size;
        std::string first;
        std::string last;
    };
    const std::vector<Case> cases = {
        {[](RozClass& r) { return r.EDIT_ZON_CNTPEDALS(); }, "Pedals parameter", 18, "Control Pedal 1 Assign",
         "Breath Exit"},
        {[](RozClass& r) { return r.EDIT_ZON_CNTPRESSURE(); }, "Pressure parameter", 6, "Pressure Assign",
         "Pressure Exit"},
        {[](RozClass& r) { return r.EDIT_ZON_CNTRIBBON(); }, "Ribbon parameter", 18, "Section 1 Assign",
         "Section 3 Exit"},
        {[](RozClass& r) { return r.EDIT_ZON_SLIDERA(); }, "Slider A parameter", 6, "Slider A Assign",
         "Slider A Exit"},
        {[](RozClass& r) { return r.EDIT_ZON_SLIDERB(); }, "Slider B parameter\r", 6, "Slider B Assign",
         "Slider B Exit"},
        {[](RozClass& r) { return r.EDIT_ZON_SLIDERI(); }, "Slider I parameter\r", 6, "Slider I Assign",
         "Slider I Exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        const RozPage page = c.build(roz);
        EXPECT_EQ(roz.xCOMMAND, c.heading);
        // front() and back() are undefined on an empty vector, so a wrong size ends the test
        // before they are called.
        ASSERT_EQ(page.size(), c.size);
        EXPECT_EQ(page.front(), c.first);
        EXPECT_EQ(page.back(), c.last);
    }
    // A page of a single block, compared in full.
    EXPECT_EQ(roz.EDIT_ZON_CNTPRESSURE(), (Rows{"Pressure Assign", "Pressure Scale", "Pressure Add", "Pressure Curve",
                                                "Pressure Entry", "Pressure Exit"}));
}

TEST_F(ZonePages, SwitchPagesStartWithTheType) {
    // The type comes first on the page although it has the highest number of its switch, as the
    // maps further down show. Page order and number order are independent.
    EXPECT_EQ(roz.EDIT_ZON_SWFSW1(), (Rows{"FS 1 Type", "FS 1 On Control", "FS 1 Off Control", "FS 1 On Value",
                                           "FS 1 Off Value", "FS 1 Entry State", "FS 1 Exit State"}));
    EXPECT_EQ(roz.xCOMMAND, "Foot Switch 1 parameter");
    struct Case {
        Build build;
        std::string heading;
        std::string first;
    };
    // The prefix of the rows is not the heading's name: "Switch SW" has rows beginning "SW SW",
    // and "Program Switch 1" has rows beginning "SW 1".
    const std::vector<Case> cases = {
        {[](RozClass& r) { return r.EDIT_ZON_SWARPSW(); }, "Arp Switch parameter", "Arp SW Type"},
        {[](RozClass& r) { return r.EDIT_ZON_SWSW(); }, "Switch SW parameter", "SW SW Type"},
        {[](RozClass& r) { return r.EDIT_ZON_SWFSW3(); }, "Foot Switch 3 parameter", "FS 3 Type"},
        {[](RozClass& r) { return r.EDIT_ZON_PRSW1(); }, "Program Switch 1 parameter", "SW 1 Type"},
        {[](RozClass& r) { return r.EDIT_ZON_PRSW8(); }, "Program Switch 8 parameter", "SW 8 Type"},
    };
    for (const Case& c : cases) {
        const RozPage page = c.build(roz);
        EXPECT_EQ(roz.xCOMMAND, c.heading);
        // A switch page has seven rows: the type, two controls, two values and two states. The
        // size is asserted first because front() needs a row.
        ASSERT_EQ(page.size(), 7u);
        EXPECT_EQ(page.front(), c.first);
    }
}

// A label and its expected parameter number; std::nullopt means that the map must not know the
// label.
struct MapCase {
    std::string label;
    std::optional<int> number;
};

// Runs one map over its cases. The checks are EXPECT, so a wrong number is reported and the
// remaining cases still run. The object is passed as const because looking up a label must not
// change the heading or anything else in it.
void expectMap(const RozClass& roz, const char* name, const Map& map, const std::vector<MapCase>& cases) {
    for (const MapCase& c : cases) {
        SCOPED_TRACE(std::string(name) + ": \"" + c.label + "\"");
        EXPECT_EQ(map(roz, c.label), c.number);
    }
}

TEST_F(ZonePages, ChannelArpeggiatorRiffAndBendMaps) {
    // The numbers do not follow the order of the page: "Program Assign" is its first row but has
    // number 93. "Transpose " with a blank gives none here, the reverse of the riff map, where the
    // blank is required.
    expectMap(roz, "channel", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_PRGCHN(l); },
              {{"Status", 2},          {"Channel", 3},          {"Destination", 4},      {"MIDI Bank", 11},
               {"MIDI Program", 12},   {"Entry Prog Chg", 13},  {"Bank Mode", 14},       {"Key Zone Low", 17},
               {"Key Zone High", 18},  {"Note Map", 19},        {"Transpose", 21},       {"Arp Off/On", 22},
               {"Entry Volume", 26},   {"Exit Volume", 27},     {"Entry Pan", 28},       {"Exit Pan", 29},
               {"Velocity Scale", 31}, {"Velocity Offset", 33}, {"Velocity Low", 34},    {"Velocity High", 35},
               {"velocity curve", 36}, {"Program Assign", 93},  {"Transpose ", std::nullopt},
               {"Input Channel", std::nullopt}});
    // Labels that other zone pages use as well get this page's own numbers: "Velocity" is 1046
    // here and 288 in the riff map, "Duration" 1043 here and 290 there. "Arp Zone" is the heading
    // of the page and not a row, so it gives none.
    expectMap(roz, "arp", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_ARP(l); },
              {{"Key Zone Low", 1032},  {"Key Zone High", 1033}, {"Arp Zone Active", 1034}, {"Latch", 1035},
               {"Order", 1036},         {"Glissando", 1037},     {"Beats", 1041},           {"Duration", 1043},
               {"Velocity", 1046},      {"Note Shift", 1049},    {"Shift Limit", 1050},     {"Limit Option", 1051},
               {"Shift Patterns", 1054}, {"Arp Zone", std::nullopt}});
    // "Tick Offset" gives 291 although the riff page does not list it, so the map covers more than
    // the page shows. Five labels appear both with and without their closing blank to show that
    // just the spelling of the page is known.
    expectMap(roz, "riff", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_RIFF(l); },
              {{"Riff Start MS", 250},     {"Riff Start LS", 251},     {"Riff Start Fraction", 252},
               {"Riff Stop MS", 253},      {"Riff Stop LS", 254},      {"Riff Stop Fraction", 255},
               {"Riff Active ", 257},      {"Riff Number", 260},       {"Loop", 262},
               {"Receive Channel ", 263},  {"Transpose ", 264},        {"Root Note", 265},
               {"Trigger Note Low", 266},  {"Trigger Note High", 267}, {"Release Note Low", 268},
               {"Release Note High", 269}, {"Link ", 270},             {"LOCAL ", 271},
               {"Sync Zone", 272},         {"Sync Type", 273},         {"Rel Sync Zone", 274},
               {"Rel Sync Type", 275},     {"Tempo", 276},             {"Source Track", 278},
               {"Velocity", 288},          {"Duration", 290},          {"Tick Offset", 291},
               {"Tempo BPM", 292},         {"Riff Active", std::nullopt}, {"Local", std::nullopt},
               {"Link", std::nullopt},     {"Receive Channel", std::nullopt}, {"Transpose", std::nullopt},
               {"", std::nullopt}});
    // The label is "AUX Bend Rang ", exactly as the page shows it; "AUX Bend Range " gives none. A
    // change of the spelling has to be made in the page and in the map together.
    expectMap(roz, "bend", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_CNTBEND(l); },
              {{"Bend Range Up ST", 5},    {"Bend Range Up CT", 6},   {"AUX Bend Range Up ", 7},
               {"aux bend range down ", 8}, {"AUX Bend Rang ", 9},    {"Bend Range Down ST", 95},
               {"Bend Range Down CT", 96}, {"AUX Bend Range Up", std::nullopt}, {"AUX Bend Range ", std::nullopt}});
}

// The controller maps give the named controller's fields in the zone's controller layout: Assign
// its destination, Add its offset.
TEST_F(ZonePages, ControllerSliderAndSwitchMapsReachTheirOwnFields) {
    // Pitch Wheel Up starts at 400, and its fields lie at fixed distances: Assign 0, Scale 2, Add
    // 3, Entry 4, Exit 5, Curve 6. The next controller starts ten higher, so Pitch Wheel Down
    // Curve is 410 + 6 = 416 and Modulation Wheel Assign is 420.
    expectMap(roz, "wheel", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_CNTWHEEL(l); },
              {{"Pitch Wheel Up Assign", 400}, {"Pitch Wheel Up Scale", 402}, {"Pitch Wheel Up Add", 403},
               {"Pitch Wheel Up Curve", 406}, {"Pitch Wheel Up Entry", 404}, {"Pitch Wheel Up Exit", 405},
               {"Pitch Wheel Down Curve", 416}, {"Modulation Wheel Assign", 420}, {"Breath Exit", std::nullopt}});
    expectMap(roz, "pressure", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_CNTPRESSURE(l); },
              {{"Pressure Assign", 430}, {"pressure add", 433}, {"Pressure", std::nullopt}});
    // The same distances apply from 480 in steps of ten: Control Pedal 2 Scale is 490 + 2 = 492
    // and Breath Exit is 500 + 5 = 505.
    expectMap(roz, "pedals", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_CNTPEDALS(l); },
              {{"Control Pedal 1 Assign", 480}, {"Control Pedal 2 Scale", 492}, {"Breath Exit", 505}});
    // The ribbon sections start at 510, 520 and 530, which gives 520 + 4 = 524 for the entry of
    // section 2 and 530 + 6 = 536 for the curve of section 3. A doubled blank inside a label is
    // not folded into one.
    expectMap(roz, "ribbon", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_CNTRIBBON(l); },
              {{"Section 1 Assign", 510}, {"Section 2 Entry", 524}, {"Section 3 Curve", 536},
               {"Section 3  Curve", std::nullopt}});
    // All six fields of one slider, to fix the distances for the slider maps. A label of slider B
    // must give none here, as every slider has a map of its own.
    expectMap(roz, "slider A", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_SLIDERA(l); },
              {{"Slider A Assign", 440}, {"Slider A Scale", 442}, {"Slider A Add", 443}, {"Slider A Entry", 444},
               {"Slider A Exit", 445}, {"Slider A Curve", 446}, {"Slider B Exit", std::nullopt}});
    expectMap(roz, "slider B", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_SLIDERB(l); },
              {{"Slider B Assign", 450}, {"Slider A Exit", std::nullopt}});
    expectMap(roz, "slider C", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_SLIDERC(l); },
              {{"Slider C Exit", 465}});
    expectMap(roz, "slider D", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_SLIDERD(l); },
              {{"Slider D Curve", 476}});
    // The sliders are not one unbroken run of numbers. A to D take 440 to 470 in steps of ten,
    // then pedals and ribbon follow, and slider E starts at 540. A number for E computed from
    // slider A would land on 480, the first control pedal.
    expectMap(roz, "slider E", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_SLIDERE(l); },
              {{"Slider E Assign", 540}});
    expectMap(roz, "slider G", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_SLIDERG(l); },
              {{"Slider G Exit", 565}});
    expectMap(roz, "slider I", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_SLIDERI(l); },
              {{"slider i curve", 586}});
    // Switches have a layout of their own, starting at 730 for this one: On Control 0, Off Control
    // 1, On Value 2, Off Value 3, Entry State 4, Exit State 5, Type 6.
    expectMap(roz, "arp switch", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_SWARPSW(l); },
              {{"Arp SW On Control", 730}, {"Arp SW Type", 736}, {"Arp SW Dest. Type", std::nullopt}});
    // "SW 1 Type" belongs to program switch 1. The similar prefix "SW SW" must not let this map
    // accept it.
    expectMap(roz, "switch sw", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_SWSW(l); },
              {{"SW SW Exit State", 745}, {"SW 1 Type", std::nullopt}});
    expectMap(roz, "foot switch 2", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_SWFSW2(l); },
              {{"FS 2 On Value", 762}, {"FS 2 Off Control", 761}, {"FS 1 On Value", std::nullopt}});
    expectMap(roz, "program switch 1", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_PRSW1(l); },
              {{"SW 1 On Control", 780}, {"SW 1 Off Value", 783}});
    // Program switch 1 starts at 780 and the others follow in steps of ten, so switch 8 starts at
    // 780 + 7 * 10 = 850, its entry state is 854 and its type 856.
    expectMap(roz, "program switch 8", [](const RozClass& r, const std::string& l) { return r.CHG_ZON_PRSW8(l); },
              {{"SW 8 Type", 856}, {"SW 8 Entry State", 854}});
}

// Every row of every zone parameter page resolves through its own map to a described setup
// parameter; on the controller and switch pages to the field that the row's word names.
TEST_F(ZonePages, EveryParameterRowNamesTheSetupParameterItsWordNames) {
    // Method pointers are enough here because every page in the list is built without arguments
    // and every map has the same signature.
    struct Page {
        RozPage (RozClass::*build)();
        std::optional<int> (RozClass::*map)(const std::string&) const;
    };
    // Each page must stand beside its own map, since the rows of one are looked up in the other. A
    // new zone parameter page needs an entry here, and a controller or switch page also changes
    // the total at the end of the test.
    const std::vector<Page> pages = {
        {&RozClass::EDIT_ZON_PRGCHN, &RozClass::CHG_ZON_PRGCHN},
        {&RozClass::EDIT_ZON_ARP, &RozClass::CHG_ZON_ARP},
        {&RozClass::EDIT_ZON_RIFF, &RozClass::CHG_ZON_RIFF},
        {&RozClass::EDIT_ZON_CNTBEND, &RozClass::CHG_ZON_CNTBEND},
        {&RozClass::EDIT_ZON_CNTWHEEL, &RozClass::CHG_ZON_CNTWHEEL},
        {&RozClass::EDIT_ZON_CNTPEDALS, &RozClass::CHG_ZON_CNTPEDALS},
        {&RozClass::EDIT_ZON_CNTPRESSURE, &RozClass::CHG_ZON_CNTPRESSURE},
        {&RozClass::EDIT_ZON_CNTRIBBON, &RozClass::CHG_ZON_CNTRIBBON},
        {&RozClass::EDIT_ZON_SLIDERA, &RozClass::CHG_ZON_SLIDERA},
        {&RozClass::EDIT_ZON_SLIDERB, &RozClass::CHG_ZON_SLIDERB},
        {&RozClass::EDIT_ZON_SLIDERC, &RozClass::CHG_ZON_SLIDERC},
        {&RozClass::EDIT_ZON_SLIDERD, &RozClass::CHG_ZON_SLIDERD},
        {&RozClass::EDIT_ZON_SLIDERE, &RozClass::CHG_ZON_SLIDERE},
        {&RozClass::EDIT_ZON_SLIDERF, &RozClass::CHG_ZON_SLIDERF},
        {&RozClass::EDIT_ZON_SLIDERG, &RozClass::CHG_ZON_SLIDERG},
        {&RozClass::EDIT_ZON_SLIDERH, &RozClass::CHG_ZON_SLIDERH},
        {&RozClass::EDIT_ZON_SLIDERI, &RozClass::CHG_ZON_SLIDERI},
        {&RozClass::EDIT_ZON_SWARPSW, &RozClass::CHG_ZON_SWARPSW},
        {&RozClass::EDIT_ZON_SWSW, &RozClass::CHG_ZON_SWSW},
        {&RozClass::EDIT_ZON_SWFSW1, &RozClass::CHG_ZON_SWFSW1},
        {&RozClass::EDIT_ZON_SWFSW2, &RozClass::CHG_ZON_SWFSW2},
        {&RozClass::EDIT_ZON_SWFSW3, &RozClass::CHG_ZON_SWFSW3},
        {&RozClass::EDIT_ZON_PRSW1, &RozClass::CHG_ZON_PRSW1},
        {&RozClass::EDIT_ZON_PRSW2, &RozClass::CHG_ZON_PRSW2},
        {&RozClass::EDIT_ZON_PRSW3, &RozClass::CHG_ZON_PRSW3},
        {&RozClass::EDIT_ZON_PRSW4, &RozClass::CHG_ZON_PRSW4},
        {&RozClass::EDIT_ZON_PRSW5, &RozClass::CHG_ZON_PRSW5},
        {&RozClass::EDIT_ZON_PRSW6, &RozClass::CHG_ZON_PRSW6},
        {&RozClass::EDIT_ZON_PRSW7, &RozClass::CHG_ZON_PRSW7},
        {&RozClass::EDIT_ZON_PRSW8, &RozClass::CHG_ZON_PRSW8},
    };
    // The caption of the controller or switch field that a row ending in this word names.
    const std::vector<std::pair<std::string, std::string>> fieldCaptions = {
        {" Assign", "Destination"},   {" Scale", "Scale"},           {" Add", "Offset"},
        {" Curve", "Curve"},          {" Entry", "Entry"},           {" Exit", "Exit"},
        {" Type", "Type"},            {" On Control", "On Control"}, {" Off Control", "OFF Control"},
        {" On Value", "ON Value"},    {" Off Value", "OFF Value"},   {" Entry State", "Entry State"},
        {" Exit State", "Exit State"},
    };
    // The sizes are compared first because they are unsigned: for a row shorter than the word, the
    // subtraction would wrap round to a huge position and compare would throw.
    const auto endsWith = [](const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    // Counts the rows whose field name was really compared, so that the skip in the loop cannot
    // hide a missing row.
    int fieldRows = 0;
    for (const Page& p : pages) {
        // The page is built once, before the first row is visited, and the returned vector lives
        // until the loop ends. That call has also set xCOMMAND, so the trace below shows the
        // heading of the page the row came from.
        for (const std::string& row : (roz.*p.build)()) {
            SCOPED_TRACE(roz.xCOMMAND + " / " + row);
            const std::optional<int> n = (roz.*p.map)(row);
            // Both assertions guard a dereference: the number is read from the optional on the
            // next line, and the pointer is used for the name further down. A failure of either
            // ends the test.
            ASSERT_TRUE(n.has_value());
            const setup_parameters::SetupParameter* parameter = setup_parameters::find(*n);
            ASSERT_NE(parameter, nullptr);
            // Only numbers from the first controller control up to, but not including, the first
            // base number have the field layout. Rows outside that range, such as the channel
            // page's "Status" with number 2, are done once their parameter has been found.
            if (*n < setup_parameters::kFirstControllerControl || *n >= setup_parameters::kFirstBaseNumber) continue;
            // The longest word that ends the row names the field.
            std::string word;
            // Stays empty when no word ends the row. The comparison with the parameter's name then
            // fails, unless that name is empty too.
            std::string caption;
            for (const auto& [w, c] : fieldCaptions) {
                // The comma joins the two assignments, so word and caption change together under
                // the one condition. Comparing the lengths makes the result independent of the
                // order of the list. The words begin with a blank and so match from the start of a
                // word.
                if (endsWith(row, w) && w.size() > word.size()) word = w, caption = c;
            }
            // The row and the parameter use different words for the same field. "Slider A Add"
            // gives 443, whose parameter must be called "Offset", and "FS 2 Off Control" gives
            // 761, which must be "OFF Control".
            EXPECT_EQ(std::string(parameter->name), caption);
            ++fieldRows;
        }
    }
    // Wheel, pedals and ribbon have 18 rows each, pressure has 6, nine sliders have 6 each, and 13
    // switches have 7 each: 54 + 6 + 54 + 91 = 205. The 13 are the arp switch, Switch SW, three
    // foot switches and eight program switches.
    EXPECT_EQ(fieldRows, 3 * 18 + 6 + 9 * 6 + 13 * 7);  // every controller, slider and switch row
}

}  // namespace

}  // namespace roz_pages_zone_test
