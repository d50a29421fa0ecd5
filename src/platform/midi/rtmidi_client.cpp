/*
 * Finds a MIDI service that answers and acts as the program's client on it. makeRtMidiClient()
 * tries the candidate services in turn, and the first on which both listers open becomes an
 * RtMidiClient; otherwise an off-line client carries the reasons. The client lists endpoints
 * through its two listers and opens a separate RtMidi object for each port, giving an off-line
 * port when that fails. Ports share its name registry and its watch through PortContext. After the
 * watch's callback has emptied the listers, reopen() fills them again under the names they still
 * hold.
 */
#include "platform/midi/rtmidi_client.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/midi/midi_offline_client.h"
#include "platform/midi/rtmidi_open.h"
#include "platform/midi/rtmidi_port_names.h"
#include "platform/midi/rtmidi_ports.h"

namespace platform {

namespace rtmidi {

RtMidiClient::RtMidiClient(RtMidi::Api api, std::shared_ptr<ClientNames> names, Listers listers,
                           std::shared_ptr<const JackWatch> watch)
    : api_(api),
      names_(std::move(names)),
      watch_(std::move(watch)),
      listers_(std::move(listers)) {
    watchWith(watch_);
}

RtMidiClient::~RtMidiClient() = default;

// The listers close when the watch finds the server gone.
void RtMidiClient::watchWith(std::shared_ptr<const JackWatch> watch) {
    // The callback captures this client and is hooked to the old watch, so it is taken back before
    // that watch is let go.
    hook_.reset();
    watch_ = std::move(watch);
    hook_.emplace(watch_, [this] {
        listers_.sources.reset();
        listers_.destinations.reset();
    });
}

bool RtMidiClient::reopen() {
    // A client without a watch counts as available and returns here, so watch_ is not null below.
    if (available()) return true;
    std::shared_ptr<const JackWatch> watch = watch_->reopened();
    if (!watch) return false;
    std::string why;
    // Both listers open into locals first: if either fails, the client keeps its old watch, stays
    // unavailable and can be asked again.
    auto sources = openIn(api_, *listers_.sourcesName, why);
    auto destinations = sources ? openOut(api_, *listers_.destinationsName, why) : nullptr;
    if (!destinations) return false;  // tried again next time
    listers_.sources = std::move(sources);
    listers_.destinations = std::move(destinations);
    watchWith(std::move(watch));
    std::fprintf(stderr, "%s\n", kServiceBack);
    return true;
}

bool RtMidiClient::available() const {
    return !(watch_ && watch_->gone());
}

std::string RtMidiClient::status() const {
    return available() ? std::string() : kServiceGone;
}

MidiApi RtMidiClient::api() const {
    return toMidiApi(api_);
}

std::vector<MidiEndpoint> RtMidiClient::endpoints(RtMidi* lister) const {
    std::vector<MidiEndpoint> found;
    if (lister == nullptr || !available()) return found;  // the listers close with the server
    for (const std::string& portName : portNames(*lister)) {
        MidiEndpoint endpoint = endpointFromPortName(portName, api());
        // The model is the text before the first colon, which is the client name: for the program
        // "ZR5N Editor", a port "ZR5N Editor sources:in" is left out.
        if (!names_->own(endpoint.model)) found.push_back(std::move(endpoint));
    }
    return found;
}

std::vector<MidiEndpoint> RtMidiClient::sources() {
    return endpoints(listers_.sources.get());
}

std::vector<MidiEndpoint> RtMidiClient::destinations() {
    return endpoints(listers_.destinations.get());
}

PortContext RtMidiClient::contextFor(const std::string& role) {
    // The port shares the watch that is current now. reopen() gives the client another one, so
    // ports made earlier still follow the stopped server's.
    return PortContext{names_->take(role), watch_};
}

std::unique_ptr<MidiOutputPort> RtMidiClient::makeOutputPort(const std::string& name) {
    // The name is taken before opening, since the RtMidi object opens under it. On failure the
    // context ends with this call and the name is free again.
    PortContext context = contextFor(name);
    std::string why;
    auto midi = available() ? openOut(api_, *context.clientName, why) : nullptr;
    if (!midi) return makeOfflineOutputPort();
    return std::make_unique<RtMidiOutputPort>(std::move(midi), api_, name, std::move(context));
}

std::unique_ptr<MidiInputPort> RtMidiClient::makeInputPort(const std::string& name, MidiHandler handler) {
    PortContext context = contextFor(name);
    std::string why;
    auto midi = available() ? openIn(api_, *context.clientName, why) : nullptr;
    if (!midi) return makeOfflineInputPort();
    return std::make_unique<RtMidiInputPort>(std::move(midi), name, std::move(handler), std::move(context));
}

std::unique_ptr<MidiVirtualSource> RtMidiClient::makeVirtualSource(const std::string& name) {
    // The client name comes from the fixed role, not from name: a second virtual source alive at
    // the same time gets "virtual out 2" after the program's name.
    PortContext context = contextFor(kVirtualSourceRole);
    std::string why;
    auto midi = available() ? openOut(api_, *context.clientName, why) : nullptr;
    if (!midi) return makeOfflineVirtualSource();
    return std::make_unique<RtMidiVirtualSource>(std::move(midi), api_, name, std::move(context));
}

std::unique_ptr<MidiVirtualDestination> RtMidiClient::makeVirtualDestination(const std::string& name,
                                                                            MidiHandler handler) {
    PortContext context = contextFor(kVirtualDestinationRole);
    std::string why;
    auto midi = available() ? openIn(api_, *context.clientName, why) : nullptr;
    if (!midi) return makeOfflineVirtualDestination();
    return std::make_unique<RtMidiVirtualDestination>(std::move(midi), name, std::move(handler), std::move(context));
}

}  // namespace rtmidi

std::unique_ptr<MidiClient> makeRtMidiClient(const std::string& clientName, MidiApi api) {
    using namespace rtmidi;
    const std::vector<RtMidi::Api> usable = usableApis();
    std::vector<RtMidi::Api> candidates = usable;
    if (const auto forced = toRtMidiApi(api)) {
        if (std::find(usable.begin(), usable.end(), *forced) == usable.end())
            return std::make_unique<OfflineMidiClient>("No MIDI service: this program's MIDI library has no " +
                                                       apiLabel(*forced));
        candidates = {*forced};
    }
    if (candidates.empty())
        return std::make_unique<OfflineMidiClient>("No MIDI service: this program's MIDI library has none");

    const auto names = std::make_shared<ClientNames>(clientName);
    std::string reasons;
    for (const RtMidi::Api candidate : candidates) {
        std::string why;
        // Made anew for each candidate: a failed attempt gives its names back at the end of its
        // turn, so the next service gets them without a copy number.
        Listers listers{names->take(kSourcesRole), nullptr, names->take(kDestinationsRole), nullptr};
        listers.sources = openIn(candidate, *listers.sourcesName, why);
        // Skipped when the sources failed, so that why keeps that reason.
        if (listers.sources) listers.destinations = openOut(candidate, *listers.destinationsName, why);
        if (listers.sources && listers.destinations) {
            std::shared_ptr<const JackWatch> watch;
            if (candidate == RtMidi::UNIX_JACK) watch = JackWatch::open(roleClientName(clientName, "", 1));
            return std::make_unique<RtMidiClient>(candidate, names, std::move(listers), std::move(watch));
        }
        reasons += (reasons.empty() ? "" : "; ") + apiLabel(candidate) + ": " + why;
    }
    return std::make_unique<OfflineMidiClient>("No MIDI service: " + reasons);
}

}  // namespace platform
