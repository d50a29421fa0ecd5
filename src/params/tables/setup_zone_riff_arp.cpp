#include "params/tables/setup_zone_riff_arp.h"

#include "model/setup_parameter_description.h"
#include "model/setup_zone_layout.h"
#include "params/tables/setup_zone_fields.h"

using platform::ByteBuffer;

namespace New_SetupModule {

namespace {

namespace sp = setup_parameters;
namespace layout = setup_zone_layout;

// In the order of the parameters' third address part. Bytes 0-1, 14-15, 18, 22 and 30-33 are not read.
constexpr ZoneField kArpeggiatorFields[] = {
    s8(1032, 2),    // Key Zone Low
    s8(1033, 3),    // Key Zone High
    s8(1034, 4),    // Active
    s8(1035, 5),    // Latch
    s8(1036, 6),    // Play Order
    s8(1037, 7),    // Glissando
    s16(1039, 8),   // Velocity Pattern
    s16(1041, 10),  // Beats
    s16(1043, 12),  // Duration
    s8(1046, 16),   // Velocity
    s8(1047, 17),   // Fixed Velocity
    s8(1049, 19),   // Shift Amount
    s8(1050, 20),   // Shift Limit
    u8(1051, 21),   // Limit Option
    s16(1054, 23),  // Shift Pattern
    s16(1058, 25),  // Sync Type
    s16(1055, 27),  // Sync To
    s8(1056, 29),   // Num Beats
};

constexpr int kRiffStart = 281;
constexpr int kRiffStop = 285;
using setup_parameters::kRiffStartBar;

// Bytes 0-1, 3 and 32 are not read; the tempo field (bytes 19-22) is read apart.
constexpr ZoneField kRiffFields[] = {
    s8(257, 2),         // Active
    u24(260, 4),        // Song
    s8(262, 7),         // Loop
    s8(263, 8),         // Rec Channel
    s8(264, 9),         // Transpose
    s8(265, 10),        // Root Note
    s8(266, 11),        // Trigger Low
    s8(267, 12),        // Trigger High
    s8(268, 13),        // Release Low
    s8(269, 14),        // Release High
    s8(270, 15),        // Cond Rel
    s8(271, 16),        // Local
    s8(272, 17),        // Sync Zone
    s8(273, 18),        // Sync Type
    s8(278, 23),        // Src Track
    u32(kRiffStart, 24),
    u32(kRiffStop, 28),
    u8(288, 33),   // Velocity
    s16(290, 34),  // Duration
    s16(291, 36),  // Tick Offset
    s8(274, 38),   // Rel Sync Zone
    s8(275, 39),   // Rel Sync Type
};

constexpr ZoneField kRiffStartField = kRiffFields[15];
constexpr ZoneField kRiffStopField = kRiffFields[16];
static_assert(kRiffStartField.cell == kRiffStart && kRiffStopField.cell == kRiffStop);

// Every cell is a row of its page.
constexpr bool cellsAreRowsOf(std::span<const ZoneField> fields, int group) {
    for (const ZoneField& f : fields) {
        if (!sp::isParameter(f.cell) || sp::at(f.cell).group != group) return false;
    }
    return true;
}
static_assert(fitsGroup(kArpeggiatorFields, layout::kArpeggiatorLength));
static_assert(fitsGroup(kRiffFields, layout::kRiffLength));
static_assert(cellsAreRowsOf(kArpeggiatorFields, sp::SetupGroup::kArpeggiator));
static_assert(cellsAreRowsOf(kRiffFields, sp::SetupGroup::kRiff));
static_assert(sp::at(kRiffStartBar).group == sp::SetupGroup::kRiff && kRiffStartBar + 5 == sp::kRiffStopFraction);

// The tempo field: a byte 19 of 255 makes the tempo byte 22 - 256 (a tempo source: -2 sequence, -1
// setup); otherwise bytes 21-22 hold it, in hundredths of a beat per minute, or 0 for external.
constexpr int kTempoAt = 19;
constexpr int kTempoLength = 4;
constexpr int kTempoSourceMark = 255;
constexpr int kLargestTempoSource = 19;  // a tempo above this gives the BPM cell its beats per minute
constexpr int kHundredths = 100;
constexpr int kSourceTempoBpm = 120;

void storeTempo(int zone, const ByteBuffer& block) {
    if (!readField(block, {0, kTempoAt, kTempoLength, false})) return;  // the field needs all its bytes
    const int tempo = *readField(block, u8(0, kTempoAt)) == kTempoSourceMark
                          ? static_cast<int>(*readField(block, u8(0, kTempoAt + 3))) - 256
                          : static_cast<int>(*readField(block, u16(0, kTempoAt + 2)));
    storeCell(zone, sp::kRiffTempo, tempo);
    storeCell(zone, sp::kRiffTempoBpm, tempo > kLargestTempoSource ? tempo / kHundredths : kSourceTempoBpm);
}
static_assert(kTempoAt + kTempoLength <= layout::kRiffLength);

void storePosition(int zone, int barCell, std::int64_t ticks) {
    storeCell(zone, barCell, ticks / kTicksPerBar + 1);
    storeCell(zone, barCell + 1, ticks % kTicksPerBar / kTicksPerBeat + 1);
    storeCell(zone, barCell + 2, ticks % kTicksPerBeat);
}

}  // namespace

void Zone_Group_Arp(int zone, const ByteBuffer& block) { storeFields(zone, 0, block, kArpeggiatorFields); }

RiffTicks Zone_Group_Riff(int zone, const ByteBuffer& block) {
    storeFields(zone, 0, block, kRiffFields);
    storeTempo(zone, block);
    return {readField(block, kRiffStartField), readField(block, kRiffStopField)};
}

void Zone_Riff_Positions(int zone, const RiffTicks& ticks) {
    if (ticks.start) storePosition(zone, kRiffStartBar, *ticks.start);
    if (ticks.stop) storePosition(zone, kRiffStartBar + 3, *ticks.stop);
}

}  // namespace New_SetupModule
