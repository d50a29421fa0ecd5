/*
 * Reads raw section bytes into the shared MST_PAR values by walking tables: the MIDI-mode fields
 * for one section, the effect rows and their channels for the other. A read answers nothing when
 * its bytes lie past the block's end, so a short block leaves the earlier value standing and adds
 * to a count, from which the outcome's text is made.
 */
#include "editing/setup/master_decoders.h"

#include <cstddef>
#include <optional>
#include <string>

#include "editing/core/editing_state.h"
#include "model/setup_effect_description.h"
#include "model/setup_effect_values.h"
#include "params/parameter_state.h"

using platform::ByteBuffer;

namespace New_MasterModule {

namespace {

constexpr int kTempoParameter = 21;
constexpr int kTempoCentsParameter = 22;
constexpr int kClockSourceParameter = 24;

// The negative check comes before the cast, which would turn -1 into a huge index.
std::optional<int> byteAt(const ByteBuffer& b, int at) {
    if (at < 0 || static_cast<std::size_t>(at) >= b.size()) return std::nullopt;
    return b.u8(static_cast<std::size_t>(at));
}

std::optional<int> read(const ByteBuffer& b, const MidiModeField& f) {
    const std::optional<int> first = byteAt(b, f.byte);
    if (!first) return std::nullopt;
    if (f.reading == MidiModeReading::Byte) return first;
    if (f.reading == MidiModeReading::IsOne) return *first == 1 ? 1 : 0;
    if (f.reading == MidiModeReading::Channel) return *first - 1;
    const std::optional<int> second = byteAt(b, f.byte + 1);
    if (!second) return std::nullopt;
    // Bytes 48 and 57 make 48 * 256 + 57 = 12345, which the tempo readings split into 123 and 45.
    const int word = *first * 256 + *second;
    switch (f.reading) {
        // The first byte gives only the sign: 255 and 254 read as -2, 0 and 12 as 12.
        case MidiModeReading::SignedPair: return *first >= 128 ? *second - 256 : *second;
        case MidiModeReading::TempoWhole: return word / 100;
        case MidiModeReading::TempoCents: return word % 100;
        default: return word;
    }
}

std::int64_t& heldValue(int parameter) { return parameterState().MST_PAR[static_cast<std::size_t>(parameter)]; }

New_SetupModule::SetupValueTable::Value setupValue(int parameter) { return parameterState().STP_PAR(0, parameter); }

platform::Outcome missing(int fields, const char* section) {
    if (fields == 0) return {};
    return platform::Outcome::failed(std::string("The master ") + section + " section is too short: " +
                                     std::to_string(fields) + " of its values were not in it and kept their values.");
}

}  // namespace

platform::Outcome APL_Master(const ByteBuffer& block) {
    int absent = 0;
    for (const MidiModeField& f : kMidiModeFields) {
        const std::optional<int> value = read(block, f);
        if (value) {
            heldValue(f.parameter) = *value;
        } else {
            ++absent;
        }
    }
    // These copies come from the held values, not from the block, so after a short block the setup
    // gets the earlier clock source and tempo.
    setupValue(kSetupClockSource) = static_cast<int>(heldValue(kClockSourceParameter));
    setupValue(kSetupTempo) = static_cast<int>(heldValue(kTempoParameter));
    setupValue(kSetupTempoCents) = static_cast<int>(heldValue(kTempoCentsParameter));
    int& remembered = editingState().Setup_mTempo;
    if (remembered == 0 && heldValue(kTempoParameter) != 0) remembered = static_cast<int>(heldValue(kTempoParameter));
    return missing(absent, "MIDI");
}

platform::Outcome APL_MasterEQCOMP(const ByteBuffer& block) {
    int absent = 0;
    for (const setup_effects::EffectParameter& p : setup_effects::kEffectParameters) {
        if (!setup_effects::inMaster(p) || !p.place.exists()) continue;
        for (int c = 1; c <= p.channels; ++c) {
            const std::optional<int> value = setup_effects::readValue(block, p, c);
            if (value) {
                // Channels count from 1: channel 1 lands on the row's own number, channel 16 at 15
                // above it.
                heldValue(setup_effects::masterNumber(p) + c - 1) = *value;
            } else {
                // Counted per channel, so one row can add several.
                ++absent;
            }
        }
    }
    return missing(absent, "effects");
}

}  // namespace New_MasterModule
