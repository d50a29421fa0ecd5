#pragma once
// The object kinds of the instrument and the limits every layer shares, in one place.
//
// One row per kind of the object store: the codes the instrument and the files name it by, the
// tags of its records, its id ranges and the store array that holds it. The per-kind families
// (record readers and bank texts, the data folder, range spooling, the object-message receiver)
// read their kind's facts here instead of repeating them.
//
// An object id is bank x 128 + number. Every array of the store runs from id 0 to its kind's
// storeLastId; bulk operations walk ids 1 to bulkLastId; the bank texts of the data folder hold
// ids 1 to bankTextLastId and are read back over the same ids.

#include <array>
#include <optional>
#include <string_view>

#include "codec/record_tags.h"

namespace ObjectKinds {

// --- limits shared by every layer ------------------------------------------------------------------
inline constexpr int kChannels = 16;     // MIDI channels and the program edit buffers 0..15
inline constexpr int kLayers = 32;       // layers 0..31 a program can hold
// The layer arrays of a program in edit (LAY_X and its per-layer fields), the layer cells of the
// parameter value tables and the DSP rows of a channel run 0..32: one slot more than the 32 layers
// a program holds. Only these arrays use slot 32; a layer count, or a layer read from outside
// input, stays within 0..31.
inline constexpr int kLayerSlots = kLayers + 1;
inline constexpr int kZones = 16;        // zones 0..15 of a setup
inline constexpr int kEffectBoxes = 16;  // effect boxes 0..15 of a chain
inline constexpr int kDspBlocks = 4;     // DSP blocks A, B, C, D of a layer's algorithm
inline constexpr int kBankSize = 128;    // ids per bank: bank = id div 128, number = id mod 128
inline constexpr int kPatternSteps = 48;  // the steps of a velocity or shift pattern
inline constexpr int kNameLength = 20;   // the name field in front of a stored object's bytes
inline constexpr int kNameCharacters = 16;  // of them, the characters a name shows and one may type
inline constexpr int kEditBuffer = 0;    // object id 0 of a request or dump names the object in edit
// The instrument's mode (EditState::ZR5_Mode): a program on each channel, or a setup.
inline constexpr int kProgramMode = 0;
inline constexpr int kSetupMode = 1;

// The dump-frame type byte of the master object (it has no store array and no record).
inline constexpr int kMasterDumpType = 4;

// --- the kinds of the object store ---------------------------------------------------------------
enum class Kind { Program, Setup, FXChain, Song, Sample, KeyMap, Alg, PatVel, PatShift, PatInt, FXPreset };
inline constexpr int kKindCount = 11;
static_assert(static_cast<int>(Kind::FXPreset) + 1 == kKindCount);

struct KindRow {
    Kind kind;
    std::string_view storeMember;  // the array of ZR5Class that holds the kind
    int objectCode;                // kind code of the object-message family (byte 7)
    int dumpType;                  // type byte of the dump frame (byte 4)
    RecordTags::TagPair record;    // the tags of one object's record
    // The one inner block that holds the object's bytes inside its record (programs, setups and
    // effect chains); empty tags for the kinds whose record holds the bytes themselves.
    RecordTags::TagPair inner;
    RecordTags::TagPair bank;      // the tags of the kind's bank text
    int storeLastId;               // last id of the store array
    int bulkLastId;                // bulk operations walk ids 1 to this
    int bankTextLastId;            // the bank text of the data folder holds ids 1 to this
    std::string_view objects;      // the kind's objects in messages to the user ("programs")
};

// Store arrays: ids 0 to 5120, effect chains 0 to 7000.
inline constexpr int kStoreLastId = 5120;
inline constexpr int kChainStoreLastId = 7000;
// Ids 1 to 2560 (banks 0 to 19): what the bank texts of most kinds hold, and what the editor's lists,
// choosers and searches show of them.
inline constexpr int kListedLastId = 2560;
// The program banks 0 to 15 (ids 1 to 2048) that programs are written to and listed by.
inline constexpr int kProgramBanks = 16;
// The General MIDI programs: bank 32, ids 4096 (slot 1) to 4223 (slot 128).
inline constexpr int kGeneralMidiBank = 32;

inline constexpr RecordTags::TagPair kBytesInRecord{};

// In the order of Kind.
inline constexpr std::array<KindRow, kKindCount> kRows{{
    {Kind::Program, "Program", 138, 2, RecordTags::kProgram, RecordTags::kProgramBytes, RecordTags::kProgramBank,
     kStoreLastId, 2048, kListedLastId, "programs"},
    {Kind::Setup, "Setup", 155, 11, RecordTags::kSetup, RecordTags::kSetupBytes, RecordTags::kSetupBank,
     kStoreLastId, 2048, kListedLastId, "multis"},
    {Kind::FXChain, "FXXChain", 156, 13, RecordTags::kFXChain, RecordTags::kFXChainBytes, RecordTags::kFXChainBank,
     kChainStoreLastId, 7000, 7000, "FX chains"},
    {Kind::Song, "Song", 112, 8, RecordTags::kSong, kBytesInRecord, RecordTags::kSongBank,
     kStoreLastId, kListedLastId, kListedLastId, "songs"},
    {Kind::Sample, "Sample", 158, 17, RecordTags::kSample, kBytesInRecord, RecordTags::kSampleBank,
     kStoreLastId, 5120, 5120, "sample settings"},
    {Kind::KeyMap, "KeyMap", 133, 16, RecordTags::kKeyMap, kBytesInRecord, RecordTags::kKeyMapBank,
     kStoreLastId, 5120, 5120, "key maps"},
    {Kind::Alg, "Alg", 149, 5, RecordTags::kAlg, kBytesInRecord, RecordTags::kAlgBank,
     kStoreLastId, kListedLastId, kListedLastId, "algorithms"},
    {Kind::PatVel, "Patt_Vel", 164, 10, RecordTags::kPatVel, kBytesInRecord, RecordTags::kPatVelBank,
     kStoreLastId, kListedLastId, kListedLastId, "velocity patterns"},
    {Kind::PatShift, "Patt_Shift", 163, 9, RecordTags::kPatShift, kBytesInRecord, RecordTags::kPatShiftBank,
     kStoreLastId, kListedLastId, kListedLastId, "shift patterns"},
    {Kind::PatInt, "Patt_Int", 103, 14, RecordTags::kPatInt, kBytesInRecord, RecordTags::kPatIntBank,
     kStoreLastId, kListedLastId, kListedLastId, "intonation tables"},
    {Kind::FXPreset, "FXpreset", 151, 12, RecordTags::kFXPreset, kBytesInRecord, RecordTags::kFXPresetBank,
     kStoreLastId, kListedLastId, kListedLastId, "FX presets"},
}};

constexpr bool rowsFollowKindOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (kRows[i].kind != static_cast<Kind>(i)) return false;
    }
    return true;
}
static_assert(rowsFollowKindOrder(), "one row per kind, in the order of Kind");

