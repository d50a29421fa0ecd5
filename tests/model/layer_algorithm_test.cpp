// The algorithm working copy of a layer object, layer renaming and layer packing.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "model/algorithm/algorithm_connections.h"
#include "model/algorithm/algorithm_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "support/byte_literals.h"
#include "support/write_seam.h"

using platform::ByteBuffer;

namespace {

// The tests compare layer fields and packed output through one 24-byte layout: header in bytes 0
// to 4, two sources for each of five rows in 5 to 14, input counts in 15 to 19, output flags in 20
// to 23. Source s of row r is byte 5 + 2r + s, so the first source of row 1 is byte 7.
class LayerAlgorithm : public ::testing::Test {
protected:
    // The 24 algorithm bytes carried by packed algorithm data (28 bytes and F7).
    static std::vector<int> bytesOf(const ByteBuffer& packed) {
        // 24 bytes are 192 bits, which need 28 bytes of seven bits each; the closing F7 makes 29.
        EXPECT_EQ(packed.size(), 29u);
        EXPECT_EQ(packed.u8(packed.size() - 1), 0xF7);
        // The end byte F7 is cut off first because it carries no data bits. The 28 bytes hold 196
        // bits, so just the first 24 decoded values are kept.
        const std::vector<int> values = MIDI_codec_Module::Data_DeCode(packed.mid(0, packed.size() - 1), 1);
        return {values.begin(), values.begin() + 24};
    }

