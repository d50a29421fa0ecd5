// Option lists, switches and numbered texts of program and layer values: every list's first and
// last entries, a value past each end, the gaps of the LFO shapes, and values at the 64-bit ends.

#include "params/text/value_lists.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace value_lists_test {
namespace {

using namespace ZR5_Labels_Module;
using Label = std::string (*)(std::int64_t);

// The 64-bit ends catch a label that narrows its value before testing it. The low 32 bits of the
// minimum are all zero, so cut to an int it would pass for 0 and pick up the text of entry 0.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// One row of a table: a label function, the value passed to it and the exact text expected back.
// The name serves only the failure message.
struct Case {
    const char* name;
    // A plain function pointer, so a row takes any function that maps a 64-bit integer to a
    // std::string. The small literals in the tables widen to 64 bits on the way in.
    Label label;
    std::int64_t value;
    const char* text;
};

// Runs every row even after a mismatch, because EXPECT_EQ records a failure and goes on.
void expectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        // All rows fail at the same source line, so the trace with name and value is what tells
        // them apart.
        SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.value));
        // A std::string against a C string compares contents, so spacing counts: "12  Step" needs
        // both of its blanks. The expected text must not be null.
        EXPECT_EQ(c.label(c.value), c.text);
    }
}

// A value outside a list gives the empty string, not the nearest entry. PlayBack has entries 0 to
// 3, so -1 and 4 are both empty. Longer lists are sampled: VelZone is checked at 0, 3 and 7,
// between the empty results at -1 and 8.
TEST(LabelValueListsTest, OptionListsNameTheirEntriesAndNothingElse) {
    expectAll({
        {"AltMethod", PEP1AltMethod, -1, ""},        {"AltMethod", PEP1AltMethod, 0, "Switched"},
        {"AltMethod", PEP1AltMethod, 1, "Continuous"}, {"AltMethod", PEP1AltMethod, 2, ""},
        {"PlayBack", PEP1PlayBack, -1, ""},          {"PlayBack", PEP1PlayBack, 0, "Normal"},
        {"PlayBack", PEP1PlayBack, 1, "Reverse"},    {"PlayBack", PEP1PlayBack, 2, "BiDirect"},
        {"PlayBack", PEP1PlayBack, 3, "Noise"},      {"PlayBack", PEP1PlayBack, 4, ""},
        {"VelZone", PEP2VelZone, -1, ""},            {"VelZone", PEP2VelZone, 0, "ppp"},
        {"VelZone", PEP2VelZone, 3, "mp"},           {"VelZone", PEP2VelZone, 7, "fff"},
        {"VelZone", PEP2VelZone, 8, ""},
        {"PBMode", PEP2PBMode, -1, ""},              {"PBMode", PEP2PBMode, 0, "All"},
        {"PBMode", PEP2PBMode, 1, "OFF"},            {"PBMode", PEP2PBMode, 2, "Key"},
        {"PBMode", PEP2PBMode, 3, ""},
        {"Sense", PEP2S, -1, ""},                    {"Sense", PEP2S, 0, "Reverse"},
        {"Sense", PEP2S, 1, "Normal"},               {"Sense", PEP2S, 2, ""},
        {"OutPanMode", PEPOutPanMode, -1, ""},       {"OutPanMode", PEPOutPanMode, 0, "Fixed"},
        {"OutPanMode", PEPOutPanMode, 1, "+MIDI"},   {"OutPanMode", PEPOutPanMode, 3, "Reverse"},
        {"OutPanMode", PEPOutPanMode, 4, ""},
        {"FXMODE", PEPFXMODE, -1, ""},               {"FXMODE", PEPFXMODE, 0, "Use Program FX"},
        {"FXMODE", PEPFXMODE, 1, "Layer-Specific FX"}, {"FXMODE", PEPFXMODE, 2, "Use Another Layer FX"},
        {"FXMODE", PEPFXMODE, 3, ""},
        {"FXOUT", PEPFXOUT, -1, ""},                 {"FXOUT", PEPFXOUT, 0, "Auto"},
        {"FXOUT", PEPFXOUT, 1, "Main"},              {"FXOUT", PEPFXOUT, 2, "Sub"},
        {"FXOUT", PEPFXOUT, 3, ""},
        {"LoopSeg", PEPLoopSeg, -1, ""},             {"LoopSeg", PEPLoopSeg, 0, "Off"},
        {"LoopSeg", PEPLoopSeg, 1, "Seg 1 F"},       {"LoopSeg", PEPLoopSeg, 3, "Seg 3 F"},
        {"LoopSeg", PEPLoopSeg, 4, "Seg 1 B"},       {"LoopSeg", PEPLoopSeg, 6, "Seg 3 B"},
        {"LoopSeg", PEPLoopSeg, 7, ""},
        {"LFOPhase", PEPLFOPhase, -1, ""},           {"LFOPhase", PEPLFOPhase, 0, "0 deg"},
        {"LFOPhase", PEPLFOPhase, 1, "90 deg"},      {"LFOPhase", PEPLFOPhase, 3, "270 deg"},
        {"LFOPhase", PEPLFOPhase, 4, ""},
        {"AltMethod", PEP1AltMethod, kMin, ""},      {"LFOPhase", PEPLFOPhase, kMax, ""},
    });
}

