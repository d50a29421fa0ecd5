#pragma once
// A domain's values made from its description: the one adapter between the parameter store and a
// domain's rows. A description tells
//  - how a key finds its row, and the place the row gives the key's value in the object in edit
//    (bytes in the row's encoding, or the value cells that hold it): `find`;
//  - the range the row has now, with the limits the object in edit sets (an aux send's type, a
//    box's algorithm): `range`;
//  - how the value is read from that place, and written into every holder of it: `read`, `write`;
//  - which change a key announces: `announces`.
// A key finds its place once for each range, read, write or change; a key without a place has no
// range, no value and no write.

#include <functional>
#include <optional>
#include <utility>

#include "model/core/change_hub.h"
#include "model/parameters/parameter_facts.h"
#include "model/parameters/parameter_store.h"

namespace parameter_store {

// What a field of the change a key announces names.
enum class Names {
    Nothing,    // kAny
    Unit,       // the key's channel or zone
    Layer,      // the key's layer (a box, a modulation row)
    Parameter,  // the key's parameter number
    Number,     // the number the place gives its value (Description::number): an effect position, ...
    Shown,      // the channel the domain's values are shown on now (Description::shownOn)
};

// The change a key announces: its subject, and what its channel, layer and parameter name.
struct Announcement {
    Subject subject = Subject::Any;
    Names channel = Names::Nothing;
    Names layer = Names::Nothing;
    Names parameter = Names::Parameter;
};

template <class Place>
struct Description {
    // The place of a key's value; nothing for a key the domain has no row for.
    std::function<std::optional<Place>(const Key&)> find;
    // The row's range as it stands; nothing for a row without one (every set is refused).
    std::function<std::optional<parameter_facts::Range>(const Place&)> range;
    // The value the place holds; nothing when no object in edit holds it.
    std::function<std::optional<int>(const Place&)> read;
    // Writes a value inside the range into every holder of the place; false when no object in edit
    // holds it (the store then announces and sends nothing).
    std::function<bool(const Place&, int value)> write;
    Announcement announces;
    // For a value the store takes otherwise than as an edit (ParameterStore::take): writes it into
    // every holder of the place, where `write` keeps a check only an edit must pass; `write` when
    // not given.
    std::function<bool(const Place&, int value)> take = {};
    // For Names::Number: the number a change names for the place.
    std::function<int(const Place&)> number = {};
    // For Names::Shown: the channel a change names.
    std::function<int()> shownOn = {};
};

// The place of a row found by pointer: nothing for nullptr.
template <class Row>
std::optional<const Row*> found(const Row* row) {
    if (row == nullptr) return std::nullopt;
    return row;
}

// The key as its own place (the cell of arrays that the key indexes), when the domain holds it.
inline std::optional<Key> cellOf(const Key& key, bool held) {
    if (!held) return std::nullopt;
    return key;
}

template <class Place>
class DescribedValues final : public DomainValues {
public:
    explicit DescribedValues(Description<Place> description) : d_(std::move(description)) {}

    std::optional<parameter_facts::Range> range(const Key& key) const override {
        const std::optional<Place> place = d_.find(key);
        if (!place) return std::nullopt;
        return d_.range(*place);
    }
    std::optional<int> read(const Key& key) const override {
        const std::optional<Place> place = d_.find(key);
        if (!place) return std::nullopt;
        return d_.read(*place);
    }
    bool write(const Key& key, int value) override {
        const std::optional<Place> place = d_.find(key);
        return place && d_.write(*place, value);
    }
    bool taken(const Key& key, int value) override {
        const std::optional<Place> place = d_.find(key);
        return place && (d_.take ? d_.take(*place, value) : d_.write(*place, value));
    }
    Change changeOf(const Key& key, int value) const override {
        const std::optional<Place> place = d_.find(key);
        const Announcement& a = d_.announces;
        return {a.subject, field(a.channel, key, place), field(a.layer, key, place), field(a.parameter, key, place),
                value};
    }

private:
    int field(Names names, const Key& key, const std::optional<Place>& place) const {
        switch (names) {
            case Names::Nothing: return kAny;
            case Names::Unit: return key.unit;
            case Names::Layer: return key.layer;
            case Names::Parameter: return key.parameter;
            case Names::Number: return place ? d_.number(*place) : key.parameter;
            case Names::Shown: return d_.shownOn();
        }
        return kAny;
    }

    Description<Place> d_;
};

}  // namespace parameter_store
