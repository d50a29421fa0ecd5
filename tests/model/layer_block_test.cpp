// Decoding a layer block into a layer object and writing it back.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>

#include "model/algorithm/algorithm_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_map.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "support/write_seam.h"

using platform::ByteBuffer;

namespace {

// The helpers keep no state between calls: randomBlock makes input, packed runs decode, edit and
// pack for one parameter, and decoded reads one parameter back. Tests that need several edits or a
// look at the layer itself build their own LayerIntClass.
class LayerBlock : public ::testing::Test {
protected:
    // The standard fixes the output of mt19937, so a seed gives the same block on every platform
    // and a failure can be repeated. Only the low byte of a draw is used.
    static ByteBuffer randomBlock(unsigned seed) {
        std::mt19937 random(seed);
        ByteBuffer block(LayerIntClass::kBlockSize);
        for (std::size_t i = 0; i < block.size(); ++i) block.setU8(i, static_cast<std::uint8_t>(random() & 0xFF));
        return block;
    }

    // The block bytes after decoding `start`, setting one parameter and packing.
    static ByteBuffer packed(int number, int value, ByteBuffer start = ByteBuffer(LayerIntClass::kBlockSize)) {
        // The block is decoded first, since SETLayer would overwrite a value set before it. The
        // value then goes straight into DAT_L without a range check, so values out of range reach
        // the packing code as they are; the clamping tests rely on that.
        LayerIntClass layer;
        layer.SETLayer(test_seam::key, 0, start);
        layer.DAT_L.write(test_seam::key)[static_cast<std::size_t>(number)] = value;
        return layer.Collect_Layer(0);
    }

