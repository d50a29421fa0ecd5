// The editor against an instrument that loses, delays, refuses or garbles its answers.


#include <algorithm>
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi/protocol/requests/dump_send.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "protocol_fixture.h"
#include "support/fakes/receive_hooks.h"
#include "support/installed.h"
#include "support/write_seam.h"

namespace protocol_test {
namespace {

using platform::ByteBuffer;
using sim::Fault;
using sim::FaultAction;
using sim::MessageKind;

// Runs a whole-program read through the request queue with a fault set on the instrument's
// answers, then checks the status label, the completion timer and the editor's copy. The fault has
// to be set before startRead(), which already delivers the messages. Time moves only through
// clock.advance(), so time-outs can be checked to the millisecond. The last test sends two dumps
// instead and looks at what a running spool is told.
constexpr int kChannel = 6;

class FaultProtocolTest : public ProtocolTest {
protected:
    // The instrument and the editor start from different samples, so data taken over from a failed
    // read would show up in the editor's copy.
    void SetUp() override {
        ProtocolTest::SetUp();
        instrument().store.editPrograms[kChannel] = sim::ProgramMemory(sim::sampleProgram(40, 2));
        // What the editor held before the read.
        const sim::ProgramMemory before(sim::sampleProgram(7, 1));
        editProgram(kChannel).CopyFrom_Common(test_seam::key, "Before", before.common());
        // Taken from the editor after the copy, so later checks compare with what it really held.
        commonBefore = editProgram(kChannel).DAT_C;
        completion = std::make_unique<CompletionTimer>();  // a timer of the manual clock
    }

    // The label, bar and timer are handed over by pointer and must outlive the read, which is why
    // they are fixture members. Tests that expect success step the clock afterwards so that the
    // completion timer can fire.
    void startRead() {
        fifo().StartRec(RequestTransaction::kWholeProgram, 0, kChannel, &label, &bar, completion->get());
        deliver();
    }

    // Compares the name and the common block only; layers are not looked at.
    void expectLocalCopyUnchanged() {
        EXPECT_EQ(editProgram(kChannel).ProgramName(), "Before");
        EXPECT_EQ(editProgram(kChannel).DAT_C, commonBefore);
    }

