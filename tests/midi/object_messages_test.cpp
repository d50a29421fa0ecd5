// The object messages that carry whole objects to the instrument (prepare, data, save), the
// queuing of a whole object on the send spool, and the spool's queue and life cycle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/midi_codec.h"
#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "platform/dialogs/dialogs.h"
#include "support/byte_literals.h"

namespace {

using platform::ByteBuffer;
using test_support::join;

using test_support::bytes;
using test_support::repeated;

std::vector<int> bytesOf(const ByteBuffer& message) { return std::vector<int>(message.begin(), message.end()); }

int threeGroups(const ByteBuffer& message, std::size_t at) {
    const auto b = bytesOf(message);
    return b[at] + 128 * b[at + 1] + 16384 * b[at + 2];
}

class ObjectMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setDialogs(&dialogs);
        MIDI_Module::Set_OnOffLine(true);  // a spool sends only on line
    }
    void TearDown() override { platform::setDialogs(nullptr); }
    platform::ScriptedDialogs dialogs;
    IOClass io;
};

TEST_F(ObjectMessagesTest, DataMessageIsByteExactWithItsChecksum) {
    codecState().Device_ID = 3;
    const platform::ByteBuffer message = io.Format_Object(bytes("abc"), 0, 138, 300);
    const std::vector<int> expected{0xF0, 0x07, 0x18, 0x03, 0x5A, 0x01, 0x00, 0x0A, 0x01, 0x2C, 0x02, 0x00,
                                    0x00, 0x00, 0x03, 0x00, 0x00, 0x61, 0x44, 0x0D, 0x03, 0x35, 0x01, 0xF7};
    EXPECT_EQ(bytesOf(message), expected);

    // An empty chunk: size 0, no packed bytes, checksum 0.
    const std::vector<int> empty{0xF0, 0x07, 0x18, 0x03, 0x5A, 0x01, 0x00, 0x0A, 0x01, 0x2C,
                                 0x02, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7};
    EXPECT_EQ(bytesOf(io.Format_Object(ByteBuffer(), 1024, 138, 300)), empty);
}

// 140 bytes of FF pack to 160 bytes of 7F: 160 x 127 = 20320, which wraps to 3936 = 0x1E * 128 + 0x60.
TEST_F(ObjectMessagesTest, ChecksumWrapsAt16384) {
    const ByteBuffer chunk(std::vector<std::uint8_t>(140, 0xFF));
    const platform::ByteBuffer message = io.Format_Object(chunk, 0, 156, 1);
    ASSERT_EQ(message.size(), 20u + 160u);
    const auto b = bytesOf(message);
    EXPECT_EQ(b[177], 0x60);
    EXPECT_EQ(b[178], 0x1E);
    EXPECT_EQ(b[179], 0xF7);
    EXPECT_EQ(IOClass::MakeCheckSum(repeated(160, 0x7F)), 3936);
}