constexpr const KindRow& row(Kind kind) { return kRows[static_cast<std::size_t>(kind)]; }

// The kind of an object-message kind code; none for a code of no store kind.
constexpr std::optional<Kind> kindOfObjectCode(int code) {
    for (const KindRow& r : kRows) {
        if (r.objectCode == code) return r.kind;
    }
    return std::nullopt;
}

// Object-message kind codes by name.
inline constexpr int kKindProgram = row(Kind::Program).objectCode;
inline constexpr int kKindSetup = row(Kind::Setup).objectCode;
inline constexpr int kKindEffectChain = row(Kind::FXChain).objectCode;
inline constexpr int kKindSong = row(Kind::Song).objectCode;
inline constexpr int kKindSample = row(Kind::Sample).objectCode;
inline constexpr int kKindKeyMap = row(Kind::KeyMap).objectCode;
inline constexpr int kKindAlgorithm = row(Kind::Alg).objectCode;
inline constexpr int kKindVelocityPattern = row(Kind::PatVel).objectCode;
inline constexpr int kKindShiftPattern = row(Kind::PatShift).objectCode;
inline constexpr int kKindIntonation = row(Kind::PatInt).objectCode;
inline constexpr int kKindEffectPreset = row(Kind::FXPreset).objectCode;

// Dump-frame type bytes by name.
inline constexpr int kTypeProgram = row(Kind::Program).dumpType;
inline constexpr int kTypeAlgorithm = row(Kind::Alg).dumpType;
inline constexpr int kTypeSetup = row(Kind::Setup).dumpType;
inline constexpr int kTypeEffectPreset = row(Kind::FXPreset).dumpType;
inline constexpr int kTypeEffectChain = row(Kind::FXChain).dumpType;

}  // namespace ObjectKinds

// Id ranges of the object kinds, by the names the loaders use.
//
// Bulk operations over a kind walk the ids from 1 up to and including the kind's OBJrange_*. The
// factory and user ranges of programs and Multis (setups) end one below the bulk range.
namespace Loader_declar {

using ObjectKinds::Kind;

constexpr int OBJrange_alg() { return ObjectKinds::row(Kind::Alg).bulkLastId; }
// The highest effect-chain id: bulk operations walk chains 1 to this id, and it is the last cell of
// the store's effect-chain array.
constexpr int OBJrange_Fxc() { return ObjectKinds::row(Kind::FXChain).bulkLastId; }
constexpr int OBJrange_KeyM() { return ObjectKinds::row(Kind::KeyMap).bulkLastId; }
constexpr int OBJrange_PatShift() { return ObjectKinds::row(Kind::PatShift).bulkLastId; }
constexpr int OBJrange_PatVel() { return ObjectKinds::row(Kind::PatVel).bulkLastId; }
constexpr int OBJrange_PatInt() { return ObjectKinds::row(Kind::PatInt).bulkLastId; }
constexpr int OBJrange_Prg() { return ObjectKinds::row(Kind::Program).bulkLastId; }
constexpr int OBJrange_Song() { return ObjectKinds::row(Kind::Song).bulkLastId; }
constexpr int OBJrange_Stp() { return ObjectKinds::row(Kind::Setup).bulkLastId; }
constexpr int OBJrange_Sample() { return ObjectKinds::row(Kind::Sample).bulkLastId; }

// Factory and user ranges of programs and Multis.
constexpr int Bank_ROM_Prg_start() { return 1; }
constexpr int Bank_ROM_Prg_end() { return 1023; }
constexpr int Bank_ROM_Mlt_start() { return 1; }
constexpr int Bank_ROM_Mlt_end() { return 1023; }
constexpr int Bank_USER_Prg_start() { return 1024; }
constexpr int Bank_USER_Prg_end() { return 2047; }
constexpr int Bank_USER_Mlt_start() { return 1024; }
constexpr int Bank_USER_Mlt_end() { return 2047; }

}  // namespace Loader_declar
