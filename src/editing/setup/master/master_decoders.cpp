/*
 * Each decoder walks a description table, reads every described field from the block it is given
 * and counts the fields that lie beyond the block's end. Before reading, it checks whether that
 * block belongs to the master in edit. If so, values the block already holds need no second write.
 * Otherwise they are stored one by one through the write key. The count of absent fields becomes
 * the returned outcome, so a short block still delivers what it has.
 */
#include "editing/setup/master/master_decoders.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "editing/core/state/editing_state.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup_fields/master_midi_values.h"
#include "model/setup_fields/master_object.h"
#include "model/setup_fields/setup_effect_values.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"

// Holds the key to the master values' writers (model/core/value_write_keys.h).
class value_writers::MasterDecoders {
public:
    static value_write_keys::MasterValues key() { return {}; }
    static value_write_keys::SetupValues setupKey() { return {}; }
};

using platform::ByteBuffer;

namespace New_MasterModule {

namespace {

constexpr int kTempoParameter = 21;
constexpr int kTempoCentsParameter = 22;
constexpr int kClockSourceParameter = 24;

std::int64_t heldValue(int parameter) { return parameterState().MST_PAR[static_cast<std::size_t>(parameter)]; }

void decoded(int parameter, int value) { MasterValueWrites::put(value_writers::MasterDecoders::key(), static_cast<std::size_t>(parameter), value); }

// Whether the block is the MIDI-mode block of the master in edit, where the values it holds live.
bool masterInEditHolds(const ByteBuffer& block) {
    // The test compares addresses, not contents: a copy with the same bytes counts as another
    // block, and its values are then stored one by one.
    const MasterClass* master = editState().ZR5MASTER;
    return master != nullptr && &master->DAT_M == &block;
}

// A setup value the master's block also says, stored as a decoded one.
void decodedSetupValue(int parameter, int value) { parameterState().STP_PAR.decoded(value_writers::MasterDecoders::setupKey(), 0, parameter, value); }

platform::Outcome missing(int fields, const char* section) {
    // No missing field gives the default outcome. With 3 missing, the text says that 3 values were
    // not in the section.
    if (fields == 0) return {};
    return platform::Outcome::failed(std::string("The master ") + section + " section is too short: " +
                                     std::to_string(fields) + " of its values were not in it and kept their values.");
}

}  // namespace

platform::Outcome APL_Master(const ByteBuffer& block) {
    int absent = 0;
    const bool inPlace = masterInEditHolds(block);
    for (const master_parameters::MasterParameter& row : master_parameters::kMasterParameters) {
        const std::optional<int> value = master_parameters::readPlace(block, row.place);
        if (!value) {
            ++absent;
        } else if (!inPlace) {
            decoded(row.number, *value);
        }
    }
    // These copies come from the held values, not from the loop's reads, so they are right for an
    // in-place block too. If the block was too short for the tempo, the tempo held before is
    // copied.
    decodedSetupValue(kSetupClockSource, heldValue(kClockSourceParameter));
    decodedSetupValue(kSetupTempo, heldValue(kTempoParameter));
    decodedSetupValue(kSetupTempoCents, heldValue(kTempoCentsParameter));
    int& remembered = editingState().Setup_mTempo;
    // A remembered tempo of 0 counts as none yet. With 0 remembered and 120 held, 120 is taken; a
    // later 90 then leaves it at 120.
    if (remembered == 0 && heldValue(kTempoParameter) != 0) remembered = static_cast<int>(heldValue(kTempoParameter));
    return missing(absent, "MIDI");
}

platform::Outcome APL_MasterEQCOMP(const ByteBuffer& block) {
    int absent = 0;
    const MasterClass* master = editState().ZR5MASTER;
    // The effects block of the master in edit holds the values it reaches: they are read from it.
    const bool inPlace = master != nullptr && &master->DAT_F.get() == &block;
    for (const setup_effects::EffectParameter& p : setup_effects::kEffectParameters) {
        if (!setup_effects::inMaster(p) || !p.place.exists()) continue;
        // Channels count from 1 and take consecutive numbers, so a row with 4 channels whose first
        // number is n fills n to n + 3. Each absent channel counts as one missing value.
        for (int c = 1; c <= p.channels; ++c) {
            const std::optional<int> value = setup_effects::readValue(block, p, c);
            if (!value) {
                ++absent;
            } else if (const int n = setup_effects::masterNumber(p) + c - 1;
                       !inPlace || !effect_block_values::master().held(n)) {
                // Even for the block in edit, a value that the effects table does not report as
                // held must be stored here, or its separate cell would keep the old value.
                decoded(n, *value);
            }
        }
    }
    return missing(absent, "effects");
}

}  // namespace New_MasterModule
