// Checks of the effect parameter rows when the program is compiled: every table built from them can
// rely on what is asserted here.

#include "model/setup/setup_effect_description.h"

#include <array>
#include <string_view>

#include "model/setup/setup_in_edit.h"
#include "model/setup_fields/master_object.h"

namespace setup_effects {

namespace {

constexpr int kBlockSize = ZR5SetupClass::kEffectsLength;

constexpr bool numbersAscendWithoutOverlap() {
    for (std::size_t i = 1; i < kEffectParameters.size(); ++i) {
        const EffectParameter& before = kEffectParameters[i - 1];
        if (before.number + before.channels > kEffectParameters[i].number) return false;
    }
    return true;
}

// Ranges run upwards, a row is one parameter or a block of 16, and a single parameter is captioned.
constexpr bool rowsAreWellFormed() {
    for (const EffectParameter& p : kEffectParameters) {
        if (p.range.min > p.range.max) return false;
        if (p.channels != 1 && p.channels != kChannels) return false;
        if (p.channels == 1 && (p.name[0] == '\0' || p.place.step != 0)) return false;
    }
    return true;
}

// The bytes a reading covers, from its position: the first and the last.
constexpr int firstByte(Reading r, int at) { return r == Reading::SignedPair ? at - 1 : at; }
constexpr int lastByte(Reading r, int at) {
    switch (r) {
        case Reading::Byte:
        case Reading::SignedPair:
        case Reading::None: return at;
        case Reading::ValueAfterMarker:
        case Reading::MarkedPair:
        case Reading::Word: return at + 1;
        case Reading::Allocation: return at + kAllocationSecondPart;
    }
    return at;
}

// Every value read lies inside the block, and no byte is read for two values (an allocation reads
// its first and its second part, the bytes between belong to the other channels).
constexpr bool eachByteHasOneValue() {
    std::array<int, kBlockSize> owner{};
    for (const EffectParameter& p : kEffectParameters) {
        if (p.place.exists() != (p.place.reading != Reading::None)) return false;
        if (!p.place.exists()) continue;
        for (int c = 1; c <= p.channels; ++c) {
            const int at = positionOf(p, c);
            const int first = firstByte(p.place.reading, at);
            const int last = lastByte(p.place.reading, at);
            if (first < 0 || last >= kBlockSize) return false;
            for (int b = first; b <= last; ++b) {
                if (p.place.reading == Reading::Allocation && b != first && b != last) continue;
                if (owner[static_cast<std::size_t>(b)] != 0) return false;
                owner[static_cast<std::size_t>(b)] = p.number + c;
            }
        }
    }
    return true;
}

// The EQ, compressor and bar controls are numbered by their position; only those are.
constexpr bool eqControlsAreNumberedByPosition() {
    for (const EffectParameter& p : kEffectParameters) {
        if (onEqPages(p) != (p.number < kEqCells + kBlockSize)) return false;
        if (onEqPages(p) && p.number != kEqCells + p.place.position) return false;
    }
    return true;
}

// Every value an edit sends has an address of its own, and only those have one.
constexpr bool addressesAreOwnedOnce() {
    for (const EffectParameter& p : kEffectParameters) {
        if (!addressed(p) && p.address != parameter_facts::kNoAddress) return false;
        if (!addressed(p)) continue;
        for (const EffectParameter& q : kEffectParameters) {
            if (!addressed(q)) continue;
            for (int c = 1; c <= p.channels; ++c) {
                for (int d = 1; d <= q.channels; ++d) {
                    if ((&p != &q || c != d) && addressOf(p, c) == addressOf(q, d)) return false;
                }
            }
        }
    }
    return true;
}

// The signed fields' span holds exactly the EQ and compressor values.
constexpr bool signedFieldsAreTheEqAndCompressor() {
    for (const EffectParameter& p : kEffectParameters) {
        const int at = p.place.position;
        const bool inSpan = p.place.exists() && at >= kFirstSignedField && at <= kLastSignedField;
        const bool eq = p.panel == Panel::Eq || p.panel == Panel::Compressor;
        if (inSpan != eq || (eq && p.place.form != Form::SignedPair)) return false;
    }
    return true;
}

// The master refuses an effects block too short for any value of its rows.
constexpr bool masterBlockHoldsEveryValue() {
    int end = 0;
    for (const EffectParameter& p : kEffectParameters) {
        if (!inMaster(p) || !p.place.exists()) continue;
        for (int c = 1; c <= p.channels; ++c) {
            const int last = lastByte(p.place.reading, positionOf(p, c)) + 1;
            end = last > end ? last : end;
        }
    }
    return end == static_cast<int>(MasterClass::kEffectsBlockNeeded);
}

constexpr bool named(int number, std::string_view name) { return isParameter(number) && at(number).name == name; }

static_assert(numbersAscendWithoutOverlap(), "effect rows must be in ascending number order, blocks apart");
static_assert(rowsAreWellFormed());
static_assert(eachByteHasOneValue());
static_assert(eqControlsAreNumberedByPosition());
static_assert(addressesAreOwnedOnce());
static_assert(signedFieldsAreTheEqAndCompressor());
static_assert(masterBlockHoldsEveryValue());
static_assert(named(2284, "Mode") && !isParameter(3163));
static_assert(named(kAux1Chain, "Chain") && at(kAux1Chain).panel == Panel::Aux1Override);
static_assert(named(kAux2Chain, "Chain") && at(kAux2Chain).panel == Panel::Aux2Override);
static_assert(named(kBarOrder, "Order") && named(kBarBypass, "Bypass") && named(kBarMode, "Mode"));
static_assert(rowAtPosition(positionOf(at(kBarMode), 1)).row == &at(kBarMode));
static_assert(rowAtPosition(positionOf(at(3300), 16)).channel == 16 && rowAtPosition(218).row == nullptr);

}  // namespace

}  // namespace setup_effects
