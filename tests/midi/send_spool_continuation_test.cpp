// Acknowledge continuations through the receive path: each runs only on the acknowledgement of its
// own command, expires when that never comes, and leaves other acknowledgements to the spool.

#include <string>
#include <vector>

#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "send_spool_fixture.h"
#include "support/byte_literals.h"
#include "support/fakes/recording_transfer_windows.h"

namespace spool_test {
namespace {

using platform::ByteBuffer;

// The transfer windows and the continuation's zone target, recording into one list.
struct Targets : test_support::RecordingTransferWindows, Opcode_Module::ContinuationTargets {
    void Set_Zone_Channel(int zone, int channel) override {
        calls.push_back("zone " + std::to_string(zone) + " channel " + std::to_string(channel));
    }
};

// The 12-byte delete command of a stored object.
ByteBuffer deleteCommand(int type, int id) {
    return Model_Module::Dump_Print(id, type, DumpFrame::kModeStored, 0, 0, test_support::bytes("\xF7"), 0x12);
}

class SendSpoolContinuationTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        changeHub().attach<TransferWindows::View>(&targets);
        targetsOpen = Listen(targets);
    }
    void TearDown() override {
        changeHub().detach<TransferWindows::View>(&targets);
        targetsOpen.reset();
        SpoolTest::TearDown();
    }
    void receive(const ByteBuffer& message) {
        ZR5_MIDI_Module::RouteInbound(message);
    }
    Targets targets;
    Subscription targetsOpen;
};

TEST_F(SendSpoolContinuationTest, ADeleteContinuationWaitsForItsOwnAcknowledgement) {
    const ByteBuffer section = sectionFrame(1030, 0);
    SpoolClass& spool = Write_Module::CurrentSpool();
    fill(spool, {section, sectionFrame(1030, 1)});
    spool.Start(SpoolClass::kStartLarge);
    Opcode_Module::Arm(3002, deleteCommand(2, 130));

    receive(ackOf(section));  // the spool's message, not the delete
    EXPECT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(transport().ACK_OPCODE, 3002);
    receive(ackOf(deleteCommand(2, 131)));   // another program's delete
    receive(ackOf(deleteCommand(11, 130)));  // another kind's
    EXPECT_TRUE(targets.calls.empty());
    EXPECT_EQ(transport().ACK_OPCODE, 3002);

    receive(ackOf(deleteCommand(2, 130)));
    EXPECT_EQ(targets.calls, std::vector<std::string>{"ShowRecR 506 5 0 0 130"});
    EXPECT_EQ(transport().ACK_OPCODE, 0);
    EXPECT_TRUE(spool.Running());  // the delete's acknowledgement did not move the spool
    EXPECT_EQ(sent.messages.size(), 2u);
}

// The acknowledgement's id is matched through its bank and number at every bank edge.
TEST_F(SendSpoolContinuationTest, TheDeletedIdIsMatchedAtTheBankEdges) {
    for (const int id : {127, 128, 129, 1023, 1024, 1025, 2047, 2048}) {
        targets.calls.clear();
        Opcode_Module::Arm(3002, deleteCommand(2, id));
        receive(ackOf(deleteCommand(2, id + 1)));
        receive(ackOf(deleteCommand(2, id - 1)));
        receive(ackOf(deleteCommand(2, id)));
        EXPECT_EQ(targets.calls, std::vector<std::string>{"ShowRecR 506 5 0 0 " + std::to_string(id)}) << id;
    }
}

// A short command is matched on the bytes it has: an inserted box's chain is asked for again only
// on the acknowledgement repeating the insert command.
TEST_F(SendSpoolContinuationTest, TheChainRequestFollowsOnlyTheInsertAcknowledgement) {
    editState().CUR_CHANNEL = 4;
    transport().ACK_LayerPlus = 33;
    const ByteBuffer insert{0xF0, 0x07, 0x18, 0x00, 0x23, 0x04, 0x21, 0x05, 0xF7};
    Opcode_Module::Arm(Opcode_Module::kRequestChain, insert);
    receive(ackOf(sectionFrame(1030, 2)));
    EXPECT_TRUE(sent.messages.empty());

    receive(join({insert.mid(0, 8), bytes({0x00, 0x00, 0x00, 0xF7})}));
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0], Model_Module::Dump_Print(0, DumpFrame::kDomainEffectChain, 4, 0, 33, test_support::bytes("\xF7"), 0));
    EXPECT_EQ(transport().ACK_OPCODE, 0);
}

