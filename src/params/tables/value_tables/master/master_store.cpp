#include "params/tables/value_tables/master/master_store.h"

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/described_values.h"
#include "model/setup_fields/master_midi_values.h"
#include "model/setup_fields/master_object.h"
#include "params/control/parameter_domains.h"

namespace master_store {

namespace {

namespace mp = master_parameters;
using MasterRow = const mp::MasterParameter*;

platform::ByteBuffer* midiBlock() {
    MasterClass* master = editState().ZR5MASTER;
    return master != nullptr ? &master->DAT_M : nullptr;
}

// A number finds its row of the master description, which places the value in the MIDI-mode block.
parameter_store::Description<MasterRow> masterRows() {
    return {
        .find = [](const parameter_store::Key& key) { return parameter_store::found(mp::find(key.parameter)); },
        .range = [](MasterRow row) -> std::optional<parameter_facts::Range> { return row->range; },
        .read = [](MasterRow row) -> std::optional<int> {
            const platform::ByteBuffer* block = midiBlock();
            if (block == nullptr) return std::nullopt;
            return mp::readPlace(*block, row->place);
        },
        .write = [](MasterRow row, int value) {
            platform::ByteBuffer* block = midiBlock();
            return block != nullptr && mp::writePlace(*block, row->place, value);
        },
        .announces = {Subject::MasterValue},
    };
}

}  // namespace

parameter_store::Key keyOf(int parameter) { return {ParameterDomains::kMaster, 0, 0, parameter}; }

parameter_store::DomainValues& values() {
    static parameter_store::DescribedValues<MasterRow> values{masterRows()};
    return values;
}

std::optional<int> held(int parameter) { return values().read(keyOf(parameter)); }

bool put(int parameter, int value) { return values().write(keyOf(parameter), value); }

}  // namespace master_store
