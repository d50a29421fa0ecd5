#pragma once
// Shared fixture of the send spool tests: what leaves is recorded, the progress window is a
// recording fake, timers run on a manual clock, message boxes are scripted, and every module the
// spool touches starts from its start-up state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/acknowledge_continuation.h"
#include "midi/protocol/object_messages.h"
#include "midi/protocol/receive_declarations.h"
#include "midi/protocol/receive_hooks.h"
#include "midi/transfer/send_spool.h"
#include "midi/transport.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/program_banks.h"
#include "model/setup_in_edit.h"
#include "platform/dialogs.h"
#include "platform/timer.h"
#include "support/fakes/spool_progress.h"
#include "support/sent_midi.h"

namespace spool_test {

// The acknowledgement of a dump frame: its bytes 0 to 9, status 0, F7.
inline std::string ackOf(const std::string& frame) { return frame.substr(0, 10) + '\0' + '\xF7'; }

// An error reply to a dump frame: its header with the error status.
inline std::string errorOf(const std::string& frame, int status) {
    return frame.substr(0, 10) + static_cast<char>(status) + '\xF7';
}

// A section of stored setup `id` with a one-byte payload telling it apart.
inline std::string sectionFrame(int id, int segment) {
    return Model_Module::Dump_Print(id, DumpFrame::kDomainSetup, DumpFrame::kModeStored, segment, 0,
                                    std::string(1, static_cast<char>(segment)) + '\xF7', 1);
}

class SpoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        platform::setDialogs(&dialogs);
        changeHub().attach<SpoolProgress>(&progress);
        Program_Banks_Module::MakeEditPrograms();
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
    }
    void TearDown() override {
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
        platform::setDialogs(nullptr);
        platform::setTimerFactory(nullptr);
    }

    // A spool holding the given messages, captioned "item 0", "item 1", ...
    static void fill(SpoolClass& spool, const std::vector<std::string>& messages) {
        for (std::size_t i = 0; i < messages.size(); ++i) spool.Add(messages[i], "item " + std::to_string(i), -1);
    }

    platform::ManualClock clock;
    platform::ScriptedDialogs dialogs;
    test_support::RecordingSpoolProgress progress;
    test_support::SentMidi sent;
};

}  // namespace spool_test
