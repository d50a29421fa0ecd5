// The dump frames the midi layer sends: request frames byte for byte, bank and program numbers at
// the bank edges, and the frame send.

#include <functional>

#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/requests/dump_send.h"
#include "receive_fixture.h"

namespace {

using namespace receive_test;

struct RequestCase {
    const char* name;
    // A function, not a ready frame: asking also sends, so the request must run inside the test,
    // after the recorder is cleared, and not while the table is being built.
    std::function<ByteBuffer()> ask;
    ByteBuffer expected;  // empty: nothing is sent
};

// F0 07 18 00 then the given bytes, then 00 F7.
ByteBuffer requestFrame(std::initializer_list<int> middle) {
    // The six bytes in the middle are object type, bank, program, channel or 0x20 for a stored
    // object, section, and the part within it, such as a layer, zone or chain number.
    return join({bytes({0xF0, 0x07, 0x18, 0x00}), bytes(middle), bytes({0x00, 0xF7})});
}

using namespace DumpReq_Module;

// An id above 0 asks for a stored object: bank and program carry it and 0x20 takes the channel's
// place, so a channel passed along is ignored, as in the summary of program 1, asked with channel
// 4. Id 0 asks for the object in edit, on the given channel where there is one. Effect chain boxes
// start at section 0x10: box 3 is 0x13 and box 15 is 0x1F. For a stored algorithm or chain the
// layer or chain argument is dropped too, so algorithm 1023 asked with 5 ends in 00.
const std::vector<RequestCase> kRequests = {
    {"stored program 300 common", [] { return ASK_PROGRAM_COMM(300, 0); },
     requestFrame({0x02, 0x02, 0x2C, 0x20, 0x00, 0x00})},
    {"edit common of channel 5", [] { return ASK_PROGRAM_COMM(0, 5); }, requestFrame({0x02, 0x00, 0x00, 0x05, 0x00, 0x00})},
    {"edit layer 0 of channel 3", [] { return ASK_PROGRAM_LAYER(0, 3, 0); },
     requestFrame({0x02, 0x00, 0x00, 0x03, 0x01, 0x00})},
    {"stored program 129 layer 7", [] { return ASK_PROGRAM_LAYER(129, 0, 7); },
     requestFrame({0x02, 0x01, 0x01, 0x20, 0x01, 0x07})},
    {"edit organ section of channel 2", [] { return ASK_PROGRAM_QH7(0, 2); },
     requestFrame({0x02, 0x00, 0x00, 0x02, 0x02, 0x00})},
    {"edit layer summary of channel 4", [] { return ASK_SUMMARY_PROGRAM(0, 4); },
     requestFrame({0x02, 0x00, 0x00, 0x04, 0x03, 0x00})},
    {"stored layer summary of program 1", [] { return ASK_SUMMARY_PROGRAM(1, 4); },
     requestFrame({0x02, 0x00, 0x01, 0x20, 0x03, 0x00})},
    {"edit info pages of channel 15", [] { return ASK_PROGRAM_INFO(0, 15); },
     requestFrame({0x02, 0x00, 0x00, 0x0F, 0x04, 0x00})},
    {"stored parameter table of 2048", [] { return ASK_PROGRAM_VPT(2048, 0); },
     requestFrame({0x02, 0x10, 0x00, 0x20, 0x05, 0x00})},
    {"edit setup base", [] { return ASK_SETUP_BASE(0); }, requestFrame({0x0B, 0x00, 0x00, 0x00, 0x00, 0x00})},
    {"stored setup 261 base", [] { return ASK_SETUP_BASE(261); }, requestFrame({0x0B, 0x02, 0x05, 0x20, 0x00, 0x00})},
    {"edit setup effects", [] { return ASK_SETUP_FX(0); }, requestFrame({0x0B, 0x00, 0x00, 0x00, 0x01, 0x00})},
    {"stored setup 128 effects", [] { return ASK_SETUP_FX(128); }, requestFrame({0x0B, 0x01, 0x00, 0x20, 0x01, 0x00})},
    {"edit setup zone 4", [] { return ASK_SETUP_ZONE(0, 4); }, requestFrame({0x0B, 0x00, 0x00, 0x00, 0x02, 0x04})},
    {"edit zone summary", [] { return ASK_SUMMARY_SETUP(0); }, requestFrame({0x0B, 0x00, 0x00, 0x00, 0x03, 0x00})},
    {"stored zone summary of 127", [] { return ASK_SUMMARY_SETUP(127); },
     requestFrame({0x0B, 0x00, 0x7F, 0x20, 0x03, 0x00})},
    {"stored algorithm 1023", [] { return ASK_ALG(1023, 5, 5); }, requestFrame({0x05, 0x07, 0x7F, 0x20, 0x00, 0x00})},
    {"algorithm of layer 31 of channel 3", [] { return ASK_ALG(0, 3, 31); },
     requestFrame({0x05, 0x00, 0x00, 0x03, 0x01, 0x1F})},
    {"stored chain 1024 base", [] { return ASK_FX_CHAIN(1024, 2, 5); }, requestFrame({0x0D, 0x08, 0x00, 0x20, 0x00, 0x00})},
    {"edit chain 5 of channel 2", [] { return ASK_FX_CHAIN(0, 2, 5); }, requestFrame({0x0D, 0x00, 0x00, 0x02, 0x00, 0x05})},
    {"stored chain 1025 box 3", [] { return ASK_FX_CHAINBOX(1025, 0, 3, 0); },
     requestFrame({0x0D, 0x08, 0x01, 0x20, 0x13, 0x00})},
    {"edit chain 2 box 15 of channel 1", [] { return ASK_FX_CHAINBOX(0, 1, 15, 2); },
     requestFrame({0x0D, 0x00, 0x00, 0x01, 0x1F, 0x02})},
    {"stored effect preset 2047", [] { return ASK_FX_PRESET(2047, 9, 9); },
     requestFrame({0x0C, 0x0F, 0x7F, 0x20, 0x02, 0x00})},
    {"effect preset 0 sends nothing", [] { return ASK_FX_PRESET(0, 0, 0); }, {}},
};

class SysexFrameRequests : public ReceiveTest {};

TEST_F(SysexFrameRequests, EveryRequestFrameIsSentByteExactWithTheCopyFlag) {
    for (const auto& c : kRequests) {
        SCOPED_TRACE(c.name);
        // The recorder is compared as a whole below, so each case must start with it empty.
        sent.messages.clear();
        sent.copies.clear();
        const ByteBuffer answered = c.ask();
        EXPECT_EQ(answered, c.expected);
        // A request that sends nothing says so by answering an empty buffer; here that is the
        // effect preset with id 0.
        if (c.expected.empty()) {
            EXPECT_TRUE(sent.messages.empty());
        } else {
            ASSERT_EQ(sent.messages, std::vector<ByteBuffer>{c.expected});
            EXPECT_TRUE(sent.copies.at(0));
        }
    }
}

// A bank holds 128 ids, so 1025 is bank 8, program 1, and 127 and 128 fall on either side of an
// edge. Both numbers stay below 128, as a SysEx data byte must, up to the largest id here, 2560 =
// 20 * 128.
TEST(SysexFrameNumbers, BankAndProgramNumbersAtTheBankEdges) {
    const struct {
        int id, bank, program;
    } cases[] = {{0, 0, 0},        {127, 0, 127},    {128, 1, 0},     {129, 1, 1},   {1023, 7, 127},
                 {1024, 8, 0},     {1025, 8, 1},     {2047, 15, 127}, {2048, 16, 0}, {2560, 20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(DumpReq_Module::GET_BANK_N(c.id), c.bank);
        EXPECT_EQ(DumpReq_Module::GET_PROG_N(c.id), c.program);
        EXPECT_EQ(DumpReq_Module::GET_BANK_N(c.id) * 128 + DumpReq_Module::GET_PROG_N(c.id), c.id);
    }
}

class SysexFrameWriter : public ReceiveTest {};

TEST_F(SysexFrameWriter, DumpSendSendsTheFrameDumpPrintMakes) {
    const ByteBuffer payload = bytes({0x11, 0x22, 0xF7});
    Model_Module::Dump_Send(300, 11, 32, 0, 0, payload, 17);
    ASSERT_EQ(sent.messages.size(), 1u);
    // The expected frame is built by Dump_Print from the same arguments, so this checks that the
    // send adds and loses nothing; the byte layout itself is not checked here.
    EXPECT_EQ(sent.messages[0], Model_Module::Dump_Print(300, 11, 32, 0, 0, payload, 17));
    EXPECT_TRUE(sent.copies[0]);
}

}  // namespace
