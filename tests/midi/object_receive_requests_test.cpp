// The requests of the object-message engine, byte for byte: open, read, the open test's hex text,
// the delete message, and emptying objects of the store by kind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "support/fakes/transaction_display.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;

// Widens each byte to int, so a message compares directly with the int lists written in the tests.
std::vector<int> requestBytes(const ByteBuffer& message) { return std::vector<int>(message.begin(), message.end()); }

class ObjectReceiveRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().ZR5OBJ = store.get();
    }
    void TearDown() override {
        // The edit state and the timer factory hold plain pointers to this fixture's members,
        // which are destroyed after TearDown, so both are cleared first.
        editState().ZR5OBJ = nullptr;
        platform::setTimerFactory(nullptr);
    }
    IOClass& io() { return transport().I_O_I; }

    platform::ManualClock clock;
    test_support::SentMidi midi;
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
};

TEST_F(ObjectReceiveRequestsTest, ARangeRequestOpensItsFirstObject) {
    test_support::RecordingBar bar;
    io().PREPARE_CONTROLS(&bar, nullptr, nullptr);
    io().REQUEST_ROM_BANK(138, 0, 127, 0, 0);
    // The bar's maximum is 127 although ids 0 to 127 are 128 objects. Only one message has gone
    // out, the open of id 0; the rest of the range is not sent ahead. In it type 138 travels as
    // 0x0A 0x01, since 138 = 1 * 128 + 10.
    EXPECT_EQ(bar.maximums, std::vector<int>{127});
    ASSERT_EQ(midi.messages.size(), 1u);
    EXPECT_EQ(requestBytes(midi.messages[0]),
              (std::vector<int>{0xF0, 0x07, 0x18, 0x00, 0x5A, 0x20, 0x00, 0x0A, 0x01, 0x00, 0x00, 0xF7}));
    EXPECT_TRUE(midi.copies[0]);
}

TEST_F(ObjectReceiveRequestsTest, IdsTravelAsNumberThenBankAtTheBankEdges) {
    for (const int id : {127, 128, 129, 1023, 1024, 1025, 2047, 2048}) {
        SCOPED_TRACE(id);
        midi.messages.clear();
        io().REQUEST_ROM_ONE(138, id, id, 0, 0);
        // The read names no object: it takes the one the request has just made current. Open and
        // read both carry the id at bytes 9 and 10, so one check serves both; 1025 gives 1 then 8.
        io().Get_Opened_Obj(0, 1);
        ASSERT_EQ(midi.messages.size(), 2u);
        for (const ByteBuffer& m : midi.messages) {
            EXPECT_EQ(requestBytes(m)[9], id % 128);
            EXPECT_EQ(requestBytes(m)[10], id / 128);
        }
        // Ends the range, so the next id starts a new one.
        io().STOP_RECEIVE();
    }
}

TEST_F(ObjectReceiveRequestsTest, AReadAsksForAStretchOfTheCurrentObject) {
    io().Ob_Type = 155;
    io().Ob_ID = 130;
    EXPECT_EQ(io().Get_Opened_Obj(2048, 1000), "");
    ASSERT_EQ(midi.messages.size(), 1u);
    // Offset and length take three seven-bit bytes each, lowest first: 2048 is 00 10 00, and 1000
    // = 7 * 128 + 104 is 68 07 00.
    EXPECT_EQ(requestBytes(midi.messages[0]), (std::vector<int>{0xF0, 0x07, 0x18, 0x00, 0x5A, 0x00, 0x00, 0x1B, 0x01, 0x02,
                                                           0x01, 0x00, 0x10, 0x00, 0x68, 0x07, 0x00, 0xF7}));
    EXPECT_EQ(io().Ob_Offs, 2048);
}

TEST_F(ObjectReceiveRequestsTest, OpenIsSentOnlyWithinARunningRange) {
    io().RepeatReqCancel = true;
    // An empty answer does not tell whether an open went out, so the message count decides. With
    // no range running nothing is sent, yet the cancel flag is still cleared.
    EXPECT_EQ(io().Open_Object(138, 1), "");
    EXPECT_TRUE(midi.messages.empty());
    EXPECT_FALSE(io().RepeatReqCancel);

    io().REQUEST_ROM_BANK(138, 10, 11, 0, 0);
    EXPECT_EQ(io().Open_Object(138, 11), "");
    // 12 lies past the last id, 11: the range ends and both running flags drop. The two messages
    // counted are the opens of 10 and 11.
    EXPECT_EQ(io().Open_Object(138, 12), "Done");
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_FALSE(io().RepeatReq);
    EXPECT_EQ(midi.messages.size(), 2u);
}

TEST_F(ObjectReceiveRequestsTest, TheOpenTestAnswersItsBytesAsHex) {
    const std::string text = io().Open_Object_Test(156, 1);
    // Two spaces follow every byte, the last one included.
    EXPECT_EQ(text, "F0  07  18  00  5A  20  00  1C  01  01  00  F7  ");
    EXPECT_EQ(midi.messages.size(), 1u);
}

TEST_F(ObjectReceiveRequestsTest, DeleteIsBuiltAndMarksTheAction) {
    const platform::ByteBuffer message = io().DELETE_OBJECT(138, 1030);
    // The message is returned to the caller, not sent. Id 1030 = 8 * 128 + 6 travels as 06 08.
    EXPECT_EQ(requestBytes(message), (std::vector<int>{0xF0, 0x07, 0x18, 0x00, 0x5A, 0x07, 0x00, 0x0A, 0x01, 0x06, 0x08, 0xF7}));
    EXPECT_EQ(io().Action_Type, 783);
    EXPECT_TRUE(midi.messages.empty());
}

TEST_F(ObjectReceiveRequestsTest, CleanEmptiesTheObjectOfItsKindOnly) {
    const ByteBuffer body = ByteBuffer::fromString("body");
    const ByteBuffer name = ByteBuffer::fromString(std::string(20, 'N'));
    store->Program.write(test_seam::key, 3).PUT(body, name);
    store->Song.write(test_seam::key, 3).PUT(body, name);
    store->FXpreset.write(test_seam::key, 3).PUT(body, name);
    // All three objects share id 3, so only the kind can tell them apart.
    io().Clean_Object(138, 3);
    io().Clean_Object(151, 3);
    io().Clean_Object(112, 5121);  // past the array: nothing
    EXPECT_TRUE(store->Program(3).DATA.empty());
    EXPECT_FALSE(store->Song(3).DATA.empty());
    EXPECT_FALSE(store->FXpreset(3).DATA.empty());
}

}  // namespace
