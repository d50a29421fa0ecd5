// What the chain editor's rack would show of the chain in edit: each rack value read from the store
// at the start and read again only when the hub announces a change that names it (the rack repaints
// a value of the chain in edit on its EffectRack change, which names the chain by its code) or the
// chain's boxes are laid out or shown again. A rack value written beside its announcement, or
// announced under another chain, stays stale in it and shows.

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model_check/effects_world.h"

namespace model_check::effects_world {

namespace {

using parameter_store::parameterStore;
using RackCell = std::tuple<int, int, int>;  // chain code, box, parameter index

struct ShownRack {
    std::map<RackCell, std::optional<int>> values;
    std::vector<Subscription> heard;
};

ShownRack& shownRack() {
    static ShownRack shown;
    return shown;
}

const FXChainClass* chainOf(int code) {
    if (!editState().ZR5Chain.contains(code)) return nullptr;
    return &editState().ZR5Chain(code);
}

// Every rack value of a chain's box (kAny: of every box) read again.
void readChain(int code, int box) {
    const FXChainClass* chain = chainOf(code);
    if (chain == nullptr) return;
    for (const RackPlace& place : rackPlaces(*chain)) {
        if (box != kAny && place.box != box) continue;
        shownRack().values[{code, place.box, place.index}] = parameterStore().value(parameter_keys::rackKey(code, place.box, place.index));
    }
}

void readChange(const Change& c) {
    if (c.channel != editState().Cur_Chain) return;  // the rack shows the chain in edit alone
    if (c.layer == kAny || c.parameter == kAny) return readChain(c.channel, c.layer);
    shownRack().values[{c.channel, c.layer, c.parameter}] = parameterStore().value(parameter_keys::rackKey(c.channel, c.layer, c.parameter));
}

}  // namespace

void followRackFromNow() {
    ShownRack& shown = shownRack();
    shown.heard.clear();
    shown.values.clear();
    for (int code = kFirstChain; code < kFirstChain + kChains; ++code) readChain(code, kAny);
    ChangeHub& hub = changeHub();
    shown.heard.push_back(hub.subscribe({Subject::EffectRack}, readChange));
    // The chain laid out or a box shown again: the rack reads the chain in edit's values.
    for (const Subject laidOut : {Subject::EffectChainOrganized, Subject::RackOrganized, Subject::EffectChainName})
        shown.heard.push_back(hub.subscribe({laidOut}, [](const Change&) { readChain(editState().Cur_Chain, kAny); }));
    shown.heard.push_back(hub.subscribe({Subject::EffectChainBoxShown}, [](const Change& c) { readChain(editState().Cur_Chain, c.layer); }));
}

std::optional<std::string> shownRackDiffers() {
    const int code = editState().Cur_Chain;
    const FXChainClass* chain = chainOf(code);
    if (chain == nullptr) return std::nullopt;
    for (const RackPlace& place : rackPlaces(*chain)) {
        const std::optional<int> held = parameterStore().value(parameter_keys::rackKey(code, place.box, place.index));
        const auto shown = shownRack().values.find({code, place.box, place.index});
        if (shown == shownRack().values.end() || shown->second != held)
            return "chain " + std::to_string(code) + " box " + std::to_string(place.box) + " parameter " +
                   std::to_string(place.index) + ": the rack shows " +
                   (shown == shownRack().values.end() || !shown->second ? std::string("nothing") : std::to_string(*shown->second)) +
                   " against " + (held ? std::to_string(*held) : std::string("none")) +
                   " in the store (changed without its announcement)";
    }
    return std::nullopt;
}

}  // namespace model_check::effects_world
