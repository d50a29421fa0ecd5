/*
 * Puts the virtual-parameter entries behind the parameter store: one description tells the store
 * how to find, range, read and write an entry, and BindEntryValues registers it for the domain
 * together with the sender. A write through the store changes the channel's table holder first and
 * then the program in edit's table block. TakeCollectedBlocks works on whole blocks instead: it
 * replaces both in the program and then has the store announce the entries, without touching the
 * holder.
 */
#include "editing/program/organ/virtual_parameter_entries_in_store.h"

#include <cstddef>
#include <optional>

#include "editing/program/organ/virtual_parameter_dispatch.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/described_values.h"
#include "model/parameters/domain_binding.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/program_common_description.h"
#include "model/parameters/domain_codes.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/info_page_holders.h"
#include "params/tables/value_tables/program/program_common_table.h"

// Holds the key to the program in edit's blocks (model/core/value_write_keys.h).
class value_writers::VirtualParameterEntries {
public:
    static value_write_keys::ProgramBlocks key() { return {}; }
};

namespace VP_Module {

namespace {

using parameter_store::Key;
using program_common_parameters::kFirstEntryControl;

// Control 200 gives entry 0 and control 300 entry 100; a control below 200 gives a negative entry,
// which entryHeld turns away.
int entryOf(const Key& key) { return key.parameter - kFirstEntryControl; }

// Dereferences the channel's holder unchecked, so the key must be one that entryHeld accepts:
// HasEntry is false for a channel without a holder.
VPTClass& entryHolderOf(const Key& key) { return *parameterState().INFOVP[static_cast<std::size_t>(key.unit)]; }

bool entryHeld(const Key& key) {
    const int entry = entryOf(key);
    // Two limits apply: HasEntry goes by the table the holder decoded, kEntryControls by the
    // entries that have a control, so entry 101 is refused even where the table has it.
    return entry >= 0 && entry < kEntryControls && HasEntry(key.unit, key.parameter);
}

// The entry's value byte in the program in edit's table block too, where the block holds the entry.
void keepInProgramTable(const Key& key, int value) {
    // Without a program in edit on the channel the value stays in the holder alone.
    if (ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(key.unit)].get())
        PutEntryValue(program->DAT_VPS.write(value_writers::VirtualParameterEntries::key()), entryOf(key), value);
}

parameter_store::Description<Key> entryCells() {
    using parameter_store::Names;
    return {
        .find = [](const Key& key) { return parameter_store::cellOf(key, entryHeld(key)); },
        .range = [](const Key&) -> std::optional<parameter_facts::Range> {
            return parameter_facts::Range{New_ProgramModule::entryRow().min, New_ProgramModule::entryRow().max};
        },
        .read = [](const Key& key) -> std::optional<int> { return entryHolderOf(key).EntryValue(entryOf(key)); },
        .write = [](const Key& key, int value) {
            entryHolderOf(key).SetEntryValue(entryOf(key), value);
            keepInProgramTable(key, value);
            return true;
        },
        .announces = {Subject::VirtualParameterEntry, Names::Unit, Names::Nothing, Names::Parameter},
    };
}

parameter_store::DomainValues& entryValues() {
    // Built at the first call and kept for the rest of the run, so the reference given to
    // bindDomain stays valid.
    static parameter_store::DescribedValues<Key> values{entryCells()};
    return values;
}

void sendEntryValue(const Key& key, int value) { EntryValueChanged(key.unit, key.parameter, value); }

}  // namespace

void BindEntryValues() { parameter_store::bindDomain(ParameterDomains::kInfoPage, entryValues(), sendEntryValue); }

void TakeCollectedBlocks(value_write_keys::ProgramBlocks, int channel, const platform::ByteBuffer& info,
                         const platform::ByteBuffer& table) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return;
    ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (program == nullptr) return;
    program->CopyFrom_Info(value_writers::VirtualParameterEntries::key(), info);
    program->CopyFrom_VPS(value_writers::VirtualParameterEntries::key(), table);
    const parameter_store::ParameterStore& store = parameter_store::parameterStore();
    // Announced only after both blocks are replaced, so a listener that looks at the program finds
    // the new ones. The values themselves are read from the holder, not from the block.
    for (int entry = 0; entry < kEntryControls; ++entry)
        store.announce(parameter_keys::entryKey(channel, kFirstEntryControl + entry));
}

}  // namespace VP_Module
