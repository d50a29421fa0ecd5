/*
 * Carries MIDI messages between clients within the program, through a Network held in memory.
 * Clients made with peer() share one Network, so each can find the others' endpoints. Sources
 * reach input ports through links, while output ports reach a destination by its key. Ports and
 * endpoints share ownership of the Network, so they may outlive the client that made them; the
 * Network in turn holds plain pointers to their MidiDelivery objects, which must be taken out
 * before those die.
 */
#include "platform/midi/loopback_midi.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/midi/midi_delivery.h"
#include "platform/midi/rtmidi_client_names.h"

namespace platform {

namespace loopback {

// The endpoints the clients of one loopback share, and which input port listens to which source.
class Network {
public:
    using Key = std::uint64_t;

    Key addSource(MidiEndpoint endpoint) { return add(sources_, std::move(endpoint), nullptr); }
    Key addDestination(MidiEndpoint endpoint, const MidiDelivery* delivery) {
        return add(destinations_, std::move(endpoint), delivery);
    }

    // Keys are unique over both lists, so trying each list is harmless. Links go with their
    // source, so its input ports read as unconnected; an output port keeps the key of a removed
    // destination and finds nothing under it.
    void remove(Key key) {
        std::erase_if(sources_, [key](const Endpoint& e) { return e.key == key; });
        std::erase_if(destinations_, [key](const Endpoint& e) { return e.key == key; });
        std::erase_if(links_, [key](const Link& link) { return link.source == key; });
    }

    std::vector<MidiEndpoint> sources() const { return listing(sources_); }
    std::vector<MidiEndpoint> destinations() const { return listing(destinations_); }
    std::optional<Key> findSource(const std::string& id) const { return find(sources_, id); }
    std::optional<Key> findDestination(const std::string& id) const { return find(destinations_, id); }
    bool hasDestination(Key key) const { return findKey(destinations_, key) != nullptr; }

    // Adds without looking for an earlier link; InputPort::connect clears the port's links first,
    // or a message could arrive twice.
    void listen(const MidiDelivery* port, Key source) { links_.push_back({port, source}); }
    void stopListening(const MidiDelivery* port) {
        std::erase_if(links_, [port](const Link& link) { return link.port == port; });
    }
    bool listening(const MidiDelivery* port) const {
        return std::any_of(links_.begin(), links_.end(), [port](const Link& link) { return link.port == port; });
    }

    void sendFrom(Key source, const MidiMessage& message) const {
        if (message.empty()) return;
        for (const Link& link : links_)
            if (link.source == source) link.port->deliver(message);
    }

    void sendTo(Key destination, const MidiMessage& message) const {
        if (message.empty()) return;
        if (const Endpoint* endpoint = findKey(destinations_, destination)) endpoint->delivery->deliver(message);
    }

private:
    struct Endpoint {
        Key key;
        MidiEndpoint info;
        const MidiDelivery* delivery;  // destinations only
    };
    struct Link {
        const MidiDelivery* port;
        Key source;
    };

    // An endpoint without an id gets model:name. Uniqueness holds within one list, so a source and
    // a destination may share an id.
    Key add(std::vector<Endpoint>& endpoints, MidiEndpoint endpoint, const MidiDelivery* delivery) {
        if (endpoint.id.empty()) endpoint.id = endpoint.model + ":" + endpoint.name;
        endpoint.id = uniqueId(endpoints, endpoint.id);
        // Counting up before use makes the first key 1, and no key is given again, so a port whose
        // endpoint went does not end up on a newer one by chance.
        endpoints.push_back({++lastKey_, std::move(endpoint), delivery});
        return lastKey_;
    }

    static std::string uniqueId(const std::vector<Endpoint>& endpoints, const std::string& id) {
        const auto taken = [&endpoints](const std::string& candidate) {
            return std::any_of(endpoints.begin(), endpoints.end(),
                               [&candidate](const Endpoint& e) { return e.info.id == candidate; });
        };
        if (!taken(id)) return id;
        // With "A:in" taken, a second one becomes "A:in#2" and a third "A:in#3". A number freed by
        // a removal is used again.
        for (int n = 2;; ++n)
            if (std::string candidate = id + "#" + std::to_string(n); !taken(candidate)) return candidate;
    }

    static std::vector<MidiEndpoint> listing(const std::vector<Endpoint>& endpoints) {
        std::vector<MidiEndpoint> infos;
        for (const Endpoint& e : endpoints) infos.push_back(e.info);
        return infos;
    }

    static std::optional<Key> find(const std::vector<Endpoint>& endpoints, const std::string& id) {
        for (const Endpoint& e : endpoints)
            if (e.info.id == id) return e.key;
        return std::nullopt;
    }

    static const Endpoint* findKey(const std::vector<Endpoint>& endpoints, Key key) {
        for (const Endpoint& e : endpoints)
            if (e.key == key) return &e;
        return nullptr;
    }

    std::vector<Endpoint> sources_;
    std::vector<Endpoint> destinations_;
    std::vector<Link> links_;
    Key lastKey_ = 0;
};

namespace {

class OutputPort final : public MidiOutputPort {
public:
    explicit OutputPort(std::shared_ptr<Network> network) : network_(std::move(network)) {}