// The codes with a text form four runs: 0 to 28, 40 to 51, 54 to 55 and 58 to 59. The rows probe
// the edges of the runs and gaps, where a shifted table would show first.
TEST(LabelValueListsTest, LfoShapesLeaveTheirGapsEmpty) {
    expectAll({
        {"shape", PEPLFOShape, -1, ""},              {"shape", PEPLFOShape, 0, "None"},
        {"shape", PEPLFOShape, 1, "1/4 Sine"},       {"shape", PEPLFOShape, 8, "+ Sine"},
        {"shape", PEPLFOShape, 9, "1/4 Square"},     {"shape", PEPLFOShape, 16, "+ Square"},
        {"shape", PEPLFOShape, 17, "1/4 Triangle"},  {"shape", PEPLFOShape, 24, "+ Triangle"},
        {"shape", PEPLFOShape, 25, "Rise Saw"},      {"shape", PEPLFOShape, 28, "+ Fall Saw"},
        {"shape", PEPLFOShape, 29, ""},              {"shape", PEPLFOShape, 39, ""},
        {"shape", PEPLFOShape, 40, "3 Step"},        {"shape", PEPLFOShape, 51, "+ 8 Step"},
        {"shape", PEPLFOShape, 52, ""},              {"shape", PEPLFOShape, 53, ""},
        {"shape", PEPLFOShape, 54, "10 Step"},       {"shape", PEPLFOShape, 55, "+ 10 Step"},
        {"shape", PEPLFOShape, 56, ""},              {"shape", PEPLFOShape, 57, ""},
        {"shape", PEPLFOShape, 58, "12  Step"},      {"shape", PEPLFOShape, 59, "+ 12 Step"},
        {"shape", PEPLFOShape, 60, ""},              {"shape", PEPLFOShape, kMin, ""},
    });
    // The shape menu walks 0..59 and offers every code with a text: exactly 45 shapes.
    int named = 0;
    // The count covers the codes that have no row above: one text lost inside a run, or one added
    // inside a gap, changes the total.
    for (std::int64_t code = 0; code <= 59; ++code) named += PEPLFOShape(code).empty() ? 0 : 1;
    // 29 + 12 + 2 + 2 from the four runs; code 0 counts too, since "None" is a text.
    EXPECT_EQ(named, 45);
}

