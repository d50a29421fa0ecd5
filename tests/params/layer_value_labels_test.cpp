// Texts of layer and program-common values: which rule each parameter number takes (checked at
// the ends of every run of numbers and one past them), the units added here, the unit switches of
// the effect sends, the names of key maps and songs, and the numbers no rule names.

#include "params/labels/layer_value_labels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "params/text/control_source_lists.h"
#include "params/text/scale_labels.h"
#include "params/text/value_lists.h"
#include "platform/data/byte_buffer.h"
#include "support/write_seam.h"

namespace {

namespace L = ZR5_Labels_Module;
using Formatter = std::string (*)(std::int64_t);

// Each test starts with newly made edit programs and a new object store. The label functions take
// neither as an argument but reach them through editState(), so both must be in place before a
// label is asked for. SetUp leaves CUR_CHANNEL alone, so a test whose texts depend on the current
// channel sets it itself.
class LayerValueLabelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Program_Banks_Module::MakeEditPrograms();
        // The store must exist before its address goes into the edit state, which receives only a
        // raw pointer; ownership stays with the fixture.
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
    }

    // A 20-byte name field followed by a small body.
    static platform::ByteBuffer named(const std::string& name) {
        std::string bytes = name;
        // Short names are padded with zero bytes and longer ones would be cut to 20, so the body
        // starts at the same offset whatever the name. "Groove" becomes 6 letters, 14 zeros and 8
        // body bytes, 28 in all.
        bytes.resize(20, '\0');
        // The body bytes are nonzero, so they cannot be mistaken for the padding of the name.
        bytes += std::string(8, '\x01');
        return platform::ByteBuffer::fromString(bytes);
    }

    std::unique_ptr<ZR5Class> store;
};

// Each run of layer numbers, with the formatter it must use. Every first and last number of a run
// is probed, as is each neighbour outside it that belongs to no other run.
struct LabelRun {
    // Both ends are inclusive. A rule for a single number has first equal to last, and that number
    // is then simply probed twice.
    int first;
    int last;
    Formatter format;
};

// A formatter may own several separate runs, and a run is split wherever one number inside it
// differs: 128 to 130 and 132 to 134 share a formatter, but 131 between them has another. When a
// parameter number moves to another rule, the ends of the runs on both sides have to move with it.
const std::vector<LabelRun> kFormatterRuns{
    {2, 2, L::PEP1Xpose},         {3, 3, L::PEP1KeyTrk},        {220, 220, L::PEP1KeyTrk},
    {4, 4, L::PEP1VelTrk},        {221, 221, L::PEP1VelTrk},    {223, 223, L::PEP1VelTrk},
    {225, 226, L::PEP1VelTrk},    {5, 5, L::PEP1AltMethod},     {6, 6, L::PEPOFFON},
    {21, 27, L::PEPOFFON},        {8, 8, L::PEP1PlayBack},      {13, 13, L::PEP1PlayBack},
    {85, 85, L::PEP1PlayBack},    {9, 9, L::PEPModControl},     {14, 14, L::PEPModControl},
    {17, 17, L::PEPModControl},   {83, 83, L::PEPModControl},   {86, 86, L::PEPModControl},
    {91, 91, L::PEPModControl},   {98, 98, L::PEPModControl},   {103, 103, L::PEPModControl},
    {136, 139, L::PEPModControl}, {212, 212, L::PEPModControl}, {214, 214, L::PEPModControl},
    {217, 217, L::PEPModControl}, {222, 222, L::PEPModControl}, {224, 224, L::PEPModControl},
    {227, 227, L::PEPModControl}, {282, 283, L::PEPModControl}, {10, 11, L::PEP2VelZone},
    {12, 12, L::PEP2PBMode},      {15, 16, L::PEP2MinMax},      {18, 18, L::PEP2S},
    {28, 34, L::PEPASR},          {44, 50, L::PEPASR},          {60, 66, L::PEPASR},
    {88, 90, L::PEPASR},          {93, 95, L::PEPASR},          {35, 40, L::PEPPERCENT},
    {51, 57, L::PEPPERCENT},      {67, 73, L::PEPPERCENT},      {144, 144, L::PEPPERCENT},
    {41, 41, L::PEPEnvMode},      {42, 42, L::PEPLoopSeg},      {58, 58, L::PEPLoopSeg},
    {74, 74, L::PEPLoopSeg},      {43, 43, L::PEPLoopX},        {59, 59, L::PEPLoopX},
    {75, 75, L::PEPLoopX},        {76, 76, L::PEPDB},           {213, 213, L::PEPDB},
    {215, 216, L::PEPDB},         {323, 323, L::PEPDB},         {84, 84, L::PEPPANT},
    {87, 87, L::PEPLASRMODE},     {92, 92, L::PEPLASRMODE},     {96, 97, L::PEPLFOMinMax},
    {101, 102, L::PEPLFOMinMax},  {99, 99, L::PEPLFOShape},     {104, 104, L::PEPLFOShape},
    {100, 100, L::PEPLFOPhase},   {105, 105, L::PEPLFOPhase},   {112, 119, L::PEPModFunControl},
    {120, 123, L::PEPFunFun},     {124, 126, L::PEPEnvCntAdj},  {128, 130, L::PEPEnvCntAdj},
    {132, 134, L::PEPEnvCntAdj},  {140, 142, L::PEPEnvCntAdj},  {127, 127, L::PEPEnvDBAdj},
    {135, 135, L::PEPEnvDBAdj},   {143, 143, L::PEPEnvDBAdj},   {131, 131, L::PEPEnvDBKey},
    {210, 210, L::PEPLevKeyTrk},  {228, 228, L::PEP_L10Hz},     {280, 280, L::PEPFXMODE},
    {281, 281, L::PEPUSEFX},      {290, 291, L::PEPDBPERCENT},  {292, 293, L::PEPPREPOST},
    {301, 301, L::PEP2AltInput},  {320, 320, L::PEPOutPanMode}, {325, 325, L::PEPOutPanMode},
};

