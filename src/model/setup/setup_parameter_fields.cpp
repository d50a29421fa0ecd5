/*
 * Turns a parameter number or effect position into the bytes it occupies in a setup block, and
 * writes edited values there. Both store functions look the field up first, hold the value to its
 * range, write it and return what was written, so a caller can tell a limited edit from a refused
 * one. Base fields come straight from the setup parameter rows; effect fields come from the effect
 * rows, with a computed rule for the signed fields that have no row. Nothing here keeps state or
 * checks the buffer's size.
 */
#include "model/setup/setup_parameter_fields.h"

#include <algorithm>
#include <cstdint>

#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_parameter_description.h"

namespace setup_parameter_fields {

namespace {

// The values each form holds. A word could hold up to 65535, but the message carries no more than
// 8191, and stored and sent values stay the same.
struct Range {
    int lowest;
    int highest;
};

Range rangeOf(EffectForm form) {
    switch (form) {
        case EffectForm::Byte:
        case EffectForm::ValuePair:
            return {0, 255};
        case EffectForm::Word:
            return {0, 8191};
        case EffectForm::LevelPair:
            return {-1, 255};
        case EffectForm::SignedPair:
            return {-256, 255};
    }
    // Reached only by a value that is none of the enumerators, since each of them returns above.
    return {0, 0};
}

std::uint8_t low8(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

}  // namespace

std::optional<BaseField> baseField(int parameter) {
    const setup_parameters::SetupParameter* row = setup_parameters::baseRow(parameter);
    if (row == nullptr || !row->block.exists()) return std::nullopt;
    return BaseField{static_cast<std::size_t>(row->block.byte), {row->address.s, row->address.i, row->address.p}};
}

// A write-only row does not end the search, so a byte counts as readable as soon as one base row
// for it can be read.
bool isReadableBaseByte(int baseByte) {
    for (const setup_parameters::SetupParameter& row : setup_parameters::kSetupParameters) {
        if (row.isBase() && row.block.byte == baseByte && row.block.encoding != setup_parameters::Encoding::WriteOnly) {
            return true;
        }
    }
    return false;
}

std::optional<EffectField> effectField(int position) {
    const setup_effects::RowAtPosition at = setup_effects::rowAtPosition(position);
    if (at.row != nullptr && setup_effects::written(*at.row)) {
        const setup_effects::EffectParameter& p = *at.row;
        const Range range = rangeOf(p.place.form);
        std::optional<Address> address;
        if (setup_effects::sends(p)) {
            // The address depends on the channel found with the row, so one row can serve
            // positions on several channels.
            const parameter_facts::Address a = setup_effects::addressOf(p, at.channel);
            address = Address{a.s, a.i, a.p};
        }
        return EffectField{p.place.form, address, range.lowest, range.highest};
    }
    if (at.row != nullptr) return std::nullopt;  // a value the block holds that no edit writes
    // The signed fields between the EQ's and the compressor's, which no control shows.
    const bool signedField = position >= setup_effects::kFirstSignedField &&
                             position <= setup_effects::kLastSignedField &&
                             (position - setup_effects::kFirstSignedField) % 2 == 0;
    if (!signedField) return std::nullopt;
    const Range range = rangeOf(EffectForm::SignedPair);
    return EffectField{EffectForm::SignedPair, std::nullopt, range.lowest, range.highest};
}

std::size_t firstEffectByte(int position, EffectForm form) {
    const auto p = static_cast<std::size_t>(position);
    return form == EffectForm::SignedPair ? p - 1 : p;
}

std::size_t effectByteCount(EffectForm form) { return form == EffectForm::Byte ? 1 : 2; }

void writeEffect(platform::ByteBuffer& data, std::size_t blockAt, int position, EffectForm form, int value) {
    const std::size_t at = blockAt + firstEffectByte(position, form);
    switch (form) {
        case EffectForm::Byte:
            data.setU8(at, low8(value));
            return;
        case EffectForm::Word:
            data.setU8(at, low8(value / 256));
            // The remainder after the high byte: 8191 gives 31 and then 8191 - 7936 = 255.
            data.setU8(at + 1, low8(value - 256 * (value / 256)));
            return;
        case EffectForm::LevelPair:
            data.setU8(at, value < 0 ? 255 : 0);
            data.setU8(at + 1, value < 0 ? 255 : low8(value));
            return;
        case EffectForm::ValuePair:
            data.setU8(at, 0);
            data.setU8(at + 1, low8(value));
            return;
        case EffectForm::SignedPair:
            data.setU8(at, value < 0 ? 255 : 0);
            // The high byte carries the sign, so -3 is stored as 255, 253 and -256 as 255, 0.
            data.setU8(at + 1, low8(value < 0 ? value + 256 : value));
            return;
    }
}

std::optional<int> storeEffect(platform::ByteBuffer& data, std::size_t blockAt, int position, int value) {
    const std::optional<EffectField> field = effectField(position);
    if (!field) return std::nullopt;
    // Limiting must come before the write, which keeps only the low eight bits: 300 in a Byte
    // field becomes 255 here, but would otherwise be stored as 44.
    const int held = std::clamp(value, field->lowest, field->highest);
    writeEffect(data, blockAt, position, field->form, held);
    return held;
}

std::optional<int> storeBase(platform::ByteBuffer& data, std::size_t blockAt, int parameter, int value) {
    const std::optional<BaseField> field = baseField(parameter);
    if (!field) return std::nullopt;
    // Without this limit -5 would be stored as 251 instead of 0.
    const int held = std::clamp(value, 0, kLargestBaseValue);
    data.setU8(blockAt + field->baseByte, low8(held));
    return held;
}

}  // namespace setup_parameter_fields
