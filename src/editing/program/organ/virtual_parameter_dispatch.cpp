/*
 * Connects the entry controls of the virtual parameter table to the parameter store and the
 * instrument. Edits arriving through the attached page become a set of the entry's key in the
 * store, while EntryValueChanged sends an entry's value straight from the channel's table.
 */
#include "editing/program/organ/virtual_parameter_dispatch.h"

#include <cstddef>
#include <optional>

#include "midi/transfer/sections/virtual_parameter_sends.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"

namespace VP_Module {

namespace {

// An edit of an entry control is the store's set of its entry's key: checked, kept in the channel's
// table, announced and sent once.
class EntryPage : public ParameterDomains::DomainPage {
public:
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override {
        (void)parameter_store::parameterStore().set(parameter_keys::entryKey(e.channel, e.index), e.value);
    }
    std::optional<parameter_store::Key> keyOf(const ParameterDomains::ParameterEvent& e) const override {
        if (e.channel < 0 || e.channel >= kHolders) return std::nullopt;
        return parameter_keys::entryKey(e.channel, e.index);
    }
};

// Install and Remove must pass the same page address, which this single static instance gives
// them.
EntryPage& page() {
    static EntryPage instance;
    return instance;
}

}  // namespace

bool HasEntry(int channel, int control) {
    if (channel < 0 || channel >= kHolders) return false;
    const auto& holder = parameterState().INFOVP[static_cast<std::size_t>(channel)];
    // Entry controls are numbered from kFirstEntryControl, so the subtraction gives the entry:
    // with 200 as the first, control 205 looks for entry 5. A channel without a table has no
    // entries.
    return holder != nullptr && holder->vp_subsystem(control - kFirstEntryControl).has_value();
}

void EntryValueChanged(int channel, int control, int value) {
    // Nothing is sent while GONOT is set. HasEntry also proves the channel is in range and its
    // table exists, which the dereference below relies on.
    if (editState().GONOT || !HasEntry(channel, control)) return;
    Send_NRPN_VPT(*parameterState().INFOVP[static_cast<std::size_t>(channel)], channel, control, value, kEntryValue);
}

void InstallVirtualParameterDispatch() {
    ParameterDomains::attachPage(&page(), ParameterDomains::kInfoPage);
}

void RemoveVirtualParameterDispatch() {
    ParameterDomains::detachPage(&page(), ParameterDomains::kInfoPage);
}

}  // namespace VP_Module
