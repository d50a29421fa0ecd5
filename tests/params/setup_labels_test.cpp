// The setup label dispatcher: the numbers and words formatted by code, the fixed choices, the
// setup value lists it hands values to, and the song names read from the object store. Each list
// is checked at its first and last value and one past each end.

#include "params/labels/object_name_labels.h"
#include "params/labels/setup_labels.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "params/effects/fx_formatters.h"
#include "params/labels/master_scale_labels.h"
#include "params/text/control_source_lists.h"
#include "params/text/key_names.h"
#include "platform/data/byte_buffer.h"
#include "support/write_seam.h"

namespace setup_labels_test {
namespace {

using Setup_Module::Let_Setup_Label;

// One expected label: the code selects the list or format, and the value is what gets formatted.
// The text is compared by content, as the label is a std::string.
struct Case {
    int code;
    int value;
    const char* text;
};

// The trace adds code and value to a failure message, since all cases share one line. EXPECT lets
// the remaining cases run after a mismatch.
void expectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " value " + std::to_string(c.value));
        EXPECT_EQ(Let_Setup_Label(c.code, c.value), c.text);
    }
}

TEST(SetupLabelsTest, NumbersCarryTheirUnitsAndWords) {
    // Words replace exact values and not whole ranges: code 16 gives "NONE" for -1 but "-2" for
    // -2, while code 37 gives "NONE" for both. Code 60 adds 1, and INT_MAX must become 2147483648
    // without overflowing an int. Code 116 shows the value less 96, so 127 gives 31 dB and -2
    // gives -98 dB; -1 is taken by "PRG".
    expectAll({
        {0, -5, "-5"},          {2, 16, "16"},          {999, 42, "42"},        {4, INT_MIN, "-2147483648"},
        {3, 7, "7"},            {13, -1, "-1"},
        {10, -24, "-24 ST"},    {10, 0, "0 ST"},
        {12, 200, "200%"},      {19, -1, "-1%"},
        {16, -1, "NONE"},       {16, -2, "-2"},         {16, 0, "0"},
        {17, -1, "PROG"},       {17, 12, "12 ST"},      {17, 0, "0 ST"},
        {36, -1, "PROG"},       {36, 50, "50 ct"},
        {37, -2, "NONE"},       {37, -1, "NONE"},       {37, 0, "0"},           {37, 127, "127"},
        {28, 0, "OFF"},         {28, 3, "Arp 3"},       {28, -1, "Arp -1"},
        {60, 0, "Channel 1"},   {60, 15, "Channel 16"}, {60, INT_MAX, "Channel 2147483648"},
        {64, 0, "AUTO"},        {64, 127, "127"},
        {116, -1, "PRG"},       {116, 96, "0 dB"},      {116, 0, "-96 dB"},     {116, 127, "31 dB"},
        {116, -2, "-98 dB"},
    });
}

TEST(SetupLabelsTest, FixedChoicesNameOnlyTheirValues) {
    // A value one past either end gives an empty text, which menus use to leave it out. The blanks
    // at the end of "Zone Mutes ", "None " and "N " are part of the texts.
    expectAll({
        {61, -1, ""}, {61, 0, "Zone Mutes "},       {61, 1, "QH7 Control"},        {61, 2, ""},
        {65, -1, ""}, {65, 0, "This Zone"},         {65, 1, "All Zones"},          {65, 2, ""},
        {66, -1, ""}, {66, 0, "Start/Stop"},        {66, 1, "One Shot"},           {66, 2, ""},
        {67, -1, ""}, {67, 0, "Parameter"},         {67, 1, "Controller"},         {67, 2, ""},
        {70, -1, ""}, {70, 0, "None "},             {70, 1, "Forever"},            {70, 2, "Once"},
        {70, 3, ""},
        {100, -1, ""}, {100, 0, "N "},              {100, 1, "(Y)"},               {100, 2, "Y"},
        {100, 3, ""},
        {102, -1, ""}, {102, 0, "NO"},              {102, 1, "YES"},               {102, 2, ""},
        {104, -1, ""}, {104, 0, "OUT"},             {104, 1, "IN"},                {104, 2, ""},
        {105, -1, ""}, {105, 0, "(L+R)/2"},         {105, 1, "LEFT"},              {105, 2, "RIGHT"},
        {105, 3, ""},
        {106, -1, ""}, {106, 0, "L+R"},             {106, 1, "LEFT"},              {106, 2, "RIGHT"},
        {106, 3, ""},
        {113, -1, ""}, {113, 0, "EQ=>Compressor"},  {113, 1, "Compressor=>EQ"},   {113, 2, ""},
        {114, -1, ""}, {114, 0, "Master FX Enabled"}, {114, 1, "Master FX Bypassed"}, {114, 2, ""},
        {115, -1, ""}, {115, 0, "MASTER"},          {115, 1, "SETUP"},             {115, 2, ""},
        {216, -1, ""}, {216, 0, "Internal"},        {216, 1, "External"},          {216, 2, ""},
    });
}

