#include "editing/program/organ/virtual_parameter_entries_in_store.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "editing/program/organ/virtual_parameter_dispatch.h"
#include "model/objects/edit_state.h"
#include "model/objects/program_in_edit.h"
#include "model/parameters/described_values.h"
#include "model/parameters/domain_binding.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/program_common_description.h"
#include "model/parameters/domain_codes.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/info_page_holders.h"
#include "params/tables/value_tables/program/program_common_table.h"

namespace VP_Module {

namespace {

using parameter_store::Key;
using program_common_parameters::kFirstEntryControl;

constexpr int kLargestEntryValue = 127;
constexpr int kNoEntryValue = -1;        // what an entry without a value reads as
constexpr int kNoEntryValueByte = 255;   // how the table holds it
constexpr std::size_t kTableHeaderBytes = 4;
constexpr std::size_t kTableEntryBytes = 4;
constexpr std::size_t kEntryValueByte = 2;  // of an entry's four

std::size_t entryIndexOf(const Key& key) { return static_cast<std::size_t>(key.parameter - kFirstEntryControl); }

VPTClass& entryHolderOf(const Key& key) { return *parameterState().INFOVP[static_cast<std::size_t>(key.unit)]; }

bool entryHeld(const Key& key) {
    const int entry = key.parameter - kFirstEntryControl;
    return entry >= 0 && entry < kEntryControls && HasEntry(key.unit, key.parameter);
}

// The entry's value byte in the program in edit's table block, where the block's count and bytes
// hold the entry.
void keepInProgramTable(const Key& key, int stored) {
    ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(key.unit)].get();
    if (program == nullptr) return;
    platform::ByteBuffer& block = program->DAT_VPS;
    const std::size_t entry = entryIndexOf(key);
    const std::size_t at = kTableHeaderBytes + kTableEntryBytes * entry + kEntryValueByte;
    if (block.size() < kTableHeaderBytes || at >= block.size()) return;
    const std::size_t count = 256u * block.u8(2) + block.u8(3);
    if (entry >= count) return;
    block.setU8(at, static_cast<std::uint8_t>(stored));
}

parameter_store::Description<Key> entryCells() {
    using parameter_store::Names;
    return {
        .find = [](const Key& key) { return parameter_store::cellOf(key, entryHeld(key)); },
        .range = [](const Key&) -> std::optional<parameter_facts::Range> {
            return parameter_facts::Range{New_ProgramModule::entryRow().min, New_ProgramModule::entryRow().max};
        },
        .read = [](const Key& key) -> std::optional<int> {
            const int v = entryHolderOf(key).vp_Value[entryIndexOf(key)];
            return v >= 0 && v <= kLargestEntryValue ? v : kNoEntryValue;
        },
        .write = [](const Key& key, int value) {
            const int stored = value < 0 ? kNoEntryValueByte : value;
            entryHolderOf(key).vp_Value[entryIndexOf(key)] = stored;
            keepInProgramTable(key, stored);
            return true;
        },
        .announces = {Subject::VirtualParameterEntry, Names::Unit, Names::Nothing, Names::Parameter},
    };
}

parameter_store::DomainValues& entryValues() {
    static parameter_store::DescribedValues<Key> values{entryCells()};
    return values;
}

void sendEntryValue(const Key& key, int value) { EntryValueChanged(key.unit, key.parameter, value); }

}  // namespace

void BindEntryValues() { parameter_store::bindDomain(ParameterDomains::kInfoPage, entryValues(), sendEntryValue); }

}  // namespace VP_Module
