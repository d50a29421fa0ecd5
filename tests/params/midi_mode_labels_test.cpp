// The MIDI-mode labels by formatter code: each list at its ends and one past them, the numbers with
// their units, the stored setup and song names (ids checked against the store), codes outside the
// table, and the value menu built from the labels.

#include "params/labels/midi_mode_labels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "params/labels/master_scale_labels.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/dialogs.h"
#include "support/label_cases.h"
#include "support/write_seam.h"

namespace midi_mode_labels_test {
namespace {

using ZR5_MIDI_MODE_Module::Let_MIDI_Label;
using ZR5_MIDI_MODE_Module::PopUPMidModes;
using test_support::kMax;
using test_support::kMin;

// Code and value are 64 bits wide so that the cases can include kMin and kMax.
struct Case {
    std::int64_t code;
    std::int64_t value;
    const char* text;
};

// All cases share one EXPECT line, so the trace is what names the failing code and value. A
// mismatch does not stop the cases after it.
void expectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " value " + std::to_string(c.value));
        EXPECT_EQ(Let_MIDI_Label(c.code, c.value), c.text);
    }
}

// The lists do not share a first value: 206 starts at 0, while 208 and 211 start at 1 and give the
// empty text for 0. Each list therefore needs its own lower bound.
TEST(MidiModeLabelsTest, FixedChoicesNameOnlyTheirValues) {
    expectAll({
        {206, -1, ""}, {206, 0, "OFF"},          {206, 1, "ON"},        {206, 2, ""},
        {207, -1, ""}, {207, 0, "ALL KEYS UP"},  {207, 1, "IMMEDIATE"}, {207, 2, ""},
        {208, 0, ""},  {208, 1, "OMNI"},         {208, 2, "POLY"},      {208, 3, "MULTI"}, {208, 4, ""},
        {209, -1, ""}, {209, 0, "NORMAL"},       {209, 1, "IGNORE"},    {209, 2, ""},
        {210, -1, ""}, {210, 0, "Extended"},     {210, 1, "T4100"},     {210, 2, "Q Access"},
        {210, 3, ""},
        {211, 0, ""},  {211, 1, "Ctl 0"},        {211, 2, "Ctl 32"},    {211, 3, "Ctl 0/32"}, {211, 4, ""},
        {213, -1, ""}, {213, 0, "NONE"},         {213, 1, "GM"},        {213, 2, ""},
        {215, -1, ""}, {215, 0, "Normal"},       {215, 1, "Mirror Primary Outputs"}, {215, 2, ""},
        {216, -1, ""}, {216, 0, "Internal"},     {216, 1, "External"},  {216, 2, ""},
        {217, -1, ""}, {217, 0, "Variable"},     {217, 1, "Fixed"},     {217, 2, ""},
        {218, -1, ""}, {218, 0, "INTERNAL"},     {218, 1, "1 TP40H"},   {218, 3, "3 TP10MDF"},
        {218, 5, "5 TP40Lv1"}, {218, 6, ""},
        {223, -1, ""}, {223, 0, "C"},            {223, 1, "C#"},        {223, 6, "F#"},
        {223, 11, "B"}, {223, 12, ""},           {223, kMin, ""},       {223, kMax, ""},
        {224, -1, ""}, {224, 0, "GLOBAL"},       {224, 1, "BANK"},      {224, 2, ""},
        {225, -1, ""}, {225, 0, "PERFORMANCE"},  {225, 1, "MULTI TRACK"}, {225, 2, ""},
    });
}

