// Change routing: an edit, a mouse release or a contextual click of a control goes to the page
// handler of its domain, with the arguments that handler takes.

#include "codec/object_kinds.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"

using namespace ParameterDomains;

namespace {

using ObjectKinds::kChannels;

ParameterEvent eventFor(StSVirPRGCont& control, int domainType, int channel, int layer, int index, int value) {
    ParameterEvent e;
    e.index = index;
    e.value = value;
    switch (domainType) {
        case kProgramCommon:
        case kOrganMode:
        case kInfoPage: e.channel = channel; break;
        case kLayer:
        case kEffectPanels:
            e.channel = channel;
            e.layer = layer;
            break;
        case kSetup:
            e.control = &control;
            e.layer = layer;
            break;
        default: break;
    }
    return e;
}

// The domains whose pages take mouse releases and contextual clicks.
bool hasPointerHandlers(int domainType) {
    switch (domainType) {
        case kProgramCommon:
        case kEffectPanels:
        case kOrganMode:
        case kLayer:
        case kMaster:
        case kSetup: return true;
        default: return false;
    }
}

}  // namespace

void StSVirPRGCont::CEXE_ValueChanged(int channel, int layer, int index, int value) {
    DomainPage* page = ParameterDomains::pageOf(DomainType);
    if (!page) return;
    ParameterEvent e = eventFor(*this, DomainType, channel, layer, index, value);
    switch (DomainType) {
        case kEffectPanels:
        case kEffectRack:
            e = ParameterEvent{};
            e.control = this;
            e.chain = editState().Cur_Chain;
            e.box = BoxNo;
            e.index = index;
            e.value = value;
            page->ValueChanged(e);
            break;
        case kLayer:
            if (Group == kAlgorithmBlockGroup) {
                e.block = MixP;
                e.index = index - 100 * MixP - 400;
                page->ValueChangedM(e);
            } else {
                page->ValueChanged(e);
            }
            break;
        case kInfoPage:
            // Each of the 16 channels has its own table of info-page entries.
            if (channel >= 0 && channel < kChannels) page->ValueChanged(e);
            break;
        case kProgramCommon:
        case kOrganMode:
        case kMaster:
        case kSetup: page->ValueChanged(e); break;
        default: break;
    }
}

void StSVirPRGCont::CEXE_MouseUp(int channel, int layer, int index, int value) {
    if (!hasPointerHandlers(DomainType)) return;
    DomainPage* page = ParameterDomains::pageOf(DomainType);
    if (page) page->Par_MouseUp(eventFor(*this, DomainType, channel, layer, index, value));
}

void StSVirPRGCont::CEXE_RightClick(int channel, int layer, int index, int /*value*/) {
    PROPERT();
    if (!hasPointerHandlers(DomainType)) return;
    DomainPage* page = ParameterDomains::pageOf(DomainType);
    if (page) page->RightClick(eventFor(*this, DomainType, channel, layer, index, 0));
}
