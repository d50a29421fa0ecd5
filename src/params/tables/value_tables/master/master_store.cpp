#include "params/tables/value_tables/master/master_store.h"

#include <cstddef>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/described_values.h"
#include "model/parameters/parameter_keys.h"
#include "model/setup_fields/master_midi_values.h"
#include "model/setup_fields/master_object.h"
#include "params/control/parameter_domains.h"
#include "params/tables/value_tables/master/master_tables_state.h"

// Holds the key to the master values' writers (model/core/value_write_keys.h).
class value_writers::MasterDescription {
public:
    static value_write_keys::MasterValues key() { return {}; }
};

namespace master_store {

namespace {

namespace mp = master_parameters;
using MasterRow = const mp::MasterParameter*;

platform::ByteBuffer* midiBlock() {
    MasterClass* master = editState().ZR5MASTER;
    return master != nullptr ? &master->DAT_M : nullptr;
}

// The block that reaches a row's bytes; nothing while no master is in edit or its block is short.
platform::ByteBuffer* blockOf(MasterRow row) {
    platform::ByteBuffer* block = midiBlock();
    if (block == nullptr || !mp::readPlace(*block, row->place)) return nullptr;
    return block;
}

// Until the block comes, a row's value is kept in its cell of the master values.
std::size_t cellOf(MasterRow row) { return static_cast<std::size_t>(row->number); }

// A number finds its row of the master description, which places the value in the MIDI-mode block,
// or in the row's cell while no block reaches its bytes.
parameter_store::Description<MasterRow> masterRows() {
    return {
        .find = [](const parameter_store::Key& key) { return parameter_store::found(mp::find(key.parameter)); },
        .range = [](MasterRow row) -> std::optional<parameter_facts::Range> { return row->range; },
        .read = [](MasterRow row) -> std::optional<int> {
            if (const platform::ByteBuffer* block = blockOf(row)) return mp::readPlace(*block, row->place);
            return static_cast<int>(masterTablesState().MST_PAR.cell(cellOf(row)));
        },
        .write = [](MasterRow row, int value) {
            if (platform::ByteBuffer* block = blockOf(row)) return mp::writePlace(*block, row->place, value);
            New_MasterModule::MasterValueWrites::keep(value_writers::MasterDescription::key(), cellOf(row), value);
            return true;
        },
        .announces = {Subject::MasterValue},
    };
}

}  // namespace

parameter_store::Key keyOf(int parameter) { return parameter_keys::masterKey(parameter); }

parameter_store::DomainValues& values() {
    static parameter_store::DescribedValues<MasterRow> values{masterRows()};
    return values;
}

std::optional<int> held(int parameter) { return values().read(keyOf(parameter)); }

bool put(int parameter, int value) { return values().write(keyOf(parameter), value); }

}  // namespace master_store
