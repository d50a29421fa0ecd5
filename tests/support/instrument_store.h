#pragma once
// What the simulated instrument holds: the program in edit of each MIDI channel, the setup in
// edit, the master settings, its stored objects by kind and id, and the sections it keeps exactly
// as it was given them (the kinds whose inner layout it does not model: algorithms, effect chains
// and boxes, effect presets, summaries). Tests fill it and read it back.

#include <array>
#include <cstddef>
#include <compare>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "support/instrument_objects.h"

namespace sim {

// Kind codes of the object messages.
constexpr int kKindIntonation = 103;
constexpr int kKindSong = 112;
constexpr int kKindKeyMap = 133;
constexpr int kKindProgram = 138;
constexpr int kKindAlgorithm = 149;
constexpr int kKindEffectPreset = 151;
constexpr int kKindSetup = 155;
constexpr int kKindEffectChain = 156;
constexpr int kKindSample = 158;
constexpr int kKindShiftPattern = 163;
constexpr int kKindVelocityPattern = 164;

constexpr int kChannels = 16;

// A stored object as the object messages carry it: its name, and its body (the bytes after the
// 20-byte name; an algorithm has no name and its body is all its bytes).
struct StoredObject {
    std::string name;
    Bytes body;
};

// Where a section lives: the header fields of the dump frame that asks for it.
struct SectionKey {
    int domain = 0;
    int id = 0;
    int mode = 0;
    int segment = 0;
    int instance = 0;
    auto operator<=>(const SectionKey&) const = default;
};

// Master sections, by segment.
enum MasterSection { kMasterMidi = 0, kMasterEffects = 1, kMasterEdit = 2, kMasterVolumePan = 3 };

// The master blocks the instrument holds from the moment it is switched on, as it sends them when
// asked: its MIDI settings, and its master effects, laid out as a setup's effects block. The edit
// block and the channel block are empty until a test gives them.
constexpr std::size_t kMasterMidiLength = 100;
constexpr std::size_t kMasterEffectsLength = kSetupEffectsLength;

class InstrumentStore {
public:
    std::array<ProgramMemory, kChannels> editPrograms{};
    SetupMemory editSetup;
    // Unpacked blocks, by MasterSection.
    std::array<Bytes, 4> master{Bytes(kMasterMidiLength), Bytes(kMasterEffectsLength), Bytes{}, Bytes{}};
    std::map<std::pair<int, int>, StoredObject> objects;  // by (kind, id)
    std::map<SectionKey, Bytes> sections;                 // payloads after the status byte, F7 included

    const StoredObject* object(int kind, int id) const;
    // Stored programs and setups, read from and written to their stored objects.
    std::optional<ProgramMemory> program(int id) const;
    void putProgram(int id, const ProgramMemory& program);
    std::optional<SetupMemory> setup(int id) const;
    void putSetup(int id, const SetupMemory& setup);
};

}  // namespace sim