// Numbers that no rule names (neighbours of the runs among them).
const std::vector<int> kUnnamed{-1, 145, 209, 229, 276, 284, 289, 294, 299, 302, 319, 321, 324, 327, 500, 1276, 1278};

// The expected text comes from calling the formatter itself, so this test checks only which
// formatter a number is sent to, not the wording. A wrong route shows as soon as one of the eight
// values gives a different text, which is why negative, small and large values are all tried.
TEST_F(LayerValueLabelsTest, EveryRunUsesItsFormatterAtBothEnds) {
    const std::vector<int> values{-1, 0, 1, 4, 7, 64, 96, 127};
    for (const LabelRun& run : kFormatterRuns) {
        for (int n : {run.first, run.last}) {
            for (int v : values) {
                const std::string want = run.format(v);
                EXPECT_EQ(Layer_Module::Let_Layer_Label(0, 0, n, v), want) << "parameter " << n << " value " << v;
                // This variant takes no channel: its arguments are layer, parameter and value,
                // while Let_Layer_Label has the channel in front of them.
                EXPECT_EQ(Layer_Module::Let_Layer_LabelX(0, n, v), want) << "parameter " << n << " value " << v;
            }
        }
    }
}

// These numbers have no formatter to compare with, so the texts are spelled out. Some get a unit
// after the signed number, as -12 becomes "-12 ST". Others, such as 19, 20 and 300, are bare
// decimals, yet they still count as named: Let_Layer_LabelX shows them too, where an unnamed
// number gives it an empty text.
TEST_F(LayerValueLabelsTest, UnitsAddedHere) {
    struct Case { int parameter, value; const char* text; };
    for (const Case& c : std::vector<Case>{{7, -12, "-12 ST"}, {218, 24, "24 ST"}, {219, 5, "5 ct"},
                                           {211, -3, "-3 dB"}, {19, -127, "-127"}, {20, 127, "127"},
                                           {79, -64, "-64"}, {80, 63, "63"}, {300, 1234, "1234"},
                                           {326, -1, "-1"}}) {
        EXPECT_EQ(Layer_Module::Let_Layer_Label(0, 0, c.parameter, c.value), c.text) << c.parameter;
        EXPECT_EQ(Layer_Module::Let_Layer_LabelX(0, c.parameter, c.value), c.text) << c.parameter;
    }
}

// The two functions part ways on a number without a rule: Let_Layer_Label falls back to the
// decimal value, Let_Layer_LabelX returns an empty string. A number that gains a rule must leave
// kUnnamed, or both expectations fail for it.
TEST_F(LayerValueLabelsTest, UnnamedNumbersAreDecimalOrEmptyForTheCells) {
    for (int n : kUnnamed) {
        EXPECT_EQ(Layer_Module::Let_Layer_Label(0, 0, n, -3), "-3") << n;
        EXPECT_EQ(Layer_Module::Let_Layer_LabelX(0, n, 3), "") << n;
    }
}

