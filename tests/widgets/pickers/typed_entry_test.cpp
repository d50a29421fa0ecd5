#include <gtest/gtest.h>

#include "widgets/pickers/typed_entry.h"

namespace {

PickerValueList rows(std::initializer_list<std::string> captions) {
    PickerValueList list;
    std::int64_t value = 100;
    for (const std::string& caption : captions) (void)list.add(caption, value++);
    return list;
}

TEST(TypedEntry, PicksTheFirstRowWhoseCaptionBeginsWithTheText) {
    const PickerValueList numbers = rows({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"});
    const PickerValueList switches = rows({"Off", "On"});
    const PickerValueList times = rows({"0 s", "0.002 s", "0.005 s", "0.50 s", "1.00 s"});
    struct Case {
        const PickerValueList* list;
        const char* text;
        std::optional<std::int64_t> row;
    };
    const Case cases[] = {
        {&numbers, "1", 1},          {&numbers, "10", 10},         {&numbers, " 1 ", 1},
        {&numbers, "\t11\n", 11},    {&numbers, "x", std::nullopt}, {&numbers, "", std::nullopt},
        {&numbers, "   ", std::nullopt}, {&numbers, "100", std::nullopt},
        {&switches, "o", 0},         {&switches, "ON", 1},         {&switches, "oFf", 0},
        {&switches, "Offset", std::nullopt},
        {&times, ".5", 3},           {&times, ".", 1},             {&times, " .00", 1},
        {&times, "1", 4},
    };
    for (const Case& c : cases) EXPECT_EQ(TypedEntry::findRow(*c.list, c.text), c.row) << '"' << c.text << '"';
}

// A number typed whole picks the row of that number with its unit, not the first row whose
// number begins with it; where no caption is the text as a whole word, the first prefix wins.
TEST(TypedEntry, ACaptionThatIsTheTextAsAWholeWordWins) {
    PickerValueList decibels;
    for (int db = -96; db <= 48; ++db) (void)decibels.add(std::to_string(db) + " dB", db + 96);
    const PickerValueList bars = rows({"0 None", "1 DrawBar  1", "10", "1"});
    struct Case {
        const PickerValueList* list;
        const char* text;
        std::optional<std::int64_t> row;
    };
    const Case cases[] = {
        {&decibels, "-6", 90},  {&decibels, "-69", 27}, {&decibels, "-6 ", 90}, {&decibels, "-", 0},
        {&decibels, "4", 100},  {&decibels, "-9", 87},  {&bars, "1", 1},        {&bars, "10", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(TypedEntry::findRow(*c.list, c.text), c.row) << '"' << c.text << '"';

    // The box completes what is typed to the row Return would take.
    EXPECT_EQ(TypedEntry::completion(decibels, "-6"), "-6 dB");
    EXPECT_EQ(TypedEntry::completion(decibels, "-69"), "-69 dB");
    EXPECT_EQ(TypedEntry::completion(decibels, "-69 dB"), std::nullopt) << "nothing left to complete";
    EXPECT_EQ(TypedEntry::completion(rows({"0.5 s"}), ".5"), std::nullopt) << "the caption does not begin as typed";
}

TEST(TypedEntry, AnEmptyListMatchesNothing) {
    EXPECT_EQ(TypedEntry::findRow(PickerValueList{}, "0"), std::nullopt);
}

}  // namespace