// Code 202 shows one more than the value, so 15 reads "16". At kMax the result no longer fits a
// signed 64-bit number, so a plain signed addition would overflow. Code 226 pads to two digits and
// keeps the sign outside the padding: -5 reads "-05", while 100 stays as it is.
TEST(MidiModeLabelsTest, NumbersCarryTheirUnits) {
    expectAll({
        {202, -1, "0"},        {202, 0, "1"},          {202, 15, "16"},      {202, kMax, "9223372036854775808"},
        {203, -128, "-128 ST"}, {203, -12, "-12 ST"},  {203, 0, "0 ST"},     {203, 127, "127 ST"},
        {212, -1, "-1"},       {212, 0, "NONE"},       {212, 1, "1"},        {212, 16, "16"},
        {219, 20, "20 bpm"},   {219, 120, "120 bpm"},  {219, 300, "300 bpm"},
        {221, -100, "-100 ct"}, {221, 0, "0 ct"},      {221, 100, "100 ct"},
        {226, 0, "00"},        {226, 5, "05"},         {226, 10, "10"},      {226, 99, "99"},
        {226, 100, "100"},     {226, -5, "-05"},
        // Codes outside the table write the plain number.
        {0, 127, "127"},       {0, -5, "-5"},          {199, -5, "-5"},      {227, 3, "3"},
        {1000, 60, "60"},      {kMin, kMin, "-9223372036854775808"},
    });
}

// The master scale labels serve their codes unchanged.
TEST(MidiModeLabelsTest, ScaleCodesUseTheMasterLabels) {
    using namespace ZR5_Labels_Module;
    const std::pair<std::int64_t, std::string (*)(std::int64_t)> delegated[] = {
        {201, MSF_Destin}, {204, MSF_VeloMap}, {205, MSF_PressMap}, {214, MSF_DigiOut},
    };
    for (const auto& [code, label] : delegated) {
        // The values straddle the ends of the lists: 7 is the last destination, 9 the last output
        // and 10 the last velocity map, each followed by a value that reads empty.
        for (std::int64_t v : {-1, 0, 1, 6, 7, 9, 10, 11}) {
            EXPECT_EQ(Let_MIDI_Label(code, v), label(v)) << code << " " << v;
        }
    }
    // The loop compares two computed texts and would pass if both changed together, so one literal
    // text per code fixes the wording as well.
    expectAll({{201, 6, "USB_MIDI MIDI"}, {204, 10, "10 GM Receive"}, {205, 7, "7 Hardest"}, {214, 9, "MUTED"}});
}

class MidiModeStoreTest : public ::testing::Test {
protected:
    // The edit state gets a plain pointer while the fixture keeps ownership of the store. The
    // names cover a normal one, one with a leading space, and one in cell 5120, the last that
    // holds a setup.
    void SetUp() override {
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        store->Setup.write(test_seam::key, 1).CopyFrom(named("Split Bass"));
        store->Setup.write(test_seam::key, 3).CopyFrom(named(" Hidden"));
        store->Setup.write(test_seam::key, 5120).CopyFrom(named("Last Multi"));
        store->Song.write(test_seam::key, 7).CopyFrom(named("Groove"));
        store->Patt_Int.write(test_seam::key, 2).CopyFrom(named("Just"));
        platform::setDialogs(&dialogs);
    }
    // Unhooks the dialogs while the member they point to still exists, since members are destroyed
    // only after TearDown.
    void TearDown() override { platform::setDialogs(nullptr); }

    // Builds a 24-byte object: the name padded with zeros to 20 bytes, then four bytes of 1. A
    // label that read beyond the name field would show those bytes. A name over 20 characters
    // would be cut.
    static platform::ByteBuffer named(const std::string& name) {
        std::string bytes = name;
        bytes.resize(20, '\0');
        bytes += std::string(4, '\x01');
        return platform::ByteBuffer::fromString(bytes);
    }

    std::unique_ptr<ZR5Class> store;
    platform::ScriptedDialogs dialogs;
};

