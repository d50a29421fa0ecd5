// The rows of the three envelope panels. Segment n (1 to 7) stands in the column at Left 17 + 64 x (n - 1):
// its time on the upper line, its level on the lower one. The amplitude envelope's seventh level has
// no place on its panel; its graphic's last breakpoint edits it.

#include "params/tables/descriptions/described_layer_rows.h"
#include "params/tables/layer/layer_parameter_rows.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;

// Describes the fields of three envelopes as one constant table, which layerEnvelopeRows exposes.
// The envelopes reuse the same coordinates and differ in the 16th value, for instance 327, 337 and
// 343 for the times, so a copied row must change it as well as its numbers. For envelope e and
// segment n, the time is element 28 + 16 x (e - 1) + (n - 1) and the level is 7 higher: envelope
// 3, segment 5 gives 64 and 71, both at Left 273. The exception is level 7 of the amplitude
// envelope, where the formula gives 41, which is Mode, so that level is 144.
constexpr auto kEnvelopeRows = described(std::to_array<DescriptorRow>({
    // amplitude envelope: times, levels 1 to 6, mode, loop segment and loop count
    {28, "Attack 1", kMin, kMax, kLook, 17, 36, 55, 30, 55, 0, true, true, 0, 0, 327, true, 0, 28, 0},
    {29, "Attack 2", kMin, kMax, kLook, 81, 36, 55, 30, 55, 0, true, true, 0, 0, 327, true, 0, 29, 0},
    {30, "Attack 3", kMin, kMax, kLook, 145, 36, 55, 30, 55, 0, true, true, 0, 0, 327, true, 0, 30, 0},
    {31, "Decay 1", kMin, kMax, kLook, 209, 36, 55, 30, 55, 0, true, true, 0, 0, 327, true, 0, 31, 0},
    {32, "Release 1", kMin, kMax, kLook, 273, 36, 55, 30, 55, 0, true, true, 0, 0, 327, true, 0, 32, 0},
    {33, "Release 2", kMin, kMax, kLook, 337, 36, 55, 30, 55, 0, true, true, 0, 0, 327, true, 0, 33, 0},
    {34, "Release 3", kMin, kMax, kLook, 401, 36, 55, 30, 55, 0, true, true, 0, 0, 327, true, 0, 34, 0},
    {35, "", kMin, kMax, kLook, 17, 65, 55, 18, 55, 1, true, false, 0, 0, 329, true, 0, 35, 0},
    {36, "", kMin, kMax, kLook, 81, 65, 55, 18, 55, 1, true, false, 0, 0, 329, true, 0, 36, 0},
    {37, "", kMin, kMax, kLook, 145, 65, 55, 18, 55, 1, true, false, 0, 0, 329, true, 0, 37, 0},
    {38, "", kMin, kMax, kLook, 209, 65, 55, 18, 55, 1, true, false, 0, 0, 329, true, 0, 38, 0},
    {39, "", kMin, kMax, kLook, 273, 65, 55, 18, 55, 1, true, false, 0, 0, 329, true, 0, 39, 0},
    {40, "", kMin, kMax, kLook, 337, 65, 55, 18, 55, 1, true, false, 0, 0, 329, true, 0, 40, 0},
    {41, "Mode", kMin, kMax, kLook, 155, 9, 96, 22, 65, 1, true, true, 0, 0, 333, true, 0, 41, 0},
    {42, "Loop", kMin, kMax, kLook, 276, 9, 100, 22, 65, 1, true, true, 0, 0, 325, true, 0, 42, 0},
    {43, "", kMin, kMax, kLook, 386, 9, 50, 22, 50, 1, true, false, 0, 0, 325, true, 0, 43, 0},
    // amplitude envelope, level of segment 7: off every panel, reached through the envelope graphic
    {144, "", kMin, kMax, kLook, 577, -61, 55, 18, 55, 1, false, false, 0, 0, 331, true, 0, 144, 0},
    // envelope 2: times, levels 1 to 7, loop segment and loop count
    {44, "Attack 1", kMin, kMax, kLook, 17, 36, 55, 30, 55, 0, true, true, 0, 0, 337, true, 0, 44, 0},
    {45, "Attack 2", kMin, kMax, kLook, 81, 36, 55, 30, 55, 0, true, true, 0, 0, 337, true, 0, 45, 0},
    {46, "Attack 3", kMin, kMax, kLook, 145, 36, 55, 30, 55, 0, true, true, 0, 0, 337, true, 0, 46, 0},
    {47, "Decay 1", kMin, kMax, kLook, 209, 36, 55, 30, 55, 0, true, true, 0, 0, 337, true, 0, 47, 0},
    {48, "Release 1", kMin, kMax, kLook, 273, 36, 55, 30, 55, 0, true, true, 0, 0, 337, true, 0, 48, 0},
    {49, "Release 2", kMin, kMax, kLook, 337, 36, 55, 30, 55, 0, true, true, 0, 0, 337, true, 0, 49, 0},
    {50, "Release 3", kMin, kMax, kLook, 401, 36, 55, 30, 55, 0, true, true, 0, 0, 337, true, 0, 50, 0},
    {51, "", kMin, kMax, kLook, 17, 65, 55, 18, 55, 1, true, false, 0, 0, 339, true, 0, 51, 0},
    {52, "", kMin, kMax, kLook, 81, 65, 55, 18, 55, 1, true, false, 0, 0, 339, true, 0, 52, 0},
    {53, "", kMin, kMax, kLook, 145, 65, 55, 18, 55, 1, true, false, 0, 0, 339, true, 0, 53, 0},
    {54, "", kMin, kMax, kLook, 209, 65, 55, 18, 55, 1, true, false, 0, 0, 339, true, 0, 54, 0},
    {55, "", kMin, kMax, kLook, 273, 65, 55, 18, 55, 1, true, false, 0, 0, 339, true, 0, 55, 0},
    {56, "", kMin, kMax, kLook, 337, 65, 55, 18, 55, 1, true, false, 0, 0, 339, true, 0, 56, 0},
    {57, "", kMin, kMax, kLook, 401, 65, 55, 18, 55, 1, true, false, 0, 0, 339, true, 0, 57, 0},
    {58, "Loop", kMin, kMax, kLook, 276, 9, 93, 22, 65, 1, true, true, 0, 0, 335, true, 0, 58, 0},
    {59, "", kMin, kMax, kLook, 386, 9, 50, 22, 50, 1, true, false, 0, 0, 335, true, 0, 59, 0},
    // envelope 3: times, levels 1 to 7, loop segment and loop count
    {60, "Attack 1", kMin, kMax, kLook, 17, 36, 55, 30, 55, 0, true, true, 0, 0, 343, true, 0, 60, 0},
    {61, "Attack 2", kMin, kMax, kLook, 81, 36, 55, 30, 55, 0, true, true, 0, 0, 343, true, 0, 61, 0},
    {62, "Attack 3", kMin, kMax, kLook, 145, 36, 55, 30, 55, 0, true, true, 0, 0, 343, true, 0, 62, 0},
    {63, "Decay 1", kMin, kMax, kLook, 209, 36, 55, 30, 55, 0, true, true, 0, 0, 343, true, 0, 63, 0},
    {64, "Release 1", kMin, kMax, kLook, 273, 36, 55, 30, 55, 0, true, true, 0, 0, 343, true, 0, 64, 0},
    {65, "Release 2", kMin, kMax, kLook, 337, 36, 55, 30, 55, 0, true, true, 0, 0, 343, true, 0, 65, 0},
    {66, "Release 3", kMin, kMax, kLook, 401, 36, 55, 30, 55, 0, true, true, 0, 0, 343, true, 0, 66, 0},
    {67, "Attack 1", kMin, kMax, kLook, 17, 65, 55, 18, 55, 1, true, false, 0, 0, 345, true, 0, 67, 0},
    {68, "Attack 2", kMin, kMax, kLook, 81, 65, 55, 18, 55, 1, true, false, 0, 0, 345, true, 0, 68, 0},
    {69, "Attack 3", kMin, kMax, kLook, 145, 65, 55, 18, 55, 1, true, false, 0, 0, 345, true, 0, 69, 0},
    {70, "Decay 1", kMin, kMax, kLook, 209, 65, 55, 18, 55, 1, true, false, 0, 0, 345, true, 0, 70, 0},
    {71, "Release 1", kMin, kMax, kLook, 273, 65, 55, 18, 55, 1, true, false, 0, 0, 345, true, 0, 71, 0},
    {72, "Release 2", kMin, kMax, kLook, 337, 65, 55, 18, 55, 1, true, false, 0, 0, 345, true, 0, 72, 0},
    {73, "Release 3", kMin, kMax, kLook, 401, 65, 55, 18, 55, 1, true, false, 0, 0, 345, true, 0, 73, 0},
    {74, "Loop", kMin, kMax, kLook, 276, 9, 93, 22, 65, 1, true, true, 0, 0, 341, true, 0, 74, 0},
    {75, "", kMin, kMax, kLook, 386, 9, 50, 22, 50, 1, true, false, 0, 0, 341, true, 0, 75, 0},
}));

}  // namespace

// The view stays valid for the whole run and its rows are constant. Look rows up by element
// number, not by position or caption. In the table as written, 144 stands between 43 and 44, so
// number minus 28 matches the position up to 43 but not after: 44 is at index 17, not 16. Captions
// repeat as well: "Attack 1" names 28, 44, 60 and also 67, which is a level and not a time.
// Element 144 is kept out of sight by its Top of -61, not by the 17th value, which is true here
// but false for the undrawn cells of the envelope control grid.
std::span<const DescriptorRow> layerEnvelopeRows() { return kEnvelopeRows; }

}  // namespace New_ProgramModule
