#pragma once
// Opening RtMidi objects so that a missing MIDI service never stops the program.
//
// RtMidi throws RtMidiError when a service cannot be opened (ALSA with no sequencer), but only
// prints a warning when a JACK client finds no server, and then leaves an object that crashes on
// first use. open*() catch both: they hand back an object only when the service answered.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <RtMidi.h>

#include "platform/midi/midi_client.h"

namespace platform::rtmidi {

// The services this RtMidi was built with that the program can use, in RtMidi's order.
std::vector<RtMidi::Api> usableApis();
// The RtMidi service for a forced choice; nullopt for Automatic.
std::optional<RtMidi::Api> toRtMidiApi(MidiApi api);
MidiApi toMidiApi(RtMidi::Api api);
std::string apiLabel(RtMidi::Api api);

// An input or output object on the service, or nullptr with the reason in `why`.
std::unique_ptr<RtMidiIn> openIn(RtMidi::Api api, const std::string& clientName, std::string& why);
std::unique_ptr<RtMidiOut> openOut(RtMidi::Api api, const std::string& clientName, std::string& why);

// Runs call on the object with RtMidi's errors and warnings kept instead of printed or thrown;
// answers the first, as plain text ("" when there was none). RtMidi's own reporting is restored
// afterwards.
std::string firstError(RtMidi& midi, const std::function<void()>& call);

}  // namespace platform::rtmidi
