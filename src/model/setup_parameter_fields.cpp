#include "model/setup_parameter_fields.h"

#include <cstdint>

#include "model/setup_parameter_description.h"

namespace setup_parameter_fields {

namespace {

// Effect positions first, first + step, ... last; the r-th has the address
// (a1, a2 + r * a2Step, a3 + r * a3Step), or none when sends is false.
struct EffectRun {
    int first;
    int last;
    int step;
    EffectForm form;
    bool sends;
    int a1;
    int a2;
    int a2Step;
    int a3;
    int a3Step;
};

constexpr EffectRun kEffectRuns[] = {
    {2, 17, 1, EffectForm::Byte, true, 1, 0, 1, 0, 0},
    {34, 64, 2, EffectForm::LevelPair, true, 1, 0, 1, 2, 0},   // Aux 1 levels
    {66, 96, 2, EffectForm::LevelPair, true, 1, 0, 1, 3, 0},   // Aux 2 levels
    {98, 128, 2, EffectForm::ValuePair, true, 1, 0, 1, 4, 0},
    {130, 160, 2, EffectForm::ValuePair, true, 1, 0, 1, 5, 0},
    {162, 164, 2, EffectForm::Word, true, 0, 0, 0, 0, 1},      // Aux 1 and Aux 2 effect chains
    {167, 173, 2, EffectForm::Byte, true, 0, 0, 0, 2, 1},
    {174, 175, 1, EffectForm::Byte, true, 0, 0, 0, 6, 1},
    {189, 279, 2, EffectForm::SignedPair, false, 0, 0, 0, 0, 0},  // EQ and compressor
    {282, 284, 1, EffectForm::Byte, false, 0, 0, 0, 0, 0},        // order, bypass, mode
};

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
    return {0, 0};
}

std::uint8_t low8(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

}  // namespace

std::optional<BaseField> baseField(int parameter) {
    const setup_parameters::SetupParameter* row = setup_parameters::baseRow(parameter);
    if (row == nullptr || !row->block.exists()) return std::nullopt;
    return BaseField{static_cast<std::size_t>(row->block.byte), {row->address.s, row->address.i, row->address.p}};
}

bool isReadableBaseByte(int baseByte) {
    for (const setup_parameters::SetupParameter& row : setup_parameters::kSetupParameters) {
        if (row.isBase() && row.block.byte == baseByte && row.block.encoding != setup_parameters::Encoding::WriteOnly) {
            return true;
        }
    }
    return false;
}

std::optional<EffectField> effectField(int position) {
    for (const EffectRun& run : kEffectRuns) {
        if (position < run.first || position > run.last || (position - run.first) % run.step != 0) continue;
        const int r = (position - run.first) / run.step;
        const Range range = rangeOf(run.form);
        std::optional<Address> address;
        if (run.sends) address = Address{run.a1, run.a2 + r * run.a2Step, run.a3 + r * run.a3Step};
        return EffectField{run.form, address, range.lowest, range.highest};
    }
    return std::nullopt;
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
            data.setU8(at + 1, low8(value < 0 ? value + 256 : value));
            return;
    }
}

}  // namespace setup_parameter_fields