TEST(SetupLabelsTest, ArpeggiatorLists) {
    // The first five lists end in an empty text. The later codes have no such end: code 62 gives
    // "Sync Mode" for the tested values other than 0, code 9 gives "ON" even for -1, and code 63
    // puts the value after "1/" whatever its sign.
    expectAll({
        {31, -1, ""}, {31, 0, "Keys"},          {31, 9, "1NoteAutoHi"},   {31, 10, ""},
        {32, -1, ""}, {32, 0, "Played"},        {32, 8, "Simultaneous"},  {32, 9, ""},
        {33, -1, ""}, {33, 0, "Quarter Notes"}, {33, 6, "32nd Triplets"}, {33, 7, ""},
        {34, -1, ""}, {34, 0, "Stop"},          {34, 6, "Float Bipolar"}, {34, 7, ""},
        {35, -1, ""}, {35, 0, "First"},         {35, 4, "MIDI 109"},      {35, 23, "MissNotes9"},
        {35, 24, ""},
        {62, -1, "Sync Mode"}, {62, 0, "Not In Sync"}, {62, 1, "Sync Mode"}, {62, 2, "Sync Mode"},
        {63, 0, "1/0"}, {63, 1, "1/1"}, {63, 16, "1/16"}, {63, 384, "1/384"}, {63, -4, "1/-4"},
        {30, 0, "OFF"}, {30, 1, "ON"}, {9, 0, "OFF"}, {9, -1, "ON"},
    });
}

TEST(SetupLabelsTest, RiffAndSyncLists) {
    // Code 40 joins several runs: 1 to 16 are riffs, 17 is the main sequence, and 18 to 33 are
    // arpeggiators numbered from 1, so 33 gives 33 - 17 = 16. Code 42 adds 1 except for -1, which
    // is "ALL", and must do so beyond the int range. Code 43 has words for -2 to 0 and falls back
    // to "BPM" on both sides.
    expectAll({
        {40, -1, ""},   {40, 0, "First Available"}, {40, 1, "Riff 1"},   {40, 16, "Riff 16"},
        {40, 17, "Main Seq."}, {40, 18, "Arp 1"},   {40, 33, "Arp 16"},  {40, 34, "First Riff Avl"},
        {40, 35, "First Arp Avl"}, {40, 36, ""},
        {41, -1, ""},   {41, 0, "-----"},           {41, 10, "Stop Wait"}, {41, 11, ""},
        {42, -2, "-1"}, {42, -1, "ALL"},            {42, 0, "1"},        {42, 127, "128"},
        {42, INT_MAX, "2147483648"},
        {43, -3, "BPM"}, {43, -2, "SEQUENCE"},      {43, -1, "SETUP"},   {43, 0, "EXTERNAL"},
        {43, 1, "BPM"},  {43, 120, "BPM"},
        {27, 20, "20 bpm"}, {27, 400, "400 bpm"},   {27, -5, "-5 bpm"},
    });
}

