#pragma once
// The values of the objects in edit, each read from and written to the object's own bytes, so that
// a value lives in one place. A value is found by its key: the domain, the channel or zone, the
// layer and the parameter number. Each domain (zone, layer, program common, organ, setup base and
// effects, master, effect boxes) binds its description to the store: where a parameter's bytes lie
// in the object in edit, how they are encoded, and the parameter's range.
//
// Setting a value (a user's edit) checks the range once, writes the bytes and announces the change
// twice: on the change hub, where windows subscribe by key and redraw from the store, then to the
// store's listeners (the sender of the instrument's messages is one). What comes from the instrument
// is written into the bytes by its block's decoder and announced without a set: nothing is sent back.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/core/change_hub.h"
#include "model/parameters/parameter_facts.h"

namespace parameter_store {

struct Key {
    int domain = 0;     // ParameterDomains domain code
    int unit = 0;       // the channel of the program in edit, or the zone of the setup in edit
    int layer = 0;      // the layer, 0 where the domain has none
    int parameter = 0;  // the parameter number of the domain's description
    constexpr bool operator==(const Key&) const = default;
};

// What a set does with a value outside the range: refuses it, or holds it to the nearer end (an edit
// that arrives from elsewhere than a control, whose value the range bounds).
enum class Fit { Refuse, Hold };

// What became of a set.
enum class Stored {
    Taken,       // written into the object's bytes and announced
    OutOfRange,  // outside the description's range: nothing written
    NoPlace,     // the object in edit does not hold the parameter's bytes
    NoDomain,    // no description is bound for the key's domain
};

// One domain's description, bound to the store; every domain's is a DescribedValues made from its
// rows (described_values.h).
class DomainValues {
public:
    virtual ~DomainValues() = default;
    // The parameter's range; nothing for a number the domain has no row for.
    virtual std::optional<parameter_facts::Range> range(const Key& key) const = 0;
    // The value its bytes hold; nothing when the object in edit does not hold them.
    virtual std::optional<int> read(const Key& key) const = 0;
    // Writes a value inside the range into the bytes; false when the object does not hold them.
    virtual bool write(const Key& key, int value) = 0;
    // Writes a value that came otherwise than as an edit (ParameterStore::take) into every holder;
    // the edit's write unless the domain keeps a check that only an edit passes.
    virtual bool taken(const Key& key, int value) { return write(key, value); }
    // The change the hub announces for a key.
    virtual Change changeOf(const Key& key, int value) const = 0;
};

using Listener = std::function<void(const Key& key, int value)>;

class ParameterStore;

// Ends its listening when destroyed (or reset); moving hands it over.
class Listening {
public:
    Listening() = default;
    Listening(ParameterStore* store, std::uint64_t id) : store_(store), id_(id) {}
    Listening(Listening&& other) noexcept;
    Listening& operator=(Listening&& other) noexcept;
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening() { reset(); }
    void reset();

private:
    ParameterStore* store_ = nullptr;
    std::uint64_t id_ = 0;
};

class ParameterStore {
public:
    // Binds a domain's description; a later bind of the same domain replaces it, nullptr unbinds.
    // The run binds every domain once, at its start (domain_binding.h).
    void bind(int domain, DomainValues* values);

    std::optional<int> value(const Key& key) const;
    std::optional<parameter_facts::Range> range(const Key& key) const;

    // The one place where a value is range-checked and stored.
    Stored set(const Key& key, int value, Fit fit = Fit::Refuse);

    // Announces keys whose bytes changed as a whole (a block received or loaded), without sending.
    void announce(const Key& key) const;

    // A value that comes otherwise than as an edit (a controller received from the instrument, an id
    // assigned to the object in edit, a value another domain's write hands to the domain that holds
    // it): written into its place by the domain's description and announced on the hub as a set's
    // value is, but heard by no listener, so nothing is sent. Its range is not checked: the value is
    // the instrument's or the object's own. Taken, NoPlace or NoDomain.
    Stored take(const Key& key, int value);

    // True while the hub announces a change the store took or announced without a set (a value
    // that came otherwise than as an edit): a window that redraws such a value apart from an edit's
    // own redraw tells the two by it.
    bool announcingArrival() const { return arrivals_ > 0; }

    // Hears every edit of a domain that was taken, after the hub announced it; the
    // subscription of the returned token ends when it is destroyed.
    [[nodiscard]] Listening listen(int domain, Listener listener);
    void unlisten(std::uint64_t id);

    // Unbinds every domain and ends every listener (a test's fresh start).
    void reset();

    // How many values were range-checked and how many were written: a test counts that an edit is
    // checked and stored once.
    struct Counts {
        std::uint64_t checked = 0;
        std::uint64_t written = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    struct Bound {
        int domain;
        DomainValues* values;
    };
    struct Heard {
        std::uint64_t id;
        int domain;
        std::shared_ptr<Listener> listener;
    };
    DomainValues* bound(int domain) const;

    std::vector<Bound> bound_;
    std::vector<Heard> listeners_;
    std::uint64_t nextId_ = 1;
    Counts counts_;
    mutable int arrivals_ = 0;  // announcements of take and announce under way
    void announceArrival(const Change& change) const;
};

// The run's store (made on first use).
ParameterStore& parameterStore();

}  // namespace parameter_store
