// The template file's text: the exact records written, the tag search, reading back with its
// limits, and the checks that keep an untrusted file's counts, parameter numbers and layers in
// range and a value holding tag text out of a saved file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/opening/template_kit_file.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"

namespace template_kit_file_test {
namespace {

using namespace TemplateKitFile;

// A knob bound to two layer parameters and an LED bound to none.
std::vector<ControlRecord> smallTemplate() {
    return {
        {"Cut", "0", "127", 100, 0, 59, 100, "3", "2", {{"12", "0", "0", "127", "1"}, {"13", "31", "10", "20", "0"}}},
        {"", "-5", "5", -3, 200, 19, 13, "1", "0", {}},
    };
}

constexpr const char* kSmallTemplateText =
    "<Control000<ControlCapCutControlCap><ControlMin0ControlMin><ControlMax127ControlMax>"
    "<ControlLeft100ControlLeft><ControlTop0ControlTop><ControlWdh59ControlWdh><ControlHigh100ControlHigh>"
    "<ControlType3ControlType><ParCount2ParCount>"
    "<Parameter000<ParIndex12ParIndex><ParLayer0ParLayer><ParMin0ParMin><ParMAX127ParMax><ParAct1ParAct>Parameter>000"
    "<Parameter001<ParIndex13ParIndex><ParLayer31ParLayer><ParMin10ParMin><ParMAX20ParMax><ParAct0ParAct>Parameter>001"
    "Control>000"
    "<Control001<ControlCapControlCap><ControlMin-5ControlMin><ControlMax5ControlMax>"
    "<ControlLeft-3ControlLeft><ControlTop200ControlTop><ControlWdh19ControlWdh><ControlHigh13ControlHigh>"
    "<ControlType1ControlType><ParCount0ParCount>Control>001";

// Every layer parameter number but 350 names a descriptor.
bool allBut350(int element) { return element != 350; }

// A record of one control with the given parameter count and blocks, for the reading cases.
std::string oneControl(const std::string& count, const std::vector<ParameterEntry>& entries) {
    ControlRecord c{"K", "0", "100", 0, 0, 59, 100, "3", count, entries};
    return CollectTempCntr(0, c);
}

TEST(TemplateKitFileText, WritesTheRecordsExactlyAndReadsThemBackEqual) {
    const std::vector<ControlRecord> controls = smallTemplate();
    EXPECT_EQ(Kit_CollectAll(controls), kSmallTemplateText);
    EXPECT_EQ(Kit_CollectAll({}), "");

    const TemplateReading reading = Kit_GetAll(kSmallTemplateText, allBut350);
    EXPECT_EQ(reading.controls, controls);
    EXPECT_EQ(reading.droppedEntries, 0);
    EXPECT_EQ(readingNotice(reading), "");
    EXPECT_FALSE(unsavableValue(controls));
}

TEST(TemplateKitFileText, IndexesAreAtLeastThreeDigits) {
    EXPECT_EQ(indexText(0), "000");
    EXPECT_EQ(indexText(7), "007");
    EXPECT_EQ(indexText(10), "010");
    EXPECT_EQ(indexText(300), "300");
    EXPECT_EQ(indexText(1000), "1000");
}

TEST(TemplateKitFileText, AnEntryBeyondTheListIsWrittenEmptyAndTheCountIsNeverPastTheArrays) {
    ControlRecord c{"K", "0", "1", 0, 0, 1, 1, "3", "1", {}};
    EXPECT_NE(CollectTempCntr(0, c).find("<Parameter000<ParIndexParIndex><ParLayerParLayer><ParMinParMin>"
                                         "<ParMAXParMax><ParActParAct>Parameter>000Control>000"),
              std::string::npos);
    c.count = "9999";
    const std::string record = CollectTempCntr(0, c);
    EXPECT_NE(record.find("<Parameter400"), std::string::npos);
    EXPECT_EQ(record.find("<Parameter401"), std::string::npos);
}

TEST(TemplateKitFileText, TagSearch) {
    struct Case {
        const char* start;
        const char* end;
        const char* text;
        const char* value;
    };
    const Case cases[] = {
        {"<a", "a>", "xx<a12a>", "12"},
        {"<a", "a>", "xx<aa>", ""},          // nothing between the tags
        {"<b", "a>", "xx<a12a>", ""},        // no start tag
        {"<a", "b>", "xx<a12a>", ""},        // no end tag
        {"<a", "a>", "xxxxxa><a1", ""},      // the end tag stands before the start tag
        {"<ab", "b>", "xxxx<ab>", ""},       // the end tag overlaps the start tag
        {"<x", "x>", "<xx>", ""},            // an end tag within the first four bytes is not seen
        {"<a", "a>", "a><a1a>", "1"},        // so the one after it is found
        {"<a", "a>", "xx<a1a><a2a>", "1"},   // the first of each
    };
    for (const Case& c : cases) {
        EXPECT_EQ(K_GET_DATA_FROM_FILE(c.start, c.end, c.text), c.value) << c.text;
    }
}

TEST(TemplateKitFileText, ReadsRecordsInIndexOrderUpToTheFirstMissingOne) {
    std::vector<ControlRecord> many(320, smallTemplate()[1]);
    const std::string all = Kit_CollectAll(many);
    EXPECT_NE(all.find("Control>319"), std::string::npos);
    const std::string one = CollectTempCntr(0, many[0]);
    const std::string two = one + CollectTempCntr(1, many[0]);
    struct Case {
        std::string text;
        std::size_t controls;
        bool more;
    };
    const Case cases[] = {
        {"", 0, false},
        {CollectTempCntr(1, many[0]), 0, false},                           // no record 0
        {two + CollectTempCntr(3, many[0]), 2, false},                     // 0, 1, 3: 3 is not read
        {one + CollectTempCntr(1, many[0]).substr(0, 60), 1, false},       // record 1 cut off
        {Kit_CollectAll(std::vector<ControlRecord>(302, many[0])), 301, true},
        {all, 301, true},
        {Kit_CollectAll(std::vector<ControlRecord>(301, many[0])), 301, false},
    };
    for (const Case& c : cases) {
        const TemplateReading reading = Kit_GetAll(c.text, allBut350);
        EXPECT_EQ(reading.controls.size(), c.controls) << c.text.substr(0, 80);
        EXPECT_EQ(reading.moreRecords, c.more) << c.text.substr(0, 80);
    }
    EXPECT_EQ(readingNotice(Kit_GetAll(all, allBut350)),
              "The template holds more than 301 controls; only the first 301 were read.");
}

// Tags that stand in another record, start tags without end tags, a record inside another and an
// end tag before its start tag: each value is looked for only within its own record and block.
TEST(TemplateKitFileText, CraftedTagsAreReadOnlyWithinTheirOwnRecordAndBlock) {
    std::string starts;
    for (int i = 0; i < 50; ++i) starts += "<Parameter000";
    const std::string text =
        "<Control000<ParCount3ParCount>" + starts + "<Parameter001<ParIndex7ParIndex><ParLayer1ParLayer>Parameter>001"
        "<Parameter002<ParIndex8Control>000"
        "<Control001<ControlCapBControlCap><ParCount1ParCount>ParIndex>Parameter>002"
        "<Parameter000<ParIndex9ParIndex>Parameter>000Control>001";
    const auto anyElement = [](int) { return true; };
    TemplateReading reading = Kit_GetAll(text, anyElement);
    ASSERT_EQ(reading.controls.size(), 2U);
    EXPECT_EQ(reading.controls[0].caption, "");
    EXPECT_EQ(reading.controls[0].parameters,
              (std::vector<ParameterEntry>{{}, {"7", "1", "", "", ""}, {}}));
    EXPECT_EQ(reading.controls[1].caption, "B");
    EXPECT_EQ(reading.controls[1].parameters, (std::vector<ParameterEntry>{{"9", "", "", "", ""}}));
    EXPECT_EQ(reading.droppedEntries, 0);

    // The record of control 0 holds the whole record of control 1, whose caption comes first.
    reading = Kit_GetAll("<Control000<Control001<ControlCapInnerControlCap>Control>001"
                         "<ControlCapOuterControlCap>Control>000",
                         anyElement);
    ASSERT_EQ(reading.controls.size(), 2U);
    EXPECT_EQ(reading.controls[0].caption, "Inner");
    EXPECT_EQ(reading.controls[1].caption, "Inner");

    // The first end tag counts even where it stands before its start tag: record 1 is none.
    reading = Kit_GetAll("<Control000<ControlCapAControlCap>Control>001Control>000<Control001Control>001", anyElement);
    EXPECT_EQ(reading.controls.size(), 1U);
}

TEST(TemplateKitFileText, GeometryIsCutTowardZeroAndHeldInRange) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {{"12.9", 12}, {"-3.5", -3}, {"  40", 40}, {"7px", 7}, {"abc", 0}, {"", 0},
                          {"99999999999999999999", kMaxCoordinate}, {"-99999999999", -kMaxCoordinate}};
    for (const Case& c : cases) {
        const std::string record = std::string("<ControlLeft") + c.text + "ControlLeft><ControlTop" + c.text +
                                   "ControlTop>";
        TemplateReading reading;
        const ControlRecord read = GetTempCntr(record, reading, allBut350);
        EXPECT_EQ(read.left, c.value) << c.text;
        EXPECT_EQ(read.top, c.value) << c.text;
        EXPECT_EQ(read.width, 0) << "a missing field reads as 0";
    }
}

TEST(TemplateKitFileText, TheCountReadsOnlyItsBlocksAndIsHeldToTheArrays) {
    const ParameterEntry p{"12", "1", "0", "127", "1"};
    TemplateReading reading = Kit_GetAll(oneControl("3", {p, p, p}).replace(
        oneControl("3", {p, p, p}).find("<ParCount3"), 10, "<ParCount2"), allBut350);
    ASSERT_EQ(reading.controls.size(), 1U);
    EXPECT_EQ(reading.controls[0].parameters, (std::vector<ParameterEntry>{p, p}));

    // A count beyond the arrays: only blocks 0..400 are read, and the user is told once.
    std::string text = oneControl("401", std::vector<ParameterEntry>(401, p));
    text.replace(text.find("<ParCount401"), 12, "<ParCount9999");
    reading = Kit_GetAll(text, allBut350);
    ASSERT_EQ(reading.controls.size(), 1U);
    EXPECT_EQ(reading.controls[0].count, "401");
    EXPECT_EQ(reading.controls[0].parameters.size(), 401U);
    EXPECT_EQ(reading.controls[0].parameters[400], p);
    EXPECT_EQ(readingNotice(reading), "Control 0 binds more than 401 parameters; only the first 401 were read.");

    // A count with no number, or below 0, reads no block.
    for (const char* count : {"", "x", "-4"}) {
        reading = Kit_GetAll(oneControl(count, {p}), allBut350);
        ASSERT_EQ(reading.controls.size(), 1U);
        EXPECT_TRUE(reading.controls[0].parameters.empty()) << count;
    }
}

TEST(TemplateKitFileText, EntriesNamingNoParameterOrLayerAreLeftEmpty) {
    struct Case {
        ParameterEntry entry;
        bool kept;
    };
    const Case cases[] = {
        {{"12", "0", "0", "127", "1"}, true},      {{"1000", "31", "0", "1", "1"}, true},
        {{"5000", "0", "0", "127", "1"}, false},   {{"-1", "0", "0", "127", "1"}, false},
        {{"1001", "0", "0", "127", "1"}, false},   {{"350", "0", "0", "127", "1"}, false},  // no descriptor
        {{"12", "40", "0", "127", "1"}, false},    {{"12", "32", "0", "127", "1"}, false},
        {{"12", "-1", "0", "127", "1"}, false},
    };
    for (const Case& c : cases) {
        const TemplateReading reading = Kit_GetAll(oneControl("1", {c.entry}), allBut350);
        ASSERT_EQ(reading.controls.size(), 1U);
        EXPECT_EQ(reading.controls[0].parameters[0], c.kept ? c.entry : ParameterEntry{}) << c.entry.index;
        EXPECT_EQ(reading.droppedEntries, c.kept ? 0 : 1) << c.entry.index << " " << c.entry.layer;
    }

    // Several left out are told in one line; a missing block gives an empty entry and is not told.
    const ParameterEntry bad{"5000", "0", "0", "1", "1"};
    std::string text = oneControl("2", {bad, bad});
    text.replace(text.find("<ParCount2"), 10, "<ParCount3");
    const TemplateReading reading = Kit_GetAll(text, allBut350);
    EXPECT_EQ(reading.controls[0].parameters, std::vector<ParameterEntry>(3));
    EXPECT_EQ(readingNotice(reading),
              "2 bound parameter(s) named no layer parameter or a layer outside 0 to 31 and were left out.");
}

TEST(TemplateKitFileText, TheMaximumTakesOnlyItsOwnTwoTagForms) {
    const std::string text =
        "<Control000<ParCount1ParCount><Parameter000<ParIndex12ParIndex><ParMax9ParMax>Parameter>000Control>000";
    const TemplateReading reading = Kit_GetAll(text, allBut350);
    ASSERT_EQ(reading.controls.size(), 1U);
    EXPECT_EQ(reading.controls[0].parameters[0].max, "");
}

TEST(TemplateKitFileText, ChecksParametersAgainstTheLayerTableByDefault) {
    resetParameterState();
    New_ProgramModule::Initialize_STSLAY();
    const TemplateReading reading =
        Kit_GetAll(oneControl("2", {{"12", "0", "0", "1", "1"}, {"350", "0", "0", "1", "1"}}));
    ASSERT_EQ(reading.controls.size(), 1U);
    EXPECT_EQ(reading.controls[0].parameters[0].index, "12");
    EXPECT_EQ(reading.controls[0].parameters[1], ParameterEntry{});
    resetParameterState();
}

TEST(TemplateKitFileText, AValueHoldingTagTextIsRefusedNamingItsControl) {
    struct Case {
        ControlRecord control;
        const char* message;
    };
    const ControlRecord plain = smallTemplate()[0];
    auto with = [&](auto change) {
        ControlRecord c = plain;
        change(c);
        return c;
    };
    const Case cases[] = {
        {with([](ControlRecord& c) { c.caption = "Cut ControlCap> off"; }),
         "Control 1 (\"Cut ControlCap> off\") cannot be saved: its caption holds \"ControlCap>\", which marks "
         "the fields of a template file. Change it and save again. Nothing was saved."},
        {with([](ControlRecord& c) { c.caption = "end Control>"; }),
         "Control 1 (\"end Control>\") cannot be saved: its caption holds \"Control>\", which marks the fields of "
         "a template file. Change it and save again. Nothing was saved."},
        {with([](ControlRecord& c) { c.caption = "<Control002"; }),
         "Control 1 (\"<Control002\") cannot be saved: its caption holds \"<Control\", which marks the fields of a "
         "template file. Change it and save again. Nothing was saved."},
        {with([](ControlRecord& c) { c.max = "12ControlMax>"; }),
         "Control 1 (\"Cut\") cannot be saved: its maximum holds \"ControlMax>\", which marks the fields of a "
         "template file. Change it and save again. Nothing was saved."},
        {with([](ControlRecord& c) { c.parameters[1].layer = "ParLayer>"; }),
         "Control 1 (\"Cut\") cannot be saved: its layer of bound parameter 1 holds \"ParLayer>\", which marks the "
         "fields of a template file. Change it and save again. Nothing was saved."},
        {with([](ControlRecord& c) { c.min = ">3"; }),
         "Control 1 (\"Cut\") cannot be saved: its minimum holds \"ControlMin>\", which marks the fields of a "
         "template file. Change it and save again. Nothing was saved."},
    };
    for (const Case& c : cases) {
        const std::vector<ControlRecord> controls{smallTemplate()[1], c.control};
        EXPECT_EQ(unsavableValue(controls).value_or("saved"), c.message);
    }

    // Angle brackets and tag words alone are kept, and read back as written.
    ControlRecord safe = plain;
    safe.caption = "a > b < c Control Cap";
    safe.type = "Par>";
    const std::vector<ControlRecord> controls{safe};
    EXPECT_FALSE(unsavableValue(controls));
    EXPECT_EQ(Kit_GetAll(Kit_CollectAll(controls), allBut350).controls, controls);
}

}  // namespace
}  // namespace template_kit_file_test
