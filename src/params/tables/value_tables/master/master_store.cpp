#include "params/tables/value_tables/master/master_store.h"

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup_fields/master_midi_values.h"
#include "model/setup_fields/master_object.h"
#include "params/control/parameter_domains.h"

namespace master_store {

namespace {

namespace mp = master_parameters;

platform::ByteBuffer* midiBlock() {
    MasterClass* master = editState().ZR5MASTER;
    return master != nullptr ? &master->DAT_M : nullptr;
}

class MasterValues final : public parameter_store::DomainValues {
public:
    std::optional<parameter_facts::Range> range(const parameter_store::Key& key) const override {
        const mp::MasterParameter* row = mp::find(key.parameter);
        if (row == nullptr) return std::nullopt;
        return row->range;
    }
    std::optional<int> read(const parameter_store::Key& key) const override { return held(key.parameter); }
    bool write(const parameter_store::Key& key, int value) override { return put(key.parameter, value); }
    Change changeOf(const parameter_store::Key& key, int value) const override {
        return Change{Subject::MasterValue, kAny, kAny, key.parameter, value};
    }
};

}  // namespace

parameter_store::Key keyOf(int parameter) { return {ParameterDomains::kMaster, 0, 0, parameter}; }

parameter_store::DomainValues& values() {
    static MasterValues values;
    return values;
}

std::optional<int> held(int parameter) {
    const mp::MasterParameter* row = mp::find(parameter);
    const platform::ByteBuffer* block = midiBlock();
    if (row == nullptr || block == nullptr) return std::nullopt;
    return mp::readPlace(*block, row->place);
}

bool put(int parameter, int value) {
    const mp::MasterParameter* row = mp::find(parameter);
    platform::ByteBuffer* block = midiBlock();
    return row != nullptr && block != nullptr && mp::writePlace(*block, row->place, value);
}

}  // namespace master_store
