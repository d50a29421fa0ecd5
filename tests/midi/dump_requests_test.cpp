// Object requests beyond the section requests of the receive tests: the master sections, the
// master store command, the whole-object reads in the progress window and the write-chain dialog,
// and the zone summary shown from the store while off line.

#include "midi/protocol/exchange/dump_requests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "support/byte_literals.h"
#include "support/fakes/recording_transfer_windows.h"
#include "support/sent_midi.h"

namespace {

using namespace DumpReq_Module;

using platform::ByteBuffer;
using test_support::bytes;

// Records messages and window calls. The hub holds the address of windows, so the view is detached
// before the fixture is destroyed.
class DumpRequestsTest : public ::testing::Test {
protected:
    void SetUp() override { changeHub().attach<TransferWindows::View>(&windows); }
    void TearDown() override { changeHub().detach<TransferWindows::View>(&windows); }

    test_support::SentMidi sent;
    test_support::RecordingTransferWindows windows;
};

// Each of these functions both sends its frame and returns it, so one expected frame is checked
// against the return value and against the recorded message.
TEST_F(DumpRequestsTest, MasterRequestsAndTheMasterStoreCommand) {
    struct Case {
        const char* what;
        std::function<ByteBuffer()> call;
        ByteBuffer expected;
    };
    // Appears as the fourth byte of every expected frame below; a value other than 0 shows that it
    // is really filled in.
    codecState().Device_ID = 3;
    const Case cases[] = {
        {"MIDI settings", [] { return ASK_MASTER_MIDI(); },
         bytes({0xF0, 0x07, 0x18, 0x03, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7})},
        {"effects", [] { return ASK_MASTER_FX(); },
         bytes({0xF0, 0x07, 0x18, 0x03, 0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0xF7})},
        {"volume and pan", [] { return ASK_MASTER_VOLP(); },
         bytes({0xF0, 0x07, 0x18, 0x03, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0xF7})},
        {"store the master settings", [] { return WRITE_MASTER(); },
         bytes({0xF0, 0x07, 0x18, 0x03, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11, 0xF7})},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so that the comparisons below demand exactly one message with
        // exactly one copy flag.
        sent.messages.clear();
        sent.copies.clear();
        EXPECT_EQ(c.call(), c.expected) << c.what;
        EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{c.expected}) << c.what;
        EXPECT_EQ(sent.copies, std::vector<bool>{true}) << c.what;
    }
}

// Six reads are asked for but only four open the window: ids 0 and -4 are dropped without a call.
// The id is the last number in each recorded call.
TEST_F(DumpRequestsTest, WholeObjectReadsOpenTheProgressWindowForIdsFromOne) {
    ASK_ROM_ALG(1030);
    ASK_ROM_FXCHAIN(7000);
    ASK_ROM_PROGRAM(1);
    ASK_ROM_SETUP(128);
    ASK_ROM_PROGRAM(0);
    ASK_ROM_SETUP(-4);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"ShowRecR 500 -1 0 0 1030", "ShowRecR 501 -1 0 0 7000",
                                                       "ShowRecR 506 -1 0 0 1", "ShowRecR 508 -1 0 0 128"}));
    EXPECT_TRUE(sent.messages.empty());  // the reads themselves belong to the object-message engine
}

// Id 0 leaves the dialog untouched. For a valid id the order matters: the status text has to be
// set before the read starts.
TEST_F(DumpRequestsTest, ChainReadForTheWriteDialogShowsItsStatusThenReads) {
    ASK_ROM_FXCHAIN_WRITE(0);
    EXPECT_TRUE(windows.calls.empty());
    ASK_ROM_FXCHAIN_WRITE(2049);
    EXPECT_EQ(windows.calls,
              (std::vector<std::string>{"SetWriteFXStatus Receiving FX Chain...", "ReadIntoWriteFX 156 2049"}));
}

// Showing and asking are separate steps. The request goes out in each of the four calls, while the
// stored summary is shown only for an id that the store has, and only while off line.
TEST_F(DumpRequestsTest, StoredZoneSummaryIsShownFromTheStoreOffLineAndAskedAllTheSame) {
    ZR5Class store;
    editState().ZR5OBJ = &store;
    // The setup number sits in the sixth and seventh bytes as two 7-bit parts: 261 is 2 * 128 + 5,
    // hence 02 05.
    const ByteBuffer stored = bytes({0xF0, 0x07, 0x18, 0x00, 0x0B, 0x02, 0x05, 0x20, 0x03, 0x00, 0x00, 0xF7});

    EXPECT_EQ(ASK_SUMMARY_SETUP(261), stored);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"ShowStoredSetupSummary 261"});

    // Only the window calls are emptied. The messages keep adding up for the count at the end.
    windows.calls.clear();
    ASK_SUMMARY_SETUP(0);  // the setup in edit: nothing to show from the store
    ASK_SUMMARY_SETUP(6000);  // beyond the store: only asked
    codecState().OFF_LINE = false;
    // Setup 261 was shown a moment ago, so the changed flag alone accounts for nothing being shown
    // now.
    ASK_SUMMARY_SETUP(261);
    EXPECT_TRUE(windows.calls.empty());
    // One request for each call: 261, 0, 6000 and 261 again.
    EXPECT_EQ(sent.messages.size(), 4u);
    // The store is local to this test, so the global pointer to it is cleared before it goes away.
    editState().ZR5OBJ = nullptr;
}

}  // namespace
