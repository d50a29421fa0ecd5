#include "midi/ports/sysex_traffic_tap.h"

#include "model/change_hub.h"

namespace MIDI_Module {

void TapSysexSent(const platform::ByteBuffer& message) {
    changeHub().forEach<SysexTrafficTap>([&message](SysexTrafficTap& tap) { tap.SysexSent(message); });
}

void TapSysexReceived(const platform::ByteBuffer& message) {
    changeHub().forEach<SysexTrafficTap>([&message](SysexTrafficTap& tap) { tap.SysexReceived(message); });
}

}  // namespace MIDI_Module
