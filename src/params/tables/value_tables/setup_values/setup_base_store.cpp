#include "params/tables/value_tables/setup_values/setup_base_store.h"

#include <cstddef>
#include <cstdint>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "model/setup/setup_parameter_fields.h"
#include "params/control/parameter_domains.h"

namespace setup_base_store {

namespace {

namespace sp = setup_parameters;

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

class BaseValues final : public parameter_store::DomainValues {
public:
    std::optional<parameter_facts::Range> range(const parameter_store::Key& key) const override {
        const sp::SetupParameter* row = placedRow(key.parameter);
        if (row == nullptr) return std::nullopt;
        return row->range;
    }
    std::optional<int> read(const parameter_store::Key& key) const override { return held(key.parameter); }
    bool write(const parameter_store::Key& key, int value) override { return put(key.parameter, value); }
    Change changeOf(const parameter_store::Key& key, int value) const override {
        return Change{Subject::SetupInEditBaseValue, kAny, kAny, key.parameter - sp::kFirstBaseNumber, value};
    }
};

}  // namespace

parameter_store::Key keyOf(int number) { return {ParameterDomains::kSetupBase, 0, 0, number}; }

bool placed(int number) { return placedRow(number) != nullptr; }

parameter_store::DomainValues& values() {
    static BaseValues values;
    return values;
}

std::optional<int> held(int number) {
    const sp::SetupParameter* row = placedRow(number);
    if (row == nullptr) return std::nullopt;
    const platform::ByteBuffer* bytes = bytesOf(*row);
    if (bytes == nullptr) return std::nullopt;
    return bytes->u8(static_cast<std::size_t>(row->block.byte));
}

bool put(int number, int value) {
    const sp::SetupParameter* row = placedRow(number);
    if (row == nullptr || value < 0 || value > setup_parameter_fields::kLargestBaseValue) return false;
    platform::ByteBuffer* bytes = bytesOf(*row);
    if (bytes == nullptr) return false;
    bytes->setU8(static_cast<std::size_t>(row->block.byte), static_cast<std::uint8_t>(value));
    return true;
}

}  // namespace setup_base_store
