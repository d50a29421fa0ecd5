#include "editing/program/organ/virtual_parameter_dispatch.h"

#include <cstddef>

#include "midi/transfer/sections/virtual_parameter_sends.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"

namespace VP_Module {

namespace {

class EntryPage : public ParameterDomains::DomainPage {
public:
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override {
        EntryValueChanged(e.channel, e.index, e.value);
    }
};

EntryPage& page() {
    static EntryPage instance;
    return instance;
}

}  // namespace

bool HasEntry(int channel, int control) {
    if (channel < 0 || channel >= kHolders) return false;
    const auto& holder = parameterState().INFOVP[static_cast<std::size_t>(channel)];
    return holder != nullptr && holder->vp_subsystem(control - kFirstEntryControl).has_value();
}

void EntryValueChanged(int channel, int control, int value) {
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