TEST_F(ObjectMessagesTest, NumbersTravelInSevenBitGroupsLowFirst) {
    struct Case {
        int kind;
        int id;
        int offset;
        std::vector<int> fields;  // bytes 7 to 13
    };
    const std::vector<Case> cases{
        {138, 127, 1024, {0x0A, 0x01, 0x7F, 0x00, 0x00, 0x08, 0x00}},
        {155, 128, 2097151, {0x1B, 0x01, 0x00, 0x01, 0x7F, 0x7F, 0x7F}},
        {156, 2047, 16384, {0x1C, 0x01, 0x7F, 0x0F, 0x00, 0x00, 0x01}},
        // Too large for their groups: only the bits the groups carry go out, every byte stays 0..127.
        {16384 + 5, 16384 + 2048, 2097152 + 3, {0x05, 0x00, 0x00, 0x10, 0x03, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        const auto b = bytesOf(io.Format_Object(ByteBuffer(), c.offset, c.kind, c.id));
        EXPECT_EQ(std::vector<int>(b.begin() + 7, b.begin() + 14), c.fields) << c.kind << " " << c.id;
    }
}

TEST_F(ObjectMessagesTest, PrepareAndSaveMessages) {
    const platform::ByteBuffer prepare = io.PPREPARE_OBJECT(138, 1025, 5000, "Warm Pad");
    ASSERT_EQ(prepare.size(), 33u);
    const auto b = bytesOf(prepare);
    EXPECT_EQ(std::vector<int>(b.begin(), b.begin() + 14),
              (std::vector<int>{0xF0, 0x07, 0x18, 0x00, 0x5A, 0x06, 0x00, 0x0A, 0x01, 0x01, 0x08, 0x08, 0x27, 0x00}));
    EXPECT_EQ(prepare.mid(14, 18), bytes("Warm Pad\0\0\0\0\0\0\0\0\0\0"));
    EXPECT_EQ(b[32], 0xF7);

    // Names: the first 16 bytes and two NULs; empty gives 18 NULs; an algorithm is always "Alg".
    EXPECT_EQ(io.PPREPARE_OBJECT(156, 1, 0, "ABCDEFGHIJKLMNOPQRST").mid(14, 18), bytes("ABCDEFGHIJKLMNOP\0\0"));
    EXPECT_EQ(io.PPREPARE_OBJECT(156, 1, 0, "").mid(14, 18), ByteBuffer(18));
    EXPECT_EQ(io.PPREPARE_OBJECT(149, 1, 0, "Anything").mid(14, 18), join({bytes("Alg"), ByteBuffer(15)}));
    // Only printable ASCII goes out: other bytes become "?".
    EXPECT_EQ(io.PPREPARE_OBJECT(138, 1, 0, "Pi\xE9" "ce\x01" "A").mid(14, 18), join({bytes("Pi?ce?A"), ByteBuffer(11)}));

    EXPECT_EQ(bytesOf(io.SAVE_OBJECT(155, 300)),
              (std::vector<int>{0xF0, 0x07, 0x18, 0x00, 0x5A, 0x21, 0x00, 0x1B, 0x01, 0x2C, 0x02, 0xF7}));

    // Save as: the save message with the name field the object is saved under (30 bytes).
    const platform::ByteBuffer saveAs = io.SAVE_OBJECT_AS(156, 1025, "Hall\x7F" "Chain");
    EXPECT_EQ(saveAs, join({bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x22, 0x00, 0x1C, 0x01, 0x01, 0x08}),
                            bytes("Hall?Chain"), ByteBuffer(8), bytes({0xF7})}));
}

// A whole object on the spool: prepare (empty caption, item type = kind), data chunks of 1024 bytes
// at their offsets (caption, -1), save (caption, -1). The chunks give back the body.
TEST_F(ObjectMessagesTest, WholeObjectIsQueuedInChunks) {
    struct Case {
        std::size_t size;
        std::vector<int> offsets;
        std::vector<int> lengths;
    };
    const std::vector<Case> cases{
        {0, {0}, {0}},
        {1023, {0}, {1023}},
        {1024, {0}, {1024}},
        {2500, {0, 1024, 2048}, {1024, 1024, 452}},
        {2048, {0, 1024}, {1024, 1024}},
    };
    for (const Case& c : cases) {
        resetTransport();
        ByteBuffer body(c.size);
        for (std::size_t i = 0; i < c.size; ++i) body.setU8(i, static_cast<std::uint8_t>(i * 31 + 7));
        const int save = io.SPOOL_OBJECT(body, "Chain", 156, 7, "FX Chain: 0007 Chain");
        const SpoolClass& spool = *transport().SendSpool;
        ASSERT_EQ(spool.Count(), static_cast<int>(c.offsets.size()) + 2) << c.size;
        EXPECT_EQ(save, spool.Count() - 1);

        EXPECT_EQ(spool.Item(0), io.PPREPARE_OBJECT(156, 7, static_cast<int>(c.size), "Chain"));
        EXPECT_EQ(spool.ItemDesc(0), "");
        EXPECT_EQ(spool.itemType(0), 156);
        ByteBuffer joined;
        for (std::size_t k = 0; k < c.offsets.size(); ++k) {
            const ByteBuffer& data = spool.Item(static_cast<int>(k) + 1);
            EXPECT_EQ(threeGroups(data, 11), c.offsets[k]);
            EXPECT_EQ(threeGroups(data, 14), c.lengths[k]);
            EXPECT_EQ(spool.ItemDesc(static_cast<int>(k) + 1), "FX Chain: 0007 Chain");
            EXPECT_EQ(spool.itemType(static_cast<int>(k) + 1), -1);
            joined.append(MIDI_codec_Module::Data_Unpack(data.mid(17, data.size() - 20)));
        }
        EXPECT_EQ(joined, body) << c.size;
        EXPECT_EQ(spool.Item(save), io.SAVE_OBJECT(156, 7));
        EXPECT_EQ(spool.ItemDesc(save), "FX Chain: 0007 Chain");
        EXPECT_EQ(spool.itemType(save), -1);
    }
}

