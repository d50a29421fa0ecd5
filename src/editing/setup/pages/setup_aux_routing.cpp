#include "editing/setup/pages/setup_aux_routing.h"

#include "editing/setup/base/setup_in_edit_dispatch.h"
#include "midi/ports/midi_send.h"
#include "model/parameters/parameter_store.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"

namespace SetupAuxRouting {

namespace {

namespace fx = setup_effects;

// A channel output is sent and the effect block asked for again; the instrument's answer is what
// the setup values and the window then show, so on line nothing is kept. Off line no answer comes:
// the editor's copy takes the output at once, set in the store as an answer would give it.
bool applyChannelOutput(const Place& place, int parameter, int value) {
    if (MIDI_Module::OnLine()) {
        return fx::setupRange(*place.row).contains(value) && SetupInEditDispatch::SendChannelOutput(parameter, value);
    }
    return parameter_store::parameterStore().set(effect_block_values::setup().keyOf(parameter), value,
                                                 parameter_store::Fit::Refuse) == parameter_store::Stored::Taken;
}

}  // namespace

std::optional<Place> PlaceOf(int parameter) {
    const fx::RowAtPosition at = fx::rowOfNumber(parameter);
    if (at.row == nullptr || !at.row->place.exists()) return std::nullopt;
    Place place{at.row, at.channel, std::nullopt, std::nullopt};
    if (fx::written(*at.row)) place.item = fx::positionOf(*at.row, at.channel);
    if (fx::addressed(*at.row)) place.address = fx::addressOf(*at.row, at.channel);
    return place;
}

std::optional<parameter_facts::Range> RangeOf(int parameter) {
    const std::optional<Place> place = PlaceOf(parameter);
    if (!place) return std::nullopt;
    return fx::setupRange(*place->row);
}

bool ApplyEffectParameter(int parameter, int value) {
    const std::optional<Place> place = PlaceOf(parameter);
    if (!place) return false;
    // A written value is checked against its row's range once, by the edit.
    if (place->item) return SetupInEditDispatch::EditSetupEffectValue(*place->item, value);
    return place->address && applyChannelOutput(*place, parameter, value);
}

}  // namespace SetupAuxRouting