    // Decodes into a fresh layer, so the result depends on the block and the layer map and not on
    // an earlier decode.
    static int decoded(int number, const ByteBuffer& block) {
        LayerIntClass layer;
        layer.SETLayer(test_seam::key, 0, block);
        return layer.DAT_L[static_cast<std::size_t>(number)];
    }
};

// Collect_Layer hands out the layer's own block by reference, not a new buffer, and on a layer
// that was never decoded it must not invent one. PackLayer then yields just the byte 0xF7.
TEST_F(LayerBlock, NewLayerPacksToItsOwnEmptyBlock) {
    LayerIntClass layer;
    const ByteBuffer& block = layer.Collect_Layer(0);
    EXPECT_TRUE(block.empty());
    EXPECT_EQ(&block, &layer.MLbL.get());
    EXPECT_EQ(layer.PackLayer(0), ByteBuffer{0xF7});
}

TEST_F(LayerBlock, DecodesTheMembersAndNamedParameters) {
    ByteBuffer block(LayerIntClass::kBlockSize);
    block.setU8(0, 9);
    block.setU8(14, 3);
    block.setU8(15, 7);
    // Two-byte values are stored high byte first: 0x01 * 256 + 0x2C = 300.
    block.setU8(142, 0x01);  // Key Map 1 = 300
    block.setU8(143, 0x2C);
    block.setU8(276, 0x02);  // Insert Chain = 513
    block.setU8(277, 0x01);
    block.setU8(280, 2);
    block.setU8(281, 17);
    block.setU8(158, 0x0A);  // Alg ID# = 2560 (high 158, low 160, byte 159 between)
    block.setU8(159, 0xFF);
    block.setU8(160, 0x00);
    // Low Velocity sits in bits 3..5 as it is (011 = 3). Hi Velocity sits in bits 0..2 inverted,
    // so the stored 010 = 2 reads as 7 - 2 = 5.
    block.setU8(4, 0b00'011'010);  // Low Velocity 3, Hi Velocity 7 - 2
    block.setU8(6, 0b0000'0010);   // Sus Pedal bit set: pedal value 0
    block.setU8(275, 0b110);
    LayerIntClass layer;
    // These two are set before the decode, because the point is that SETLayer leaves them alone.
    layer.DAT_L.write(test_seam::key)[133] = 41;
    layer.DAT_L.write(test_seam::key)[500] = 42;
    layer.SETLayer(test_seam::key, 5, block);
    EXPECT_EQ(layer.LayerTag, 9);
    EXPECT_EQ(layer.L_VersionMj, 3);
    EXPECT_EQ(layer.L_VersionMn, 7);
    EXPECT_EQ(layer.DAT_L[0], 300);
    EXPECT_EQ(layer.DAT_L[277], 513);
    EXPECT_EQ(layer.DAT_L[280], 2);
    EXPECT_EQ(layer.DAT_L[281], 17);
    EXPECT_EQ(layer.DAT_L[300], 2560);
    // Playback Mode comes from bits 1 and 2 of byte 159. That byte is 0xFF here, so the mode reads
    // 3, while the algorithm id on either side of it must not pick up any of those bits.
    EXPECT_EQ(layer.DAT_L[8], 3);
    EXPECT_EQ(layer.DAT_L[10], 5);
    EXPECT_EQ(layer.DAT_L[11], 3);
    EXPECT_EQ(layer.DAT_L[22], 0);
    EXPECT_EQ(layer.DAT_L[23], 1);
    // Byte 275 holds 0b110: bit 0 is clear for parameter 275, bits 1 and 2 are set for 290 and
    // 291.
    EXPECT_EQ(layer.DAT_L[275], 0);
    EXPECT_EQ(layer.DAT_L[290], 1);
    EXPECT_EQ(layer.DAT_L[291], 1);
    EXPECT_EQ(layer.DAT_L[133], 41) << "parameters without a place keep their values";
    EXPECT_EQ(layer.DAT_L[500], 42);
}

// Checks both directions: the value must give the expected byte, and that byte must give the value
// back.
TEST_F(LayerBlock, SpecialCodesPackAndReadBack) {
    struct Case {
        int number;
        int value;
        int byte;
        int expected;
    };
    // Parameter 19 packs -127..-64 as value + 191, -63..63 as value + 192 and 64..127 as value -
    // 64, so -100 gives 91, 10 gives 202 and 100 gives 36. Parameter 20 packs negatives as value +
    // 128, 0..126 as value + 129 and 127 as 0. For 96 and 101 negatives are value + 189, so -3
    // gives 186, and other values stay as they are. The remaining rows are two's complement: -5
    // gives 251.
    const Case cases[] = {
        {19, -100, 1, 91}, {19, 10, 1, 202}, {19, 100, 1, 36}, {19, -63, 1, 129}, {19, 64, 1, 0},
        {20, 127, 9, 0},   {20, -50, 9, 78}, {20, 50, 9, 179}, {20, -1, 9, 127},  {20, 0, 9, 129},
        {96, -3, 43, 186}, {101, -4, 49, 185}, {96, 184, 43, 184},
        {323, 5, 223, 5},  {323, -1, 223, 255},
        {7, -5, 146, 251}, {326, -64, 226, 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "parameter " << c.number << " value " << c.value);
        const ByteBuffer block = packed(c.number, c.value);
        EXPECT_EQ(block.u8(static_cast<std::size_t>(c.byte)), c.expected);
        EXPECT_EQ(decoded(c.number, block), c.value);
    }
}

TEST_F(LayerBlock, DecodesTheByteRangesOfTheSpecialCodes) {
    struct Case {
        int number;
        int byte;
        int content;
        int value;
    };
    // Covers the edges of the code ranges, including bytes that packing does not produce from a
    // value. Bytes 128 and 129 both read as -63 for parameter 19 and as 0 for parameter 20. For 96
    // and 101 the switch lies between 184, read as it is, and 185, read as 185 - 189 = -4; so 255
    // reads as 66.
    const Case cases[] = {
        {19, 1, 0, 64},   {19, 1, 63, 127},  {19, 1, 64, -127}, {19, 1, 128, -63}, {19, 1, 129, -63},
        {19, 1, 255, 63}, {20, 9, 0, 127},   {20, 9, 1, -127},  {20, 9, 127, -1},  {20, 9, 128, 0},
        {20, 9, 129, 0},  {20, 9, 255, 126}, {96, 43, 184, 184}, {96, 43, 185, -4}, {96, 43, 190, 1},
        {101, 49, 255, 66},
    };
    for (const Case& c : cases) {
        ByteBuffer block(LayerIntClass::kBlockSize);
        block.setU8(static_cast<std::size_t>(c.byte), static_cast<std::uint8_t>(c.content));
        EXPECT_EQ(decoded(c.number, block), c.value) << "parameter " << c.number << " byte " << c.content;
    }
}

// Byte 128 reads as 0, just as 129 does, but 0 must be packed as 129. The loop runs beyond
// -127..127 so that clamped values are covered too.
TEST_F(LayerBlock, EnableMaxNeverPacksToByte128) {
    for (int value = -200; value <= 200; ++value) {
        EXPECT_NE(packed(20, value).u8(9), 128) << value;
    }
}

// XPose is stored as its value minus Timbre Shift and Pitch Coarse as its value plus Timbre Shift.
// DAT_L holds the plain values, so both decoding and packing have to apply the shift.
TEST_F(LayerBlock, XPoseAndPitchCoarseAreStoredRelativeToTimbreShift) {
    LayerIntClass layer;
    layer.SETLayer(test_seam::key, 0, ByteBuffer(LayerIntClass::kBlockSize));
    layer.DAT_L.write(test_seam::key)[2] = 12;
    layer.DAT_L.write(test_seam::key)[7] = -5;
    layer.DAT_L.write(test_seam::key)[218] = 3;
    const ByteBuffer block = layer.Collect_Layer(0);
    // 12 - (-5) = 17.
    EXPECT_EQ(block.u8(132), 17);
    EXPECT_EQ(block.u8(146), 251);
    EXPECT_EQ(block.u8(148), 254);  // 3 + (-5) = -2
    LayerIntClass again;
    again.SETLayer(test_seam::key, 0, block);
    EXPECT_EQ(again.DAT_L[2], 12);
    EXPECT_EQ(again.DAT_L[7], -5);
    EXPECT_EQ(again.DAT_L[218], 3);

    // A new Timbre Shift alone moves the stored bytes of the two others.
    again.DAT_L.write(test_seam::key)[7] = 10;
    // With the shift at 10 the bytes become 12 - 10 = 2 and 3 + 10 = 13, although neither
    // parameter was edited. Packing must therefore treat a changed Timbre Shift as a change to
    // both.
    const ByteBuffer moved = again.Collect_Layer(0);
    EXPECT_EQ(moved.u8(132), 2);
    EXPECT_EQ(moved.u8(148), 13);
}

TEST_F(LayerBlock, SixteenBitValuesAndOutGainSign) {
    // 300 = 1 * 256 + 44, high byte first.
    ByteBuffer block = packed(277, 300);
    EXPECT_EQ(block.u8(276), 1);
    EXPECT_EQ(block.u8(277), 44);

    ByteBuffer start(LayerIntClass::kBlockSize);
    start.setU8(159, 0b1010'1001);
    // 1000 = 3 * 256 + 232. The two bytes of the id are not adjacent: writing them as a plain
    // 16-bit word at 158 would destroy Playback Mode in byte 159.
    block = packed(300, 1000, start);
    EXPECT_EQ(block.u8(158), 3);
    EXPECT_EQ(block.u8(160), 232);
    EXPECT_EQ(block.u8(159), 0b1010'1001) << "byte 159 is not touched by the algorithm id";

    block = packed(323, -1);
    EXPECT_EQ(block.u8(222), 255);
    EXPECT_EQ(block.u8(223), 255);
    // The block starts with a negative sign byte. Packing 5 must rewrite byte 222 as well as 223,
    // or the old 255 would stay beside a positive value.
    start.setU8(222, 255);
    start.setU8(223, 200);
    block = packed(323, 5, start);
    EXPECT_EQ(block.u8(222), 0);
    EXPECT_EQ(block.u8(223), 5);
}

TEST_F(LayerBlock, FieldsKeepTheirNeighboursAndKeptBits) {
    // Hi Velocity 7 packs to 0 in bits 0..2 of byte 4; bits 6 and 7 stay.
    ByteBuffer start(LayerIntClass::kBlockSize);
    // Bits 3..5 belong to Low Velocity, a neighbouring field, and must survive the write along
    // with the kept bits 6 and 7.
    start.setU8(4, 0b1101'1111);
    EXPECT_EQ(packed(10, 7, start).u8(4), 0b1101'1000);
    // Sus Pedal 1 clears bit 1 of byte 6.
    start.setU8(6, 0xFF);
    EXPECT_EQ(packed(22, 1, start).u8(6), 0xFD);
    // Loop 6 with Loop X 31 packs byte 83 to 254 whatever it held.
    for (int before : {0x00, 0x55, 0xFF}) {
        // Loop fills bits 0..2 and Loop X bits 3..7, so 31 * 8 + 6 = 254 and no bit of the old
        // byte is left.
        start.setU8(83, static_cast<std::uint8_t>(before));
        LayerIntClass layer;
        layer.SETLayer(test_seam::key, 0, start);
        layer.DAT_L.write(test_seam::key)[42] = 6;
        layer.DAT_L.write(test_seam::key)[43] = 31;
        EXPECT_EQ(layer.Collect_Layer(0).u8(83), 254) << before;
    }
    // Writing Pan Mode clears bits 0..4 and 7 of byte 220; writing a routing flag clears bits 3..7
    // of byte 275; writing a flag of byte 7 takes bit 6 from byte 12, as the flag group's message
    // does.
    start.setU8(220, 0xFF);
    // Pan Mode 1 goes into bits 5 and 6 as 01, which leaves only bit 5 set.
    EXPECT_EQ(packed(320, 1, start).u8(220), 0b0010'0000);
    start.setU8(275, 0xFF);
    EXPECT_EQ(packed(290, 0, start).u8(275), 0b0000'0101);
    // The two starts are opposites. First byte 7 has bit 6 and byte 12 lacks it, and the bit
    // disappears; then byte 7 lacks it and byte 12 has it, and the bit appears. Bit 5 is the flag
    // being written.
    start.setU8(7, 0b0100'0000);
    start.setU8(12, 0b1000'0000);
    EXPECT_EQ(packed(6, 1, start).u8(7), 0b0010'0000);
    start.setU8(7, 0b0000'0000);
    start.setU8(12, 0b0100'0000);
    EXPECT_EQ(packed(6, 1, start).u8(7), 0b0110'0000);
    // Playback Mode takes bits 1 and 2 of byte 159 only.
    start.setU8(159, 0xFF);
    EXPECT_EQ(packed(8, 0, start).u8(159), 0xF9);
}

TEST_F(LayerBlock, XFadeSenseIsReadAndWrittenInByte7) {
    ByteBuffer block(LayerIntClass::kBlockSize);
    block.setU8(8, 0x10);
    EXPECT_EQ(decoded(85, block), 0) << "byte 8 does not hold it";
    block.setU8(7, 0x10);
    EXPECT_EQ(decoded(85, block), 1);

    ByteBuffer start(LayerIntClass::kBlockSize);
    // 0xAB is a pattern that must come through whole: writing XFade Sense must not touch byte 8.
    start.setU8(8, 0xAB);
    const ByteBuffer out = packed(85, 1, start);
    EXPECT_EQ(out.u8(7), 0x10);
    EXPECT_EQ(out.u8(8), 0xAB);
    EXPECT_EQ(decoded(85, out), 1);
}

// Values are limited to what their place can hold and do not wrap: 300 for parameter 76 gives 127,
// where cutting it to a byte would give 44.
TEST_F(LayerBlock, ValuesThatDoNotFitAreClamped) {
    struct Case {
        int number;
        int value;
        int byte;
        int expected;
    };
    // Clamping comes before the encoding. For the inverted one-bit field 22, 5 becomes 1 and
    // clears the bit, and -3 becomes 0 and sets it (0x02). For 19, 500 becomes 127 and then 127 -
    // 64 = 63; for 96, -50 becomes -4 and then 185.
    const Case cases[] = {
        {17, 998, 5, 255},   {282, 1000, 282, 255}, {17, -5, 5, 0},       {76, -200, 208, 0x80},
        {76, 300, 208, 127}, {22, 5, 6, 0x00},      {22, -3, 6, 0x02},    {84, 40, 19, 15},
        {96, 300, 43, 184},  {96, -50, 43, 185},    {19, 500, 1, 63},     {20, -128, 9, 1},
        {0, 70000, 142, 255}, {0, -1, 142, 0},      {278, 200, 278, 127}, {323, -300, 223, 0x80},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(packed(c.number, c.value).u8(static_cast<std::size_t>(c.byte)), c.expected)
            << "parameter " << c.number << " value " << c.value;
    }
    EXPECT_EQ(packed(323, -300).u8(222), 255);
    EXPECT_EQ(packed(0, 70000).u8(143), 255);
}

// Decoding loses information, so packing may write only what has changed since the decode. Byte 1
// at 128 reads as -63, which would be packed as 129; byte 49 at 255 reads as 66, which would be
// packed as 66. Writing every parameter back would alter a layer nobody edited.
TEST_F(LayerBlock, UneditedLayerPacksBackToTheSameBytes) {
    ByteBuffer quirky(LayerIntClass::kBlockSize);
    quirky.setU8(1, 128);
    quirky.setU8(9, 128);
    quirky.setU8(43, 200);
    quirky.setU8(49, 255);
    quirky.setU8(163, 5);  // function 5 maps to layout 2
    quirky.setU8(251, 34);
    quirky.setU8(220, 0xFF);
    quirky.setU8(275, 0xFF);
    quirky.setU8(222, 0xFF);
    quirky.setU8(223, 0x05);
    quirky.setU8(7, 0xFF);
    quirky.setU8(8, 0xFF);
    for (const ByteBuffer& original : {quirky, randomBlock(1), randomBlock(2), randomBlock(3)}) {
        LayerIntClass layer;
        layer.SETLayer(test_seam::key, 4, original);
        EXPECT_EQ(layer.Collect_Layer(4), original);
        EXPECT_EQ(layer.Collect_Layer(4), original) << "a second pack gives the same bytes";
    }
}

TEST_F(LayerBlock, EditedLayerPacksTheSameBytesTwice) {
    LayerIntClass layer;
    layer.SETLayer(test_seam::key, 0, randomBlock(7));
    // XPose is stored relative to this value, so a second pack that took its own output for the
    // plain value would shift the byte again.
    layer.DAT_L.write(test_seam::key)[7] = 33;
    layer.DAT_L.write(test_seam::key)[2] = -4;
    layer.DAT_L.write(test_seam::key)[320] = 2;
    layer.DAT_L.write(test_seam::key)[19] = -63;
    layer.DAT_L.write(test_seam::key)[85] = 1;
    layer.DspRow(test_seam::key, 0).Box[2][3] = -7;
    // Taken as a copy on purpose: Collect_Layer returns a reference to the layer's block, and
    // comparing that with itself would always succeed.
    const ByteBuffer first = layer.Collect_Layer(0);
    EXPECT_EQ(layer.Collect_Layer(0), first);
    LayerIntClass reread;
    reread.SETLayer(test_seam::key, 0, first);
    for (int n : {7, 2, 320, 19, 85}) EXPECT_EQ(reread.DAT_L[static_cast<std::size_t>(n)], layer.DAT_L[static_cast<std::size_t>(n)]) << n;
}

TEST_F(LayerBlock, PackLeavesBytesNoRowNames) {
    ByteBuffer start = randomBlock(11);
    LayerIntClass layer;
    layer.SETLayer(test_seam::key, 0, start);
    // Gives every entry of DAT_L a value from -3 to 3, with or without a place in the block, so a
    // stray write has many chances to show.
    for (std::size_t n = 0; n < layer.DAT_L.write(test_seam::key).size(); ++n) layer.DAT_L.write(test_seam::key)[n] = static_cast<int>(n % 7) - 3;
    layer.LayerTag.write(test_seam::key) = 77;
    const ByteBuffer out = layer.Collect_Layer(0);
    EXPECT_EQ(out.size(), start.size());
    EXPECT_EQ(out.u8(0), 77);
    for (std::size_t b : {8u, 14u, 15u, 16u, 17u, 18u, 162u, 273u, 274u, 284u, 289u, 310u, 317u}) {
        EXPECT_EQ(out.u8(b), start.u8(b)) << b;
    }
    // The 20 bytes from 290 on are compared as text.
    EXPECT_EQ(out.str(290, 20), start.str(290, 20));
}

// A function byte is decoded to a layout number kept in entry 14 of the block's Box row; the slot
// values beside it are signed bytes.
TEST_F(LayerBlock, DspRegionGoesThroughTheLayersRow) {
    ByteBuffer block(LayerIntClass::kBlockSize);
    block.setU8(185, 5);    // block B function 5 -> layout 2
    block.setU8(186, 0xFE); // slot 0 = -2
    block.setU8(196, 7);    // slot 10
    block.setU8(197, 99);   // no slot
    block.setU8(199, 0x80); // slot 13 = -128
    LayerIntClass layer;
    layer.SETLayer(test_seam::key, 6, block);
    const ModToVP_module::LayerDspRow& row = layer.DspRow(6);
    EXPECT_EQ(row.Box[1][0], -2);
    EXPECT_EQ(row.Box[1][10], 7);
    EXPECT_EQ(row.Box[1][13], -128);
    EXPECT_EQ(row.Box[1][14], 2);
    EXPECT_EQ(row.Box[0][14], 60) << "function 0 uses layout 60";

    EXPECT_EQ(layer.Collect_Layer(6).u8(185), 5) << "an unchanged function keeps its own byte";
    layer.DspRow(test_seam::key, 6).Box[1][14] = 7;
    // Slot values from 128 to 255 are written as the byte itself, while 300 lies beyond any byte
    // and is clamped to 127.
    layer.DspRow(test_seam::key, 6).Box[1][1] = 300;
    layer.DspRow(test_seam::key, 6).Box[1][11] = 55;
    layer.DspRow(test_seam::key, 6).Box[1][2] = 252;  // a control source's code, as its control hands it
    ByteBuffer out = layer.Collect_Layer(6);
    EXPECT_EQ(out.u8(185), 7) << "a changed function is written as chosen";
    EXPECT_EQ(out.u8(187), 127) << "slot values are clamped to a signed byte";
    EXPECT_EQ(out.u8(188), 252) << "a code above 127 is written as the byte it is sent as";
    EXPECT_EQ(out.u8(197), 99);
    EXPECT_EQ(out.u8(198), 0) << "slots 11 and 12 have no place";
    // Layout 2 is what byte 5 first decoded to, yet 2 is written and not 5: the pack above already
    // replaced the byte with 7, so this is a change again.
    layer.DspRow(test_seam::key, 6).Box[1][14] = 2;
    EXPECT_EQ(layer.Collect_Layer(6).u8(185), 2);
}

TEST_F(LayerBlock, ChannelsAndUnboundLayersNeverShareDspRows) {
    ByteBuffer a(LayerIntClass::kBlockSize);
    ByteBuffer b(LayerIntClass::kBlockSize);
    a.setU8(230, 11);
    b.setU8(230, 22);
    LayerIntClass first;
    LayerIntClass second;
    LayerIntClass loose;
    // Binding comes before SETLayer, so the decode lands in the channel's row of the shared table.
    // The layer without a channel keeps its row to itself, although all three use layer number 3.
    first.SetChannel(0);
    second.SetChannel(1);
    first.SETLayer(test_seam::key, 3, a);
    second.SETLayer(test_seam::key, 3, b);
    loose.SETLayer(test_seam::key, 3, b);
    loose.DspRow(test_seam::key, 3).Box[2][0] = 33;
    EXPECT_EQ(first.Collect_Layer(3).u8(230), 11) << "another channel's decode of layer 3 changes nothing here";
    EXPECT_EQ(second.Collect_Layer(3).u8(230), 22);
    EXPECT_EQ(loose.Collect_Layer(3).u8(230), 33);
    EXPECT_EQ(ModToVP_module::Mod_C_Box(0, 3, 0), 11);
    EXPECT_EQ(ModToVP_module::Mod_C_Box(1, 3, 0), 22);
    // The form with two arguments reads the row of the current channel.
    editState().CUR_CHANNEL = 1;
    EXPECT_EQ(ModToVP_module::Mod_C_Box(3, 0), 22);

    // An editor changing the channel's table changes that channel's layer only.
    ModToVP_module::Row(test_seam::key, 1, 3).Box[2][0] = 44;
    EXPECT_EQ(second.Collect_Layer(3).u8(230), 44);
    EXPECT_EQ(first.Collect_Layer(3).u8(230), 11);
}

TEST_F(LayerBlock, CopiesCarryTheDspRowButNotTheChannel) {
    ByteBuffer block(LayerIntClass::kBlockSize);
    block.setU8(252, 9);
    LayerIntClass bound;
    bound.SetChannel(2);
    bound.SETLayer(test_seam::key, 1, block);

    // A copy bound to the same channel would write into the original's table row, so the copy
    // starts unbound with its own values.
    LayerIntClass copy(bound);
    EXPECT_FALSE(copy.Channel().has_value());
    EXPECT_EQ(copy.DspRow(1).Box[3][0], 9);
    copy.DspRow(test_seam::key, 1).Box[3][0] = 1;
    EXPECT_EQ(ModToVP_module::Mod_D_Box(2, 1, 0), 9);

    LayerIntClass other;
    other.SetChannel(5);
    // Assignment works the other way: the target stays on channel 5, and the copied row is written
    // into that channel's table.
    test_seam::copy(other, copy);
    EXPECT_EQ(other.Channel(), 5);
    EXPECT_EQ(ModToVP_module::Mod_D_Box(5, 1, 0), 1);
    EXPECT_EQ(other.MLbL, bound.MLbL);

    // On unbinding, the layer takes the row's values with it, so a later change to channel 2's
    // table no longer reaches it.
    bound.ClearChannel();
    ModToVP_module::Row(test_seam::key, 2, 1).Box[3][0] = 50;
    EXPECT_EQ(bound.DspRow(1).Box[3][0], 9) << "an unbound layer keeps its own row";
}

TEST_F(LayerBlock, KeepsACopyAndHandsOutItsOwnBlock) {
    ByteBuffer block(LayerIntClass::kBlockSize);
    LayerIntClass layer;
    layer.SETLayer(test_seam::key, 0, block);
    block.setU8(5, 99);
    EXPECT_EQ(layer.MLbL.get().u8(5), 0);
    const ByteBuffer& own = layer.Collect_Layer(0);
    EXPECT_EQ(&own, &layer.MLbL.get());
    EXPECT_EQ(own.u8(5), 0);
}

TEST_F(LayerBlock, ShortBlocksAndBadLayersAreRefusedWithoutChange) {
    LayerIntClass layer;
    layer.SETLayer(test_seam::key, 0, randomBlock(5));
    // Copies of the block and the values show that a refused call throws before it has changed
    // anything.
    const ByteBuffer before = layer.MLbL;
    const auto values = layer.DAT_L;

    EXPECT_THROW(layer.SETLayer(test_seam::key, 0, ByteBuffer(283)), std::length_error);
    EXPECT_THROW(layer.SETLayer(test_seam::key, 33, ByteBuffer(318)), std::out_of_range);
    EXPECT_THROW(layer.SETLayer(test_seam::key, -1, ByteBuffer(318)), std::out_of_range);
    EXPECT_THROW(layer.Collect_Layer(33), std::out_of_range);
    EXPECT_EQ(layer.MLbL, before);
    EXPECT_EQ(layer.DAT_L, values);

    // The highest byte decoded is 283, so 284 bytes are enough and 283 are one too few.
    layer.SETLayer(test_seam::key, 0, ByteBuffer(284));
    EXPECT_EQ(layer.Collect_Layer(0).size(), 284u) << "a block that holds every decoded byte is taken";

    layer.SETLayer(test_seam::key, 0, ByteBuffer());
    EXPECT_TRUE(layer.MLbL.empty()) << "an empty block empties the layer";
    EXPECT_TRUE(layer.Collect_Layer(0).empty());
}

TEST_F(LayerBlock, OffsetsComeFromTheLayerMapEachTime) {
    ByteBuffer block(LayerIntClass::kBlockSize);
    block.setU8(2, 5);
    block.setU8(20, 6);
    EXPECT_EQ(decoded(106, block), 5);
    // The map is looked up on every decode. An offset remembered from the call above would still
    // read byte 2 and give 5.
    editState().LMN[106] = 20;
    EXPECT_EQ(decoded(106, block), 6);
}

// Parameters 108 to 111, 133 and 134 have no byte in the layer map (their entry reads 0): values
// put on them must not be packed over the block's first bytes, or every packed layer would carry
// them in its tag and Enable Min.
TEST_F(LayerBlock, ParametersWithoutAPlaceChangeNoByte) {
    for (const unsigned seed : {21u, 22u}) {
        const ByteBuffer original = randomBlock(seed);
        LayerIntClass layer;
        layer.SETLayer(test_seam::key, 0, original);
        int value = 1;
        // The values run from 0x56 to 0x5B. Map entry 0 has to be taken as "no place" here and not
        // as byte 0, which holds the layer tag.
        for (const std::size_t n : {108u, 109u, 110u, 111u, 133u, 134u}) {
            EXPECT_EQ(editState().LMN[n], 0) << n;
            layer.DAT_L.write(test_seam::key)[n] = 0x55 + value++;
        }
        layer.DAT_L.write(test_seam::key)[109] = 0x1234;  // a two-byte value would reach byte 1 as well
        EXPECT_EQ(layer.Collect_Layer(0), original) << seed;
    }
}

}  // namespace
