#pragma once
// Hands received MIDI messages to an input handler on the event loop, in arrival order.
//
// deliver() may be called from any thread (the MIDI library calls it from its own); each message
// becomes one call of the handler, posted to the event loop in the order of the deliver() calls.
// dropPending() makes messages that were handed over but have not reached the handler yet go
// nowhere: a port calls it when it is disconnected or destroyed, so that a handler never hears
// from a source it has left, nor runs after its port is gone. The handler runs inside an
// IncomingDataScope (incoming_data_scope.h), with the moment the message arrived at
// (midi_moments.h), taken in the thread that called deliver().

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/midi/midi_client.h"

namespace platform {

class MidiDelivery {
public:
    explicit MidiDelivery(MidiHandler handler);
    ~MidiDelivery();
    MidiDelivery(const MidiDelivery&) = delete;
    MidiDelivery& operator=(const MidiDelivery&) = delete;

    void deliver(MidiMessage message) const;
    void dropPending();

private:
    struct Shared {
        MidiHandler handler;
        std::atomic<std::uint64_t> round{0};  // a posted message runs only in the round it was posted in
    };
    std::shared_ptr<Shared> shared_;
};

}  // namespace platform
