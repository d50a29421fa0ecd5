#include "params/tables/setup_value_array.h"

#include <optional>

#include "model/setup_effect_values.h"
#include "model/setup_zone_layout.h"
#include "params/tables/tables_state.h"

using platform::ByteBuffer;

namespace New_SetupModule {

namespace {

bool isZone(int zone) { return zone >= 0 && zone < kSetupValueRows; }

void store(int zone, int parameter, std::optional<int> value) {
    if (value) tablesState().STP_PAR[static_cast<std::size_t>(zone)][static_cast<std::size_t>(parameter)] = *value;
}

// Readings of a block byte or field; nothing when the block does not hold its bytes.
std::optional<int> u8(const ByteBuffer& b, int at) {
    if (at < 0 || static_cast<std::size_t>(at) >= b.size()) return std::nullopt;
    return b.u8(static_cast<std::size_t>(at));
}

std::optional<int> s8(const ByteBuffer& b, int at) {
    const auto v = u8(b, at);
    if (!v) return std::nullopt;
    return *v > 127 ? *v - 256 : *v;
}

// High byte first; a high byte of 128 or more makes it negative.
std::optional<int> s16(const ByteBuffer& b, int at) {
    const auto high = u8(b, at);
    const auto low = u8(b, at + 1);
    if (!high || !low) return std::nullopt;
    const int word = *high * 256 + *low;
    return *high >= 128 ? word - 65536 : word;
}

// The zone's common part: parameter, position and form of each field.
enum class Form { S8, S16, S8NotNegative };
struct CommonField {
    int parameter;
    int at;
    Form form;
};
constexpr CommonField kCommonFields[] = {
    {2, 2, Form::S8},   {3, 3, Form::S8},   {40, 4, Form::S8NotNegative}, {4, 5, Form::S8},   {5, 6, Form::S8},
    {6, 7, Form::S8},   {7, 8, Form::S8},   {8, 9, Form::S8},             {9, 10, Form::S8},  {11, 11, Form::S16},
    {12, 13, Form::S8}, {13, 14, Form::S8}, {14, 15, Form::S8},           {17, 18, Form::S8}, {18, 19, Form::S8},
    {19, 20, Form::S8}, {21, 21, Form::S16}, {22, 23, Form::S8},          {26, 27, Form::S8}, {27, 28, Form::S8},
    {28, 29, Form::S8}, {29, 30, Form::S8}, {31, 31, Form::S16},          {33, 33, Form::S16}, {34, 35, Form::S8},
    {35, 36, Form::S8}, {36, 37, Form::S8},
};

std::optional<int> read(const ByteBuffer& b, const CommonField& field) {
    switch (field.form) {
        case Form::S16: return s16(b, field.at);
        case Form::S8NotNegative: {
            const auto v = s8(b, field.at);
            if (!v) return v;
            return *v < 0 ? 0 : *v;
        }
        case Form::S8: break;
    }
    return s8(b, field.at);
}

constexpr int kProgramAssign = 93;

}  // namespace

int SetupValue(int zone, int parameter) {
    if (!isZone(zone) || parameter < 0 || parameter >= kSetupValueCells) return 0;
    return tablesState().STP_PAR[static_cast<std::size_t>(zone)][static_cast<std::size_t>(parameter)];
}

void APL_SetupBase(const ByteBuffer& block) {
    for (int i : {15, 3, 4, 5, 7, 8, 9, 11, 12, 13, 16, 20}) store(0, 1000 + i, u8(block, i));
    store(0, 1024, u8(block, 25));
    store(0, 1022, u8(block, 23));
}

void APL_SetupEQCOMP(const ByteBuffer& block) {
    for (const setup_effects::EffectParameter& p : setup_effects::kEffectParameters) {
        for (int c = 1; c <= p.channels; ++c) store(0, p.number + c - 1, setup_effects::readValue(block, p, c));
    }
}

void APL_Setup_Zone(int zone, const ByteBuffer& block) {
    if (!isZone(zone)) return;
    for (const CommonField& field : kCommonFields) store(zone, field.parameter, read(block, field));
    if (!setup_zone_layout::isComplete(block)) return;
    store(zone, kProgramAssign, s16(block, setup_zone_layout::programPosition(block)));
}

}  // namespace New_SetupModule
