#pragma once
// The MIDI client over RtMidi: CoreMIDI on macOS, ALSA or JACK on Linux.
//
// makeRtMidiClient() (midi_client.h) opens it on the forced service, or with Automatic on the
// first service RtMidi was built with that answers, in RtMidi's order. When none answers it makes
// an off-line client whose status begins "No MIDI service: " and gives each service's reason.
//
// Each RtMidi object is a client of the service of its own, named by rtmidi_client_names.h: the
// program's name with "sources" and "destinations" for the two that list endpoints, the port's
// name for an output or input port, "virtual out" and "virtual in" for the virtual ports. On
// JACK the client also keeps a JackWatch under the program's name alone, which tells when the
// server stops: from then on the client is unavailable and its ports do nothing, and the client
// and its ports close their RtMidi objects, so that nothing of the program reads from the dead
// server any more. reopen() then tries the server again: once one answers under the same name, the
// client opens a new watch and its two listers on it, says so once on the standard error, and is
// available again; the ports made before stay off line, and the program makes them again (the
// names they held are free once they are gone). The endpoints it lists are the other programs' and
// devices': the ports of its own clients are left out.

#include <memory>
#include <optional>
#include <string>

#include <RtMidi.h>

#include "platform/midi/jack_watch.h"
#include "platform/midi/midi_client.h"
#include "platform/midi/rtmidi_client_names.h"
#include "platform/midi/rtmidi_ports.h"

namespace platform::rtmidi {

inline constexpr const char* kSourcesRole = "sources";
inline constexpr const char* kDestinationsRole = "destinations";
inline constexpr const char* kVirtualSourceRole = "virtual out";
inline constexpr const char* kVirtualDestinationRole = "virtual in";
inline constexpr const char* kServiceGone = "the JACK server has stopped";
inline constexpr const char* kServiceBack = "The JACK server answers again: MIDI is on line.";

// The two opened objects of the service that list its endpoints, with the names they hold.
struct Listers {
    std::shared_ptr<const std::string> sourcesName;
    std::unique_ptr<RtMidiIn> sources;
    std::shared_ptr<const std::string> destinationsName;
    std::unique_ptr<RtMidiOut> destinations;
};

class RtMidiClient final : public MidiClient {
public:
    // watch is null where the service is not watched.
    RtMidiClient(RtMidi::Api api, std::shared_ptr<ClientNames> names, Listers listers,
                 std::shared_ptr<const JackWatch> watch);
    ~RtMidiClient() override;

    bool available() const override;
    std::string status() const override;
    bool reopen() override;
    std::vector<MidiEndpoint> sources() override;
    std::vector<MidiEndpoint> destinations() override;
    std::unique_ptr<MidiOutputPort> makeOutputPort(const std::string& name) override;
    std::unique_ptr<MidiInputPort> makeInputPort(const std::string& name, MidiHandler handler) override;
    std::unique_ptr<MidiVirtualSource> makeVirtualSource(const std::string& name) override;
    std::unique_ptr<MidiVirtualDestination> makeVirtualDestination(const std::string& name,
                                                                  MidiHandler handler) override;

private:
    MidiApi api() const;
    std::vector<MidiEndpoint> endpoints(RtMidi* lister) const;
    PortContext contextFor(const std::string& role);
    void watchWith(std::shared_ptr<const JackWatch> watch);

    RtMidi::Api api_;
    std::shared_ptr<ClientNames> names_;
    std::shared_ptr<const JackWatch> watch_;
    Listers listers_;  // emptied when the watch finds the server gone
    std::optional<JackWatchHook> hook_;  // last: taken back first
};

}  // namespace platform::rtmidi
