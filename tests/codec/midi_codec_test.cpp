/*
 * Checks the packing that carries 8-bit data in 7-bit MIDI bytes and back. Data_Pack writes the
 * bits lowest first and ends with F7, Data_Pack_NoF7 leaves that byte out, and Data_Unpack accepts
 * both forms. Data_EnCode and Data_DeCode do the same between integer arrays and bytes, but in
 * whole groups and with zero padding.
 */
#include "codec/midi_codec.h"
#include "support/byte_literals.h"

#include <gtest/gtest.h>

#include <random>

using platform::ByteBuffer;
using namespace MIDI_codec_Module;

namespace {

ByteBuffer bytes(std::initializer_list<std::uint8_t> list) { return ByteBuffer(list); }

}  // namespace

TEST(MidiCodec, PacksKnownBlocks) {
    struct Case {
        ByteBuffer data;
        ByteBuffer packed;
    };
    // In the first case 62 shifted left by one is C4, which leaves 44, and its upper bits carry 1;
    // 63 shifted by two is 18C, plus 1 leaves 0D; the carry 3 is the fourth byte.
    const Case cases[] = {
        {bytes({0x61, 0x62, 0x63}), bytes({0x61, 0x44, 0x0D, 0x03, 0xF7})},
        {bytes({0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47}), bytes({0x41, 0x04, 0x0D, 0x22, 0x54, 0x48, 0x51, 0x23, 0xF7})},
        {bytes({0xFF, 0x80, 0x01, 0x00, 0x7F, 0xAA, 0x55, 0x12, 0xF7}),
         bytes({0x7F, 0x01, 0x06, 0x00, 0x70, 0x4F, 0x6A, 0x2A, 0x12, 0x6E, 0x03, 0xF7})},
        {ByteBuffer(), bytes({0xF7})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Data_Pack(c.data), c.packed);
        EXPECT_EQ(Data_Unpack(c.packed), c.data) << "the data byte F7 survives, only the last F7 is dropped";
        ByteBuffer withoutEnd = c.packed.mid(0, c.packed.size() - 1);
        EXPECT_EQ(Data_Pack_NoF7(c.data), withoutEnd);
        EXPECT_EQ(Data_Unpack(withoutEnd), c.data);
    }
}

TEST(MidiCodec, UnpacksShortAndOddLengths) {
    EXPECT_EQ(Data_Unpack(ByteBuffer()), ByteBuffer());
    EXPECT_EQ(Data_Unpack(bytes({0xF7})), ByteBuffer());
    EXPECT_EQ(Data_Unpack(bytes({0x12})).size(), 0u);
    EXPECT_EQ(Data_Unpack(ByteBuffer(9)).size(), 7u) << "a ninth lone byte is ignored";
    ByteBuffer eightAndEnd(8);
    eightAndEnd.append(0xF7);
    EXPECT_EQ(Data_Unpack(eightAndEnd).size(), 7u);
}

TEST(MidiCodec, RoundTripsEveryLengthWithValidDataBytes) {
    // The fixed seed gives the same bytes on each run, so a failing length can be repeated.
    std::mt19937 random(7);
    for (std::size_t length = 0; length <= 40; ++length) {
        ByteBuffer data(length);
        for (std::size_t i = 0; i < length; ++i) data.setU8(i, static_cast<std::uint8_t>(random()));
        const ByteBuffer packed = Data_Pack_NoF7(data);
        // Eight bits per byte, divided by seven and rounded up: 3 bytes give 30 / 7 = 4, 7 give 62
        // / 7 = 8, and 0 gives 0.
        EXPECT_EQ(packed.size(), (8 * length + 6) / 7) << length;
        for (std::uint8_t b : packed.bytes()) EXPECT_LT(b, 0x80);
        EXPECT_EQ(Data_Unpack(packed), data) << length;
        EXPECT_EQ(Data_Unpack(Data_Pack(data)), data) << length;
    }
}

TEST(MidiCodec, EncodesWholeGroupsOfAnIntegerArray) {
    EXPECT_EQ(Data_EnCode({0x61, 0x62, 0x63, 0, 0, 0, 0, 0, 0}, 4), (ByteBuffer{0x61, 0x44, 0x0D, 0x03, 0xF7}));
    // Nine integers yield the group above, but eight are too few and leave just the end byte.
    EXPECT_EQ(Data_EnCode({0x61, 0x62, 0x63, 0, 0, 0, 0, 0}, 4), ByteBuffer{0xF7});
    EXPECT_EQ(Data_EnCode({0x61, 0x62, 0x63}, 4), ByteBuffer{0xF7});
    std::vector<int> algorithm(33, 0);
    algorithm[0] = 0xFF;
    EXPECT_EQ(Data_EnCode(algorithm, 28).size(), 29u) << "28 packed bytes of four groups, then F7";
}

TEST(MidiCodec, DecodesFromAPositionWithZeroPadding) {
    const std::vector<int> decoded = Data_DeCode(test_support::bytes("\x61\x44\x0D\x03"), 1);
    ASSERT_EQ(decoded.size(), 21u);
    EXPECT_EQ((std::vector<int>(decoded.begin(), decoded.begin() + 4)), (std::vector<int>{0x61, 0x62, 0x63, 0}));
    for (std::size_t i = 3; i < decoded.size(); ++i) EXPECT_EQ(decoded[i], 0) << i;

    // The high bit of F7 is not masked off: its low four bits become the 7 of 70, its high four
    // bits the 0F.
    const std::vector<int> withEnd = Data_DeCode(test_support::bytes("\x61\x44\x0D\x03\xF7"), 1);
    EXPECT_EQ((std::vector<int>(withEnd.begin(), withEnd.begin() + 6)),
              (std::vector<int>{0x61, 0x62, 0x63, 0x70, 0x0F, 0}))
        << "F7 is decoded like data";
}