TEST(SetupLabelsTest, RibbonPadZoneAndRoutingLists) {
    // Code 68 falls back to "Param" and the number where it has no name, so 22 and 166 still get a
    // text. Code 22 shows the value less 1, with 0 as "----". Code 167 repeats 1 to 16 twice:
    // value 17 is "1 MIDI", 32 is "16 MIDI", and both -1 and 0 read "None". The escaped bytes in
    // one name are a single UTF-8 letter.
    expectAll({
        {23, -1, ""}, {23, 0, "Absolute"},    {23, 1, "Relative"},       {23, 2, ""},
        {24, -1, ""}, {24, 0, "One Section"}, {24, 1, "Three Sections"}, {24, 2, ""},
        {121, -1, ""}, {121, 0, "---"},       {121, 4, "Riff"},          {121, 5, ""},
        {68, -2, "Param -2"}, {68, -1, "NONE"}, {68, 0, "Param 0"},      {68, 18, "+Aux FX Wet/Dry"},
        {68, 20, "+Snare Lyr Vol"}, {68, 22, "Param 22"}, {68, 23, "Crash Ride\xC3\xA9HH Lyr Vol"},
        {68, 66, "Sostenuto"}, {68, 166, "Param 166"}, {68, 167, "Param 167"},
        {5, 0, ""},  {5, 1, "Muted"},         {5, 2, "Active"},          {5, 3, ""},  {5, 4, ""},
        {5, 5, "Solo + Muted"},               {5, 6, "Solo"},            {5, 7, ""},
        {7, -1, ""}, {7, 0, "---"},           {7, 4, "T4100"},           {7, 5, ""},
        {11, -1, ""}, {11, 0, "OFF"},         {11, 12, "Constant"},      {11, 13, ""},
        {14, 0, ""}, {14, 1, "Linear"},       {14, 3, "Expand"},         {14, 9, "Rvrs Crossfade"},
        {14, 10, ""},
        {25, -1, ""}, {25, 0, "Momentary"},   {25, 1, "Toggled"},        {25, 2, ""},
        {26, -2, ""}, {26, -1, "NONE"},       {26, 0, "OFF"},            {26, 1, "ON"}, {26, 2, ""},
        {22, -1, "-2"}, {22, 0, "----"},      {22, 1, "0"},              {22, 128, "127"},
        {117, -1, ""}, {117, 0, "PRG"},       {117, 2, "Pre"},           {117, 3, ""},
        {167, -2, ""}, {167, -1, "None"},     {167, 0, "None"},          {167, 1, "1 Local + MIDI"},
        {167, 16, "16 Local + MIDI"}, {167, 17, "1 MIDI"}, {167, 32, "16 MIDI"},
        {167, 33, "Any Local + MIDI"}, {167, 34, "Any MIDI"}, {167, 35, ""},
        {122, -1, ""}, {122, 0, "Auto"},      {122, 2, "Sub"},           {122, 3, ""},
        {18, -1, "OFF"},
    });
    // These two codes are compared with the functions that hold their lists, so a change of
    // wording there needs no change here.
    for (int v : {-1, 0, 1, 200}) {
        EXPECT_EQ(Let_Setup_Label(103, v), ZR5_Labels_Module::PEPModControl(v)) << v;
        EXPECT_EQ(Let_Setup_Label(18, v), ZR5_Labels_Module::SEP_ModDest(v)) << v;
    }
}

// The master EQ and compressor codes, the zone destination and the key names hand the value to
// their labels unchanged.
TEST(SetupLabelsTest, ScaleGainDestinationAndKeyCodes) {
    using namespace ZR5_Labels_Module;
    using Label = std::string (*)(std::int64_t);
    // All these label functions share one signature with a 64-bit argument, so a table of pointers
    // can pair each code with its function. The int value widens without change on the call.
    const std::pair<int, Label> delegated[] = {
        {6, MSF_Destin},       {107, FX_Fun_Module::FXF_Gain}, {108, SCE_25088_Frq},
        {109, SCE_EQWidth},    {110, SCE_228ms},               {111, SCE_3000ms},
        {112, SCE_EQRatio},
    };
    for (const auto& [code, label] : delegated) {
        // The values sit on and beside the ends of the different ranges, such as -129 and -128, 89
        // and 90, 151 and 152, 255 and 256. Every code gets all of them, so values outside its own
        // range must be handed on unchanged too.
        for (int v : {-129, -128, -29, -12, -1, 0, 1, 7, 8, 48, 89, 90, 127, 151, 152, 255, 256}) {
            EXPECT_EQ(Let_Setup_Label(code, v), label(v)) << code << " " << v;
        }
    }
    // Written texts back up the comparison above, which would still pass if a label function
    // itself changed.
    expectAll({
        {6, 0, ""},          {6, 1, "LOCAL"},       {6, 7, "USB_MIDI+MIDI+LOCAL"}, {6, 8, ""},
        {107, -128, "OFF"},  {107, 48, "24.0 dB"},  {108, 127, "25088 Hz"},   {108, -29, "0 Hz"},
        {109, 151, "5.050"}, {110, 254, "228.0 mS"}, {111, 255, "3000 mS"},    {112, 89, "INF"},
        {1000, -2, "NONE"},  {1000, -1, "NONE"},    {1000, 0, "C-1"},          {1000, 60, "C4"},
        {1000, 127, "G9"},
    });
    // The comparison starts at key 0, as -1 and -2 are covered by the "NONE" cases above. Keys
    // past 127 must also reach the key name function unchanged.
    for (int key : {0, 1, 59, 60, 61, 127, 128, INT_MAX}) {
        EXPECT_EQ(Let_Setup_Label(1000, key), Key_Piano_Module::KEYLIST(key)) << key;
    }
}

