#pragma once
// Shared fixture of the receive-side tests: everything the receive path touches is brought back to
// its start-up state, messages and dialogs are recorded, timers run on a manual clock, and a small
// scripted instrument answers the requests the editor sends.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/midi_codec.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/setup/setup_in_edit.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"
#include "support/byte_literals.h"
#include "support/fakes/receive_hooks.h"
#include "support/fakes/transaction_display.h"
#include "support/sent_midi.h"

namespace receive_test {

using platform::ByteBuffer;

using test_support::bytes;
using test_support::join;
using test_support::repeated;
using test_support::tail;

// A reply frame of the instrument: header, then the payload, or F7 alone.
inline ByteBuffer reply(int domain, int id, int mode, int segment, int instance, int status,
                        const ByteBuffer& payload = {}) {
    return Model_Module::Dump_Print(id, domain, mode, segment, instance, payload.empty() ? bytes({0xF7}) : payload,
                                    status);
}

inline ByteBuffer packed(const ByteBuffer& block) { return MIDI_codec_Module::Data_Pack(block); }

// A name in a 20-byte field, zero padded.
inline ByteBuffer nameField(const std::string& name) {
    ByteBuffer field = ByteBuffer::fromString(name);
    field.resize(20);
    return field;
}

// A 133-byte program common block naming its layer count.
inline ByteBuffer commonBlock(int layers) {
    ByteBuffer block(133);
    block.setU8(35, static_cast<std::uint8_t>(layers));
    return block;
}

inline ByteBuffer filledBlock(std::size_t size, int fill) {
    ByteBuffer block(size);
    for (std::size_t i = 0; i < size; ++i) block.setU8(i, static_cast<std::uint8_t>((fill + i) & 0x7F));
    return block;
}

inline ByteBuffer setupBaseBlock(int zones) {
    ByteBuffer block(27);
    block.setU8(26, static_cast<std::uint8_t>(zones));
    return block;
}

// Numbers as text, separated by spaces.
inline std::string numbers(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += (out.empty() ? "" : " ") + std::to_string(v);
    return out;
}

constexpr std::size_t kZoneBlockLength = 1216;  // a zone whose eight pads are all of the shortest type

// Replies of a scripted instrument: each sent request is answered by what the script makes of it.
struct Peer {
    std::function<std::vector<ByteBuffer>(const ByteBuffer& request)> answer;
    std::deque<ByteBuffer> pending;

    // Delivers answers to everything sent since the last call, until the editor sends nothing new.
    void run(test_support::SentMidi& sent, std::size_t& seen) {
        for (;;) {
            while (seen < sent.messages.size()) {
                for (auto& r : answer(sent.messages[seen])) pending.push_back(r);
                ++seen;
            }
            if (pending.empty()) return;
            const ByteBuffer next = std::move(pending.front());
            pending.pop_front();
            ZR5_MIDI_Module::SysexFilter(next);
        }
    }
};

using test_support::RecordingBar;
using test_support::RecordingLabel;

// The receive hooks the fixture attaches; they write into one log, so that a test sees the order of
// the calls across them.
struct RecordingHooks {
    std::vector<std::string> calls;
    test_support::RecordingReplyReceivers replies{calls};
    test_support::RecordingAcknowledgementHandlers acknowledgements{calls};
    test_support::RecordingReceiveDisplay display{calls};
};

class ReceiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Program_Banks_Module::MakeEditPrograms();
        platform::setDialogs(&dialogs);
        platform::setNotices(&notices);
        platform::setTimerFactory(&clock);
        ReceiveHooks::installReplyReceivers(&hooks.replies);
        ReceiveHooks::installAcknowledgementHandlers(&hooks.acknowledgements);
        putReceiveDisplay(&hooks.display);
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
    }

    void TearDown() override {
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
        platform::setTimerFactory(nullptr);
        platform::setNotices(nullptr);
        platform::setDialogs(nullptr);
    }

    // The texts posted to the notice channel, in the order first seen.
    std::vector<std::string> noticeTexts() const {
        std::vector<std::string> texts;
        for (const platform::Notice& notice : notices.log.notices()) texts.push_back(notice.text);
        return texts;
    }

    FIFOClass& fifo() { return *transport().FIFO; }
    void receive(const ByteBuffer& message) { ZR5_MIDI_Module::SysexFilter(message); }
    void runPeer() { peer.run(sent, seen); }

    test_support::SentMidi sent;
    platform::ScriptedDialogs dialogs;
    platform::RecordingNotices notices;
    platform::ManualClock clock;
    RecordingHooks hooks;
    Peer peer;
    std::size_t seen = 0;
    RecordingLabel label;
    RecordingBar bar;
};

}  // namespace receive_test