TEST_F(ObjectMessagesTest, ChunkSizeFollowsTheSetting) {
    transport().Chunk_Size_OUT = 128;
    io.SPOOL_OBJECT(ByteBuffer(300), "", 138, 1, "x");
    EXPECT_EQ(transport().SendSpool->Count(), 2 + 3);
    EXPECT_EQ(threeGroups(transport().SendSpool->Item(3), 11), 256);
    EXPECT_EQ(threeGroups(transport().SendSpool->Item(3), 14), 44);
}

TEST_F(ObjectMessagesTest, SpoolStartsOnlyWithMessagesAndAKnownKind) {
    SpoolClass spool;
    spool.Start(1);
    EXPECT_FALSE(spool.Running());
    spool.Add(bytes("m0"), "first", 138);
    spool.Add(bytes("m1"), "second", -1);
    spool.Start(5);
    EXPECT_FALSE(spool.Running());
    EXPECT_FALSE(transport().SendSpoolON);

    spool.Start(1);
    EXPECT_EQ(spool.StartedKind(), 1);
    EXPECT_TRUE(transport().SendSpoolON);
    // A running spool is not restarted; what is added meanwhile waits its turn.
    spool.Add(bytes("m2"), "third", -1);
    spool.Start(0);
    EXPECT_EQ(spool.StartedKind(), 1);
    EXPECT_EQ(spool.Count(), 3);
    EXPECT_EQ(spool.ItemDesc(2), "third");

    spool.Finish();
    EXPECT_FALSE(transport().SendSpoolON);
    EXPECT_EQ(spool.Count(), 0);
    EXPECT_FALSE(spool.Running());
}

TEST_F(ObjectMessagesTest, AcknowledgementActionsRunOnceAndNeverAfterACancel) {
    SpoolClass spool;
    int ran = 0;
    spool.OnAcknowledged(spool.Add(bytes("m0"), "", 1), [&] { ++ran; });
    spool.Acknowledged(1);
    EXPECT_EQ(ran, 0);
    spool.Acknowledged(0);
    spool.Acknowledged(0);
    EXPECT_EQ(ran, 1);

    spool.OnAcknowledged(spool.Add(bytes("m1"), "", -1), [&] { ++ran; });
    spool.Finish();
    spool.Acknowledged(1);
    EXPECT_EQ(ran, 1);
}

// A new spool never takes the place of one that is being sent.
TEST_F(ObjectMessagesTest, NewSpoolIsRefusedWhileOneIsSent) {
    ASSERT_EQ(Write_Module::NewSpool().text(), "");
    const auto running = transport().SendSpool;
    running->Add(bytes("m0"), "", 138);
    running->Start(1);

    EXPECT_EQ(Write_Module::NewSpool().text(), Write_Module::kSpoolBusyText);
    EXPECT_EQ(transport().SendSpool, running);
    EXPECT_EQ(running->Count(), 1);
    EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells it";

    running->Finish();
    EXPECT_EQ(Write_Module::NewSpool().text(), "");
    EXPECT_NE(transport().SendSpool, running);
}

}  // namespace
