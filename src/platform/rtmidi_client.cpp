/*
 * Finds a MIDI service that will open and makes the client's endpoint lists and ports on it.
 * makeRtMidiClient() opens one input and one output object per candidate service; the first pair
 * that opens both goes into an RtMidiClient, which uses them to list endpoints. Ports get a
 * further RtMidi object each, opened on the same service under the same client name. Where opening
 * fails, an off-line client or port takes the place of the real one.
 */
#include "platform/rtmidi_client.h"

#include <algorithm>
#include <utility>

#include "platform/midi_offline_client.h"
#include "platform/rtmidi_open.h"
#include "platform/rtmidi_port_names.h"
#include "platform/rtmidi_ports.h"

namespace platform {

namespace rtmidi {

// Both listers must be non-null: sources() and destinations() dereference them unchecked.
RtMidiClient::RtMidiClient(RtMidi::Api api, std::string clientName, std::unique_ptr<RtMidiIn> sourceLister,
                           std::unique_ptr<RtMidiOut> destinationLister)
    : api_(api),
      clientName_(std::move(clientName)),
      sourceLister_(std::move(sourceLister)),
      destinationLister_(std::move(destinationLister)) {}

RtMidiClient::~RtMidiClient() = default;

MidiApi RtMidiClient::api() const {
    return toMidiApi(api_);
}

// The list is built afresh on each call and not kept here.
std::vector<MidiEndpoint> RtMidiClient::endpoints(RtMidi& lister) const {
    std::vector<MidiEndpoint> found;
    for (const std::string& portName : portNames(lister)) found.push_back(endpointFromPortName(portName, api()));
    return found;
}

std::vector<MidiEndpoint> RtMidiClient::sources() {
    return endpoints(*sourceLister_);
}

std::vector<MidiEndpoint> RtMidiClient::destinations() {
    return endpoints(*destinationLister_);
}

// The port starts unconnected; connect() later opens the destination under this name. The reason
// for a failed opening is dropped, and the caller gets the off-line port.
std::unique_ptr<MidiOutputPort> RtMidiClient::makeOutputPort(const std::string& name) {
    std::string why;
    auto midi = openOut(api_, clientName_, why);
    if (!midi) return makeOfflineOutputPort();
    return std::make_unique<RtMidiOutputPort>(std::move(midi), api_, name);
}

// The handler moves into the port only when the input object opened; the off-line port is made
// without it.
std::unique_ptr<MidiInputPort> RtMidiClient::makeInputPort(const std::string& name, MidiHandler handler) {
    std::string why;
    auto midi = openIn(api_, clientName_, why);
    if (!midi) return makeOfflineInputPort();
    return std::make_unique<RtMidiInputPort>(std::move(midi), name, std::move(handler));
}

// Unlike an output port, this one opens under its name at construction, with no connect() step.
std::unique_ptr<MidiVirtualSource> RtMidiClient::makeVirtualSource(const std::string& name) {
    std::string why;
    auto midi = openOut(api_, clientName_, why);
    if (!midi) return makeOfflineVirtualSource();
    return std::make_unique<RtMidiVirtualSource>(std::move(midi), api_, name);
}

std::unique_ptr<MidiVirtualDestination> RtMidiClient::makeVirtualDestination(const std::string& name,
                                                                            MidiHandler handler) {
    std::string why;
    auto midi = openIn(api_, clientName_, why);
    if (!midi) return makeOfflineVirtualDestination();
    return std::make_unique<RtMidiVirtualDestination>(std::move(midi), name, std::move(handler));
}

}  // namespace rtmidi

std::unique_ptr<MidiClient> makeRtMidiClient(const std::string& clientName, MidiApi api) {
    using namespace rtmidi;
    const std::vector<RtMidi::Api> usable = usableApis();
    std::vector<RtMidi::Api> candidates = usable;
    // A forced service is tried alone, with no falling back to another; without one, the usable
    // services are tried in their given order.
    if (const auto forced = toRtMidiApi(api)) {
        if (std::find(usable.begin(), usable.end(), *forced) == usable.end())
            return std::make_unique<OfflineMidiClient>("No MIDI service: this program's MIDI library has no " +
                                                       apiLabel(*forced));
        candidates = {*forced};
    }
    if (candidates.empty())
        return std::make_unique<OfflineMidiClient>("No MIDI service: this program's MIDI library has none");

    std::string reasons;
    for (const RtMidi::Api candidate : candidates) {
        std::string why;
        auto sourceLister = openIn(candidate, clientName, why);
        // The output is opened only after the input succeeded, so why tells of the first of the
        // two that failed.
        auto destinationLister = sourceLister ? openOut(candidate, clientName, why) : nullptr;
        if (sourceLister && destinationLister)
            return std::make_unique<RtMidiClient>(candidate, clientName, std::move(sourceLister),
                                                  std::move(destinationLister));
        // Failures are joined with "; ": services A and B failing for x and y give "No MIDI
        // service: A: x; B: y".
        reasons += (reasons.empty() ? "" : "; ") + apiLabel(candidate) + ": " + why;
    }
    return std::make_unique<OfflineMidiClient>("No MIDI service: " + reasons);
}

}  // namespace platform
