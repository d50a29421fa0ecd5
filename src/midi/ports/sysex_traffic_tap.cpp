/*
 * Hands each SysEx message to its watchers without putting it in the change itself: announce keeps
 * the message in a scoped holder while it notifies, and the callbacks that Listen subscribes fetch
 * it from there through Message::current().
 */
#include "midi/ports/sysex_traffic_tap.h"

namespace {

using Message = Passing<platform::ByteBuffer>;

}  // namespace

namespace MIDI_Module {

namespace {

void announce(Subject subject, const platform::ByteBuffer& message) {
    if (!changeHub().isSubscribed(subject)) return;
    const Message held(message);
    changeHub().notify({subject});
}

}  // namespace

}  // namespace MIDI_Module

TapListening Listen(SysexTrafficTap& tap) {
    ChangeHub& hub = changeHub();
    // Both callbacks keep a reference to `tap`, so it must outlive the returned subscriptions.
    return {hub.subscribe({Subject::SysexSent},
                          [&tap](const Change&) {
                              if (const platform::ByteBuffer* message = Message::current()) tap.SysexSent(*message);
                          }),
            hub.subscribe({Subject::SysexReceived}, [&tap](const Change&) {
                if (const platform::ByteBuffer* message = Message::current()) tap.SysexReceived(*message);
            })};
}

namespace MIDI_Module {

void TapSysexSent(const platform::ByteBuffer& message) { announce(Subject::SysexSent, message); }

void TapSysexReceived(const platform::ByteBuffer& message) { announce(Subject::SysexReceived, message); }

}  // namespace MIDI_Module
