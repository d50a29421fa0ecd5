#pragma once
// What the tests of whole-object sends read off the send spool, and the instrument's answers that
// drain it.

#include <string>
#include <vector>

#include "midi/protocol/exchange/acknowledgement_reading.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/send_spool_fixture.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"

namespace test_support {

// The captions of the objects on the spool, one per object, in spool order: each object starts
// with its prepare message, and the messages after it carry the caption.
inline std::vector<std::string> spooledObjects(const SpoolClass& spool) {
    std::vector<std::string> out;
    for (int i = 0; i + 1 < spool.Count(); ++i) {
        if (spool.itemType(i) != ObjectMessages::kFollowOnItem) out.push_back(spool.ItemDesc(i + 1));
    }
    return out;
}

// Acknowledges every message of the running spool in turn, as the instrument does once it has
// taken each; stops when a reply sends nothing further. These acknowledgements of a prepare and a
// save have the same bytes, so the last save's stands only once no refusal came in time: that
// time passes too.
inline void acknowledgeAll(const SentMidi& sent, platform::ManualClock& clock) {
    while (transport().SendSpoolON) {
        const std::size_t before = sent.messages.size();
        Write_Module::SpoolObjectReply(spool_test::objectAck(sent.messages.back()));
        if (sent.messages.size() == before) break;
    }
    const AcknowledgementReading& reading = protocolState().arrivals.send();
    if (transport().SendSpoolON && reading.unconfirmed()) clock.advance(static_cast<int>(reading.confirmedAt() - clock.now()));
}

}  // namespace test_support
