#pragma once
// Shared fixture of the send spool tests: what leaves is recorded, the progress window is a
// recording fake, timers run on a manual clock, message boxes are scripted, and every module the
// spool touches starts from its start-up state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/setup/setup_in_edit.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "support/byte_literals.h"
#include "support/fakes/spool_progress.h"
#include "support/sent_midi.h"

namespace spool_test {

using platform::ByteBuffer;
using test_support::bytes;
using test_support::join;
using test_support::repeated;
using test_support::tail;

// The data acknowledge the instrument gives an object message: kind and id, and for a data message
// its offset and size.
inline ByteBuffer objectAck(const ByteBuffer& sent) {
    return join({bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x02, 0x00}), sent.mid(7, 4),
                 sent.u8(5) == ObjectMessages::kOpData ? sent.mid(11, 6) : ByteBuffer(6), bytes({0xF7})});
}

// The acknowledgement of a dump frame: its bytes 0 to 9, status 0, F7.
inline ByteBuffer ackOf(const ByteBuffer& frame) { return join({frame.mid(0, 10), bytes({0x00, 0xF7})}); }

// An error reply to a dump frame: its header with the error status.
inline ByteBuffer errorOf(const ByteBuffer& frame, int status) {
    return join({frame.mid(0, 10), bytes({status, 0xF7})});
}

// One queued message: its header bytes 4 to 10 (type bank number mode section layer op), item type
// and caption.
struct Queued {
    std::vector<int> header;
    int itemType;
    std::string caption;
    bool operator==(const Queued&) const = default;
};

inline std::vector<Queued> queued(const SpoolClass& spool) {
    std::vector<Queued> out;
    for (int i = 0; i < spool.Count(); ++i) {
        std::vector<int> header;
        for (std::size_t b = 4; b <= 10; ++b) header.push_back(spool.Item(i).u8(b));
        out.push_back({header, spool.itemType(i), spool.ItemDesc(i)});
    }
    return out;
}

// A section of stored setup `id` with a one-byte payload telling it apart.
inline ByteBuffer sectionFrame(int id, int segment) {
    return Model_Module::Dump_Print(id, DumpFrame::kDomainSetup, DumpFrame::kModeStored, segment, 0,
                                    bytes({segment, 0xF7}), 1);
}

class SpoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        platform::setDialogs(&dialogs);
        changeHub().attach<SpoolProgress>(&progress);
        Program_Banks_Module::MakeEditPrograms();
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
        MIDI_Module::Set_OnOffLine(true);  // a spool sends only on line
    }
    void TearDown() override {
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
        platform::setDialogs(nullptr);
        platform::setTimerFactory(nullptr);
    }

    // A spool holding the given messages, captioned "item 0", "item 1", ...
    static void fill(SpoolClass& spool, const std::vector<ByteBuffer>& messages) {
        for (std::size_t i = 0; i < messages.size(); ++i) spool.Add(messages[i], "item " + std::to_string(i), -1);
    }

    platform::ManualClock clock;
    platform::ScriptedDialogs dialogs;
    test_support::RecordingSpoolProgress progress;
    test_support::SentMidi sent;
};

}  // namespace spool_test
