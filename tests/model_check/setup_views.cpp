// What the setup editor's windows would show of the setup in edit: each zone, base and effects value
// read from the store at the start and read again only when the hub announces a change that names it
// (its key, or the zone, the base or the effects block shown again), as the pages redraw: the common
// page a tempo edit's change as its control's, the riff page a riff position stored as its bar,
// beat and tick fields. The zone pages show the current zone, read afresh when a zone is chosen. The
// setup bank's list shows each stored setup as the store last announced it. A value written beside the store's
// announcement stays stale in it and shows.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_object_changes.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "model_check/setup_world.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"
#include "params/tables/value_tables/setup_values/setup_base_store.h"

namespace model_check::setup_world {

namespace {

using parameter_store::Key;
using parameter_store::parameterStore;

// The parts of the setup a page shows values of.
enum class Part { Zone, Base, Effects };
using Cell = std::tuple<Part, int, int>;  // part, zone (0 for the base and the effects), number

struct ShownSetup {
    std::map<Cell, std::optional<int>> values;
    std::vector<std::uint64_t> stored;  // each stored setup as the store last announced it, by id
    std::vector<Subscription> heard;
};

ShownSetup& shownSetup() {
    static ShownSetup shown;
    return shown;
}

Key keyOf(Part part, int zone, int number) {
    switch (part) {
        case Part::Zone: return parameter_keys::zoneKey(zone, number);
        case Part::Base: return setup_base_store::keyOf(number);
        case Part::Effects: break;
    }
    return effect_block_values::setup().keyOf(number);
}

const std::vector<int>& numbersOf(Part part) {
    switch (part) {
        case Part::Zone: return zoneNumbers();
        case Part::Base: return baseNumbers();
        case Part::Effects: break;
    }
    return effectNumbers();
}

std::string partName(Part part) {
    switch (part) {
        case Part::Zone: return "zone value";
        case Part::Base: return "base value";
        case Part::Effects: break;
    }
    return "effects value";
}

void read(Part part, int zone, int number) {
    shownSetup().values[{part, zone, number}] = parameterStore().value(keyOf(part, zone, number));
}

// Every value of a part that a change names: kAny for a number names all.
void readNamed(Part part, int zone, int number) {
    for (const int n : numbersOf(part)) {
        if (number == kAny || number == n) read(part, zone, n);
    }
}

// The riff page's bar, beat and tick fields of a riff position, which show the position stored.
std::vector<int> positionFields(int number) {
    namespace sp = setup_parameters;
    if (number == sp::kRiffStartPosition) return {sp::kRiffStartBar, sp::kRiffStartBar + 1, sp::kRiffStartBar + 2};
    if (number == sp::kRiffStopPosition) return {sp::kRiffStopBar, sp::kRiffStopBar + 1, sp::kRiffStopBar + 2};
    return {};
}

void readZone(int zone, int number) {
    readNamed(Part::Zone, zone, number);
    for (const int field : positionFields(number)) readNamed(Part::Zone, zone, field);
}

void readZoneChange(const Change& c) {
    if (c.layer == kAny) {
        for (int zone = 0; zone < ZR5SetupClass::kMaxZones; ++zone) readZone(zone, c.parameter);
        return;
    }
    readZone(c.layer, c.parameter);
}

// The base value a base edit's change names: its control's (a tempo edit's is the tempo's or its
// fraction's control), as the common page redraws it.
void readBaseChange(const Change& c) {
    if (c.parameter == kAny) return readNamed(Part::Base, 0, kAny);
    const setup_parameters::TempoEdit* tempo = setup_parameters::tempoEdit(c.parameter);
    readNamed(Part::Base, 0, tempo != nullptr ? tempo->control : c.parameter + setup_parameters::kFirstBaseNumber);
}

void readEffectChange(const Change& c) {
    if (c.parameter == kAny) return readNamed(Part::Effects, 0, kAny);
    if (const std::optional<int> number = effect_block_values::setup().numberAt(c.parameter))
        readNamed(Part::Effects, 0, *number);
}

const ZR5Class* runStore() { return editState().ZR5OBJ; }

std::uint64_t fingerprint(const ObjSetupClass& setup) {
    return setup.DATA.empty() ? 0 : StoredObjects::HashOf(setup.DATA) ^ setup.DATA.size();
}

void readStored(int id) {
    const ZR5Class* store = runStore();
    std::vector<std::uint64_t>& stored = shownSetup().stored;
    if (store == nullptr || id < 0 || static_cast<std::size_t>(id) >= stored.size()) return;
    stored[static_cast<std::size_t>(id)] = fingerprint(std::as_const(store->Setup)[id]);
}

std::string text(std::optional<int> v) { return v ? std::to_string(*v) : std::string("none"); }

}  // namespace

void followSetupFromNow() {
    ShownSetup& shown = shownSetup();
    shown.heard.clear();
    shown.values.clear();
    for (int zone = 0; zone < ZR5SetupClass::kMaxZones; ++zone) readNamed(Part::Zone, zone, kAny);
    readNamed(Part::Base, 0, kAny);
    readNamed(Part::Effects, 0, kAny);
    const ZR5Class* store = runStore();
    shown.stored.assign(store != nullptr ? static_cast<std::size_t>(store->Setup.lastId() + 1) : 0, 0);
    for (std::size_t id = 0; id < shown.stored.size(); ++id) readStored(static_cast<int>(id));
    ChangeHub& hub = changeHub();
    const auto follow = [&](Subject subject, std::function<void(const Change&)> heard) {
        shown.heard.push_back(hub.subscribe({subject}, std::move(heard)));
    };
    // The changes of a key, as the pages redraw them.
    follow(Subject::SetupInEditZoneValue, readZoneChange);
    follow(Subject::SetupInEditBaseValue, readBaseChange);
    follow(Subject::SetupInEditEffectValue, readEffectChange);
    // A zone, the base or the effects block shown again: its page reads all of its values.
    follow(Subject::SetupInEditZone, [](const Change& c) { readZoneChange({Subject::SetupInEditZone, kAny, c.layer, kAny}); });
    follow(Subject::SetupInEditBase, [](const Change&) { readNamed(Part::Base, 0, kAny); });
    follow(Subject::SetupInEditEffects, [](const Change&) { readNamed(Part::Effects, 0, kAny); });
    // The setup bank's list follows the store's one announcement of a stored setup.
    follow(Subject::StoredObject, [](const Change& c) {
        if (c.parameter == ObjectKinds::kKindSetup) readStored(c.value);
    });
}

void zoneShown(int zone) { readNamed(Part::Zone, zone, kAny); }

std::optional<std::string> shownSetupDiffers() {
    const int zones = std::clamp(editState().ZR5SET.NoOfZones.get(), 0, ZR5SetupClass::kMaxZones);
    for (const auto& [cell, value] : shownSetup().values) {
        const auto& [part, zone, number] = cell;
        // The zone pages show the current zone alone.
        if (part == Part::Zone && (zone != editState().CUR_Zone || zone >= zones)) continue;
        const std::optional<int> held = parameterStore().value(keyOf(part, zone, number));
        if (held != value)
            return (part == Part::Zone ? "zone " + std::to_string(zone) + ", " : std::string()) + partName(part) + " " +
                   std::to_string(number) + ": a page shows " + text(value) + " against " + text(held) +
                   " in the store (changed without its announcement)";
    }
    return std::nullopt;
}

std::optional<std::string> shownStoredSetupDiffers() {
    const ZR5Class* store = runStore();
    if (store == nullptr) return std::nullopt;
    const std::vector<std::uint64_t>& stored = shownSetup().stored;
    for (std::size_t id = 0; id < stored.size(); ++id) {
        if (stored[id] != fingerprint(std::as_const(store->Setup)[static_cast<int>(id)]))
            return "stored setup " + std::to_string(id) + " changed without the store's announcement";
    }
    return std::nullopt;
}

}  // namespace model_check::setup_world
