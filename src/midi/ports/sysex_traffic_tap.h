#pragma once
// Watchers of the SysEx traffic with the instrument. A watcher listens as a SysexTrafficTap while it
// watches (Listen; the SysEx monitor while it is open) and is told, on the event loop, of each SysEx
// message as it passes (Subject::SysexSent, Subject::SysexReceived): one call for each message
// handed to the instrument output, one for each whole message assembled from the instrument input. A watcher only notes the
// message and returns; it never sends or waits from inside a call, so the MIDI path is not slowed.

#include "model/views/sysex_traffic_view.h"
#include "platform/data/byte_buffer.h"

namespace MIDI_Module {

using SysexTrafficTap = ::SysexTrafficTap;
using TapListening = ::TapListening;

// Tells every watcher of a message sent to the instrument; nothing when none listens.
void TapSysexSent(const platform::ByteBuffer& message);

// Tells every watcher of a whole message received from the instrument.
void TapSysexReceived(const platform::ByteBuffer& message);

}  // namespace MIDI_Module