// A value menu keeps only the values with text: the zone status offers four of its six values, a
// flag over -1..127 only its three choices.
TEST(SetupLabelsTest, ValueMenusSkipValuesWithoutText) {
    // Collecting the values that have a text repeats what a menu does. Values 3 and 4 of code 5
    // are empty, so "1256" remains, and the gap lies in the middle of the range and not at its
    // end.
    std::string status;
    for (int v = 1; v <= 6; ++v) {
        if (!Let_Setup_Label(5, v).empty()) status += std::to_string(v);
    }
    EXPECT_EQ(status, "1256");
    std::string flags;
    // The range is far wider than the three choices, so 126 of its 129 values must give an empty
    // text.
    for (int v = -1; v <= 127; ++v) {
        if (!Let_Setup_Label(100, v).empty()) flags += "[" + Let_Setup_Label(100, v) + "]";
    }
    EXPECT_EQ(flags, "[N ][(Y)][Y]");
}

// The labels find names through the pointer in the shared edit state, not through an argument. The
// fixture owns the store, points the edit state at it and fills in the two songs that the tests
// look up.
class SetupLabelsSongTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        store->Song.write(test_seam::key, 7).ReName(platform::ByteBuffer::fromString("Groove"));
        // 5120 is the highest id that gets a name here; the tests expect 5121 to give an empty
        // text.
        store->Song.write(test_seam::key, 5120).ReName(platform::ByteBuffer::fromString("Last"));
    }
    // The edit state outlives the fixture and does not own the store. The pointer is cleared
    // before the member store is destroyed, or a later test would read freed memory.
    void TearDown() override { editState().ZR5OBJ = nullptr; }

    std::unique_ptr<ZR5Class> store;
};

TEST_F(SetupLabelsSongTest, SongsShowTheirNumberAndStoredName) {
    // Three outcomes must stay apart: an id in the store shows its number even when the song has
    // no name, as 8 does; 60000 means "NONE"; and the ids between 5121 and 59999 give an empty
    // text. Code 50 puts two blanks between number and name, which remain when the name is empty.
    expectAll({
        {71, 7, "RIFF NO: 7 Groove"},  {71, 5120, "RIFF NO: 5120 Last"}, {71, 8, "RIFF NO: 8 "},
        {71, 0, "RIFF NO: 0 "},        {71, 60000, "NONE"},
        {50, 7, "7  Groove"},          {50, 0, "0  "},                    {50, 5120, "5120  Last"},
        {50, 60000, "NONE"},           {50, 65535, "NONE"},
        // An id no stored song can have names nothing.
        {71, 5121, ""},                {71, 59999, ""},                   {71, -1, ""},
        {50, 5121, ""},                {50, -1, ""},
    });
}

