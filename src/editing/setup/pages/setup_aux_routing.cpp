#include "editing/setup/pages/setup_aux_routing.h"

#include <cstddef>

#include "codec/object_kinds.h"
#include "editing/setup/base/setup_in_edit_dispatch.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/transfer/addresses/setup_addresses.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"
#include "params/tables/value_tables/tables_state.h"

namespace SetupAuxRouting {

namespace {

namespace fx = setup_effects;

// A channel output is sent and the effect block asked for again; the instrument's answer is what
// the setup values and the window then show. Off line no answer comes, so the editor's copy takes
// the output at once, as an answer would give it: into the effects block, and decoded from there.
bool applyChannelOutput(const Place& place, int parameter, int value) {
    editState().SetupHasChanged = 1;
    if (MIDI_Module::OnLine()) {
        const parameter_facts::Address& a = *place.address;
        NRPN_Module::Send_NRPN_SetFX(a.s, a.i, a.p, value);
        (void)DumpReq_Module::ASK_SETUP_FX(ObjectKinds::kEditBuffer);  // the reply is awaited by the receive path
        return true;
    }
    platform::ByteBuffer& block = editState().ZR5SET.DAT_F;
    const int position = fx::positionOf(*place.row, place.channel);
    if (static_cast<std::size_t>(position) < block.size()) block.setU8(static_cast<std::size_t>(position), value);
    tablesState().STP_PAR.decoded(0, parameter, value);
    changeHub().notify({Subject::SetupInEditEffectValue, kAny, kAny, position, value});
    return true;
}

// A written parameter: the effects edit writes it into the block and takes its setup value from
// there before it announces it, so that a window redrawing on the announcement shows it.
bool applyWritten(const Place& place, int value) { return SetupInEditDispatch::ApplySetupEffectValue(*place.item, value); }

}  // namespace

std::optional<Place> PlaceOf(int parameter) {
    for (const fx::EffectParameter& p : fx::kEffectParameters) {
        if (parameter < p.number || parameter >= p.number + p.channels) continue;
        if (!p.place.exists()) return std::nullopt;
        const int channel = parameter - p.number + 1;
        Place place{&p, channel, std::nullopt, std::nullopt};
        if (fx::written(p)) place.item = fx::positionOf(p, channel);
        if (fx::addressed(p)) place.address = fx::addressOf(p, channel);
        return place;
    }
    return std::nullopt;
}

std::optional<parameter_facts::Range> RangeOf(int parameter) {
    const std::optional<Place> place = PlaceOf(parameter);
    if (!place) return std::nullopt;
    return fx::setupRange(*place->row);
}

bool ApplyEffectParameter(int parameter, int value) {
    const std::optional<Place> place = PlaceOf(parameter);
    // A value that lives in the effects block is checked against its row's range once, by the edit.
    if (place && place->item && effect_block_values::setup().placed(parameter)) {
        return SetupInEditDispatch::EditSetupEffectValue(*place->item, value);
    }
    if (!place || !fx::setupRange(*place->row).contains(value)) return false;
    if (!place->item) return place->address && applyChannelOutput(*place, parameter, value);
    return applyWritten(*place, value);
}

}  // namespace SetupAuxRouting
