/*
 * Maps master control numbers to values in the effects block of the master in edit. placedAt
 * resolves a number to a row and channel, bytesOf checks that the block is there and long enough,
 * and only then is the value read or written. The store's requests go through the same held and
 * put that direct callers use, so both meet the same checks. No value is kept here: each access
 * starts from editState() again.
 */
#include "params/tables/value_tables/master/master_effects_store.h"

#include <cstddef>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_parameter_fields.h"
#include "model/setup_fields/master_object.h"
#include "model/setup_fields/setup_effect_values.h"
#include "params/control/parameter_domains.h"

namespace master_effects_store {

namespace {

namespace fx = setup_effects;

// A bound row and the channel of a master number.
struct Placed {
    const fx::EffectParameter* row;
    int channel;
    int position() const { return fx::positionOf(*row, channel); }
};

// Lookups by number and by position both apply this test, so the two directions agree on which
// values are bound.
bool bound(const fx::EffectParameter& p) {
    return fx::inMaster(p) && fx::written(p) && p.place.reading != fx::Reading::Allocation;
}

std::optional<Placed> placedAt(int number) {
    for (const fx::EffectParameter& p : fx::kEffectParameters) {
        const int first = fx::masterNumber(p);
        if (!fx::inMaster(p) || number < first || number >= first + p.channels) continue;
        // The number lies in this row's run, so an unbound row ends the search instead of letting
        // a later row match.
        if (!bound(p)) return std::nullopt;
        // Channels count from 1: in a run starting at 3100, number 3107 is channel 8.
        return Placed{&p, number - first + 1};
    }
    return std::nullopt;
}

// The effects block of the master in edit, when it reaches every byte of the value.
platform::ByteBuffer* bytesOf(const Placed& at) {
    MasterClass* master = editState().ZR5MASTER;
    if (master == nullptr) return nullptr;
    // A reference to the master's own buffer, so a write through the returned pointer changes the
    // master itself.
    platform::ByteBuffer& bytes = master->DAT_F;
    if (bytes.size() < MasterClass::kEffectsBlockNeeded ||
        bytes.size() <= static_cast<std::size_t>(fx::lastByteRead(*at.row, at.channel))) {
        return nullptr;
    }
    return &bytes;
}

class MasterEffectsValues final : public parameter_store::DomainValues {
public:
    std::optional<parameter_facts::Range> range(const parameter_store::Key& key) const override {
        const std::optional<Placed> at = placedAt(key.parameter);
        if (!at) return std::nullopt;
        // Needs no master in edit, unlike reading the value.
        return at->row->range;
    }
    std::optional<int> read(const parameter_store::Key& key) const override { return held(key.parameter); }
    bool write(const parameter_store::Key& key, int value) override { return put(key.parameter, value); }
    Change changeOf(const parameter_store::Key& key, int value) const override {
        // Listeners get the effects position, not the control number; an unbound number is passed
        // on unchanged.
        return Change{Subject::MasterEffectValue, kAny, kAny, positionOf(key.parameter).value_or(key.parameter), value};
    }
};

}  // namespace

parameter_store::Key keyOf(int number) { return {ParameterDomains::kMasterEffects, 0, 0, number}; }

std::optional<int> numberAt(int position) {
    const fx::RowAtPosition at = fx::rowAtPosition(position);
    if (at.row == nullptr || !bound(*at.row)) return std::nullopt;
    // Undoes the channel step of placedAt: channel 3 of a row starting at 3400 gives 3402.
    return fx::masterNumber(*at.row) + at.channel - 1;
}

std::optional<int> positionOf(int number) {
    const std::optional<Placed> at = placedAt(number);
    if (!at) return std::nullopt;
    return at->position();
}

parameter_store::DomainValues& values() {
    static MasterEffectsValues values;
    return values;
}

std::optional<int> held(int number) {
    const std::optional<Placed> at = placedAt(number);
    if (!at) return std::nullopt;
    const platform::ByteBuffer* bytes = bytesOf(*at);
    if (bytes == nullptr) return std::nullopt;
    return fx::readValue(*bytes, *at->row, at->channel);
}

bool put(int number, int value) {
    const std::optional<Placed> at = placedAt(number);
    if (!at) return false;
    platform::ByteBuffer* bytes = bytesOf(*at);
    if (bytes == nullptr) return false;
    // Also false when storeEffect returns nothing, even though the number is bound and the block
    // reaches its bytes.
    return setup_parameter_fields::storeEffect(*bytes, 0, at->position(), value).has_value();
}

}  // namespace master_effects_store
