/*
 * Builds the EQ, compressor and mode bar controls and writes their values into the effect block.
 * EqRows::rows flattens the panel tables, the band formula and the bar table into one array of
 * descriptor and place pairs, which Initialize_STSST_meq applies in three passes once the controls
 * exist. writeEqCompValue works apart from those rows: it derives the byte offset from the control
 * index alone, so the indices in the tables also fix where values are stored.
 */
#include "params/tables/setup_eq_table.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "params/tables/setup_control_table.h"

namespace New_SetupModule {

namespace {

enum class Kind { Switch, Knob, BarField };

struct PanelRow {
    int index;
    const char* caption;
    int left;
    int top;
    int width;
    int height;
    Kind kind;
    int valueLabWidth;
    int min;
    int max;
    int param;
};

// index, caption, left, top, width, height, kind, value width, min, max, value-label code
constexpr std::array<PanelRow, kEqRows> kEqPanel = {{
    {2189, "In/Out", 22, 38, 50, 32, Kind::Switch, 50, 0, 1, 104},
    {2191, "Gain", 119, 26, 60, 80, Kind::Knob, 52, -127, 48, 107},
    {2193, "Freq", 119, 111, 60, 80, Kind::Knob, 60, -11, 127, 108},
    {2195, "Out Gain", 32, 89, 60, 80, Kind::Knob, 52, -127, 48, 107},
    {2197, "Gain", 205, 26, 60, 80, Kind::Knob, 52, -127, 48, 107},
    {2199, "Freq", 205, 111, 60, 80, Kind::Knob, 60, -11, 127, 108},
    {2201, "Gain", 293, 26, 60, 80, Kind::Knob, 52, -127, 48, 107},
    {2203, "Freq", 293, 111, 60, 80, Kind::Knob, 60, -11, 127, 108},
    {2205, "Width", 357, 74, 60, 80, Kind::Knob, 45, 0, 151, 109},
    {2207, "Gain", 444, 26, 60, 80, Kind::Knob, 52, -127, 48, 107},
    {2209, "Freq", 444, 111, 60, 80, Kind::Knob, 60, 0, 127, 108},
    {2211, "Width", 507, 74, 60, 80, Kind::Knob, 45, 0, 151, 109},
    {2213, "Gain", 594, 26, 60, 80, Kind::Knob, 52, -127, 48, 107},
    {2215, "Freq", 594, 111, 60, 80, Kind::Knob, 60, 0, 127, 108},
    {2217, "Width", 657, 74, 60, 80, Kind::Knob, 45, 0, 150, 109},
}};

// These seven rows and the 3 * 6 band knobs together have to equal kCompressorRows, which sizes
// the array that rows() fills.
constexpr std::array<PanelRow, 7> kCompressorCommon = {{
    {2231, "In/Out", 22, 45, 50, 32, Kind::Switch, 50, 0, 1, 104},
    {2233, "SC Input", 22, 87, 70, 32, Kind::Switch, 70, 0, 2, 105},
    {2235, "Fdbk Com Prs", 22, 135, 70, 32, Kind::Switch, 50, 0, 1, 104},
    {2237, "Out Gain", 115, 25, 70, 80, Kind::Knob, 52, -128, 48, 107},
    {2239, "ComPrsChar", 186, 25, 70, 32, Kind::Switch, 70, 0, 2, 106},
    {2241, "Crossover 1", 115, 111, 70, 80, Kind::Knob, 60, -11, 127, 108},
    {2243, "Crossover 2", 186, 111, 70, 80, Kind::Knob, 60, -11, 127, 108},
}};

// Member k of a compressor band: caption, value width, min, max, value-label code.
struct BandMember {
    const char* caption;
    int valueLabWidth;
    int min;
    int max;
    int param;
};
// The position k in this table sets both index and place: the first three members form the upper
// line of knobs, the last three the lower one. Reordering the entries would therefore move each
// value to another offset in the effect block.
constexpr std::array<BandMember, 6> kBandMembers = {{
    {"Attack", 60, 0, 254, 110},
    {"Release", 60, 0, 255, 111},
    {"Smth", 60, 0, 254, 110},
    {"Ratio", 60, 0, 89, 112},
    {"Threshold", 52, -127, 0, 107},
    {"MakeUp", 52, -128, 48, 107},
}};
constexpr int kBands = 3;
constexpr int kFirstBandControl = 2245;
constexpr int kBandLeft = 273;
// One band holds three knobs at a pitch of 64, the last ending 2 * 64 + 60 = 188 from the band's
// left edge, so 22 remain before the next band.
constexpr int kBandPitch = 210;
constexpr int kKnobPitch = 64;
constexpr int kUpperTop = 26;
constexpr int kLowerTop = 111;

struct BarRow {
    int index;
    const char* caption;
    int left;
    int width;
    bool visible;
    int valueLabWidth;
    int param;
};
constexpr std::array<BarRow, kEqBarRows> kBar = {{
    {2282, "Order", 323, 182, false, 120, 113},
    {2283, "Bypass", 535, 210, false, 140, 114},
    {2284, "Mode", 140, 132, true, 90, 115},
}};
constexpr int kBarTop = 3;
constexpr int kBarHeight = 21;

// Starts from the look of a switch and overrides control type, alignment, bevel and slider size
// for a knob; the remaining fields are shared by both kinds.
EqRows::Row rowOf(const PanelRow& r, int group) {
    SetupPlace place{r.index, r.left, r.top, r.width, r.height, true, 0, 0, r.valueLabWidth, 0, false, true, 0};
    if (r.kind == Kind::Knob) {
        place.cntType = 3;
        place.align = 1;
        place.hasBevel = true;
        place.sliderSize = 140;
    }
    return {{r.index, r.caption, r.min, r.max, r.param, group}, place};
}

// The byte pairs run over offsets 188..279; Order, Bypass and Mode are single bytes.
constexpr int kFirstPairedOffset = 189;
// The last band knob sets this limit: band 2, member 5 is control 2245 + 24 + 10 = 2279, offset
// 279.
constexpr int kLastPairedOffset = 279;
constexpr int kFirstSingleOffset = 282;
constexpr int kLastSingleOffset = 284;
// What a byte pair holds: high byte 0 with the value, or 255 with value + 256.
constexpr int kLowestPairValue = -256;
constexpr int kHighestPairValue = 255;

}  // namespace

// The array has exactly one slot per row and n is not checked against its size, so the row
// constants must match what the loops produce: 15 + 7 + 18 + 3 = 43.
std::array<EqRows::Row, kEqRows + kCompressorRows + kEqBarRows> EqRows::rows() {
    std::array<Row, kEqRows + kCompressorRows + kEqBarRows> out{};
    std::size_t n = 0;
    for (const PanelRow& r : kEqPanel) out[n++] = rowOf(r, SetupGroup::kEq);
    for (const PanelRow& r : kCompressorCommon) out[n++] = rowOf(r, SetupGroup::kCompressor);
    for (int b = 0; b < kBands; ++b) {
        for (int k = 0; k < static_cast<int>(kBandMembers.size()); ++k) {
            const BandMember& m = kBandMembers[static_cast<std::size_t>(k)];
            // Indices step by 2 because each value takes two bytes, and by 12 per band of six
            // knobs. Band 1, member 4 (Threshold) becomes control 2245 + 12 + 8 = 2265 at left 273
            // + 210 + 64 = 547 on the lower line.
            const PanelRow r{kFirstBandControl + 12 * b + 2 * k, m.caption, kBandLeft + kBandPitch * b + kKnobPitch * (k % 3),
                             k < 3 ? kUpperTop : kLowerTop, 60, 80, Kind::Knob, m.valueLabWidth, m.min, m.max, m.param};
            out[n++] = rowOf(r, SetupGroup::kCompressor);
        }
    }
    for (const BarRow& r : kBar) {
        // Bar fields are two-state, so the range 0..1 is fixed here instead of being listed in the
        // table.
        out[n++] = {{r.index, r.caption, 0, 1, r.param, SetupGroup::kEqBar},
                    {r.index, r.left, kBarTop, r.width, kBarHeight, r.visible, 1, 0, r.valueLabWidth, 1, false, true, 0}};
    }
    return out;
}

void Initialize_STSST_meq() {
    // Creates the whole index range, including the indices between the rows that get no
    // descriptor, before any controlAt call below.
    storeNewControls(kFirstEqControl, kLastEqControl);
    const auto all = EqRows::rows();
    for (const EqRows::Row& r : all) applyBounds(r.place);
    for (const EqRows::Row& r : all) applyDescriptor(r.descriptor);
    for (const EqRows::Row& r : all) applyAppearance(r.place);
}

bool writeEqCompValue(platform::ByteBuffer& block, int index, int value) {
    const int offset = index - kEffectBlockCells;
    // Only odd offsets name a pair, since the control index points at the low byte: control 2205
    // uses bytes 204 and 205, and index 2204 is refused.
    const bool paired = offset >= kFirstPairedOffset && offset <= kLastPairedOffset && offset % 2 == 1;
    const bool single = offset >= kFirstSingleOffset && offset <= kLastSingleOffset;
    // The offset is known to be positive by the time it is cast, because the range tests come
    // first. Checking it alone covers a pair as well, as the high byte lies just before it.
    if ((!paired && !single) || static_cast<std::size_t>(offset) >= block.size()) return false;
    // Without the clamp a value past the range would wrap in the low byte: 300 would be stored as
    // 44 instead of 255.
    const int held = std::clamp(value, kLowestPairValue, kHighestPairValue);
    const auto low = static_cast<std::uint8_t>(held & 0xFF);
    // The high byte carries only the sign. A value of -11 is stored as 255, 245 and 48 as 0, 48; a
    // single byte has no such partner and keeps just the low eight bits.
    if (paired) block.setU8(static_cast<std::size_t>(offset - 1), held < 0 ? 0xFF : 0x00);
    block.setU8(static_cast<std::size_t>(offset), low);
    return true;
}

}  // namespace New_SetupModule