    ByteBuffer commonBefore;
    RecordingLabel label;
    RecordingBar bar;
    std::unique_ptr<CompletionTimer> completion;
};

TEST_F(FaultProtocolTest, ADroppedReplyEndsWithTheTimeOutMessageAndChangesNothing) {
    instrument().faults.set(MessageKind::SectionRequest, Fault{FaultAction::Drop});
    startRead();
    // One millisecond before the limit nothing may be shown yet; the next step reaches the limit
    // exactly and brings the message.
    clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
    EXPECT_TRUE(label.texts.empty());
    clock.advance(1);
    EXPECT_EQ(label.last(), RequestTransaction::kNoAnswerText);
    // A second full time-out gives a resend or a late completion the chance to appear.
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(completion->fired, 0);
    EXPECT_EQ(requestsReceived(instrument()).size(), 1u);  // no resend
    expectLocalCopyUnchanged();
}

// The time-out also guards the later answers of a read, not just the first.
TEST_F(FaultProtocolTest, AReplyDroppedHalfWayEndsTheReadWithoutCompletingIt) {
    instrument().faults.set(MessageKind::SectionRequest, Fault{FaultAction::Drop, 2, -1, 3});  // layer 1
    startRead();
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(label.last(), RequestTransaction::kNoAnswerText);
    EXPECT_EQ(completion->fired, 0);
}

TEST_F(FaultProtocolTest, AReplyLateButWithinTheTimeOutIsTaken) {
    instrument().faults.set(MessageKind::SectionRequest, Fault{FaultAction::Delay});
    startRead();
    clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
    instrument().releaseDelayed();
    deliver();
    // This step reaches the full time-out, so it shows that the late answer called the time-out
    // off, and it lets the completion timer fire.
    clock.advance(1);
    EXPECT_EQ(completion->fired, 1);
    EXPECT_EQ(editProgram(kChannel).DAT_C, instrument().store.editPrograms[kChannel].common());
}

TEST_F(FaultProtocolTest, AnErrorCodeIsShownAndTheLocalCopyStays) {
    instrument().faults.set(MessageKind::SectionRequest, Fault{FaultAction::Refuse, 0x21});
    startRead();
    // The refusal status 0x21 is shown in decimal as F: 33, and M: 6 is kChannel.
    EXPECT_EQ(label.last(), "Error  ID#0 D: 2 M: 6 S: 0 I: 0 F: 33");
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(completion->fired, 0);
    expectLocalCopyUnchanged();
}

TEST_F(FaultProtocolTest, AReplyOfTheWrongSizeIsAskedForOnceMore) {
    instrument().faults.set(MessageKind::SectionRequest, Fault{FaultAction::WrongSize, 2, -1});
    startRead();
    clock.advance(1);
    // Told once, in the read's status label.
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(std::count(label.texts.begin(), label.texts.end(), "Expected size : 184 Received: 183"), 1);
    // The second request must equal the first byte for byte; its answer has the right size, so the
    // read completes.
    EXPECT_EQ(requestsReceived(instrument()).front(), requestsReceived(instrument()).at(1));
    EXPECT_EQ(completion->fired, 1);
    EXPECT_EQ(editProgram(kChannel).DAT_C, instrument().store.editPrograms[kChannel].common());
}

TEST_F(FaultProtocolTest, ASecondReplyOfTheWrongSizeEndsTheReadAndChangesNothing) {
    // Here the repeated answer is wrong as well. The third value shifts the size: +1 turns 184
    // into 185, where -1 gave 183 in the test before.
    instrument().faults.set(MessageKind::SectionRequest, Fault{FaultAction::WrongSize, 2, 1, 0, -1});
    startRead();
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(label.last(), "Expected size : 184 Received: 185");
    EXPECT_EQ(completion->fired, 0);
    expectLocalCopyUnchanged();
}

TEST_F(FaultProtocolTest, WhileASpoolRunsItIsToldOfEachAcknowledgementAndEachErrorCode) {
    test_support::RecordingAcknowledgementHandlers spool;
    spool.spoolOn = true;
    test_support::Installed<ReceiveHooks::AcknowledgementHandlers> openAcknowledgementHandlers(ReceiveHooks::installAcknowledgementHandlers, spool);
    // The first dump is acknowledged and the second refused with status 5.
    instrument().faults.set(MessageKind::SectionData, Fault{FaultAction::Refuse, 5, -1, 1});
    ZR5ProgClass& edit = editProgram(kChannel);
    // SetUp gave the editor's program only a name and a common block, so a layer is set before
    // PackLayer(0) packs it.
    ASSERT_TRUE(edit.Set_Layer(test_seam::key, 0, instrument().store.editPrograms[kChannel].layer(0)));
    Model_Module::Dump_Send(0, 2, kChannel, 1, 0, edit.PackLayer(0), 1);
    Model_Module::Dump_Send(0, 2, kChannel, 1, 1, edit.PackLayer(0), 3);
    deliver();
    ASSERT_EQ(spool.named("SpoolAcknowledged").size(), 1u);
    const std::vector<ByteBuffer> errors = spool.bytesOf("SpoolError");
    ASSERT_EQ(errors.size(), 1u);
    // The text names the second dump by its arguments: 0, 2, channel 6, 1, 1, followed by the
    // status 5.
    EXPECT_EQ(DumpFrame::ErrorReplyText(*DumpFrame::ReadHeader(errors[0])), "Error  ID#0 D: 2 M: 6 S: 1 I: 1 F: 5");
}

}  // namespace
}  // namespace protocol_test
