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

TEST(TypedEntry, AnEmptyListMatchesNothing) {
    EXPECT_EQ(TypedEntry::findRow(PickerValueList{}, "0"), std::nullopt);
}

}  // namespace