TEST_F(SendSpoolContinuationTest, AnUnansweredCommandDropsItsContinuation) {
    Opcode_Module::Arm(3011, deleteCommand(11, 1030));
    clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
    EXPECT_EQ(transport().ACK_OPCODE, 3011);
    clock.advance(1);
    EXPECT_EQ(transport().ACK_OPCODE, 0);
    receive(ackOf(deleteCommand(11, 1030)));
    EXPECT_TRUE(targets.calls.empty());

    // A zone continuation armed for the zone section does not wait on for ever either.
    Opcode_Module::Arm(Opcode_Module::kZoneChannel, Model_Module::Dump_Print(0, 11, 0, 2, 3, test_support::bytes("\xF7"), 1));
    receive(ackOf(Model_Module::Dump_Print(0, 11, 0, 1, 0, test_support::bytes("\xF7"), 1)));
    EXPECT_EQ(transport().ACK_OPCODE, Opcode_Module::kZoneChannel);
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(transport().ACK_OPCODE, 0);
}

// The continuations themselves, for codes written without a command (they run on the next
// acknowledgement of any message).
TEST_F(SendSpoolContinuationTest, EachCodeRunsItsContinuation) {
    struct Case {
        int code;
        int type;
        int id;
        int section;
        std::vector<std::string> calls;
        int remaining;
    };
    const std::vector<Case> cases{
        {2000, 11, 0, 2, {"zone 3 channel 9"}, 0},
        {2000, 11, 0, 1, {}, 2000},
        {2000, 11, 0, 3, {}, 2000},
        {2000, 11, 0, 0, {}, 0},
        {2000, 2, 0, 2, {}, 0},
        {3002, 2, 130, 0, {"ShowRecR 506 5 0 0 130"}, 0},
        {3011, 11, 1030, 0, {"ShowRecR 508 10 0 0 1030"}, 0},
        {3013, 13, 2100, 0, {"ShowRecR 501 502 0 0 2100"}, 0},
        {3005, 5, 1030, 0, {}, 0},
        {4001, 2, 130, 0, {}, 0},
    };
    for (const Case& c : cases) {
        targets.calls.clear();
        transport().ACK_OPCODE = c.code;
        transport().ACK_VALUE[0] = 3;
        transport().ACK_VALUE[1] = 9;
        receive(ackOf(Model_Module::Dump_Print(c.id, c.type, 0, c.section, 0, test_support::bytes("\xF7"), 1)));
        EXPECT_EQ(targets.calls, c.calls) << c.code << " type " << c.type << " section " << c.section;
        EXPECT_EQ(transport().ACK_OPCODE, c.remaining) << c.code << " type " << c.type << " section " << c.section;
    }
}

TEST_F(SendSpoolContinuationTest, TrimSpaceNameMakesAPrintableNameOfTwentyOrMore) {
    ByteBuffer shortName{0x41, 0x42, 0x01};
    EXPECT_EQ(Opcode_Module::TrimSpaceName(shortName), "AB" + std::string(18, ' '));
    EXPECT_EQ(shortName.size(), 20u);

    ByteBuffer name(20);
    for (std::size_t i = 0; i < 20; ++i) name.setU8(i, static_cast<std::uint8_t>('a' + i));
    name.setU8(3, 0x15);
    name.setU8(7, 0xC3);
    name.setU8(8, 0x13);
    const std::string trimmed = Opcode_Module::TrimSpaceName(name);
    EXPECT_EQ(trimmed.size(), 20u);
    EXPECT_EQ(trimmed[3], '\x15');
    EXPECT_EQ(trimmed[7], ' ');
    EXPECT_EQ(trimmed[8], ' ');
    EXPECT_EQ(name.u8(7), ' ');  // changed in the block itself

    ByteBuffer longName = repeated(24, 'x');
    EXPECT_EQ(Opcode_Module::TrimSpaceName(longName).size(), 24u);
}

}  // namespace
}  // namespace spool_test
