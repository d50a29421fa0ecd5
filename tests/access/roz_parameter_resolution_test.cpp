// Parameter resolution of the spoken interface: a parameter label resolves through the heading of
// the page that filled the parameter list to a family, a number and the channel, layer or zone it
// applies to; the status line shows the label and the number.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "access/roz_class.h"
#include "access/roz_parameter_resolution.h"
#include "model/objects/edit_state.h"

namespace roz_parameter_resolution_test {

namespace {

namespace R = RozResolution;

// The three values differ from each other and from 0, so a target that swaps channel, layer and
// zone, or falls back to 0, fails in expectContext. The zone and setup families expect channel 0,
// which kChannel = 3 keeps apart from the current channel.
constexpr int kChannel = 3;
constexpr int kLayer = 5;
constexpr int kZone = 7;

class RozResolutionTest : public ::testing::Test {
protected:
    // Resolve receives only the engine and the label, so the channel, layer and zone expected in a
    // target are set here, in the edit state, and not passed as arguments.
    void SetUp() override {
        editState().CUR_CHANNEL = kChannel;
        editState().CUR_LAYER = kLayer;
        editState().CUR_Zone = kZone;
    }

    // The test framework builds a new fixture for each test, so every test starts with a new
    // engine. Within one test the engine is kept, and xCOMMAND, EditType and StatL carry over from
    // one call to the next.
    RozClass roz;
};

// Family and number are expected separately, because a heading can be known while the label is
// not: "Out Gain" on the output page has family LAY and no number. An unknown heading has neither.
struct Case {
    const char* heading;
    const char* label;
    // Compared with EditType as text, so "no family" has to be the empty string here, whereas
    // familyOfHeading reports it as a null pointer.
    const char* family;  // "" for none
    // Without a value, Resolve must return no target and the status line must show -1.
    std::optional<int> number;
};

// Program, layer and organ-mode families apply to the current channel and layer, zone and setup
// families to the current zone on channel 0, the master families to neither.
void expectContext(const R::Target& t) {
    // The branch follows the family of the target, not that of the heading: a row of an organ-mode
    // page may arrive here as PRG or LAY and is checked like any other row of that family.
    const std::string& f = t.family;
    if (f == "PRG" || f == "LAY" || f == "QH7") {
        EXPECT_EQ(t.channel, kChannel);
        EXPECT_EQ(t.layer, kLayer);
        EXPECT_EQ(t.zone, std::nullopt);
    } else if (f == "ZON" || f == "STP") {
        // Channel 0 is a real value here and not a missing one; nullopt is what marks a coordinate
        // that the family does not use.
        EXPECT_EQ(t.channel, 0);
        EXPECT_EQ(t.layer, std::nullopt);
        EXPECT_EQ(t.zone, kZone);
    } else {
        // Among the rows of the case table, only "Low Ratio" of the master low band, family MCP,
        // comes through this branch.
        EXPECT_EQ(t.channel, std::nullopt);
        EXPECT_EQ(t.layer, std::nullopt);
        EXPECT_EQ(t.zone, std::nullopt);
    }
}

// The same label can name different parameters: "Low Ratio" is 251 in MCP under the master heading
// and 2251 in STP under the setup heading. The heading therefore has to be part of every case.
TEST_F(RozResolutionTest, LabelsResolveThroughTheHeadingOfTheirPage) {
    const Case cases[] = {
        {"OUTPUT parameter\r", "Pan 2", "LAY", 80},
        {"PITCH parameter", "Pitch Hz", "LAY", 228},
        {"LAYER FX parameter\r", "aux 2 pre/post", "LAY", 293},
        // An organ-mode row resolves in its own numbering, so that its descriptor is the one it
        // names: organ rows in the organ-mode table, common and layer rows in theirs.
        {"Pitch parameter", "Herz", "LAY", 228},
        {"Pitch parameter", "Pitch Hz", "QH7", std::nullopt},
        {"Tone Wheel parameter", "Lower XPose", "QH7", 85},
        {"Tone Wheel parameter", "Bend Range Up", "PRG", 37},
        {"Tone Wheel parameter", "Globals", "PRG", 100},
        {"Tone Wheel parameter", "Upper Tonewheel Keymap", "LAY", 0},
        {"Drawbars parameter", "16", "QH7", 72},
        {"Program FX parameter", "Insert FX", "PRG", 84},
        {"Miscellaneous parameter", "Sos Pedal", "LAY", 23},
        {"Key Click parameter", "Key Click ", "QH7", 9},
        {"Slider A parameter", "Slider A Assign", "ZON", 440},
        {"Slider B parameter\r", "Slider B Scale", "ZON", 452},
        {"Master Low Band parameter", "Low Ratio", "MCP", 251},
        {"Setup Low Band parameter", "Low Ratio", "STP", 2251},
        {"Setup Tempo Parameter", "Tempo", "STP", 1025},
        // A label the heading's map does not hold names no parameter of the family.
        {"Channel / Program parameter", "Pan 1", "ZON", std::nullopt},
        {"OUTPUT parameter\r", "Out Gain", "LAY", std::nullopt},
        // Headings compare exactly: letter case and the carriage return count.
        {"Slider A parameter\r", "Slider A Assign", "", std::nullopt},
        {"pitch parameter", "Herz", "", std::nullopt},
        {"OUTPUT parameter", "Pan 2", "", std::nullopt},
        {"", "Pan 1", "", std::nullopt},
    };
    // One engine runs all rows in order, so each call must replace what the row before left. "Pan
    // 1" under the channel and program heading follows a resolved STP row and must still end with
    // EditType ZON and -1 in the status line.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.heading) + " / " + c.label);
        // The heading must be in place before Resolve is called, since the label alone does not
        // tell which page it came from.
        roz.xCOMMAND = c.heading;
        const std::optional<R::Target> target = R::Resolve(roz, c.label);
        // Checked before the target, because EditType is also set when no target comes back. For
        // organ-mode pages it holds the family the row ended in: "Bend Range Up" leaves PRG
        // although its heading selects QH7.
        EXPECT_EQ(roz.EditType, c.family);
        // "Pan 2" gives "Parameter: \nPan 2  80" and "Out Gain" gives "Parameter: \nOut Gain  -1".
        // The marker cannot be 0, because 0 is a valid number: "Upper Tonewheel Keymap" resolves
        // to it.
        EXPECT_EQ(roz.StatL, std::string("Parameter: \n") + c.label + "  " + std::to_string(c.number.value_or(-1)));
        // This must be a fatal check: once both sides agree, a target that exists guarantees that
        // c.number may be dereferenced below. A mismatch ends the whole test, not just this row.
        ASSERT_EQ(target.has_value(), c.number.has_value());
        if (!target) continue;
        EXPECT_EQ(target->family, c.family);
        EXPECT_EQ(target->number, *c.number);
        expectContext(*target);
    }
}

// The page functions leave the headings that the resolution knows.
TEST_F(RozResolutionTest, ThePagesHeadingsResolve) {
    // The page function has to run before Z_PAR, which resolves through the heading the page left
    // in xCOMMAND. The returned rows are not needed here.
    roz.EDIT_LAYER("AMP");
    EXPECT_EQ(roz.Z_PAR("Level Source 2"), 217);
    EXPECT_EQ(roz.EditType, "LAY");
    roz.EDIT_QH7_AMP();
    // The organ-mode page uses a shorter label for the same layer parameter, 217, so EditType must
    // end as LAY and not QH7.
    EXPECT_EQ(roz.Z_PAR("Source 2"), 217);
    EXPECT_EQ(roz.EditType, "LAY");
    roz.EDIT_QH7_EQ();
    EXPECT_EQ(roz.Z_PAR("High Shelf Width"), 65);
    EXPECT_EQ(roz.EditType, "QH7");
    // Both calls open menus after the EQ page. If either replaced the heading, the EQ label would
    // no longer resolve to 65.
    roz.LAYER_GROUP();
    roz.PRG_PROGRAMQH7();
    EXPECT_EQ(roz.Z_PAR("High Shelf Width"), 65) << "menu pages keep the heading";
}

// Every parameter page of the engine leaves a heading the resolution knows, and each of its rows
// then resolves to a number where the page's label map is built. The pages chosen from a menu page
// are opened with each row of that menu.
TEST_F(RozResolutionTest, EveryParameterPageOfTheEngineResolvesItsRows) {
    using Plain = RozPage (RozClass::*)();
    // Only pages without an argument fit this pointer type. Pages that need a menu choice are
    // opened through openEach.
    const Plain plain[] = {
        &RozClass::EDIT_SETUP_COMMONSET, &RozClass::EDIT_STP_TEMPO,      &RozClass::EDIT_SETUP_RIBCONFIG,
        &RozClass::EDIT_SETUP_EQCMPMODE, &RozClass::EDIT_ZON_PRGCHN,     &RozClass::EDIT_ZON_ARP,
        &RozClass::EDIT_ZON_RIFF,        &RozClass::EDIT_ZON_CNTBEND,    &RozClass::EDIT_ZON_CNTWHEEL,
        &RozClass::EDIT_ZON_CNTPEDALS,   &RozClass::EDIT_ZON_CNTPRESSURE, &RozClass::EDIT_ZON_CNTRIBBON,
        &RozClass::EDIT_ZON_SLIDERA,     &RozClass::EDIT_ZON_SLIDERB,    &RozClass::EDIT_ZON_SLIDERC,
        &RozClass::EDIT_ZON_SLIDERD,     &RozClass::EDIT_ZON_SLIDERE,    &RozClass::EDIT_ZON_SLIDERF,
        &RozClass::EDIT_ZON_SLIDERG,     &RozClass::EDIT_ZON_SLIDERH,    &RozClass::EDIT_ZON_SLIDERI,
        &RozClass::EDIT_ZON_SWARPSW,     &RozClass::EDIT_ZON_SWSW,       &RozClass::EDIT_ZON_SWFSW1,
        &RozClass::EDIT_ZON_SWFSW2,      &RozClass::EDIT_ZON_SWFSW3,     &RozClass::EDIT_ZON_PRSW1,
        &RozClass::EDIT_ZON_PRSW2,       &RozClass::EDIT_ZON_PRSW3,      &RozClass::EDIT_ZON_PRSW4,
        &RozClass::EDIT_ZON_PRSW5,       &RozClass::EDIT_ZON_PRSW6,      &RozClass::EDIT_ZON_PRSW7,
        &RozClass::EDIT_ZON_PRSW8,       &RozClass::EDIT_QH7_TONEWHEEL,  &RozClass::EDIT_QH7_OUTPUT,
        &RozClass::EDIT_QH7_DRAWBARS,    &RozClass::EDIT_QH7_EQ,         &RozClass::EDIT_QH7_PROGRAMFX,
        &RozClass::EDIT_QH7_PERCUSSION,  &RozClass::EDIT_QH7_KEYCLICK,   &RozClass::EDIT_QH7_AMP,
        &RozClass::EDIT_QH7_PITCH,       &RozClass::EDIT_QH7_MISC,       &RozClass::EDIT_QH7_ASR1,
        &RozClass::EDIT_QH7_ASR2,        &RozClass::EDIT_QH7_LFO1,       &RozClass::EDIT_QH7_LFO2,
        &RozClass::EDIT_QH7_FUNCTION1,   &RozClass::EDIT_QH7_FUNCTION2,  &RozClass::EDIT_QH7_FUNCTION3,
        &RozClass::EDIT_QH7_FUNCTION4,
    };
    // Each page overwrites xCOMMAND, so the heading is stored beside its rows; the checks start
    // only after all these pages have been opened.
    std::vector<std::pair<std::string, RozPage>> opened;
    for (Plain page : plain) {
        // The page is opened in a statement of its own because it writes xCOMMAND. Inside the
        // argument list below, the heading could be read before the page had set it.
        RozPage rows = (roz.*page)();
        opened.emplace_back(roz.xCOMMAND, std::move(rows));
    }
    // Passes each row of a menu back as the choice that opens a page, so the menu texts and the
    // page functions must agree on their spelling.
    auto openEach = [&](const RozPage& menu, auto open) {
        for (const std::string& choice : menu) {
            RozPage rows = open(choice);
            opened.emplace_back(roz.xCOMMAND, std::move(rows));
        }
    };
    // Where a page function returns an optional, a refused choice becomes an empty page, which
    // then fails the check for empty rows in the loop below.
    openEach(roz.MST_EFFECT(""), [&](const std::string& c) { return roz.EDIT_MST_EFFECT(c).value_or(RozPage{}); });
    openEach(roz.MST_EQ(""), [&](const std::string& c) { return roz.EDIT_MASTER_EQ(c).value_or(RozPage{}); });
    openEach(roz.MST_COMPRESS(""), [&](const std::string& c) { return roz.EDIT_MASTER_COMPRESS(c); });
    openEach(roz.STP_COMPRESS(""), [&](const std::string& c) { return roz.EDIT_SETUP_COMPRESS(c); });
    openEach({"Program Common", "Program FX", "Program Controls"},
             [&](const std::string& c) { return roz.EDIT_PROG_COMMON(c).value_or(RozPage{}); });
    openEach(roz.LAYER_GROUP(), [&](const std::string& c) { return roz.EDIT_LAYER(c); });
    for (const auto& [heading, rows] : opened) {
        SCOPED_TRACE(heading);
        // An unknown heading or an empty page stops the test, while a row that does not resolve is
        // only recorded, so one run lists all failing rows of a page.
        ASSERT_NE(R::familyOfHeading(heading), nullptr);
        ASSERT_FALSE(rows.empty());
        for (const std::string& row : rows) {
            // After the opening phase xCOMMAND still holds the heading of the last page opened, so
            // the heading that belongs to these rows is put back before each lookup.
            roz.xCOMMAND = heading;
            EXPECT_TRUE(roz.Z_PAR(row).has_value()) << '"' << row << '"';
        }
    }
    // The master table, MIDI, setup effect and setup EQ pages: their headings select the family and
    // every row of them resolves.
    const auto everyRowResolves = [&](const RozPage& rows, const char* family) {
        SCOPED_TRACE(roz.xCOMMAND);
        // Compares the characters and not the pointers, and also copes with the null pointer that
        // an unknown heading gives.
        EXPECT_STREQ(R::familyOfHeading(roz.xCOMMAND), family);
        ASSERT_FALSE(rows.empty());
        const std::string heading = roz.xCOMMAND;
        for (const std::string& row : rows) {
            // Blank rows are passed over because an empty label never resolves.
            if (row.empty()) continue;
            roz.xCOMMAND = heading;
            EXPECT_TRUE(roz.Z_PAR(row).has_value()) << '"' << row << '"';
        }
    };
    const std::pair<Plain, const char*> tables[] = {
        {&RozClass::EDIT_MASTER_TAB, "MT"}, {&RozClass::EDIT_MIDI_RECV, "MM"}, {&RozClass::EDIT_MIDI_TRNT, "MM"}};
    // The page call is an argument, so it has finished and set xCOMMAND before everyRowResolves
    // reads the heading.
    for (const auto& [page, family] : tables) everyRowResolves((roz.*page)(), family);
    for (const std::string& choice : roz.STP_EFFECT("")) everyRowResolves(roz.EDIT_STP_EFFECT(choice), "SX");
    // Setup EQ pages belong to the general setup family STP, unlike the master EQ pages, which
    // have a family of their own, MEQ.
    for (const std::string& choice : roz.STP_EQ("")) everyRowResolves(roz.EDIT_SETUP_EQ(choice), "STP");
}

TEST_F(RozResolutionTest, AnEmptyLabelResolvesToNothingAndLeavesTheStatusLine) {
    roz.xCOMMAND = "OUTPUT parameter\r";
    // A successful lookup comes first so that EditType and StatL hold text; on a new engine the
    // checks below could pass without proving anything.
    ASSERT_EQ(roz.Z_PAR("Pan 1"), 79);
    const std::string status = roz.StatL;
    EXPECT_EQ(roz.Z_PAR(""), std::nullopt);
    // The family is cleared although the heading still selects LAY, and StatL keeps "Pan 1" with
    // 79. An unknown label behaves differently: it keeps the family and writes -1.
    EXPECT_EQ(roz.EditType, "");
    EXPECT_EQ(roz.StatL, status);
}

// Needs no fixture, since familyOfHeading works from the text alone, without an engine or a
// current channel, layer or zone.
TEST(RozResolutionHeadings, EveryHeadingSelectsItsFamily) {
    struct Heading {
        const char* text;
        const char* family;
    };
    // Some headings differ only in letter case or the carriage return and select different
    // families: "ASR 1 parameter\r" is LAY but "ASR 1 parameter" is QH7, and "Program FX
    // Parameter" is PRG but "Program FX parameter" is QH7. Trimming or folding case would merge
    // them.
    const Heading headings[] = {
        {"Edit Master Table Parameter", "MT"},
        {"Edit MIDI Receive Parameter", "MM"},
        {"Edit MIDI Transmit Parameter", "MM"},
        {"Master Allocate FX Per Channel Parameter", "MX"},
        {"Master AUX 1 Override Parameter", "MX"},
        {"Master AUX 1 Send Level Parameter", "MX"},
        {"Master AUX 1 Send Output Parameter", "MX"},
        {"Master AUX 2 Override Parameter", "MX"},
        {"Master AUX 2 Send Level Parameter", "MX"},
        {"Master AUX 2 Send Output Parameter", "MX"},
        {"Setup Allocate FX Per Channel Parameter", "SX"},
        {"Setup AUX 1 Override Parameter", "SX"},
        {"Setup AUX 1 Send Level Parameter", "SX"},
        {"Setup AUX 1 Send Output Parameter", "SX"},
        {"Setup AUX 2 Override Parameter", "SX"},
        {"Setup AUX 2 Send Level Parameter", "SX"},
        {"Setup AUX 2 Send Output Parameter", "SX"},
        {"Master EQ Bass Parameter\r", "MEQ"},
        {"Master EQ Mid 1 Parameter\r", "MEQ"},
        {"Master EQ Mid 2 Parameter\r", "MEQ"},
        {"Master EQ Mid 3 Parameter\r", "MEQ"},
        {"Master EQ Output Parameter\r", "MEQ"},
        {"Master EQ Treble Parameter", "MEQ"},
        {"Master Compressor Output parameter", "MCP"},
        {"Master High Band parameter", "MCP"},
        {"Master Low Band parameter", "MCP"},
        {"Master Mid Band parameter", "MCP"},
        {"Program Common Parameter", "PRG"},
        {"Program FX Parameter", "PRG"},
        {"Program Controls Parameter", "PRG"},
        {"OUTPUT parameter\r", "LAY"},
        {"KEYMAP parameter\r", "LAY"},
        {"AMP ENVELOPE parameter\r", "LAY"},
        {"ENVELOPE 2 parameter\r", "LAY"},
        {"ENVELOPE 3 parameter\r", "LAY"},
        {"ENV CONTROLS parameter\r", "LAY"},
        {"ASR 1 parameter\r", "LAY"},
        {"ASR 2 parameter\r", "LAY"},
        {"LFO 1 parameter\r", "LAY"},
        {"LFO 2 parameter\r", "LAY"},
        {"PITCH parameter", "LAY"},
        {"AMP parameter\r", "LAY"},
        {"FUNCTION 1 parameter\r", "LAY"},
        {"FUNCTION 2 parameter\r", "LAY"},
        {"FUNCTION 3 parameter\r", "LAY"},
        {"FUNCTION 4 parameter\r", "LAY"},
        {"LAYER SETTINGS parameter\r", "LAY"},
        {"ALG parameter\r", "LAY"},
        {"LAYER FX parameter\r", "LAY"},
        {"Channel / Program parameter", "ZON"},
        {"Arp Zone", "ZON"},
        {"Bend parameter", "ZON"},
        {"Pedals parameter", "ZON"},
        {"Pressure parameter", "ZON"},
        {"Ribbon parameter", "ZON"},
        {"Wheel parameter", "ZON"},
        {"Program Switch 1 parameter", "ZON"},
        {"Program Switch 2 parameter", "ZON"},
        {"Program Switch 3 parameter", "ZON"},
        {"Program Switch 4 parameter", "ZON"},
        {"Program Switch 5 parameter", "ZON"},
        {"Program Switch 6 parameter", "ZON"},
        {"Program Switch 7 parameter", "ZON"},
        {"Program Switch 8 parameter", "ZON"},
        {"Zone Riff Parameter", "ZON"},
        {"Slider A parameter", "ZON"},
        {"Slider B parameter\r", "ZON"},
        {"Slider C parameter\r", "ZON"},
        {"Slider D parameter\r", "ZON"},
        {"Slider E parameter\r", "ZON"},
        {"Slider F parameter\r", "ZON"},
        {"Slider G parameter\r", "ZON"},
        {"Slider H parameter\r", "ZON"},
        {"Slider I parameter\r", "ZON"},
        {"Arp Switch parameter", "ZON"},
        {"Foot Switch 1 parameter", "ZON"},
        {"Foot Switch 2 parameter", "ZON"},
        {"Foot Switch 3 parameter", "ZON"},
        {"Switch SW parameter", "ZON"},
        {"Setup EQ Bass Parameter\r", "STP"},
        {"Setup EQ Mid 1 Parameter\r", "STP"},
        {"Setup EQ Mid 2 Parameter\r", "STP"},
        {"Setup EQ Mid 3 Parameter\r", "STP"},
        {"Setup EQ Output Parameter\r", "STP"},
        {"Setup EQ Treble Parameter", "STP"},
        {"Setup Compressor Output parameter", "STP"},
        {"Setup High Band parameter", "STP"},
        {"Setup Low Band parameter", "STP"},
        {"Setup Mid Band parameter", "STP"},
        {"Common Set Parameter", "STP"},
        {"EQ and Compressor Mode parameter", "STP"},
        {"Ribbon Configuration Parameter", "STP"},
        {"Setup Tempo Parameter", "STP"},
        {"Amp parameter", "QH7"},
        {"ASR 1 parameter", "QH7"},
        {"ASR 2 parameter", "QH7"},
        {"Drawbars parameter", "QH7"},
        {"QH7 EQ parameter", "QH7"},
        {"Function 1 parameter", "QH7"},
        {"Function 2 parameter", "QH7"},
        {"Function 3 parameter", "QH7"},
        {"Function 4 parameter", "QH7"},
        {"Key Click parameter", "QH7"},
        {"LFO 1 parameter", "QH7"},
        {"LFO 2 parameter", "QH7"},
        {"Miscellaneous parameter", "QH7"},
        {"Output parameter", "QH7"},
        {"Percussion parameter", "QH7"},
        {"Pitch parameter", "QH7"},
        {"Program FX parameter", "QH7"},
        {"Tone Wheel parameter", "QH7"},
    };
    for (const Heading& h : headings) {
        const char* family = R::familyOfHeading(h.text);
        ASSERT_NE(family, nullptr) << h.text;
        EXPECT_STREQ(family, h.family) << h.text;
    }
    for (const char* text : {"", "Slider A parameter\r", "program fx parameter", "Arp Zone ", "Edit MIDI Receive"}) {
        EXPECT_EQ(R::familyOfHeading(text), nullptr) << text;
    }
}

}  // namespace

}  // namespace roz_parameter_resolution_test