// Chains and patterns are named by the object name labels, from the store.
TEST_F(SetupLabelsSongTest, ChainAndPatternCodesShowStoredNames) {
    // The names are padded with zero bytes to 20 for the chain and 30 for the patterns. The
    // padding is added as a counted string, since a plain literal would end at its first zero
    // byte.
    store->FXXChain.write(test_seam::key, 12).DATA = platform::ByteBuffer::fromString(std::string("Hall") + std::string(16, '\0'));
    store->Patt_Shift.write(test_seam::key, 3).DATA = platform::ByteBuffer::fromString(std::string("Swing") + std::string(25, '\0'));
    store->Patt_Vel.write(test_seam::key, 4).DATA = platform::ByteBuffer::fromString(std::string("Soft") + std::string(26, '\0'));
    // The ids mix stored entries, entries without a name and a negative id, and each goes to all
    // four codes, so every code also meets ids that were named for another list.
    for (int id : {0, 3, 4, 12, 7000, 7001, -1}) {
        EXPECT_EQ(Let_Setup_Label(101, id), ZR5_Labels_Module::PEPFXCHAIN(id)) << id;
        EXPECT_EQ(Let_Setup_Label(1101, id), ZR5_Labels_Module::PEPFXCHAINclean(id)) << id;
        EXPECT_EQ(Let_Setup_Label(81, id), ZR5_Labels_Module::SEP_ShiftPat(id)) << id;
        EXPECT_EQ(Let_Setup_Label(82, id), ZR5_Labels_Module::SEP_VelPat(id)) << id;
    }
    // Two empty texts would satisfy the comparisons above, so these lines make sure that the
    // stored names really arrive.
    EXPECT_NE(Let_Setup_Label(101, 12).find("Hall"), std::string::npos);
    EXPECT_NE(Let_Setup_Label(81, 3).find("Swing"), std::string::npos);
    EXPECT_NE(Let_Setup_Label(82, 4).find("Soft"), std::string::npos);
}

// A program assignment shows the program's bank, its number in the bank and its stored name (id 128
// is the last of the first bank, though it lies in MIDI bank 1); an id outside the store has no text.
TEST_F(SetupLabelsSongTest, ProgramsShowBankNumberAndStoredName) {
    // Makes a program record of 40 bytes that begins with the name and is zero after it. resize
    // would cut a longer name at 40 bytes.
    const auto named = [](const std::string& name) {
        std::string bytes = name;
        bytes.resize(40, '\0');
        return platform::ByteBuffer::fromString(bytes);
    };
    // The ids lie on both sides of bank borders: 128 closes the first bank, 129 opens the second,
    // and 1025 is the first after "QH7".
    store->Program.write(test_seam::key, 1).CopyFrom(named("Grand Piano"));
    store->Program.write(test_seam::key, 128).CopyFrom(named("Last Of Base"));
    store->Program.write(test_seam::key, 129).CopyFrom(named("Strings"));
    store->Program.write(test_seam::key, 1025).CopyFrom(named("My Patch"));
    store->Program.write(test_seam::key, 5120).CopyFrom(named("Top"));
    // Banks hold 128 programs counted from id 1, so the bank index is (id - 1) / 128 and the
    // number is the remainder plus 1. Id 1025 gives 1024 / 128 = 8 with remainder 0, shown as
    // "U-A: 001". Ids 0 and 5120 do not follow this and show 000. The extreme ints must give an
    // empty text without overflowing on the way.
    expectAll({
        {1, 1, "BS1: 001   Grand Piano"},  {1, 128, "BS1: 128   Last Of Base"},
        {1, 129, "BS2: 001   Strings"},    {1, 130, "BS2: 002   "},
        {1, 1024, "QH7: 128   "},          {1, 1025, "U-A: 001   My Patch"},
        {1, 2048, "U-H: 128   "},          {1, 5120, ": 000   Top"},
        {1, 0, "BS1: 000   "},
        {1, 5121, ""},                     {1, -1, ""},
        {1, INT_MAX, ""},                  {1, INT_MIN, ""},
    });
}

// Ids outside the store, or no store at all, give an empty name instead of failing.
TEST(SetupLabelsTest, SongsWithoutAStoreHaveNoName) {
    // Set here as well, so that the test does not depend on which tests ran before it in the same
    // process.
    editState().ZR5OBJ = nullptr;
    // Number and bank come from the id alone, so they still appear without a store, and the
    // separating blanks stay at the end of the text.
    expectAll({{71, 7, "RIFF NO: 7 "}, {50, 7, "7  "}, {1, 129, "BS2: 001   "}});
}

}  // namespace
}  // namespace setup_labels_test