// Only zero selects the first text, so negative values land on the other side as well. LASRMODE
// has three texts: 0 and 1 have their own, and everything else, -1 included, reads "Repeat".
TEST(LabelValueListsTest, SwitchesGiveTheSecondTextForEveryNonZeroValue) {
    // The OFFON row with the 64-bit minimum must read "ON", though its low 32 bits are zero.
    expectAll({
        {"EnvMode", PEPEnvMode, 0, "User"},          {"EnvMode", PEPEnvMode, 1, "Natural"},
        {"EnvMode", PEPEnvMode, 2, "Natural"},       {"EnvMode", PEPEnvMode, -1, "Natural"},
        {"OFFON", PEPOFFON, 0, "OFF"},               {"OFFON", PEPOFFON, 1, "ON"},
        {"OFFON", PEPOFFON, 2, "ON"},                {"OFFON", PEPOFFON, kMin, "ON"},
        {"PREPOST", PEPPREPOST, 0, "POST"},          {"PREPOST", PEPPREPOST, 1, "PRE"},
        {"PREPOST", PEPPREPOST, 2, "PRE"},           {"PREPOST", PEPPREPOST, -1, "PRE"},
        {"DBPERCENT", PEPDBPERCENT, 0, "dB"},        {"DBPERCENT", PEPDBPERCENT, 1, "%"},
        {"DBPERCENT", PEPDBPERCENT, 2, "%"},         {"DBPERCENT", PEPDBPERCENT, -1, "%"},
        {"LASRMODE", PEPLASRMODE, 0, "Normal"},      {"LASRMODE", PEPLASRMODE, 1, "Hold"},
        {"LASRMODE", PEPLASRMODE, 2, "Repeat"},      {"LASRMODE", PEPLASRMODE, 3, "Repeat"},
        {"LASRMODE", PEPLASRMODE, -1, "Repeat"},
    });
}

// These labels calculate instead of looking up, and do not clamp: a value outside the usual range
// follows the same formula. DBFX shows the value minus 96, so 1 gives -95 dB and 121 gives 25 dB;
// only 0 is special and reads "OFF". AltInput shows the value plus 1 except at 127, and 128
// carries on with "Layer 129".
TEST(LabelValueListsTest, NumbersCarryTheirUnitOffsetAndSpecialValues) {
    // Two results do not fit in 64 signed bits: USEFX adds 1 to the maximum, and DBFX takes 96
    // from the minimum, giving -9223372036854775904. Plain std::int64_t arithmetic would overflow
    // there, which is undefined behaviour. PANT puts a name after the number for some values only;
    // 2 and 10 show the bare number with no trailing blank.
    expectAll({
        {"Xpose", PEP1Xpose, -128, "-128 ST"},       {"Xpose", PEP1Xpose, 0, "0 ST"},
        {"Xpose", PEP1Xpose, 127, "127 ST"},
        {"PERCENT", PEPPERCENT, -100, "-100 %"},     {"PERCENT", PEPPERCENT, 100, "100 %"},
        {"DB", PEPDB, -96, "-96 dB"},                {"DB", PEPDB, 48, "48 dB"},
        {"LoopX", PEPLoopX, 0, "Inf"},               {"LoopX", PEPLoopX, 1, "1 x"},
        {"LoopX", PEPLoopX, 31, "31 x"},             {"LoopX", PEPLoopX, -3, "-3 x"},
        {"USEFX", PEPUSEFX, 0, "Layer 1"},           {"USEFX", PEPUSEFX, 31, "Layer 32"},
        {"USEFX", PEPUSEFX, -1, "Layer 0"},
        {"USEFX", PEPUSEFX, kMax, "Layer 9223372036854775808"},
        {"AltInput", PEP2AltInput, 127, "None"},     {"AltInput", PEP2AltInput, 0, "Layer 1"},
        {"AltInput", PEP2AltInput, 126, "Layer 127"}, {"AltInput", PEP2AltInput, 128, "Layer 129"},
        {"DBFX", PEPDBFX, 0, "OFF"},                 {"DBFX", PEPDBFX, 1, "-95 dB"},
        {"DBFX", PEPDBFX, 96, "0 dB"},               {"DBFX", PEPDBFX, 120, "24 dB"},
        {"DBFX", PEPDBFX, -1, "-97 dB"},             {"DBFX", PEPDBFX, 121, "25 dB"},
        {"DBFX", PEPDBFX, kMin, "-9223372036854775904 dB"},
        {"PANT", PEPPANT, -1, "-1"},                 {"PANT", PEPPANT, 0, "0 None"},
        {"PANT", PEPPANT, 1, "1 DrmPan01"},          {"PANT", PEPPANT, 2, "2"},
        {"PANT", PEPPANT, 7, "7 Perc Pan"},          {"PANT", PEPPANT, 9, "9 GMPan02"},
        {"PANT", PEPPANT, 10, "10"},
    });
}

}  // namespace
}  // namespace value_lists_test