    bool connect(const MidiEndpoint& destination) override {
        // Looks up by id alone and keeps the key. A failed look-up also drops an earlier
        // connection, as the empty result overwrites it.
        destination_ = network_->findDestination(destination.id);
        return destination_.has_value();
    }
    void disconnect() override { destination_.reset(); }
    bool connected() const override { return destination_ && network_->hasDestination(*destination_); }
    void send(const MidiMessage& message) override {
        if (destination_) network_->sendTo(*destination_, message);
    }

private:
    std::shared_ptr<Network> network_;
    std::optional<Network::Key> destination_;
};

class InputPort final : public MidiInputPort {
public:
    InputPort(std::shared_ptr<Network> network, MidiHandler handler)
        : network_(std::move(network)), delivery_(std::move(handler)) {}
    // Must run while delivery_ still lives, since the network's links point at it.
    ~InputPort() override { disconnect(); }

    bool connect(const MidiEndpoint& source) override {
        // The old link goes first, so a port listens to at most one source; when the new source is
        // not found, the port stays unconnected.
        disconnect();
        const auto key = network_->findSource(source.id);
        if (!key) return false;
        network_->listen(&delivery_, *key);
        return true;
    }
    void disconnect() override {
        // The link goes before dropPending(), so that the network delivers nothing more to this
        // port after the drop.
        network_->stopListening(&delivery_);
        delivery_.dropPending();
    }
    bool connected() const override { return network_->listening(&delivery_); }

private:
    std::shared_ptr<Network> network_;
    MidiDelivery delivery_;
};

class Source final : public MidiVirtualSource {
public:
    Source(std::shared_ptr<Network> network, MidiEndpoint endpoint)
        : network_(std::move(network)), key_(network_->addSource(std::move(endpoint))) {}
    ~Source() override { network_->remove(key_); }
    void send(const MidiMessage& message) override { network_->sendFrom(key_, message); }

private:
    std::shared_ptr<Network> network_;
    Network::Key key_;
};

class Destination final : public MidiVirtualDestination {
public:
    // Member order counts: delivery_ is declared before key_, whose initializer hands its address
    // to the network.
    Destination(std::shared_ptr<Network> network, MidiEndpoint endpoint, MidiHandler handler)
        : network_(std::move(network)),
          delivery_(std::move(handler)),
          key_(network_->addDestination(std::move(endpoint), &delivery_)) {}
    // Runs before delivery_ is destroyed, so the network is not left with a pointer to a dead one.
    ~Destination() override { network_->remove(key_); }

private:
    std::shared_ptr<Network> network_;
    MidiDelivery delivery_;
    Network::Key key_;
};

// For client "A" and name "in" the id is "A:in"; Network::add appends a number when that is taken.
MidiEndpoint virtualEndpoint(const std::string& clientName, const std::string& name) {
    return {clientName, name, {}, clientName + ":" + name};
}

}  // namespace

}  // namespace loopback

LoopbackMidi::LoopbackMidi(std::string clientName)
    : LoopbackMidi(std::make_shared<loopback::Network>(), std::move(clientName)) {}

LoopbackMidi::LoopbackMidi(std::shared_ptr<loopback::Network> network, std::string clientName)
    : network_(std::move(network)), clientName_(std::move(clientName)) {}

LoopbackMidi::~LoopbackMidi() = default;

// The new client has its own name on the same network, so othersOnly() filters by a different name
// for each.
std::unique_ptr<LoopbackMidi> LoopbackMidi::peer(std::string clientName) const {
    return std::unique_ptr<LoopbackMidi>(new LoopbackMidi(network_, std::move(clientName)));
}

// Filters what is listed, not what can be reached: a port can still connect to one of the client's
// own endpoints when given its id.
std::vector<MidiEndpoint> LoopbackMidi::othersOnly(std::vector<MidiEndpoint> endpoints) const {
    std::erase_if(endpoints, [this](const MidiEndpoint& e) { return rtmidi::ownClientName(clientName_, e.model); });
    return endpoints;
}

std::vector<MidiEndpoint> LoopbackMidi::sources() {
    return othersOnly(network_->sources());
}

std::vector<MidiEndpoint> LoopbackMidi::destinations() {
    return othersOnly(network_->destinations());
}

// The port name has no use here: ports connect by the endpoint's id and are not listed themselves.
std::unique_ptr<MidiOutputPort> LoopbackMidi::makeOutputPort(const std::string&) {
    return std::make_unique<loopback::OutputPort>(network_);
}

std::unique_ptr<MidiInputPort> LoopbackMidi::makeInputPort(const std::string&, MidiHandler handler) {
    return std::make_unique<loopback::InputPort>(network_, std::move(handler));
}

std::unique_ptr<MidiVirtualSource> LoopbackMidi::makeVirtualSource(const std::string& name) {
    return addSource(loopback::virtualEndpoint(clientName_, name));
}

std::unique_ptr<MidiVirtualDestination> LoopbackMidi::makeVirtualDestination(const std::string& name,
                                                                            MidiHandler handler) {
    return addDestination(loopback::virtualEndpoint(clientName_, name), std::move(handler));
}

// Takes the endpoint as given, so a caller can present one under another client's name than
// clientName_.
std::unique_ptr<MidiVirtualSource> LoopbackMidi::addSource(MidiEndpoint endpoint) {
    return std::make_unique<loopback::Source>(network_, std::move(endpoint));
}

std::unique_ptr<MidiVirtualDestination> LoopbackMidi::addDestination(MidiEndpoint endpoint, MidiHandler handler) {
    return std::make_unique<loopback::Destination>(network_, std::move(endpoint), std::move(handler));
}

}  // namespace platform
