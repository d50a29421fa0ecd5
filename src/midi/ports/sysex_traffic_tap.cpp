#include "midi/ports/sysex_traffic_tap.h"

namespace MIDI_Module {

namespace {

using Message = Passing<platform::ByteBuffer>;

void announce(Subject subject, const platform::ByteBuffer& message) {
    if (!changeHub().isSubscribed(subject)) return;
    const Message held(message);
    changeHub().notify({subject});
}

}  // namespace

TapListening Listen(SysexTrafficTap& tap) {
    ChangeHub& hub = changeHub();
    return {hub.subscribe({Subject::SysexSent},
                          [&tap](const Change&) {
                              if (const platform::ByteBuffer* message = Message::current()) tap.SysexSent(*message);
                          }),
            hub.subscribe({Subject::SysexReceived}, [&tap](const Change&) {
                if (const platform::ByteBuffer* message = Message::current()) tap.SysexReceived(*message);
            })};
}

void TapSysexSent(const platform::ByteBuffer& message) { announce(Subject::SysexSent, message); }

void TapSysexReceived(const platform::ByteBuffer& message) { announce(Subject::SysexReceived, message); }

}  // namespace MIDI_Module
