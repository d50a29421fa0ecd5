// The drum pad's parameter names: every named value and its unnamed neighbours, which fall back to
// "Param " and the number, and the one text that holds a character outside ASCII.

#include "params/labels/setup_value_labels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using ZR5_Labels_Module::SEP_PadParam;

TEST(SetupValueLabelsTest, PadParameterNamesAndNumbers) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {-2, "Param -2"}, {-1, "NONE"},          {0, "Param 0"},
        {1, "Env Control"}, {2, "Param 2"},      {9, "Param 9"},
        {10, "Pan"},      {11, "Expression"},    {12, "Param 12"},
        {13, "Param 13"}, {14, "FX Ins3:Pitch"}, {15, "Param 15"},
        {16, "Param 16"}, {17, "FX Ins2:Revb Time"}, {18, "+Aux FX Wet/Dry"},
        {19, "Kick Leyer Vol"}, {20, "+Snare Lyr Vol"}, {21, "Syn Hi Hat Lay Vol"},
        {22, "Param 22"}, {23, "Crash Ride\xC3\xA9HH Lyr Vol"}, {24, "Param 24"},
        {25, "Param 25"}, {26, "FX Ins2:Delay Time"}, {27, "Param 27"},
        {63, "Param 63"}, {64, "Sustain"},       {65, "Param 65"},
        {66, "Sostenuto"}, {67, "Param 67"},     {166, "Param 166"}, {167, "Param 167"},
    };
    for (const Case& c : cases) EXPECT_EQ(SEP_PadParam(c.value), c.text) << c.value;
}

// The text of value 23 is 21 characters; its one character outside ASCII (e acute) is held in UTF-8.
TEST(SetupValueLabelsTest, TheNonAsciiPadNameHasTwentyOneCharacters) {
    const std::string text = SEP_PadParam(23);
    std::size_t characters = 0;
    for (unsigned char byte : text) characters += (byte & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_EQ(characters, 21u);
    EXPECT_EQ(text.find("\xC3\xA9"), 10u);
}

}  // namespace