// A send's unit switch lies 12 numbers above it: 290 for send 278 and 291 for 279. Any nonzero
// switch tried here, -2 included, means percent. Zero means decibels, where the text is the value
// less 96 and 0 itself reads "OFF": 50 gives -46 dB, 96 gives 0 dB and 120 gives 24 dB.
TEST_F(LayerValueLabelsTest, LayerSendsFollowTheirUnitSwitch) {
    constexpr int ch = 5, layer = 7;
    struct Case { int send, typeSwitch, value; const char* text; };
    const std::vector<Case> cases{
        {278, 1, 50, "50 %"}, {278, -2, 50, "50 %"}, {278, 0, 50, "-46 dB"}, {278, 0, 0, "OFF"},
        {278, 0, 1, "-95 dB"}, {278, 0, 96, "0 dB"}, {278, 0, 120, "24 dB"}, {279, 0, 0, "OFF"},
        {279, 1, 0, "0 %"},
    };
    for (const Case& c : cases) {
        // Clearing the layer first keeps the switches of the previous case from leaking into this
        // one. Only this layer is written, so the next layer keeps its switch at 0 and must go on
        // showing decibels.
        New_ProgramModule::ProgramValueWrites::fillLayer(test_seam::key, ch, layer, 0);
        New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, ch, layer, c.send + 12, c.typeSwitch);
        // The other send's switch is set the other way, so a mixed-up switch shows.
        New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, ch, layer, c.send == 278 ? 291 : 290, c.typeSwitch == 0 ? 1 : 0);
        EXPECT_EQ(Layer_Module::Let_Layer_Label(ch, layer, c.send, c.value), c.text) << c.send << " " << c.value;
        EXPECT_EQ(Layer_Module::Let_Layer_Label(ch, layer + 1, c.send, 50), "-46 dB");  // another layer's switch
    }
    // Channels run from 0 to 15, so 16 is the first one past the end. The label then falls back to
    // the bare number instead of choosing a unit.
    EXPECT_EQ(Layer_Module::Let_Layer_Label(16, 0, 278, 50), "50");  // no such channel: no switch to read
}

// Let_Layer_LabelX has no channel argument and takes the switch from the program in edit on
// CUR_CHANNEL. The two switches of the layer are set opposite to each other, so sends 278 and 279
// must give different units for the same value 50.
TEST_F(LayerValueLabelsTest, CellSendsReadTheCurrentChannelsProgramInEdit) {
    editState().CUR_CHANNEL = 3;
    auto& dat = editState().ZR5EDIT[3]->LAY_X[2]->DAT_L.write(test_seam::key);
    dat[290] = 1;
    dat[291] = 0;
    New_ProgramModule::PRG_LAY_SHOW(test_seam::key, 3, 2, 290, 0);  // a value shown apart is not what the cells read
    EXPECT_EQ(Layer_Module::Let_Layer_LabelX(2, 278, 50), "50 %");
    EXPECT_EQ(Layer_Module::Let_Layer_LabelX(2, 279, 50), "-46 dB");
    // Only the current channel changes. Layer 2 of channel 4 still has its switch at 0, so the
    // same call turns from percent to decibels. Layer 33, one past the last slot 32, has no switch
    // and gives the bare number.
    editState().CUR_CHANNEL = 4;
    EXPECT_EQ(Layer_Module::Let_Layer_LabelX(2, 278, 50), "-46 dB");
    EXPECT_EQ(Layer_Module::Let_Layer_LabelX(33, 278, 50), "50");
}

// Ids up to 5120 are looked up in the store, and an id in range without a stored name still gets
// the separating space, as in "8 ". Outside the range, at 5121 or -1, the number stands alone with
// no space, so the trailing space tells the two cases apart.
TEST_F(LayerValueLabelsTest, KeyMapNamesComeFromTheStoreWithinItsIds) {
    store->KeyMap.write(test_seam::key, 7).CopyFrom(named("Strings A"));
    store->KeyMap.write(test_seam::key, 5120).CopyFrom(named("Last"));
    struct Case { int value; const char* text; };
    for (const Case& c : std::vector<Case>{{7, "7 Strings A"}, {8, "8 "}, {5120, "5120 Last"}, {5121, "5121"},
                                           {-1, "-1"}}) {
        EXPECT_EQ(Layer_Module::Let_Layer_Label(0, 0, 0, c.value), c.text);
        EXPECT_EQ(Layer_Module::Let_Layer_Label(0, 0, 1, c.value), c.text);
        EXPECT_EQ(Layer_Module::Let_Layer_LabelX(0, 1, c.value), c.text);
    }
    // With no store at all, an id that had a name a moment ago falls back to its number.
    editState().ZR5OBJ = nullptr;
    EXPECT_EQ(Layer_Module::Let_Layer_Label(0, 0, 0, 7), "7");
}

