#include "editing/program/display/program_common_in_store.h"

#include <cstddef>
#include <optional>

#include "editing/program/display/program_common_change.h"
#include "editing/program/display/program_common_dispatch.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/described_values.h"
#include "model/parameters/domain_binding.h"
#include "model/parameters/parameter_keys.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "platform/data/array_index.h"

namespace New_ProgramModule {

namespace {

using parameter_facts::Range;
using parameter_store::Key;

using platform::at;

bool held(const Key& key) {
    return key.unit >= 0 && key.unit < Program_Banks_Module::kEditChannels && key.parameter >= 0 &&
           key.parameter < ZR5ProgClass::kCommonElements && key.parameter < kCommonParameters;
}

// The store's listener of the program-common domain: the windows' own cells and the sender, for
// the edited key alone (an aux type's reset send level stays local).
void showAndSend(const Key& key, int value) { ProgComm_Module::ShowAndSendCommonValue(key.unit, key.parameter, value); }

// A key holds a common parameter of a channel's program in edit; its range is commonRange (the
// aux sends' bound by their type). The editor's values take the value even on a channel without a
// program in edit; only a program in edit holds it, so only there is the edit announced and sent.
parameter_store::Description<Key> commonCells() {
    using parameter_store::Names;
    return {
        .find = [](const Key& key) { return parameter_store::cellOf(key, held(key)); },
        .range = [](const Key& key) -> std::optional<Range> {
            const CommonRange r = commonRange(key.unit, key.parameter);
            return Range{r.min, r.max};
        },
        .read = [](const Key& key) -> std::optional<int> {
            return parameterState().PRG_COM[at(key.unit)][at(key.parameter)];
        },
        .write = [](const Key& key, int value) {
            ProgComm_Module::StoreCommonValue(key.unit, key.parameter, value);
            return editState().ZR5EDIT[at(key.unit)] != nullptr;
        },
        .announces = {Subject::ProgramCommon, Names::Unit, Names::Nothing, Names::Parameter},
    };
}

parameter_store::DomainValues& commonValues() {
    static parameter_store::DescribedValues<Key> values{commonCells()};
    return values;
}

}  // namespace

Key CommonKey(int channel, int parameter) { return parameter_keys::commonKey(channel, parameter); }

void BindProgramCommonValues() {
    parameter_store::bindDomain(ParameterDomains::kProgramCommon, commonValues(), showAndSend);
}

}  // namespace New_ProgramModule
