// The agreements of the setup in edit: every copy of a value the editor keeps shows what the store
// holds, and every block derived from the values reads back as the values.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/parameters/domain_codes.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "model_check/setup_world.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/setup_values/setup_values_state.h"
#include "support/write_seam.h"

namespace model_check::setup_world {

namespace {

using Disagreement = std::optional<std::string>;

ZR5SetupClass& inEdit() { return editState().ZR5SET; }
int zonesCounted(const ZR5SetupClass& s) { return std::clamp(s.NoOfZones.get(), 0, ZR5SetupClass::kMaxZones); }

// The setup in edit and its cells as they were, put back when the check that decoded blocks into
// them is done: the checks leave the state as the steps made it.
class KeptAside {
public:
    KeptAside() : setup_(inEdit()), cells_(cells()) {}
    ~KeptAside() {
        test_seam::copy(inEdit(), setup_);
        test_seam::copy(setupValuesState().STP_PAR, *cells_);
    }
    KeptAside(const KeptAside&) = delete;
    KeptAside& operator=(const KeptAside&) = delete;

private:
    // The cells are large: one copy, kept between checks.
    static std::unique_ptr<New_SetupModule::SetupValueTable>& spare() {
        static std::unique_ptr<New_SetupModule::SetupValueTable> table;
        return table;
    }
    static New_SetupModule::SetupValueTable* cells() {
        if (!spare()) spare() = std::make_unique<New_SetupModule::SetupValueTable>();
        test_seam::copy(*spare(), setupValuesState().STP_PAR);
        return spare().get();
    }
    ZR5SetupClass setup_;
    New_SetupModule::SetupValueTable* cells_;
};

// The blocks decoded into the cells, as a received effects block or zone is shown (the setup's
// display: a base block's values are read from the block itself).
void decodeBlocks(const ZR5SetupClass& s) {
    if (s.DAT_F.whole()) New_SetupModule::APL_SetupEQCOMP(s.DAT_F);
    for (int zone = 0; zone < zonesCounted(s); ++zone)
        New_SetupModule::APL_Setup_Zone(zone, s.DAT_Z[static_cast<std::size_t>(zone)]);
}

// Zone values kept in cells that the zone decoder fills from bytes an edit does not write, so that
// the block holds what the instrument last gave until the zone is read again; they are left out of
// the comparisons with the blocks:
// - the riff's Tempo, Tempo Fractional and Tempo BPM, read from the riff group's tempo bytes by a
//   decoder that is no inverse of a form an edit could write (a tempo in beats per minute reads as
//   the tempo 12000 and the BPM 120, a tempo of 20 as the BPM 0);
// - the key triggers, read from the zone's key-trigger entries, whose count sets the zone's length:
//   an edit sends the trigger and keeps it in its cell, and never changes the zone's length. (A
//   stored setup chosen is brought into edit with the zone shown decoded, and every other zone when
//   it is chosen, so until then its key-trigger cells are the setup's before.)
bool keptApartFromTheBlock(const parameter_store::Key& key) {
    if (key.domain != ParameterDomains::kSetup) return false;
    const int n = key.parameter;
    const auto keyTrigger = [n](int first) { return n >= first && n < first + New_SetupModule::kKeyTriggerKeys; };
    return n == setup_parameters::kRiffTempo || n == setup_parameters::kRiffTempoFraction ||
           n == setup_parameters::kRiffTempoBpm || keyTrigger(New_SetupModule::kKeyTriggerDestinations) ||
           keyTrigger(New_SetupModule::kKeyTriggerValues);
}

// A value kept in a cell is the one the block gives once the block holds it: the blocks in edit
// decoded again change no value the store gives.
Disagreement cellsAgreeWithBlocks() {
    const StoreValues before = storeValues();
    StoreValues after;
    {
        const KeptAside kept;
        decodeBlocks(inEdit());
        after = storeValues();
    }
    return firstDifference(before, after, "decoded again from the blocks in edit", keptApartFromTheBlock);
}

// "A writer writes what its reader reads": the sections a send of the whole setup derives from the
// setup in edit, taken into an empty setup in edit by the section readers and decoded as received
// sections are, give every value the store gave.
Disagreement sentSectionsReadBack() {
    ZR5SetupClass sent = inEdit();
    if (!sent.DAT_B.whole() || !sent.DAT_F.whole()) return std::nullopt;
    const StoreValues before = storeValues();
    const platform::ByteBuffer base = sent.PackBase();
    const platform::ByteBuffer effects = sent.PackFX();
    std::vector<platform::ByteBuffer> zones;
    for (int zone = 0; zone < zonesCounted(sent); ++zone) zones.push_back(sent.PackZone(zone));
    StoreValues after;
    std::string refused;
    {
        const KeptAside kept;
        ZR5SetupClass& read = inEdit();
        read.Constructor(test_seam::key);
        if (const Taken taken = read.Unpack_Base(test_seam::key, base); !taken) refused += "base: " + taken.problems.text() + " ";
        if (platform::Outcome taken = read.Unpack_FX(test_seam::key, effects); !taken) refused += "effects: " + taken.text() + " ";
        for (std::size_t zone = 0; zone < zones.size(); ++zone) {
            if (platform::Outcome taken = read.Unpack_Zone(test_seam::key, static_cast<int>(zone), zones[zone]); !taken)
                refused += "zone " + std::to_string(zone) + ": " + taken.text() + " ";
        }
        decodeBlocks(read);
        after = storeValues();
    }
    if (!refused.empty()) return "the sections sent are refused by their readers: " + refused;
    return firstDifference(before, after, "read back from the sections a send derives", keptApartFromTheBlock);
}

// The bytes the simulated instrument keeps of the zone changes it is sent (its MIDI Bank, MIDI
// Program, key range and up bend ranges) and its program id, against the zone blocks in edit.
struct KeptBytes {
    std::size_t byte;
    std::size_t width;
};
// The MIDI Program (byte 13) goes out one lower than the number shown (0 as 255), and both blocks
// hold the number shown.
constexpr KeptBytes kKeptZoneBytes[] = {{11, 2}, {13, 1}, {18, 1}, {19, 1}, {6, 1}, {7, 1}};

Disagreement instrumentCopy(const SetupBench& bench) {
    const sim::SetupMemory& held = bench.instrument().store.editSetup;
    const ZR5SetupClass& mine = inEdit();
    const int zones = std::min(zonesCounted(mine), held.zoneCount());
    for (int zone = 0; zone < zones; ++zone) {
        const platform::ByteBuffer& block = mine.DAT_Z[static_cast<std::size_t>(zone)];
        const sim::Bytes theirs = held.zone(zone);
        const auto compare = [&](std::size_t byte, std::size_t width, const std::string& what) -> Disagreement {
            for (std::size_t b = byte; b < byte + width; ++b) {
                if (b >= block.size() || b >= theirs.size()) return std::nullopt;
                if (block.u8(b) != theirs.u8(b))
                    return "zone " + std::to_string(zone) + what + " byte " + std::to_string(b) + ": the instrument holds " +
                           std::to_string(theirs.u8(b)) + " against " + std::to_string(block.u8(b));
            }
            return std::nullopt;
        };
        for (const KeptBytes& kept : kKeptZoneBytes) {
            if (Disagreement wrong = compare(kept.byte, kept.width, "")) return wrong;
        }
        const int program = mine.x_Of_Zone_Program(zone);
        if (program > 0) {
            if (Disagreement wrong = compare(static_cast<std::size_t>(program), 2, " program")) return wrong;
        }
    }
    return std::nullopt;
}

// The EQ, compressor and their bar (effects bytes 188..284), which an edit sends as the whole
// effects block once its timer runs: the instrument's effects block holds them as the editor's does.
constexpr std::size_t kFirstEqByte = 188;
constexpr std::size_t kLastBarByte = 284;

Disagreement instrumentEffects(const SetupBench& bench) {
    const ZR5SetupClass& mine = inEdit();
    if (!mine.DAT_F.whole()) return std::nullopt;
    const sim::Bytes theirs = bench.instrument().store.editSetup.effects();
    for (std::size_t b = kFirstEqByte; b <= kLastBarByte && b < theirs.size() && b < mine.DAT_F.size(); ++b) {
        if (mine.DAT_F.u8(b) != theirs.u8(b))
            return "effects byte " + std::to_string(b) + ": the instrument holds " + std::to_string(theirs.u8(b)) +
                   " against " + std::to_string(mine.DAT_F.u8(b));
    }
    return std::nullopt;
}

// The setup saved to a file and loaded back gives the store's values as they were before the save.
Disagreement savedAndLoaded() {
    std::optional<StoreValues>& saved = savedValues();
    if (!saved) return std::nullopt;
    const StoreValues before = std::move(*saved);
    saved.reset();
    return firstDifference(before, storeValues(), "saved to a file and loaded back", keptApartFromTheBlock);
}

}  // namespace

std::vector<Agreement> setupAgreements(const SetupBench& bench) {
    return {
        {"the setup editor's pages show the store's values (each change announced)", [] { return shownSetupDiffers(); }},
        {"the setup's effects windows show the store's effects values", [] { return shownSetupEffectsDiffer(); }},
        {"the setup bank panel shows the stored setups as the store holds them", [] { return shownStoredSetupDiffers(); }},
        {"the store announced every write of a stored setup", [] { return storedSetupUnannounced(); }},
        {"a saved and loaded setup gives the store's values", [] { return savedAndLoaded(); }},
        {"the values kept in cells are the blocks' values", [] { return cellsAgreeWithBlocks(); }},
        {"the sections a send derives read back as the store's values", [] { return sentSectionsReadBack(); }},
        {"the instrument holds what the edits sent it", [bench] { return instrumentCopy(bench); }},
        {"the instrument holds the EQ and compressor the editor sent it", [bench] { return instrumentEffects(bench); }},
    };
}

}  // namespace model_check::setup_world
