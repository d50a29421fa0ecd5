// Control-source, FUN-input, FUN-operator and destination lists: fixed texts at the edges of
// their runs, the MIDI rule and where it stops, the FUN-input constants, and the entry points that
// must agree with the lists they forward to.

#include "params/text/control_source_lists.h"

#include <gtest/gtest.h>

#include "support/label_cases.h"

#include <cstdint>
#include <string>

namespace control_source_lists_test {
namespace {

using namespace ZR5_Labels_Module;
using test_support::expectLabels;
using test_support::kMax;
using test_support::kMin;

// Below zero the number loses its sign and is padded to two digits, so -5 reads "MIDI 05". The
// lowest 64-bit value pins the extreme: its magnitude, 9223372036854775808, does not fit a signed
// 64-bit integer, so plain negation would overflow.
TEST(LabelControlSourceTest, ControlSources) {
    expectLabels(PEPModControl_norm, {
        {kMin, "MIDI 9223372036854775808"}, {-5, "MIDI 05"}, {-1, "MIDI 01"}, {0, "OFF"},
        {1, "Mod Wheel"}, {2, "Breath"}, {3, "MIDI 03"}, {9, "MIDI 09"}, {12, "MIDI 12"},
        {19, "Control D"}, {20, "MIDI 20"}, {31, "MIDI 31"}, {33, "MPress"}, {38, "MIDI 38"},
        {42, "MIDI 42"}, {50, "~BCkl4"}, {52, "~A Ckl2"}, {59, "~ Bckl"}, {69, "Frez Pd"},
        {70, "MIDI 70"}, {79, "MIDI 79"}, {84, "MIDI 84"}, {91, "FX Depth"}, {92, "MIDI 92"},
        {95, "MIDI 95"}, {126, "Rel Stat"}, {127, "ON"}, {128, "-ON"}, {132, "GHiKey"},
        {133, ""}, {251, ""}, {252, "Roll Off"}, {255, "Soft Pd+ MW"}, {256, ""}, {998, ""},
        {kMax, ""},
    });
}

TEST(LabelControlSourceTest, FunInputsUseTheirOwnSpellingsAndConstants) {
    expectLabels(PEPModFunControl, {
        {-5, "MIDI 05"}, {0, "OFF"}, {3, "MIDI 03"}, {33, "M Press"}, {52, "~A Ck 2"},
        {99, "B Key Num"}, {126, "Rel State"}, {127, "ON"}, {128, "-ON"}, {132, "G Hi Key"},
        {133, "-0.99"}, {141, "-0.91"}, {142, "-0.90"}, {143, "-0.88"}, {181, "-0.12"},
        {182, "-0.10"}, {183, "-0.09"}, {191, "-0.01"}, {192, "-0.00"}, {193, "0.01"},
        {201, "0.09"}, {202, "0.10"}, {203, "0.12"}, {241, "0.88"}, {242, "0.90"},
        {243, "0.91"}, {251, "0.99"}, {252, "Roll Off"}, {255, "Soft Pd"}, {256, ""},
    });
}

// Spellings differ between the two lists ("MPress" and "M Press" at 33), so only the kind of text
// is compared: blank or not, and numbered MIDI or not.
TEST(LabelControlSourceTest, FunInputsNameTheSameNumbersAsTheControlSources) {
    for (std::int64_t n = -300; n <= 300; ++n) {
        if (n >= 133 && n <= 251) continue;  // constants
        SCOPED_TRACE(n);
        const std::string source = PEPModControl_norm(n);
        const std::string input = PEPModFunControl(n);
        EXPECT_EQ(source.empty(), input.empty());
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(source.rfind("MIDI ", 0) == 0, input.rfind("MIDI ", 0) == 0);
    }
}

// "OFF" is -1 here, since 0 is a real destination, so the negative MIDI texts begin at -2. The
// cases at 102, 110 and 119 expect "MIDI" with no number.
TEST(LabelControlSourceTest, ControllerDestinations) {
    expectLabels(SEP_ModDest_norm, {
        {kMin, "MIDI 9223372036854775808"}, {-2, "MIDI 02"}, {-1, "OFF"}, {0, "Bank"},
        {3, "MIDI 03"}, {19, "Control D"}, {20, "MIDI 20"}, {31, "MIDI 31"}, {32, "Bank MSB"},
        {33, "MIDI 33"}, {63, "MIDI 63"}, {64, "Sustain"}, {65, "MIDI 65"}, {66, "Sostenut"},
        {69, "Freeze "}, {70, "MIDI 70"}, {80, "MIDI 80"}, {83, "MIDI 83"}, {84, "Portamento"},
        {85, "MIDI 85"}, {90, "MIDI 90"}, {91, "GM Reverb"}, {92, "MIDI 92"}, {93, "GM Chorus"},
        {94, "MIDI 94"}, {95, "MIDI 95"}, {101, "RegParM"}, {102, "MIDI"}, {110, "MIDI"},
        {119, "MIDI"}, {120, "Sound OFF"}, {127, "Mono OFF"}, {128, "Pitch"}, {169, "QH7 Mutes"},
        {170, "-Arp Shift"}, {178, "Shift Key Num+Vel"}, {179, ""}, {kMax, ""},
    });
}

// Blank numbers also occur inside the list, such as 7, 8, 59 and 60, so a blank does not mark its
// end.
TEST(LabelControlSourceTest, FunOperatorsHaveNoMidiRule) {
    expectLabels(PEPFunFun, {
        {kMin, ""}, {-1, ""}, {0, "None"}, {3, "(a + b) /2"}, {6, "(a + 2b) / 3"}, {7, ""},
        {8, ""}, {9, "a * b"}, {43, "b > a"}, {44, ""}, {46, ""}, {47, "Ramp(f = a + b)"},
        {58, "a|y| + b"}, {59, ""}, {60, ""}, {61, "Sample B on A"}, {69, "Track B While ~A"},
        {70, "a * (1-b)"}, {71, ""}, {127, ""},
    });
}

// Both sides are computed, so a changed text passes here; the fixed texts above catch that. The
// span covers negative numbers, named entries and the blanks past the end.
TEST(LabelControlSourceTest, EntryPointsForwardUnchanged) {
    for (std::int64_t n = -300; n <= 300; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(PEPModControl(n), PEPModControl_norm(n));
        EXPECT_EQ(SEP_ModDest(n), SEP_ModDest_norm(n));
    }
}

}  // namespace
}  // namespace control_source_lists_test
