// The simulated instrument's setup summary, made from the setup it is asked about, the zone
// parameters whose changes it keeps in the setup in edit, and the zone bytes set on its panel.

#include <cstddef>
#include <cstdint>

#include "support/simulated_instrument.h"

namespace sim {

namespace {

constexpr int kModeStored = 32;

// Bytes of a zone record the summary reads: lowest key, highest key, MIDI channel.
constexpr std::size_t kKeyLow = 18;
constexpr std::size_t kKeyHigh = 19;
constexpr std::size_t kChannel = 3;

// The zone parameters it keeps, by the third part of their address (0, 0, third): the bytes of the
// zone record that hold the value, one byte or two (high byte first); the program's place depends
// on the drum pads.
struct ZoneField {
    int third;
    std::size_t byte;
    bool word;
};
constexpr ZoneField kZoneFields[] = {
    {8, 11, true},          // MIDI Bank
    {9, 13, false},         // MIDI Program
    {15, kKeyLow, false},   // Key Zone Low
    {16, kKeyHigh, false},  // Key Zone High
    {3, 6, false},          // Bend Range Up ST (signed)
    {4, 7, false},          // Bend Range Up CT (signed)
};
constexpr int kProgramThird = 14;  // Program Assign: the zone's program id

void putValue(Bytes& zone, std::size_t byte, bool word, int value) {
    if (word) {
        zone.setU8(byte, static_cast<std::uint8_t>((value >> 8) & 0xFF));
        ++byte;
    }
    zone.setU8(byte, static_cast<std::uint8_t>(value & 0xFF));
}

}  // namespace

std::optional<Bytes> SimulatedInstrument::setupSummary(const FrameHeader& h) const {
    std::optional<SetupMemory> setup;
    if (h.mode == kModeStored) setup = store.setup(h.id);
    if (h.id == 0 && h.mode == 0) setup = store.editSetup;
    if (!setup || h.instance != 0) return std::nullopt;
    Bytes records;
    for (int z = 0; z < setup->zoneCount(); ++z) {
        const Bytes zone = setup->zone(z);
        const auto program = zoneProgramAt(zone);
        if (!program) return std::nullopt;
        for (const std::size_t byte : {*program, *program + 1, kKeyLow, kKeyHigh, kChannel}) put(records, at(zone, byte));
    }
    Bytes summary;
    put(summary, setup->zoneCount());
    summary.append(packedSection(records));
    return summary;
}

Bytes panelCue(int zone, int byte, int value) {
    Bytes cue{0xF0, kTestMaker, kPanelCue};
    for (const int part : {zone, byte / 128, byte % 128, value / 128, value % 128}) put(cue, part);
    put(cue, 0xF7);
    return cue;
}

bool SimulatedInstrument::takePanelCue(const Bytes& m) {
    if (m.size() != 9 || at(m, 0) != 0xF0 || at(m, 1) != kTestMaker || at(m, 2) != kPanelCue) return false;
    const int zone = at(m, 3);
    const std::size_t byte = static_cast<std::size_t>(at(m, 4) * 128 + at(m, 5));
    SetupMemory& setup = store.editSetup;
    if (zone >= setup.zoneCount()) return true;
    Bytes record = setup.zone(zone);
    if (byte >= record.size()) return true;
    record.setU8(byte, static_cast<std::uint8_t>(at(m, 6) * 128 + at(m, 7)));
    (void)setup.setZone(zone, record);
    return true;
}

void SimulatedInstrument::applyZoneChange(const ParameterChange& change) {
    SetupMemory& setup = store.editSetup;
    if (change.sub >= setup.zoneCount()) return;
    zoneParameters[{change.sub, change.first, change.second, change.third}] = change.value;
    if (change.first != 0 || change.second != 0) return;
    Bytes zone = setup.zone(change.sub);
    if (change.third == kProgramThird) {
        const auto program = zoneProgramAt(zone);
        if (!program) return;
        putValue(zone, *program, true, change.value);
    } else {
        const ZoneField* field = nullptr;
        for (const ZoneField& f : kZoneFields)
            if (f.third == change.third) field = &f;
        if (field == nullptr) return;
        putValue(zone, field->byte, field->word, change.value);
    }
    (void)setup.setZone(change.sub, zone);
}

}  // namespace sim
