#include "params/tables/value_tables/setup_values/setup_base_store.h"

#include <cstddef>
#include <cstdint>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/described_values.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "model/setup/setup_parameter_fields.h"
#include "params/control/parameter_domains.h"

namespace setup_base_store {

namespace {

namespace sp = setup_parameters;
using BaseRow = const sp::SetupParameter*;

const sp::SetupParameter* placedRow(int number) {
    const sp::SetupParameter* row = sp::find(number);
    return row != nullptr && sp::readFromBase(*row) ? row : nullptr;
}

// The bytes the base values live in, when they reach the row's byte.
platform::ByteBuffer* bytesOf(const sp::SetupParameter& row) {
    platform::ByteBuffer* bytes = editState().ZR5SET.DAT_B.values();
    if (bytes == nullptr || bytes->size() <= static_cast<std::size_t>(row.block.byte)) return nullptr;
    return bytes;
}

// A base number finds its row of the setup description, which places the value in a byte of the
// base block; the change names the base parameter (the number less kFirstBaseNumber).
parameter_store::Description<BaseRow> baseRows() {
    return {
        .find = [](const parameter_store::Key& key) { return parameter_store::found(placedRow(key.parameter)); },
        .range = [](BaseRow row) -> std::optional<parameter_facts::Range> { return row->range; },
        .read = [](BaseRow row) -> std::optional<int> {
            const platform::ByteBuffer* bytes = bytesOf(*row);
            if (bytes == nullptr) return std::nullopt;
            return bytes->u8(static_cast<std::size_t>(row->block.byte));
        },
        .write = [](BaseRow row, int value) {
            if (value < 0 || value > setup_parameter_fields::kLargestBaseValue) return false;
            platform::ByteBuffer* bytes = bytesOf(*row);
            if (bytes == nullptr) return false;
            bytes->setU8(static_cast<std::size_t>(row->block.byte), static_cast<std::uint8_t>(value));
            return true;
        },
        .announces = {Subject::SetupInEditBaseValue, parameter_store::Names::Nothing, parameter_store::Names::Nothing,
                      parameter_store::Names::Number},
        .number = [](BaseRow row) { return row->number - sp::kFirstBaseNumber; },
    };
}

}  // namespace

parameter_store::Key keyOf(int number) { return {ParameterDomains::kSetupBase, 0, 0, number}; }

bool placed(int number) { return placedRow(number) != nullptr; }

parameter_store::DomainValues& values() {
    static parameter_store::DescribedValues<BaseRow> values{baseRows()};
    return values;
}

std::optional<int> held(int number) { return values().read(keyOf(number)); }

bool put(int number, int value) { return values().write(keyOf(number), value); }

}  // namespace setup_base_store