    static ByteBuffer block(const std::vector<int>& bytes) {
        ByteBuffer b;
        for (int v : bytes) b.append(static_cast<std::uint8_t>(v));
        return b;
    }
};

// Header 7, 2, 1, 3, 9; sources of rows 0..4; input counts; two-output flags.
const std::vector<int> kType5 = {7, 2, 1, 3, 9, 1, 10, 2, 10, 4, 5, 10, 10, 8, 9, 1, 1, 1, 0, 2, 0, 1, 0, 1};

// Type 5 comes from header bytes 2, 1, 3: halved they give 1, 0, 1, weighted 1, 2, 4. It joins
// blocks 0 and 1, and blocks 2 and 3. Stored sources are slot numbers and the working copy
// renumbers them: 4 and 5 of row 2 become 3 and 4, 8 and 9 of row 4 become 5 and 6, and 10 becomes
// 0. Each joined pair takes the flag of its last block, so flags 0, 1, 0, 1 read as four ones.
TEST_F(LayerAlgorithm, UnpacksAndRepacksAnAlgorithm) {
    LayerIntClass layer;
    layer.UnPackAlg(test_seam::key, block(kType5));
    EXPECT_EQ(layer.AlgType, 5);
    EXPECT_EQ(layer.NoIns, (std::array<int, 5>{1, 1, 1, 0, 2}));
    EXPECT_EQ(layer.NoOuts, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(layer.ConnectIN, (algorithm_connections::Connections{{{1, 0}, {2, 0}, {3, 4}, {0, 0}, {5, 6}}}));

    // Copies taken before packing, so that a renumbering or flag move left behind in the working
    // copy would show in the comparison below.
    const auto fields = std::make_tuple(layer.NoIns, layer.NoOuts, layer.ConnectIN, layer.AlgType);
    std::vector<int> expected = kType5;
    expected[20] = 1;  // the flags of blocks 0 and 2 repeat those of blocks 1 and 3
    expected[22] = 1;
    const platform::ByteBuffer packed = layer.PackAlg(test_seam::key);
    EXPECT_EQ(bytesOf(packed), expected);
    std::vector<int> a(51, 0);
    std::copy(expected.begin(), expected.end(), a.begin());
    EXPECT_EQ(packed, MIDI_codec_Module::Data_EnCode(a, 28));

    EXPECT_EQ(std::make_tuple(layer.NoIns, layer.NoOuts, layer.ConnectIN, layer.AlgType), fields)
        << "packing leaves the working copy as it was";
    EXPECT_EQ(layer.PackAlg(test_seam::key), packed) << "a second pack gives the same bytes";
}

// The type is b1 / 2 + 2 * (b2 / 2) + 4 * (b3 / 2) in whole numbers. Bit 0 drops out, so 1, 1, 1
// is type 0. Higher bits are not masked off: 4, 0, 0 gives 2, where a test of bit 1 alone would
// give 0.
TEST_F(LayerAlgorithm, GroupingTypeComesFromBit1OfBytes1To3) {
    struct Case {
        int b1, b2, b3, type;
    };
    const Case cases[] = {{3, 0, 0, 1}, {2, 2, 2, 7}, {4, 0, 0, 2}, {0, 3, 0, 2}, {1, 1, 1, 0}, {0, 0, 2, 4}};
    for (const Case& c : cases) {
        std::vector<int> bytes(24, 0);
        bytes[1] = c.b1;
        bytes[2] = c.b2;
        bytes[3] = c.b3;
        LayerIntClass layer;
        layer.UnPackAlg(test_seam::key, block(bytes));
        EXPECT_EQ(layer.AlgType, c.type) << c.b1 << "," << c.b2 << "," << c.b3;
    }
}

// Both 10 and 0 unpack to 0, so the difference is lost and packing writes 10 for either. The
// header is all zero, which is type 0, and there source 3 keeps its number in both directions.
TEST_F(LayerAlgorithm, NoSourceIsByte10AndByte0ReadsAsNoSource) {
    std::vector<int> bytes(24, 0);
    bytes[5] = 10;
    bytes[6] = 0;
    bytes[7] = 3;
    LayerIntClass layer;
    layer.UnPackAlg(test_seam::key, block(bytes));
    EXPECT_EQ(layer.ConnectIN[0], (std::array<int, 2>{0, 0}));
    EXPECT_EQ(layer.ConnectIN[1][0], 3);
    const std::vector<int> out = bytesOf(layer.PackAlg(test_seam::key));
    for (int i = 5; i <= 14; ++i) {
        EXPECT_EQ(out[static_cast<std::size_t>(i)], i == 7 ? 3 : 10) << i;
    }
}

// Halving 17 gives type 8, beyond the types 0 to 7 that three join bits can express. Sources 4 and
// 5 therefore stay as stored, unlike in type 5, and the flags stay 0, 1, 0, 1. On packing, bytes 1
// to 3 keep just their lowest bit, so 17 comes back as 1.
TEST_F(LayerAlgorithm, TypeOutsideTheTableIsPackedWithoutJoinsMovesOrRenumbering) {
    std::vector<int> bytes = kType5;
    bytes[1] = 17;  // 17 div 2 = 8
    bytes[2] = 0;
    bytes[3] = 1;
    LayerIntClass layer;
    layer.UnPackAlg(test_seam::key, block(bytes));
    ASSERT_EQ(layer.AlgType, 8);
    EXPECT_EQ(layer.NoOuts, (std::array<int, 4>{0, 1, 0, 1})) << "no flag is moved";
    EXPECT_EQ(layer.ConnectIN[2], (std::array<int, 2>{4, 5})) << "no source is renumbered";
    const std::vector<int> out = bytesOf(layer.PackAlg(test_seam::key));
    EXPECT_EQ(out[1], 1);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], 1);
    EXPECT_EQ(std::vector<int>(out.begin() + 5, out.end()), std::vector<int>(bytes.begin() + 5, bytes.end()));
}

