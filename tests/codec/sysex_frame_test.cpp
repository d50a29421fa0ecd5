// The dump frame's bytes: the frame writer, the frame codes' start-up values and the reader's helpers.

#include "codec/sysex_frame.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "codec/codec_state.h"
#include "support/byte_literals.h"

namespace {

using platform::ByteBuffer;
using test_support::bytes;

TEST(SysexFrameWriter, DumpPrintAddsNothingAfterThePayload) {
    EXPECT_EQ(Model_Module::Dump_Print(0, 2, 3, 1, 5, ByteBuffer(), 1),
              bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x00, 0x00, 0x03, 0x01, 0x05, 0x01}));
    EXPECT_EQ(Model_Module::Dump_Print(300, 11, 32, 0, 0, bytes({0x11, 0x22, 0xF7}), 17),
              bytes({0xF0, 0x07, 0x18, 0x00, 0x0B, 0x02, 0x2C, 0x20, 0x00, 0x00, 0x11, 0x11, 0x22, 0xF7}));
}

TEST(SysexFrameWriter, HeaderBytesStayMidiDataBytes) {
    // An id beyond 16383 would put 128 or more into the bank byte; only the low 7 bits leave.
    const ByteBuffer frame = Model_Module::Dump_Print(20000, 2, 32, 0, 0, bytes({0xF7}), 0);
    for (std::size_t i = 1; i < 11; ++i) EXPECT_LT(frame.u8(i), 0x80u) << i;
}

TEST(SysexFrameStartUp, ModelDeviceAndOffLineFlagHaveTheirStartUpValues) {
    codecState().Model_ID = 3;
    codecState().OFF_LINE = false;
    resetCodecState();
    EXPECT_EQ(codecState().Model_ID, 24);
    EXPECT_EQ(codecState().Device_ID, 0);
    // Off-line working stays switched on for the whole run.
    EXPECT_TRUE(codecState().OFF_LINE);
}

TEST(SysexFrameReader, HeaderSectionAndErrorLine) {
    const ByteBuffer message = Model_Module::Dump_Print(133, 2, 0, 1, 3, bytes({0xF7}), 2);
    const auto header = DumpFrame::ReadHeader(message);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->id, 133);
    EXPECT_EQ(DumpFrame::ErrorReplyText(*header), "Error  ID#133 D: 2 M: 0 S: 1 I: 3 F: 2");
    EXPECT_EQ(DumpFrame::SectionText(message), bytes({0xF7}));

    EXPECT_FALSE(DumpFrame::ReadHeader(bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0xF7})));
}

}  // namespace
