/*
 * Checks a byte buffer that reads and writes integers and strings at byte offsets, in a byte order
 * given per call or set as the buffer's default. Accesses outside the buffer must throw an error
 * that carries the offset, width and buffer size, and a refused write must leave the bytes as they
 * were. Copies and parts cut out with mid are changed to show that the original keeps its own
 * bytes. Growing, printing and iterating are covered as well.
 */
#include "platform/data/byte_buffer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using platform::ByteBuffer;
using platform::ByteBufferRangeError;
using platform::ByteOrder;

TEST(ByteBuffer, ReadsIntegersInBothByteOrders) {
    const ByteBuffer buffer{0x12, 0x34, 0x56, 0x78, 0xFF, 0xFE};
    EXPECT_EQ(buffer.u16(0, ByteOrder::BigEndian), 0x1234);
    EXPECT_EQ(buffer.u16(0, ByteOrder::LittleEndian), 0x3412);
    EXPECT_EQ(buffer.u32(0, ByteOrder::BigEndian), 0x12345678u);
    EXPECT_EQ(buffer.u32(0, ByteOrder::LittleEndian), 0x78563412u);
    EXPECT_EQ(buffer.s8(4), -1);
    // The bytes FF FE read high byte first give 0xFFFE, which is -2 as a signed 16-bit value.
    EXPECT_EQ(buffer.s16(4, ByteOrder::BigEndian), -2);
    EXPECT_EQ(buffer.s16(4, ByteOrder::LittleEndian), static_cast<std::int16_t>(0xFEFF));
    EXPECT_EQ(buffer.u16(1), 0x3456) << "the default order is high byte first";
}

TEST(ByteBuffer, WritesStoreTheLowBitsInTheChosenOrder) {
    ByteBuffer buffer(8);
    buffer.setS16(0, -1);
    buffer.setU16(2, 0x0102, ByteOrder::LittleEndian);
    buffer.setS32(4, -2, ByteOrder::BigEndian);
    EXPECT_EQ(buffer, (ByteBuffer{0xFF, 0xFF, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFE}));

    // Sets the order for later calls that name none: 0xA1B2C3D4 is now stored from its low byte D4
    // upwards.
    buffer.setByteOrder(ByteOrder::LittleEndian);
    buffer.setU32(0, 0xA1B2C3D4u);
    EXPECT_EQ(buffer.u8(0), 0xD4);
    EXPECT_EQ(buffer.u32(0), 0xA1B2C3D4u);
}

TEST(ByteBuffer, EveryAccessPastTheEndIsAReportedError) {
    ByteBuffer buffer(4);
    EXPECT_THROW(buffer.u8(4), ByteBufferRangeError);
    EXPECT_THROW(buffer.u16(3), ByteBufferRangeError);
    EXPECT_THROW(buffer.u32(1), ByteBufferRangeError);
    EXPECT_THROW(buffer.setU16(3, 1), ByteBufferRangeError);
    EXPECT_THROW(buffer.setStr(2, "abc"), ByteBufferRangeError);
    // The largest offset plus 2 would wrap around to 1 and seem to lie inside, so the bounds check
    // must not rely on that sum.
    EXPECT_THROW(buffer.str(static_cast<std::size_t>(-1), 2), ByteBufferRangeError) << "no wrap-around";
    EXPECT_THROW(buffer.mid(1, static_cast<std::size_t>(-1)), ByteBufferRangeError);
    EXPECT_THROW(ByteBuffer().u8(0), ByteBufferRangeError);
    EXPECT_EQ(buffer, ByteBuffer(4)) << "a refused write changes nothing";

    try {
        // Four bytes from offset 2 would end at 6, past the size of 4.
        buffer.u32(2);
        FAIL();
    } catch (const ByteBufferRangeError& error) {
        EXPECT_EQ(error.offset(), 2u);
        EXPECT_EQ(error.width(), 4u);
        EXPECT_EQ(error.bufferSize(), 4u);
    }
    EXPECT_NO_THROW(buffer.str(4, 0)) << "an empty range at the end is inside";
}

TEST(ByteBuffer, CopiesOwnTheirBytes) {
    ByteBuffer original{1, 2, 3};
    ByteBuffer copy = original;
    copy.setU8(0, 9);
    EXPECT_EQ(original.u8(0), 1);
    ByteBuffer part = original.mid(1, 2);
    part.setU8(0, 7);
    EXPECT_EQ(original, (ByteBuffer{1, 2, 3}));
}

TEST(ByteBuffer, HoldsEveryByteValueAsAByteString) {
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    const ByteBuffer buffer = ByteBuffer::fromString(all);
    ASSERT_EQ(buffer.size(), 256u);
    EXPECT_EQ(buffer.u8(200), 200);
    EXPECT_EQ(buffer.toString(), all);
    // Each byte's value equals its offset here, so offset 0x41 yields "ABC".
    EXPECT_EQ(buffer.str(0x41, 3), "ABC");

    ByteBuffer grown(2);
    grown.resize(5);
    // The explicit length makes this one raw byte; the three bytes added by resize before it must
    // be zero.
    grown.append(std::string_view("\xF7", 1));
    EXPECT_EQ(grown, (ByteBuffer{0, 0, 0, 0, 0, 0xF7}));
}

TEST(ByteBuffer, PrintsItsBytesInHexadecimalAndIteratesThemInOrder) {
    const ByteBuffer buffer{0xF0, 0x07, 0x00, 0xAB, 0xF7};
    std::ostringstream printed;
    printed << buffer;
    EXPECT_EQ(printed.str(), "F0 07 00 AB F7");
    EXPECT_EQ(::testing::PrintToString(buffer), "F0 07 00 AB F7") << "test failures show the same";
    EXPECT_EQ(::testing::PrintToString(ByteBuffer()), "");
    EXPECT_EQ(std::vector<int>(buffer.begin(), buffer.end()), (std::vector<int>{0xF0, 0x07, 0x00, 0xAB, 0xF7}));
}