// Songs follow the key map rule for ids, with one addition: 60000 stands for no song and reads
// "NONE". Its neighbour 59999 is an ordinary number out of range.
TEST_F(LayerValueLabelsTest, SongNamesAndNone) {
    store->Song.write(test_seam::key, 3).CopyFrom(named("Groove"));
    struct Case { int value; const char* text; };
    for (const Case& c : std::vector<Case>{{3, "3 Groove"}, {4, "4 "}, {5120, "5120 "}, {5121, "5121"},
                                           {59999, "59999"}, {60000, "NONE"}, {-1, "-1"}}) {
        EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(0, 8, c.value), c.text) << c.value;
    }
}

// The two kinds of switch treat negative values differently. For 100, 102 and 104 only a value
// above zero is "ON", so -1 reads "OFF"; for 83, 95 and 107 any nonzero value is "SEC.", so -1
// does too. Word lists such as those of 40, 57 and 176 give the decimal value outside their range.
TEST_F(LayerValueLabelsTest, ProgramCommonWordsAndSwitches) {
    struct Case { int parameter, value; const char* text; };
    const std::vector<Case> cases{
        {40, -1, "-1"}, {40, 0, "OFF"}, {40, 1, "Velm 1"}, {40, 2, "Velm 2"}, {40, 3, "3"},
        {57, 0, "Fixed"}, {57, 1, "+MIDI"}, {57, 2, "2"},
        {176, 0, "dB"}, {177, 1, "%"}, {176, 2, "2"}, {177, -1, "-1"},
        {100, -1, "OFF"}, {100, 0, "OFF"}, {102, 1, "ON"}, {104, 2, "ON"}, {101, 1, "1"},
        {83, 0, "MAIN"}, {95, 1, "SEC."}, {107, -1, "SEC."}, {106, 0, "0"},
        {55, -3, "-3 dB"}, {41, 5, "5"}, {51, 5, "5"}, {58, 5, "5"}, {199, 5, "5"}, {-1, 5, "5"},
    };
    for (const Case& c : cases) EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(0, c.parameter, c.value), c.text)
        << c.parameter << " " << c.value;
}

// Routing of the program-common numbers, checked as for layers against the formatter's own output.
// No run here is longer than two numbers, so testing the ends tests every number in it.
TEST_F(LayerValueLabelsTest, ProgramCommonFormatters) {
    const std::vector<LabelRun> runs{{37, 37, L::PEP1VelTrk}, {53, 53, L::PEP1VelTrk}, {38, 38, L::PEPPORTO},
                                {52, 52, L::PEPOFFON},   {105, 105, L::PEPOFFON}, {90, 91, L::PEPModControl},
                                {186, 187, L::PEPPREPOST}};
    for (const LabelRun& run : runs)
        for (int n : {run.first, run.last})
            for (int v : {-1, 0, 1, 64, 127})
                EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(0, n, v), run.format(v)) << n << " " << v;
}

// Each pair is a program-level number and the layer number whose text it must repeat. The mapping
// is not a constant offset: 61 to 65 lie 30 below their partners, 67 and 77 share 121, and 74 and
// 75 map crosswise to 105 and 104.
TEST_F(LayerValueLabelsTest, ProgramLevelRowsShowTheirLayerTexts) {
    const std::vector<std::pair<int, int>> pairs{{61, 91}, {62, 92}, {63, 93}, {64, 94}, {65, 95},
                                                 {67, 121}, {77, 121}, {68, 113}, {69, 113}, {78, 113},
                                                 {79, 113}, {71, 103}, {72, 101}, {73, 102}, {74, 105},
                                                 {75, 104}};
    for (auto [common, layerParameter] : pairs)
        for (int v : {0, 4, 9, 40})
            EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(2, common, v),
                      Layer_Module::Let_Layer_Label(2, 0, layerParameter, v))
                << common;
    // A fixed word backs up the comparison above, which would also hold if both sides returned the
    // same wrong text. The numbers in the gaps between the pairs, 60, 66, 70 and 76, take no layer
    // text and stay decimal.
    EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(2, 75, 4), "Sine");
    EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(2, 60, 4), "4");
    EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(2, 66, 4), "4");
    EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(2, 70, 4), "4");
    EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(2, 76, 4), "4");
}

