#include "platform/midi/midi_delivery.h"

#include <utility>

#include "platform/events/event_loop.h"
#include "platform/midi/incoming_data_scope.h"
#include "platform/midi/midi_moments.h"

namespace platform {

MidiDelivery::MidiDelivery(MidiHandler handler) : shared_(std::make_shared<Shared>()) {
    shared_->handler = std::move(handler);
}

MidiDelivery::~MidiDelivery() {
    dropPending();
}

void MidiDelivery::deliver(MidiMessage message) const {
    const std::uint64_t round = shared_->round.load();
    const MidiMoment arrived = nextMidiMoment();  // as it arrives, not as the event loop reaches it
    eventLoop().post([shared = shared_, round, arrived, message = std::move(message)] {
        // The shared state keeps the handler alive even when the port is gone by now.
        if (shared->round.load() != round || !shared->handler) return;
        const IncomingDataScope incoming;  // problems found now go to the notices, not to a box
        const IncomingMoment moment(arrived);
        shared->handler(message);
    });
}

void MidiDelivery::dropPending() {
    ++shared_->round;
}

}  // namespace platform
