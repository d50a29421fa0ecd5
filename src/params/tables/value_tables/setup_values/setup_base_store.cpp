#include "params/tables/value_tables/setup_values/setup_base_store.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/described_values.h"
#include "model/parameters/parameter_keys.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "model/setup/setup_parameter_fields.h"
#include "params/control/parameter_domains.h"
#include "params/tables/value_tables/setup_values/setup_values_state.h"
#include "params/tables/value_tables/setup_values/setup_zone_store.h"

// Holds the keys to the setup values' writers and the setup's blocks (model/core/value_write_keys.h).
class value_writers::SetupBaseDescription {
public:
    static value_write_keys::SetupValues key() { return {}; }
    static value_write_keys::SetupBlocks blockKey() { return {}; }
};

namespace setup_base_store {

namespace {

namespace sp = setup_parameters;
namespace fields = setup_parameter_fields;

const sp::SetupParameter* placedRow(int number) {
    const sp::SetupParameter* row = sp::find(number);
    return row != nullptr && sp::readFromBase(*row) ? row : nullptr;
}

// The tempo edit a number names: a tempo edit's own (1444, 1445) or its control's (1025, 1027).
const sp::TempoEdit* tempoOf(int number) {
    if (const sp::TempoEdit* tempo = sp::tempoEdit(number - sp::kFirstBaseNumber)) return tempo;
    return sp::tempoEditOfControl(number);
}

// A base value: a base field, the clock source, or a tempo edit under its own number or its
// control's.
bool isBaseValue(int number) {
    const int parameter = number - sp::kFirstBaseNumber;
    return fields::baseField(parameter).has_value() || number == sp::kClockSource || tempoOf(number) != nullptr;
}

// The bytes the base values live in, when they reach the row's byte.
platform::ByteBuffer* bytesOf(const sp::SetupParameter& row) {
    platform::ByteBuffer* bytes = editState().ZR5SET.DAT_B.write(value_writers::SetupBaseDescription::blockKey()).values();
    if (bytes == nullptr || bytes->size() <= static_cast<std::size_t>(row.block.byte)) return nullptr;
    return bytes;
}

bool writeByte(const sp::SetupParameter& row, int value) {
    if (value < 0 || value > fields::kLargestBaseValue) return false;
    platform::ByteBuffer* bytes = bytesOf(row);
    if (bytes == nullptr) return false;
    bytes->setU8(static_cast<std::size_t>(row.block.byte), static_cast<std::uint8_t>(value));
    return true;
}

// Base value n (1000 + base parameter p). A row the setup description reads from the base block
// (`row`) is read from and written to its byte; until a whole base block has come, and for the other
// base values (Arp Sync, the write-only bytes), the value is kept in row 0 of the setup values, and a
// write-only byte the base block reaches is written too (never read back). No byte holds the clock
// source and the tempo edits: the clock source is kept in its cell, a tempo edit in the cell of its
// control (the tempo, its fraction), held to the tempo edit's range under the edit's number and to
// the control's row's under the control's.
struct BasePlace {
    int number;
    const sp::SetupParameter* row;
    const sp::TempoEdit* tempo;
};

int cellOf(const BasePlace& at) { return at.tempo != nullptr ? at.tempo->control : at.number; }

// A value kept in the setup values is held to its control's range and to what its base byte holds.
parameter_facts::Range keptRange(int number) {
    const parameter_facts::Range r =
        setup_zone_store::KeptRange(number).value_or(parameter_facts::Range{0, fields::kLargestBaseValue});
    return {std::clamp(r.min, 0, fields::kLargestBaseValue), std::clamp(r.max, 0, fields::kLargestBaseValue)};
}

bool writePlace(const BasePlace& at, int value) {
    if (at.tempo != nullptr) {
        setupValuesState().STP_PAR.keep(value_writers::SetupBaseDescription::key(), 0, cellOf(at), value);
        return true;
    }
    if (at.row != nullptr && writeByte(*at.row, value)) return true;
    const int held = std::clamp(value, 0, fields::kLargestBaseValue);
    (void)editState().ZR5SET.StoreBaseValue(value_writers::SetupBaseDescription::blockKey(), at.number - sp::kFirstBaseNumber, held);
    setupValuesState().STP_PAR.keep(value_writers::SetupBaseDescription::key(), 0, at.number, held);
    return true;
}

// The change names the base parameter (the number less kFirstBaseNumber).
parameter_store::Description<BasePlace> baseRows() {
    return {
        .find = [](const parameter_store::Key& key) -> std::optional<BasePlace> {
            if (!isBaseValue(key.parameter)) return std::nullopt;
            return BasePlace{key.parameter, placedRow(key.parameter), tempoOf(key.parameter)};
        },
        .range = [](const BasePlace& at) -> std::optional<parameter_facts::Range> {
            if (at.tempo != nullptr) return at.number == at.tempo->control ? sp::at(at.number).range : at.tempo->range;
            return at.row != nullptr ? at.row->range : keptRange(at.number);
        },
        .read = [](const BasePlace& at) -> std::optional<int> { return setupValuesState().STP_PAR.get(0, cellOf(at)); },
        .write = &writePlace,
        .announces = {Subject::SetupInEditBaseValue, parameter_store::Names::Nothing, parameter_store::Names::Nothing,
                      parameter_store::Names::Number},
        .number = [](const BasePlace& at) { return at.number - sp::kFirstBaseNumber; },
    };
}

}  // namespace

parameter_store::Key keyOf(int number) { return parameter_keys::setupBaseKey(number); }

bool placed(int number) { return placedRow(number) != nullptr; }

parameter_store::DomainValues& values() {
    static parameter_store::DescribedValues<BasePlace> values{baseRows()};
    return values;
}

std::optional<int> held(int number) {
    const sp::SetupParameter* row = placedRow(number);
    const platform::ByteBuffer* bytes = row != nullptr ? bytesOf(*row) : nullptr;
    if (bytes == nullptr) return std::nullopt;
    return bytes->u8(static_cast<std::size_t>(row->block.byte));
}

bool put(int number, int value) {
    const sp::SetupParameter* row = placedRow(number);
    return row != nullptr && writeByte(*row, value);
}

}  // namespace setup_base_store