// Program sends have their switch 90 numbers above them, 176 for 86 and 177 for 87. They are
// stricter than layer sends: 0 is decibels and 1 is percent, but any other switch value, such as 2
// or -1, leaves the bare number.
TEST_F(LayerValueLabelsTest, ProgramSendsFollowTheirUnitSwitch) {
    struct Case { int send, typeSwitch, value; const char* text; };
    const std::vector<Case> cases{
        {86, 0, 0, "OFF"}, {86, 0, 1, "-95 dB"}, {86, 0, 96, "0 dB"}, {86, 0, 120, "24 dB"},
        {86, 1, 0, "0 %"}, {86, 2, 0, "0"}, {86, -1, 7, "7"}, {87, 0, 0, "OFF"}, {87, 1, 50, "50 %"},
    };
    for (const Case& c : cases) {
        New_ProgramModule::ProgramValueWrites::fillCommon(test_seam::key, 6, 0);
        New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, 6, c.send + 90, c.typeSwitch);
        // A 5 names no unit, so reading the wrong switch would turn "OFF" or "50 %" into a bare
        // number and fail the case.
        New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, 6, c.send == 86 ? 177 : 176, 5);  // the other send's switch
        EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(6, c.send, c.value), c.text) << c.send << " " << c.value;
    }
    EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(-1, 86, 0), "0");
}

// Adding 1000 to a parameter number asks for its picker form. The plain form shows every id, with
// hyphens for 0 and two spaces before the name. The picker form gives "NONE" for no object and an
// empty text for entries to leave out: ids without a name, names starting with a space, and ids
// out of range.
TEST_F(LayerValueLabelsTest, ChainAndSongRowsNameStoredObjects) {
    store->FXXChain.write(test_seam::key, 12).CopyFrom(named("Big Hall"));
    store->FXXChain.write(test_seam::key, 13).CopyFrom(named(" Hidden"));
    store->Song.write(test_seam::key, 3).CopyFrom(named("Groove"));
    const std::string hyphens(15, '-');
    struct Case { int parameter, value; std::string text; };
    const std::vector<Case> layerCases{
        {277, 0, hyphens}, {277, 12, "12  Big Hall"}, {277, 13, "13   Hidden"}, {277, 14, "14  "},
        {1277, 0, "NONE"}, {1277, 12, "12  Big Hall"}, {1277, 13, ""}, {1277, 14, ""}, {1277, 7001, ""},
    };
    for (const Case& c : layerCases)
        EXPECT_EQ(Layer_Module::Let_Layer_Label(0, 0, c.parameter, c.value), c.text) << c.parameter << " " << c.value;
    // The cells show the insert chain but have no picker form.
    EXPECT_EQ(Layer_Module::Let_Layer_LabelX(0, 277, 12), "12  Big Hall");
    EXPECT_EQ(Layer_Module::Let_Layer_LabelX(0, 1277, 12), "");

    // Song picker texts put two spaces before the name, while parameter 8 itself uses one. The
    // numbers right after the chain rows, 85, 97 and 109, must stay decimal, as must 1009 and
    // 1085, which have no picker form.
    std::vector<Case> commonCases{
        {1008, 3, "3  Groove"}, {1008, 4, ""}, {1008, 60000, "NONE"}, {1008, -1, ""},
        {85, 12, "12"}, {97, 12, "12"}, {109, 12, "12"}, {1009, 3, "3"}, {1085, 12, "12"},
    };
    // The three chain rows follow one rule, so the same six cases are added for each, three plain
    // and three in picker form.
    for (int chain : {84, 96, 108}) {
        commonCases.push_back({chain, 0, hyphens});
        commonCases.push_back({chain, 12, "12  Big Hall"});
        commonCases.push_back({chain, 13, "13   Hidden"});
        commonCases.push_back({chain + 1000, 0, "NONE"});
        commonCases.push_back({chain + 1000, 12, "12  Big Hall"});
        commonCases.push_back({chain + 1000, 13, ""});
    }
    for (const Case& c : commonCases)
        EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(0, c.parameter, c.value), c.text) << c.parameter << " " << c.value;
}

}  // namespace