// Setups: one blank; songs: two blanks and "NONE" from 60000 on. An id beyond the store's cells
// reads as an object without a name instead of reaching past the store.
TEST_F(MidiModeStoreTest, StoredSetupsAndSongsByCheckedId) {
    // Setup 3 shows the difference between the codes: 200 prints its name with the leading space,
    // but 1200 treats a name that starts with a blank as no name and gives the empty text.
    expectAll({
        {200, 1, "1 Split Bass"},   {200, 2, "2 "},          {200, 3, "3  Hidden"},
        {200, 5120, "5120 Last Multi"}, {200, 0, "0 "},       {200, 5121, "5121 "},
        {200, -1, "-1 "},           {200, kMax, "9223372036854775807 "},
        {220, 7, "7  Groove"},      {220, 8, "8  "},          {220, 5121, "5121  "},
        {220, 59999, "59999  "},    {220, 60000, "NONE"},     {220, 65535, "NONE"},
        {220, -1, "-1  "},          {220, kMin, "-9223372036854775808  "},
        {222, 0, "NONE"},           {222, 2, "2  Just"},      {222, 5121, "5121  "},
        // The picker codes list only named objects.
        {1200, 1, "1 Split Bass"},  {1200, 2, ""},            {1200, 3, ""},       {1200, 5121, ""},
        {1220, 7, "7  Groove"},     {1220, 8, ""},            {1220, 60000, "NONE"},
    });
}

TEST_F(MidiModeStoreTest, SongThresholdNeedsNoStore) {
    // Without a store the number is still written and only the name stays empty, so song 7 loses
    // "Groove". "NONE" for 60000 is decided by the id alone.
    editState().ZR5OBJ = nullptr;
    expectAll({{220, 60000, "NONE"}, {220, 7, "7  "}, {200, 1, "1 "}});
}

// Reduces a menu to text and tag, so that content and order compare in one step. The check mark is
// left out and has to be tested separately.
std::vector<std::pair<std::string, int>> itemsOf(const std::vector<platform::MenuItem>& menu) {
    std::vector<std::pair<std::string, int>> items;
    for (const platform::MenuItem& item : menu) items.emplace_back(item.text, item.tag);
    return items;
}

TEST_F(MidiModeStoreTest, ValueMenuOffersLabelledValuesInOrder) {
    // The answers are used in order, one per menu: the first call chooses 2, the second is
    // dismissed.
    dialogs.menuAnswers = {2, std::nullopt};
    EXPECT_EQ(PopUPMidModes(208, 0, 4, 10, 20), 2);
    EXPECT_EQ(PopUPMidModes(208, 0, 4, 10, 20), std::nullopt);
    ASSERT_EQ(dialogs.menus.size(), 2u);
    // Values 0 and 4 were in the requested range but have empty labels, so they get no item. The
    // tag is the value itself, not the position: the answer 2 means "POLY".
    const std::vector<std::pair<std::string, int>> expected{{"OMNI", 1}, {"POLY", 2}, {"MULTI", 3}};
    EXPECT_EQ(itemsOf(dialogs.menus[0]), expected);
    for (const platform::MenuItem& item : dialogs.menus[0]) EXPECT_FALSE(item.checked);

    // The picker code of the setups leaves the unnamed ones out.
    PopUPMidModes(1200, 0, 4, 0, 0);
    // Of setups 0 to 4 only the first is offered; 3 has a name but drops out because of its
    // leading space. The menu is recorded even though the scripted answers are used up.
    EXPECT_EQ(itemsOf(dialogs.menus[2]), (std::vector<std::pair<std::string, int>>{{"1 Split Bass", 1}}));
}

// An empty range still shows its (empty) menu; a chosen 999 is a choice like any other.
TEST_F(MidiModeStoreTest, EmptyMenuAndChoiceOf999) {
    // The lower bound lies above the upper one, so no value is visited.
    EXPECT_EQ(PopUPMidModes(208, 3, 2, 0, 0), std::nullopt);
    ASSERT_EQ(dialogs.menus.size(), 1u);
    EXPECT_TRUE(dialogs.menus[0].empty());

    // Code 0 writes plain numbers, so all three values get an item and both bounds are included.
    // Only nullopt means that nothing was chosen; no number is reserved for it.
    dialogs.menuAnswers = {999};
    EXPECT_EQ(PopUPMidModes(0, 998, 1000, 0, 0), 999);
    EXPECT_EQ(itemsOf(dialogs.menus[1]),
              (std::vector<std::pair<std::string, int>>{{"998", 998}, {"999", 999}, {"1000", 1000}}));
}

}  // namespace
}  // namespace midi_mode_labels_test
