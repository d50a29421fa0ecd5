// The layer block layout as data: which numbers the layer map names, and the regularities the
// layout must have (one owner per bit, kept bits, untouched bytes). The bytes of the rows against
// the layer map, the address table, the fold groups and the control rows: params/consistency.

#include "model/parameters/layer_block_map.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_map.h"

using namespace layer_block_map;

namespace {

bool isParameter(const LayerBlockRow& r) { return r.number >= 0; }

}  // namespace

TEST(LayerBlockMapData, LayerMapHoldsExactlyTheRowsItShould) {
    // Entries: every row numbered 228 or below or 301, 320, 323, 325, 326; the algorithm id's two
    // bytes (299, 300); the four DSP function bytes (185, 201, 233, 249).
    std::set<int> expected = {299, 300, 185, 201, 233, 249};
    for (const LayerBlockRow& r : Rows()) {
        const int n = r.number;
        if (n >= 0 && (n <= 228 || n == 301 || n == 320 || n == 323 || n == 325 || n == 326)) expected.insert(n);
    }
    std::set<int> named;
    resetEditState();
    for (int n = 0; n < Program_Banks_Module::kLayerMapSize; ++n) {
        if (editState().LMN[static_cast<std::size_t>(n)] != 0) named.insert(n);
    }
    EXPECT_EQ(named, expected);
    EXPECT_EQ(named.size(), 165u);
    EXPECT_EQ(editState().LMN[185], ModToVP_module::kFunctionByte[0]);
    EXPECT_EQ(editState().LMN[201], ModToVP_module::kFunctionByte[1]);
    EXPECT_EQ(editState().LMN[233], ModToVP_module::kFunctionByte[2]);
    EXPECT_EQ(editState().LMN[249], ModToVP_module::kFunctionByte[3]);
}

TEST(LayerBlockMapData, XFadeSenseHasOnePlaceInTheFlagByte) {
    const LayerBlockRow* xfade = RowOf(85);
    ASSERT_NE(xfade, nullptr);
    EXPECT_EQ(xfade->byte, 7);
    EXPECT_EQ(xfade->firstBit, 4);
    EXPECT_EQ(xfade->place, Place::Fixed);
    int places = 0;
    for (const LayerBlockRow& r : Rows()) places += r.number == 85 ? 1 : 0;
    EXPECT_EQ(places, 1);
}

TEST(LayerBlockMapData, EachParameterAndEachBitHasOneRow) {
    std::set<int> numbers;
    std::array<std::uint8_t, 318> owned{};
    for (const LayerBlockRow& r : Rows()) {
        SCOPED_TRACE(r.byte);
        if (isParameter(r)) {
            EXPECT_TRUE(numbers.insert(r.number).second) << "parameter " << r.number;
        }
        EXPECT_LE(r.firstBit, r.lastBit);
        EXPECT_LE(r.lastBit, 7);
        EXPECT_EQ(owned[static_cast<std::size_t>(r.byte)] & r.mask(), 0) << "two rows on one bit";
        owned[static_cast<std::size_t>(r.byte)] |= r.mask();
        if (r.lowByte >= 0) owned[static_cast<std::size_t>(r.lowByte)] = 0xFF;
    }
    EXPECT_EQ(RowOf(133), nullptr);
    EXPECT_EQ(RowOf(134), nullptr);
}

TEST(LayerBlockMapData, PackedBytesAreExactlyTheBytesWithNarrowFields) {
    std::set<int> narrow;
    std::array<std::uint8_t, 318> fieldBits{};
    for (const LayerBlockRow& r : Rows()) {
        const bool field = r.encoding == Encoding::Field || r.encoding == Encoding::InvertedField;
        EXPECT_EQ(field, r.width() < 8) << "row of byte " << r.byte;
        if (field) {
            narrow.insert(r.byte);
            fieldBits[static_cast<std::size_t>(r.byte)] |= r.mask();
        }
    }
    std::set<int> packed;
    for (const PackedByte& p : PackedBytes()) {
        packed.insert(p.byte);
        EXPECT_EQ(p.kept & fieldBits[static_cast<std::size_t>(p.byte)], 0) << "byte " << p.byte;
    }
    EXPECT_EQ(packed, narrow);
    // The kept bits as listed: byte 7 keeps bit 6 only; 220 and 275 keep nothing.
    EXPECT_EQ(PackedByteAt(7)->kept, 0x40);
    EXPECT_EQ(PackedByteAt(220)->kept, 0x00);
    EXPECT_EQ(PackedByteAt(275)->kept, 0x00);
    EXPECT_EQ(PackedByteAt(159)->kept, 0xF9);
    EXPECT_EQ(PackedByteAt(5), nullptr);
}

TEST(LayerBlockMapData, BytesOutsideAllRowsAreTheListedOnes) {
    std::set<int> used;
    for (const LayerBlockRow& r : Rows()) {
        used.insert(r.byte);
        if (r.lowByte >= 0) used.insert(r.lowByte);
    }
    for (int f : ModToVP_module::kFunctionByte) {
        used.insert(f);
        for (int slot = 0; slot <= 10; ++slot) used.insert(f + 1 + slot);
        used.insert(f + 14);
    }
    std::set<int> expected = {16, 17, 18, 20, 21, 27, 33, 37, 41, 47, 53, 57, 61, 76, 82, 98, 114, 130, 133,
                              136, 137, 140, 144, 147, 162, 207, 218, 219, 224, 227, 228, 273, 274};
    for (int b = 284; b <= 317; ++b) expected.insert(b);  // 284..289, the name 290..309, 310..317
    for (int f : ModToVP_module::kFunctionByte) {
        expected.insert({f + 12, f + 13});
        for (int b = f + 15; b <= f + 21; ++b) expected.insert(b);
    }
    expected.insert(8);  // XFade Sense lives in byte 7 only
    std::set<int> unused;
    for (int b = 0; b < 318; ++b) {
        if (!used.count(b)) unused.insert(b);
    }
    EXPECT_EQ(unused, expected);
}

TEST(LayerBlockMapData, RangesFitTheirPlacesExceptWideSingleByteRanges) {
    // The catalogue ranges of control sources (up to 998) and of Aux 1/2 Mod (up to 1000) are wider
    // than their single byte; every other range fits its place.
    std::set<int> wide;
    for (const LayerBlockRow& r : Rows()) {
        if (!isParameter(r) || !r.hasRange()) continue;
        int low = 0;
        int high = 255;
        switch (r.encoding) {
            case Encoding::Signed: case Encoding::OutGain: case Encoding::XPose: case Encoding::PitchCoarse:
            case Encoding::EnableMin: low = -128; high = 127; break;
            case Encoding::EnableMax: low = -127; high = 127; break;
            case Encoding::LfoMinRate: low = -4; high = 184; break;
            case Encoding::Field: case Encoding::InvertedField: high = (1 << r.width()) - 1; break;
            case Encoding::Word16: case Encoding::AlgId: high = 0xFFFF; break;
            default: break;
        }
        EXPECT_GE(r.min, low) << r.label;
        if (r.max > high) wide.insert(r.number);
    }
    const std::set<int> expected = {17, 14, 83, 86, 91, 98, 103, 112, 113, 114, 115, 116, 117, 118, 119,
                                    136, 137, 138, 139, 9, 222, 224, 227, 212, 214, 217, 282, 283};
    EXPECT_EQ(wide, expected);
}
