#pragma once
// The SysEx traffic with the instrument as the SysEx monitor window sees it. The monitor's switch
// Debug_Win is a tap of that kind: listening (Listen) while the window is open, it is told of every
// SysEx message sent to the instrument and of every whole one received from it (the transport's
// traffic tap); Listening() is the switch. Windows reach the tap and the raw SysEx send only through this header.

#include "model/views/sysex_traffic_view.h"
#include "platform/data/byte_buffer.h"

namespace Debug_Module {

using Debug_Win = ::SysexTrafficTap;
using ::Listen;
using DebugWinListening = ::TapListening;
inline bool Listening() { return changeHub().isSubscribed(Subject::SysexSent); }

// Sends a whole SysEx message to the instrument as it stands, with a copy at the virtual output
// when the SysEx copy switch is on (MIDI_Module::Send_sysex with the copy flag).
void SendSysexAgain(const platform::ByteBuffer& message);

}  // namespace Debug_Module
