/*
 * Holds the fixed layouts of the two panels and hands them out by reference, and turns a control's
 * look into its appearance. The EQ places are written out one by one. The compressor's are its
 * seven common places followed by three bands worked out from one grid. Both lists are built at
 * compile time and never change afterwards.
 */
#include "params/tables/descriptions/eq_compressor_panel.h"

#include "params/tables/descriptions/described_effect_rows.h"

namespace EqCompressorPanel {

namespace {

// position, left, top, width, height, value width
constexpr std::array<Place, kEqControls> kEq = {{
    {189, 22, 38, 50, 32, 50},   {191, 119, 26, 60, 80, 52}, {193, 119, 111, 60, 80, 60},
    {195, 32, 89, 60, 80, 52},   {197, 205, 26, 60, 80, 52}, {199, 205, 111, 60, 80, 60},
    {201, 293, 26, 60, 80, 52},  {203, 293, 111, 60, 80, 60}, {205, 357, 74, 60, 80, 45},
    {207, 444, 26, 60, 80, 52},  {209, 444, 111, 60, 80, 60}, {211, 507, 74, 60, 80, 45},
    {213, 594, 26, 60, 80, 52},  {215, 594, 111, 60, 80, 60}, {217, 657, 74, 60, 80, 45},
}};

// The compressor's own controls before its three bands.
constexpr std::size_t kCommonControls = 7;
constexpr std::array<Place, kCommonControls> kCompressorCommon = {{
    {231, 22, 45, 50, 32, 50},   {233, 22, 87, 70, 32, 70},   {235, 22, 135, 70, 32, 50},
    {237, 115, 25, 70, 80, 52},  {239, 186, 25, 70, 32, 70},  {241, 115, 111, 70, 80, 60},
    {243, 186, 111, 70, 80, 60},
}};

// Each band holds six knobs in two rows of three: attack, release, smoothing above, ratio,
// threshold and make-up below; the level knobs' values are narrower.
constexpr int kBands = 3;
constexpr int kBandMembers = 6;
// Follows on from 243, the last common position; positions go up in steps of 2, so the three bands
// run from 245 to 279.
constexpr int kFirstBandPosition = 245;
constexpr int kBandLeft = 273;
constexpr int kBandPitch = 210;
constexpr int kKnobPitch = 64;
constexpr int kUpperTop = 26;
constexpr int kLowerTop = 111;
constexpr int kKnobWidth = 60;
constexpr int kKnobHeight = 80;
constexpr int kTimeValueWidth = 60;
constexpr int kLevelValueWidth = 52;

// Fills the 25 places exactly: 7 common ones, then 3 bands of 6. As the result is a compile-time
// constant, writing past the array fails to compile, while too few writes would leave zeroed
// places at the end.
constexpr std::array<Place, kCompressorControls> compressor() {
    std::array<Place, kCompressorControls> places{};
    std::size_t n = 0;
    for (const Place& p : kCompressorCommon) places[n++] = p;
    for (int b = 0; b < kBands; ++b) {
        for (int k = 0; k < kBandMembers; ++k) {
            // Members 4 and 5, threshold and make-up, take the narrower value; ratio, member 3,
            // shares their row but keeps the wide one.
            const bool level = k >= 4;
            const int left = kBandLeft + kBandPitch * b + kKnobPitch * (k % 3);
            // Band 1, member 4 gets position 245 + 2 x 10 = 265, left 273 + 210 + 64 = 547, top
            // 111 and value width 52.
            places[n++] = {kFirstBandPosition + 2 * (kBandMembers * b + k), left, k < 3 ? kUpperTop : kLowerTop,
                           kKnobWidth, kKnobHeight, level ? kLevelValueWidth : kTimeValueWidth};
        }
    }
    return places;
}

constexpr std::array<Place, kCompressorControls> kCompressor = compressor();

constexpr int kKnobSliderSize = 140;

}  // namespace

const std::array<Place, kEqControls>& eqPlaces() { return kEq; }
const std::array<Place, kCompressorControls>& compressorPlaces() { return kCompressor; }

Appearance appearanceOf(setup_effects::Look look) {
    const int kind = ProgramTables::controlKind(look);
    // Other looks get no bevel, alignment 0 and slider size 0.
    if (look == setup_effects::Look::Knob) return {kind, 1, true, kKnobSliderSize};
    return {kind, 0, false, 0};
}

}  // namespace EqCompressorPanel
