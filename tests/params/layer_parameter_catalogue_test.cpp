// The layer parameter catalogue: names and ranges by number, empty until filled, absent numbers.

#include "params/tables/layer/layer_parameter_catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace layer_parameter_catalogue_test {
namespace {

using namespace GEN_StrLayer_Module;

// An expected catalogue row. A number without a parameter is written as an empty label with the
// range 0 to 0.
struct Entry {
    int number;
    std::string label;
    std::int64_t min;
    std::int64_t max;
};

void expectEntries(const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        EXPECT_EQ(LR_Label(e.number), e.label) << e.number;
        EXPECT_EQ(LR_Min(e.number), e.min) << e.number;
        EXPECT_EQ(LR_Max(e.number), e.max) << e.number;
    }
}

// The catalogue is reached through free functions, so its contents belong to the process and not
// to a test. This test has to run before one that calls LoadVLYRLabels. The loop takes in -1 and
// kCatalogueNumbers, one step outside the range on either side.
TEST(LayerParameterCatalogueTest, EveryNumberIsEmptyBeforeTheFirstLoad) {
    for (int n = -1; n <= kCatalogueNumbers; ++n) expectEntries({{n, "", 0, 0}});
}

TEST(LayerParameterCatalogueTest, HoldsOneHundredSeventyParametersAllBelow327) {
    LoadVLYRLabels();
    int named = 0;
    int wide = 0;
    for (int n = 0; n < kCatalogueNumbers; ++n) {
        // An empty label is the mark of an absent number; its range must then be 0 to 0, so that a
        // caller cannot mistake it for a parameter.
        if (LR_Label(n).empty()) {
            EXPECT_EQ(LR_Min(n), 0) << n;
            EXPECT_EQ(LR_Max(n), 0) << n;
            continue;
        }
        ++named;
        EXPECT_LE(n, 326);
        EXPECT_LE(LR_Min(n), LR_Max(n)) << n;
        // The range 0 to 998 is what singles out the control sources. Giving another parameter
        // this range changes the count of 26, just as a new name changes the 170.
        if (LR_Min(n) == 0 && LR_Max(n) == 998) ++wide;
    }
    EXPECT_EQ(named, 170);
    EXPECT_EQ(wide, 26);  // the control-source parameters
}

TEST(LayerParameterCatalogueTest, NamesAndRangesAtTheEdgesAndTheOddRows) {
    LoadVLYRLabels();
    // Labels are compared character by character, the double space in 125 included. Numbers on
    // both sides of a gap are listed, such as 76 and 79 around 77 and 78, so a shifted row shows
    // up at once.
    expectEntries({
        {0, "Key Map 1", 0, 999}, {1, "Key Map 2", 0, 999}, {2, "XPose", -128, 127},
        {35, "AMP Env Att 1 %", 0, 100}, {40, "AMP Env Rel 2 %", 0, 100}, {41, "AMP Env Mode", 0, 1},
        {42, "AMP Env Loop", 0, 6}, {43, "AMP Env Loop X", 0, 31},
        {57, "Env 2 Rel 3 %", -100, 100}, {73, "Env 3 Rel 3 %", -100, 100}, {75, "Env 3 Loop X", 0, 31},
        {76, "Level", -96, 24}, {77, "", 0, 0}, {78, "", 0, 0}, {79, "Pan 1", -64, 64},
        {96, "LFO 1 Min Rate", -4, 184}, {97, "LFO 1 Max Rate", 0, 184},
        {101, "LFO 2 Min Rate", -4, 184}, {102, "LFO 2 Max Rate", 0, 184},
        {105, "LFO 2 Phase", 0, 3}, {106, "", 0, 0}, {111, "", 0, 0}, {112, "Fun. 1 Input a", 0, 998},
        {119, "Fun. 4 Input b", 0, 998}, {120, "Fun. 1 Function", 0, 70}, {123, "Fun. 4 Function", 0, 70},
        {124, "Env Cnt Attack Adjust", -43, 43}, {125, "Env Cnt  Decay Adjust", -43, 43},
        {126, "Env Cnt  Release Adjust", -43, 43}, {127, "Env Cnt Impact Adjust", -120, 120},
        {128, "Env Cnt Attack KeyTkr", -43, 43}, {131, "Env Cnt Impact KeyTrk", -100, 100},
        {143, "Env Cnt Impact Depth", -120, 120}, {144, "", 0, 0}, {209, "", 0, 0},
        {210, "Level Key Track", -100, 100}, {228, "Pitch Hz", -100, 100}, {229, "", 0, 0},
        {276, "", 0, 0}, {277, "Insert Chain", 0, 2560}, {283, "Aux 2 Mod", 0, 1000}, {284, "", 0, 0},
        {290, "Aux 1 Type dB/%", 0, 1}, {293, "Aux 2 Pre/Post", 0, 1}, {299, "", 0, 0},
        {300, "Alg ID#", 1, 2560}, {301, "Alg Alt Input", 0, 127}, {302, "", 0, 0},
        {320, "Pan Mode", 0, 3}, {323, "Out Gain", -96, 48}, {324, "", 0, 0},
        {325, "Out Pan Mode", 0, 1}, {326, "Out Pan", -64, 64}, {327, "", 0, 0}, {400, "", 0, 0},
        {500, "", 0, 0}, {501, "", 0, 0}, {-1, "", 0, 0},
    });
}

// Tests here load the catalogue again and again, so a repeated load must neither add rows nor fill
// a gap such as 77.
TEST(LayerParameterCatalogueTest, ASecondLoadChangesNothing) {
    LoadVLYRLabels();
    LoadVLYRLabels();
    expectEntries({{0, "Key Map 1", 0, 999}, {326, "Out Pan", -64, 64}, {77, "", 0, 0}});
}

}  // namespace
}  // namespace layer_parameter_catalogue_test
