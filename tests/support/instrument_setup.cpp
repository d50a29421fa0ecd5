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
// zone record that hold the value and the form they hold it in; the program's place depends on the
// drum pads.
enum class ZoneForm {
    Byte,            // one byte, as the change carries it
    Word,            // two bytes, high byte first
    CountedFromOne,  // the MIDI Program: a change names the program from 0 and none as 255, while
                     // the record counts it from 1 and holds none as 0, as the zone's reading shows it
};
struct ZoneField {
    int third;
    std::size_t byte;
    ZoneForm form;
};
constexpr ZoneField kZoneFields[] = {
    {8, 11, ZoneForm::Word},            // MIDI Bank
    {9, 13, ZoneForm::CountedFromOne},  // MIDI Program
    {15, kKeyLow, ZoneForm::Byte},      // Key Zone Low
    {16, kKeyHigh, ZoneForm::Byte},     // Key Zone High
    {3, 6, ZoneForm::Byte},             // Bend Range Up ST (signed)
    {4, 7, ZoneForm::Byte},             // Bend Range Up CT (signed)
};
constexpr int kProgramThird = 14;  // Program Assign: the zone's program id
constexpr int kNoMidiProgram = 255;  // a MIDI Program change that names no program

void putValue(Bytes& zone, std::size_t byte, ZoneForm form, int value) {
    if (form == ZoneForm::CountedFromOne) value = value == kNoMidiProgram ? 0 : value + 1;
    if (form == ZoneForm::Word) {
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
        putValue(zone, *program, ZoneForm::Word, change.value);
    } else {
        const ZoneField* field = nullptr;
        for (const ZoneField& f : kZoneFields)
            if (f.third == change.third) field = &f;
        if (field == nullptr) return;
        putValue(zone, field->byte, field->form, change.value);
    }
    (void)setup.setZone(change.sub, zone);
}

}  // namespace sim
