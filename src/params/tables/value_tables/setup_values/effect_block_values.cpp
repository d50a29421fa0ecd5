#include "params/tables/value_tables/setup_values/effect_block_values.h"

#include <cstddef>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/described_values.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_fields.h"
#include "model/setup_fields/master_object.h"
#include "model/setup_fields/setup_effect_values.h"
#include "params/control/parameter_domains.h"

namespace effect_block_values {

namespace fx = setup_effects;
using parameter_facts::Range;

// Where one object in edit's effect values are: the domain, the subject of its changes, the number
// of a row's first channel, a row's range and the effects block in edit (nullptr while none is whole).
struct EffectBlock::Side {
    int domain;
    Subject subject;
    int (*numberOf)(const fx::EffectParameter&);
    Range (*range)(const fx::EffectParameter&);
    platform::ByteBuffer* (*block)();
};

namespace {

// A bound row and the channel of a number.
struct Placed {
    const fx::EffectParameter* row;
    int channel;
    int position() const { return fx::positionOf(*row, channel); }
};

bool bound(const fx::EffectParameter& p) { return fx::written(p) && p.place.reading != fx::Reading::Allocation; }

std::optional<Placed> placedAt(const EffectBlock::Side& side, int number) {
    for (const fx::EffectParameter& p : fx::kEffectParameters) {
        const int first = side.numberOf(p);
        if (number < first || number >= first + p.channels) continue;
        if (!bound(p)) return std::nullopt;
        return Placed{&p, number - first + 1};
    }
    return std::nullopt;
}

// The effects block, when it reaches every byte of the value.
platform::ByteBuffer* bytesOf(const EffectBlock::Side& side, const Placed& at) {
    platform::ByteBuffer* bytes = side.block();
    if (bytes == nullptr || bytes->size() <= static_cast<std::size_t>(fx::lastByteRead(*at.row, at.channel)))
        return nullptr;
    return bytes;
}

std::unique_ptr<parameter_store::DomainValues> describe(const EffectBlock::Side& side) {
    using parameter_store::Names;
    return std::make_unique<parameter_store::DescribedValues<Placed>>(parameter_store::Description<Placed>{
        .find = [&side](const parameter_store::Key& key) { return placedAt(side, key.parameter); },
        .range = [&side](const Placed& at) -> std::optional<Range> { return side.range(*at.row); },
        .read = [&side](const Placed& at) -> std::optional<int> {
            const platform::ByteBuffer* bytes = bytesOf(side, at);
            if (bytes == nullptr) return std::nullopt;
            return fx::readValue(*bytes, *at.row, at.channel);
        },
        .write = [&side](const Placed& at, int value) {
            platform::ByteBuffer* bytes = bytesOf(side, at);
            return bytes != nullptr && setup_parameter_fields::storeEffect(*bytes, 0, at.position(), value).has_value();
        },
        .announces = {side.subject, Names::Nothing, Names::Nothing, Names::Number},
        .number = [](const Placed& at) { return at.position(); },
    });
}

platform::ByteBuffer* setupBlock() { return editState().ZR5SET.DAT_F.values(); }

platform::ByteBuffer* masterBlock() {
    MasterClass* master = editState().ZR5MASTER;
    if (master == nullptr || master->DAT_F.size() < MasterClass::kEffectsBlockNeeded) return nullptr;
    return &master->DAT_F;
}

constexpr EffectBlock::Side kSetupSide{
    ParameterDomains::kSetupEffects, Subject::SetupInEditEffectValue,
    [](const fx::EffectParameter& p) { return p.number; }, &fx::setupRange, &setupBlock};

constexpr EffectBlock::Side kMasterSide{
    ParameterDomains::kMasterEffects, Subject::MasterEffectValue, &fx::masterNumber,
    [](const fx::EffectParameter& p) { return p.range; }, &masterBlock};

}  // namespace

EffectBlock::EffectBlock(const Side& side) : side_(side), values_(describe(side)) {}

EffectBlock::~EffectBlock() = default;

parameter_store::Key EffectBlock::keyOf(int number) const { return {side_.domain, 0, 0, number}; }

bool EffectBlock::placed(int number) const { return placedAt(side_, number).has_value(); }

std::optional<int> EffectBlock::numberAt(int position) const {
    const fx::RowAtPosition at = fx::rowAtPosition(position);
    if (at.row == nullptr || !bound(*at.row)) return std::nullopt;
    return side_.numberOf(*at.row) + at.channel - 1;
}

std::optional<int> EffectBlock::positionOf(int number) const {
    const std::optional<Placed> at = placedAt(side_, number);
    if (!at) return std::nullopt;
    return at->position();
}

parameter_store::DomainValues& EffectBlock::values() const { return *values_; }

std::optional<int> EffectBlock::held(int number) const { return values_->read(keyOf(number)); }

bool EffectBlock::put(int number, int value) const { return values_->write(keyOf(number), value); }

const EffectBlock& setup() {
    static const EffectBlock block{kSetupSide};
    return block;
}

const EffectBlock& master() {
    static const EffectBlock block{kMasterSide};
    return block;
}

}  // namespace effect_block_values
