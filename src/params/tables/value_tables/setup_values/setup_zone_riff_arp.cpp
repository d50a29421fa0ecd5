#include "params/tables/value_tables/setup_values/setup_zone_riff_arp.h"

#include "model/setup/setup_parameter_description.h"
#include "model/setup/setup_zone_layout.h"
#include "params/tables/value_tables/setup_values/setup_zone_fields.h"

using platform::ByteBuffer;

namespace New_SetupModule {

namespace {

namespace sp = setup_parameters;
namespace layout = setup_zone_layout;

// The arpeggiator rows at the places the description gives them. Bytes 0-1, 14-15, 18, 22 and 30-33
// are not read.
constexpr bool inArpeggiator(const sp::SetupParameter& p) {
    return p.group == sp::SetupGroup::kArpeggiator && p.block.afterPads && p.block.byte >= layout::kArpeggiatorAt &&
           p.block.byte < layout::kRiffAt;
}
constexpr auto kArpeggiatorFields = rowFields<countRows(inArpeggiator)>(inArpeggiator, layout::kArpeggiatorAt, 0);

constexpr int kRiffStart = 281;
constexpr int kRiffStop = 285;
using setup_parameters::kRiffStartBar;

// The riff rows at the places the description gives them, the start and stop positions among them
// (the bar, beat and tick rows are read from those apart). Bytes 0-1, 3 and 32 are not read; the
// tempo field (bytes 19-22) is read apart.
constexpr bool inRiff(const sp::SetupParameter& p) {
    return p.group == sp::SetupGroup::kRiff && p.block.afterPads && !p.block.derived() &&
           p.block.byte >= layout::kRiffAt && p.block.byte < layout::kProgramAt;
}
constexpr auto kRiffFields = rowFields<countRows(inRiff)>(inRiff, layout::kRiffAt, 0);

constexpr ZoneField fieldOfCell(int cell) {
    for (const ZoneField& f : kRiffFields) {
        if (f.cell == cell) return f;
    }
    throw "no riff field of this cell";
}
constexpr ZoneField kRiffStartField = fieldOfCell(kRiffStart);
constexpr ZoneField kRiffStopField = fieldOfCell(kRiffStop);
static_assert(kRiffStartField.width == 4 && kRiffStopField.width == 4);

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
