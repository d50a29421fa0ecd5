#pragma once
// The MIDI client over RtMidi: CoreMIDI on macOS, ALSA or JACK on Linux.
//
// makeRtMidiClient() (midi_client.h) opens it on the forced service, or with Automatic on the
// first service RtMidi was built with that answers, in RtMidi's order. When none answers it makes
// an off-line client whose status begins "No MIDI service: " and gives each service's reason.

#include <memory>
#include <string>

#include <RtMidi.h>

#include "platform/midi_client.h"

namespace platform::rtmidi {

class RtMidiClient final : public MidiClient {
public:
    // sourceLister and destinationLister are opened objects of the service, used for listing.
    RtMidiClient(RtMidi::Api api, std::string clientName, std::unique_ptr<RtMidiIn> sourceLister,
                 std::unique_ptr<RtMidiOut> destinationLister);
    ~RtMidiClient() override;

    bool available() const override { return true; }
    std::string status() const override { return {}; }
    std::vector<MidiEndpoint> sources() override;
    std::vector<MidiEndpoint> destinations() override;
    std::unique_ptr<MidiOutputPort> makeOutputPort(const std::string& name) override;
    std::unique_ptr<MidiInputPort> makeInputPort(const std::string& name, MidiHandler handler) override;
    std::unique_ptr<MidiVirtualSource> makeVirtualSource(const std::string& name) override;
    std::unique_ptr<MidiVirtualDestination> makeVirtualDestination(const std::string& name,
                                                                  MidiHandler handler) override;

private:
    MidiApi api() const;
    std::vector<MidiEndpoint> endpoints(RtMidi& lister) const;

    RtMidi::Api api_;
    std::string clientName_;
    std::unique_ptr<RtMidiIn> sourceLister_;
    std::unique_ptr<RtMidiOut> destinationLister_;
};

}  // namespace platform::rtmidi
