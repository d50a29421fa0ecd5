/*
 * Turns an effect number into a description row and channel, and from there into bytes of the
 * effects block of the setup in edit. held and put both go through placedAt and then bytesOf, and
 * EffectsValues passes the parameter store's reads and writes to these same two. The block is
 * looked up again on each call, so no pointer to it is kept here.
 */
#include "params/tables/value_tables/setup_values/setup_effects_store.h"

#include <cstddef>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_fields.h"
#include "model/setup_fields/setup_effect_values.h"
#include "params/control/parameter_domains.h"

namespace setup_effects_store {

namespace {

namespace fx = setup_effects;

// A bound row and the channel of a number.
struct Placed {
    const fx::EffectParameter* row;
    int channel;
    int position() const { return fx::positionOf(*row, channel); }
};

std::optional<Placed> placedAt(int number) {
    for (const fx::EffectParameter& p : fx::kEffectParameters) {
        // A row covers one number per channel: first number 100 with 4 channels takes 100 to 103,
        // and 102 gives channel 3.
        if (number < p.number || number >= p.number + p.channels) continue;
        // The first row covering the number decides, so an unbound one ends the search.
        if (!fx::written(p) || p.place.reading == fx::Reading::Allocation) return std::nullopt;
        return Placed{&p, number - p.number + 1};
    }
    return std::nullopt;
}

// The bytes the effects values live in, when they reach every byte of the value.
platform::ByteBuffer* bytesOf(const Placed& at) {
    platform::ByteBuffer* bytes = editState().ZR5SET.DAT_F.values();
    // The size must exceed the index of the last byte read: a value ending at byte 9 needs 10
    // bytes.
    if (bytes == nullptr || bytes->size() <= static_cast<std::size_t>(fx::lastByteRead(*at.row, at.channel))) {
        return nullptr;
    }
    return bytes;
}

class EffectsValues final : public parameter_store::DomainValues {
public:
    std::optional<parameter_facts::Range> range(const parameter_store::Key& key) const override {
        const std::optional<Placed> at = placedAt(key.parameter);
        if (!at) return std::nullopt;
        return fx::setupRange(*at->row);
    }
    std::optional<int> read(const parameter_store::Key& key) const override { return held(key.parameter); }
    bool write(const parameter_store::Key& key, int value) override { return put(key.parameter, value); }
    Change changeOf(const parameter_store::Key& key, int value) const override {
        // An unbound number has no position, so the change then carries the number itself.
        return Change{Subject::SetupInEditEffectValue, kAny, kAny, positionOf(key.parameter).value_or(key.parameter),
                      value};
    }
};

}  // namespace

parameter_store::Key keyOf(int number) { return {ParameterDomains::kSetupEffects, 0, 0, number}; }

bool placed(int number) { return placedAt(number).has_value(); }

std::optional<int> numberAt(int position) {
    const fx::RowAtPosition at = fx::rowAtPosition(position);
    if (at.row == nullptr) return std::nullopt;
    // Channels count from 1, hence the - 1; this reverses the sum in placedAt.
    const int number = at.row->number + at.channel - 1;
    // A row found by position can still be unbound, such as an allocation.
    if (!placed(number)) return std::nullopt;
    return number;
}

std::optional<int> positionOf(int number) {
    const std::optional<Placed> at = placedAt(number);
    if (!at) return std::nullopt;
    return at->position();
}

parameter_store::DomainValues& values() {
    static EffectsValues values;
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
    // False also when storeEffect gives no result, even though the number is bound and its bytes
    // are there.
    return setup_parameter_fields::storeEffect(*bytes, 0, at->position(), value).has_value();
}

}  // namespace setup_effects_store
