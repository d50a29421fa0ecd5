// Change routing: an edit, a mouse release or a contextual click of a control goes to the page
// handler of its domain, with the arguments that handler takes.

#include "codec/object_kinds.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_control_domain_row.h"
#include "params/control/parameter_domains.h"

using namespace ParameterDomains;

namespace {

using ObjectKinds::kChannels;

}  // namespace

ParameterEvent StSVirPRGCont::eventOf(const DomainRow& row, int channel, int layer, int index, int value) {
    ParameterEvent e;
    e.index = index;
    e.value = value;
    if (row.eventFields & DomainRow::kChannel) e.channel = channel;
    if (row.eventFields & DomainRow::kLayer) e.layer = layer;
    if (row.eventFields & DomainRow::kControl) e.control = this;
    return e;
}

bool StSVirPRGCont::editsBlock(const DomainRow& row) const {
    return row.edit == DomainRow::Edit::ToLayerOrBlock && Group == kAlgorithmBlockGroup;
}

std::optional<ParameterEvent> StSVirPRGCont::editEventOf(const DomainRow& row, int channel, int layer, int index,
                                                         int value) {
    ParameterEvent e = eventOf(row, channel, layer, index, value);
    switch (row.edit) {
        case DomainRow::Edit::ToEffectBox:
            e = ParameterEvent{};
            e.control = this;
            e.chain = editState().Cur_Chain;
            e.box = BoxNo;
            e.index = index;
            e.value = value;
            return e;
        case DomainRow::Edit::ToLayerOrBlock:
            if (editsBlock(row)) {
                e.block = MixP;
                e.index = index - 100 * MixP - 400;
            }
            return e;
        case DomainRow::Edit::ToChannelTable:
            // Each of the 16 channels has its own table of info-page entries.
            if (channel < 0 || channel >= kChannels) return std::nullopt;
            return e;
        case DomainRow::Edit::ToPage: return e;
        case DomainRow::Edit::Dropped: break;
    }
    return std::nullopt;
}

void StSVirPRGCont::CEXE_ValueChanged(int channel, int layer, int index, int value) {
    DomainPage* page = ParameterDomains::pageOf(DomainType);
    if (!page) return;
    const DomainRow& row = rowOf(DomainType);
    const std::optional<ParameterEvent> e = editEventOf(row, channel, layer, index, value);
    if (!e) return;
    if (editsBlock(row)) {
        page->ValueChangedM(*e);
    } else {
        page->ValueChanged(*e);
    }
}

// A DSP block control's key comes from the keys of the DSP blocks: its value lies in the block
// tables, and the store knows its range only while the block's function gives it one.
std::optional<parameter_store::Key> StSVirPRGCont::storeKey(int channel, int layer) {
    const DomainRow& row = rowOf(DomainType);
    const DomainPage* page = ParameterDomains::pageOf(editsBlock(row) ? kDspBlocks : DomainType);
    if (!page) return std::nullopt;
    const std::optional<ParameterEvent> e = editEventOf(row, channel, layer, xIndex, mValue);
    if (!e) return std::nullopt;
    return page->keyOf(*e);
}

void StSVirPRGCont::CEXE_MouseUp(int channel, int layer, int index, int value) {
    const DomainRow& row = rowOf(DomainType);
    if (!row.pointerHandlers) return;
    DomainPage* page = ParameterDomains::pageOf(DomainType);
    if (page) page->Par_MouseUp(eventOf(row, channel, layer, index, value));
}

void StSVirPRGCont::CEXE_RightClick(int channel, int layer, int index, int /*value*/) {
    PROPERT();
    const DomainRow& row = rowOf(DomainType);
    if (!row.pointerHandlers) return;
    DomainPage* page = ParameterDomains::pageOf(DomainType);
    if (page) page->RightClick(eventOf(row, channel, layer, index, 0));
}
