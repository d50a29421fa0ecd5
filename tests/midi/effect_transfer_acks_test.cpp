// Acknowledgements of the steps of an effect box move or paste.

#include "midi/protocol/exchange/windows/effect_transfer_acks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/byte_literals.h"

namespace {

using platform::ByteBuffer;
using test_support::bytes;

// A message header: F0 07 18 00 domain bank program mode segment instance status F7.
ByteBuffer frame(int domain, int bank, int program, int mode, int segment, int instance, int status) {
    // Status sits at offset 10 of the twelve bytes; a test overwrites that byte to turn a sent
    // step into its acknowledgement.
    return bytes({0xF0, 0x07, 0x18, 0x00, domain, bank, program, mode, segment, instance, status, 0xF7});
}

// The log pointer starts null and each override dereferences it, so it must be set before a
// handler gets the buffer.
struct RecordingBuffer : Error_Handlers::BoxBuffer {
    std::vector<std::string>* log = nullptr;
    void Exchange_Send_Box_B() override { log->push_back("send box B"); }
    void Exchange_Send_Base() override { log->push_back("send base"); }
    void Paste_Send_Base() override { log->push_back("paste base"); }
};

struct RecordingDialog : Error_Handlers::TransferDialog {
    std::vector<std::string>* log = nullptr;
    void ReceiveFX(int flag, int a, int b) override {
        log->push_back("ReceiveFX " + std::to_string(flag) + " " + std::to_string(a) + " " + std::to_string(b));
    }
};

class EffectTransferAcksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Buffer and dialog write to one log, so a test can check the order of their calls against
        // each other.
        buffer.log = &log;
        dialog.log = &log;
        buffer.Err_Mess_A = boxA;
        buffer.Err_Mess_B = boxB;
        buffer.Err_Mess_Base = base;
        // The box numbers agree with the segments of the kept messages, 16 + 3 and 16 + 7, and are
        // expected back as the last two arguments of ReceiveFX when a move ends.
        buffer.ToBX_A = 3;
        buffer.ToBX_B = 7;
    }
    const ByteBuffer boxA = frame(13, 0, 0, 2, 16 + 3, 1, 1);
    const ByteBuffer boxB = frame(13, 0, 0, 2, 16 + 7, 1, 1);
    const ByteBuffer base = frame(13, 0, 0, 2, 0, 1, 1);
    std::vector<std::string> log;
    RecordingBuffer buffer;
    RecordingDialog dialog;
};

TEST_F(EffectTransferAcksTest, CompareLooksAtDomainIdSegmentAndInstanceOnly) {
    // The first case differs from box A in mode (9 instead of 2) and status (0 instead of 1) and
    // must still match.
    struct Case {
        const char* name;
        ByteBuffer ack;
        bool matches;
    } const cases[] = {
        {"same, other channel and status", frame(13, 0, 0, 9, 19, 1, 0), true},
        {"other domain", frame(12, 0, 0, 2, 19, 1, 0), false},
        {"other bank", frame(13, 1, 0, 2, 19, 1, 0), false},
        {"other program", frame(13, 0, 1, 2, 19, 1, 0), false},
        {"other segment", frame(13, 0, 0, 2, 20, 1, 0), false},
        {"other instance", frame(13, 0, 0, 2, 19, 2, 0), false},
        {"too short", bytes({0xF0, 0x07, 0x18, 0x00, 13, 0, 0, 0xF7}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Error_Handlers::CompareERR(c.ack, boxA), c.matches);
    }
    // An empty optional stands for a step that was not sent, so no acknowledgement may match it.
    EXPECT_FALSE(Error_Handlers::CompareERR(boxA, std::nullopt));
}

TEST_F(EffectTransferAcksTest, MoveAdvancesOneStepPerMatchingAcknowledgement) {
    Error_Handlers::Handle_Err_ExchangeFX(frame(13, 0, 0, 2, 16 + 5, 1, 0), buffer, dialog);  // answers nothing sent
    EXPECT_TRUE(log.empty());
    // The order matters: the acknowledgement of box A releases box B, that of box B releases the
    // base, and that of the base ends the move with ReceiveFX.
    for (const ByteBuffer& sentStep : {boxA, boxB, base}) {
        ByteBuffer ack = sentStep;
        ack.setU8(10, 0);
        Error_Handlers::Handle_Err_ExchangeFX(ack, buffer, dialog);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"send box B", "send base", "ReceiveFX 113 3 7"}));
}

TEST_F(EffectTransferAcksTest, PasteSendsTheBaseAfterTheBoxThenReceivesAgain) {
    buffer.Err_Mess_Base.reset();  // the base is not sent yet
    dialog.FlagX = 114;
    Error_Handlers::Handle_Err_BoxPasted_FX(base, buffer, dialog);
    Error_Handlers::Handle_Err_Paste_BaseFX(boxA, buffer, dialog);
    EXPECT_EQ(dialog.FlagX, 116);
    // The fake Paste_Send_Base logs without keeping a message, so the base is put in by hand
    // before its acknowledgement can match.
    buffer.Err_Mess_Base = base;
    Error_Handlers::Handle_Err_BoxPasted_FX(base, buffer, dialog);
    EXPECT_EQ(log, (std::vector<std::string>{"paste base", "ReceiveFX 0 0 0"}));
}

TEST_F(EffectTransferAcksTest, NothingKeptMatchesNothing) {
    RecordingBuffer fresh;
    // SetUp has not filled this buffer, so it keeps no messages. It still needs the log, because
    // an unexpected send would otherwise go through a null pointer.
    fresh.log = &log;
    Error_Handlers::Handle_Err_ExchangeFX(boxA, fresh, dialog);
    Error_Handlers::Handle_Err_Paste_BaseFX(boxA, fresh, dialog);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dialog.FlagX, 0);
}

}  // namespace