// MakeAlg takes the algorithm from the shared edit state, not from the layer's own fields, and
// leaves the layer holding the model's type and connections. The fresh layer must be packed first,
// since the assignments below change that shared model.
TEST_F(LayerAlgorithm, MakeAlgPacksTheSharedModel) {
    LayerIntClass fresh;
    const std::vector<int> empty = bytesOf(fresh.MakeAlg(test_seam::key));
    EXPECT_EQ(empty[0], 0);
    EXPECT_EQ(empty[4], 0);
    EXPECT_EQ(empty[5], 10);

    Alg_Fun_Module::AlgControl& model = editState().AlgCnt;
    model.AlgTypeNo = 5;
    model.NoIns = {1, 1, 1, 0, 2};
    // The model carries each stage's flag on its first block, here 0 and 2, while unpacking reads
    // it from the last block. Packing has to write it at both ends for the two to agree.
    model.NoOuts = {1, 0, 1, 0};
    model.ConnectIN = {{{1, 0}, {2, 0}, {3, 4}, {0, 0}, {5, 6}}};
    LayerIntClass layer;
    layer.UnPackAlg(test_seam::key, block(std::vector<int>{7, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const platform::ByteBuffer first = layer.MakeAlg(test_seam::key);
    // Bytes 0 and 4 stay from the last unpack; join bits of type 5 on bytes 1 and 3; flags at
    // both ends of each stage; sources in slot numbering.
    EXPECT_EQ(bytesOf(first),
              (std::vector<int>{7, 2, 0, 2, 9, 1, 10, 2, 10, 4, 5, 10, 10, 8, 9, 1, 1, 1, 0, 2, 1, 1, 1, 1}));
    EXPECT_EQ(layer.MakeAlg(test_seam::key), first);
    EXPECT_EQ(layer.AlgType, 5);
    EXPECT_EQ(layer.ConnectIN, model.ConnectIN);
}

// Each table row is built as a working copy, packed, and unpacked into a second layer, so that
// renumbering and flag moves are checked as inverses of each other.
TEST_F(LayerAlgorithm, EveryTableRowSurvivesPackAndUnpack) {
    namespace ac = algorithm_connections;
    for (const ac::ConnectionRow& row : ac::Rows()) {
        SCOPED_TRACE(testing::Message() << "type " << row.type << " flags " << row.combination);
        LayerIntClass layer;
        layer.AlgType.write(test_seam::key) = row.type;
        // Flags: each stage carries its end block's flag on all its blocks; the last stage has two
        // outputs.
        const int ends = ac::StageEnds(row.type);
        // Bit k of the mask marks block k as the last of a stage, and first is where that stage
        // began. With bits 1 and 3 set, blocks 0 and 1 take bit 1 of the combination, and blocks 2
        // and 3 take 1.
        int first = 0;
        for (int k = 0; k < 4; ++k) {
            if ((ends & (1 << k)) == 0) continue;
            const int flag = k == 3 ? 1 : (row.combination >> k) & 1;
            for (int b = first; b <= k; ++b) layer.NoOuts.write(test_seam::key)[static_cast<std::size_t>(b)] = flag;
            first = k + 1;
        }
        layer.NoIns.write(test_seam::key) = {1, 2, 0, 1, 2};
        layer.ConnectIN.write(test_seam::key) = {{{0, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 0}}};
        // Renumbered rows may use just the sources this table row lists, as others have no pair to
        // be translated by. The index runs on across rows and wraps: three pairs over four places
        // give pairs 0, 1, 2, 0.
        std::size_t i = 0;
        for (int r : ac::RenumberedRows(row.type)) {
            for (int s = 0; s < 2; ++s, ++i) {
                layer.ConnectIN.write(test_seam::key)[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)] =
                    row.pairs[i % row.pairs.size()].first;
            }
        }
        // Copied before packing, so the reread layer is measured against the state that went in.
        const LayerIntClass original = layer;
        LayerIntClass reread;
        reread.UnPackAlg(test_seam::key, block(bytesOf(layer.PackAlg(test_seam::key))));
        EXPECT_EQ(reread.AlgType, original.AlgType);
        EXPECT_EQ(reread.NoIns, original.NoIns);
        EXPECT_EQ(reread.NoOuts, original.NoOuts);
        EXPECT_EQ(reread.ConnectIN, original.ConnectIN);
    }
}

// The length is checked before anything is stored: 23 bytes throw and leave the earlier unpack in
// place. A longer block is accepted, and its 25th byte, 99, does not reach A.
TEST_F(LayerAlgorithm, ShortAlgorithmBlockIsRefusedWithoutChange) {
    LayerIntClass layer;
    layer.UnPackAlg(test_seam::key, block(kType5));
    const auto a = layer.A;
    const auto connections = layer.ConnectIN;
    EXPECT_THROW(layer.UnPackAlg(test_seam::key, ByteBuffer(23)), std::length_error);
    EXPECT_THROW(layer.UnPackAlg(test_seam::key, ByteBuffer()), std::length_error);
    EXPECT_EQ(layer.A, a);
    EXPECT_EQ(layer.ConnectIN, connections);
    std::vector<int> longer = kType5;
    longer.push_back(99);
    layer.UnPackAlg(test_seam::key, block(longer));
    EXPECT_EQ(layer.A[24], 0) << "only the first 24 bytes are read";
}

// The name field is bytes 290 to 309. Filling the block with 0x41 shows both that the rest of a
// short name is overwritten with zeros and that neighbours 289 and 310 are untouched. The
// 25-letter name is cut to 20.
TEST_F(LayerAlgorithm, RenameWritesTheNameField) {
    struct Case {
        std::string name;
        std::string field;
    };
    const Case cases[] = {
        {"Bass", std::string("Bass") + std::string(16, '\0')},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"},
        {"", std::string(20, '\0')},
    };
    for (const Case& c : cases) {
        LayerIntClass layer;
        ByteBuffer start(LayerIntClass::kBlockSize);
        for (std::size_t b = 0; b < start.size(); ++b) start.setU8(b, 0x41);
        layer.SETLayer(test_seam::key, 0, start);
        layer.Layer_Name.write(test_seam::key) = "old";
        EXPECT_TRUE(layer.RenameLayer(test_seam::key, c.name));
        EXPECT_EQ(layer.MLbL.get().str(290, 20), c.field);
        EXPECT_EQ(layer.MLbL.get().u8(289), 0x41);
        EXPECT_EQ(layer.MLbL.get().u8(310), 0x41);
        EXPECT_EQ(layer.Layer_Name, "old") << "the display name follows only the next summary";
    }
}

// The field ends at 290 + 20 = 310, so 310 bytes is the shortest block that can be renamed; at 309
// the call returns false and writes nothing, not even the part that would fit.
TEST_F(LayerAlgorithm, RenameOfABlockWithoutNameFieldChangesNothing) {
    LayerIntClass fresh;
    EXPECT_FALSE(fresh.RenameLayer(test_seam::key, "Lead"));
    EXPECT_TRUE(fresh.MLbL.empty());

    LayerIntClass shortLayer;
    shortLayer.SETLayer(test_seam::key, 0, ByteBuffer(309));
    EXPECT_FALSE(shortLayer.RenameLayer(test_seam::key, "Lead"));
    EXPECT_EQ(shortLayer.MLbL, ByteBuffer(309));
    shortLayer.SETLayer(test_seam::key, 0, ByteBuffer(310));
    EXPECT_TRUE(shortLayer.RenameLayer(test_seam::key, "Lead"));
    EXPECT_EQ(shortLayer.MLbL.get().str(290, 4), "Lead");
}

// PackLayer first collects the separate values into the layer's block and then packs it, so the
// block must be compared after the call. The value -10 is stored as one byte, 256 - 10 = 246, at
// byte 208.
TEST_F(LayerAlgorithm, PackLayerSendsTheWholeCollectedBlock) {
    LayerIntClass layer;
    layer.SETLayer(test_seam::key, 0, ByteBuffer(LayerIntClass::kBlockSize));
    layer.DAT_L.write(test_seam::key)[76] = -10;
    const platform::ByteBuffer packed = layer.PackLayer(0);
    EXPECT_EQ(packed.size(), 365u);
    EXPECT_EQ(packed.u8(packed.size() - 1), 0xF7);
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(packed), layer.MLbL);
    EXPECT_EQ(layer.MLbL.get().u8(208), 246);
}

}  // namespace
