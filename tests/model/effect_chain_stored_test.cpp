// Stored effect chains: the name, the chain block start, the walk of the box records, the block
// copies cut from DATA, and the data-file record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;

struct Box {
    int presetId;
    int algorithm;
    int words;
};

std::string storedNameText(const std::string& name) { return name + std::string(20 - name.size(), '\0'); }

// Name, chain block bytes 0 and 1, `gap`, then chain block bytes 2 to 201 (byte 2 is 20, byte 201
// the box count), the box records and the info block. Without a gap the block starts at 22.
ByteBuffer chainData(const std::vector<Box>& boxes, const std::string& info = "",
                     const std::vector<std::uint8_t>& front = {0, 0}, int count = -1) {
    ByteBuffer data = ByteBuffer::fromString(storedNameText("Chain A"));
    for (const std::uint8_t b : front) data.append(b);
    const std::size_t s = data.size();
    data.resize(s + 200);
    data.setU8(s, 20);
    for (std::size_t k = 1; k < 199; ++k) data.setU8(s + k, static_cast<std::uint8_t>(0x30 + k % 64));
    data.setU8(s + 199, static_cast<std::uint8_t>(count < 0 ? boxes.size() : static_cast<std::size_t>(count)));
    for (const Box& box : boxes) {
        ByteBuffer record(8 + 2 * static_cast<std::size_t>(box.words));
        record.setU16(0, static_cast<std::uint16_t>(box.presetId));
        record.setU8(2, 0x5B);
        record.setU16(4, static_cast<std::uint16_t>(box.algorithm));
        record.setU16(6, static_cast<std::uint16_t>(box.words));
        for (std::size_t i = 8; i < record.size(); ++i) record.setU8(i, static_cast<std::uint8_t>(box.presetId + i));
        data.append(record);
    }
    data.append(info);
    return data;
}

ObjFXChainClass chainOf(const ByteBuffer& data) {
    ObjFXChainClass chain;
    chain.CopyFrom(data);
    return chain;
}

TEST(StoredEffectChain, NameAndRename) {
    ObjFXChainClass chain;
    chain.PUT(ByteBuffer::fromString("body"), ByteBuffer::fromString(storedNameText("Wide Hall")));
    EXPECT_EQ(chain.Name(), "Wide Hall");
    EXPECT_EQ(chain.DATA.str(20, 4), "body");

    // A name field of NULs is returned as it stands, not as an empty text.
    EXPECT_EQ(chainOf(chainData({})).Name(), "Chain A");
    ByteBuffer unnamed = chainData({});
    for (std::size_t i = 0; i < 20; ++i) unnamed.setU8(i, 0);
    EXPECT_EQ(chainOf(unnamed).Name(), std::string(20, '\0'));
    EXPECT_EQ(chainOf(ByteBuffer(19)).Name(), "");
    EXPECT_EQ(chainOf(ByteBuffer(19)).OFS_BASE(), 0);

    chain.ReName(ByteBuffer::fromString("Short"));
    EXPECT_EQ(chain.DATA.str(0, 20), storedNameText("Short"));
    chain.ReName(ByteBuffer::fromString(std::string(30, 'x')));
    EXPECT_EQ(chain.DATA.str(0, 24), std::string(20, 'x') + "body");
    ObjFXChainClass empty;
    empty.ReName(ByteBuffer::fromString("Name"));
    EXPECT_FALSE(empty.OK());
}

TEST(StoredEffectChain, ChainBlockStartIsFoundBehindTwoZeroBytes) {
    ObjFXChainClass direct = chainOf(chainData({}));
    EXPECT_EQ(direct.OFS_BASE(), 22);
    EXPECT_EQ(direct.FUN_Box_Count(), 0);

    // Bytes 20 to 24 = 11, 22, 7, 0, 0 and byte 25 = 20: the start is 25, and the chain block still
    // takes its first two bytes from DATA bytes 20 and 21.
    ObjFXChainClass gapped = chainOf(chainData({{9, 1, 2}}, "", {0x11, 0x22, 7, 0, 0}));
    EXPECT_EQ(gapped.OFS_BASE(), 25);
    EXPECT_EQ(gapped.FUN_Box_Count(), 1);
    const ByteBuffer base = gapped.GET_BASE();
    ASSERT_EQ(base.size(), 234u);
    EXPECT_EQ(base.u8(0), 0x11);
    EXPECT_EQ(base.u8(1), 0x22);
    EXPECT_EQ(base.str(2, 200), gapped.DATA.str(25, 200));
}

TEST(StoredEffectChain, BoxRecordsAreWalkedFromTheirWordCounts) {
    ObjFXChainClass chain = chainOf(chainData({{300, 41, 10}, {5, 42, 0}, {1024, 43, 4}}, "INFO"));
    const int s = 22;
    ASSERT_TRUE(chain.Set_Par_Obj());
    EXPECT_EQ(chain.Box_Count, 3);
    EXPECT_EQ((std::vector<int>{chain.Box_Offset(0), chain.Box_Offset(1), chain.Box_Offset(2)}),
              (std::vector<int>{s + 200, s + 228, s + 236}));
    EXPECT_EQ((std::vector<int>{chain.Box_Len(0), chain.Box_Len(1), chain.Box_Len(2)}), (std::vector<int>{28, 8, 16}));
    EXPECT_EQ((std::vector<int>{chain.Box_IDno(0), chain.Box_IDno(1), chain.Box_IDno(2)}),
              (std::vector<int>{300, 5, 1024}));
    EXPECT_EQ(chain.OFF_INFO, s + 252);

    // A box block is its record without the preset id.
    const ByteBuffer box2 = chain.GET_BOX(2);
    EXPECT_EQ(box2, chain.DATA.mid(s + 238, 14));
    EXPECT_EQ(box2.u16(2), 43);
    EXPECT_EQ(chain.GET_INFO().toString(), "INFO");
}

TEST(StoredEffectChain, ChainBlockCarriesThePresetIdsOfItsBoxes) {
    ObjFXChainClass chain = chainOf(chainData({{300, 1, 10}, {5, 1, 0}, {1024, 1, 4}}));
    const ByteBuffer base = chain.GET_BASE();
    ASSERT_EQ(base.size(), 234u);
    EXPECT_EQ(base.str(0, 202), chain.DATA.str(20, 202));
    const std::vector<std::uint8_t> ids(base.bytes().begin() + 202, base.bytes().end());
    std::vector<std::uint8_t> expected{1, 44, 0, 5, 4, 0};
    expected.resize(32, 0);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(chain.GET_MODS(), base.mid(50, 150));

    // Without boxes the id bytes are zero and the info block follows the chain block directly.
    ObjFXChainClass none = chainOf(chainData({}, "tail"));
    const ByteBuffer bare = none.GET_BASE();
    EXPECT_EQ(std::vector<std::uint8_t>(bare.bytes().begin() + 202, bare.bytes().end()),
              std::vector<std::uint8_t>(32, 0));
    EXPECT_EQ(none.GET_INFO().toString(), "tail");

    ObjFXChainClass noStart = chainOf(ByteBuffer::fromString(storedNameText("x") + std::string(250, '\x01')));
    EXPECT_TRUE(noStart.GET_BASE().empty());
    EXPECT_TRUE(noStart.GET_MODS().empty());
}

// Counts and lengths from DATA never lead past its end, and the tables describe only this chain.
TEST(StoredEffectChain, DamagedChainsAreWalkedOnlyAsFarAsTheirBytes) {
    ObjFXChainClass empty;
    EXPECT_EQ(empty.FUN_Box_Count(), 0);
    EXPECT_TRUE(empty.GET_BASE().empty());
    EXPECT_TRUE(empty.GET_INFO().empty());

    std::vector<Box> seventeen(17, Box{7, 1, 1});
    ObjFXChainClass tooMany = chainOf(chainData(seventeen));
    EXPECT_FALSE(tooMany.Set_Par_Obj());
    EXPECT_EQ(tooMany.Box_Count, 16);
    EXPECT_EQ(tooMany.FUN_Box_Count(), 16);

    // The count says 3 but the third record runs past the end.
    ByteBuffer cut = chainData({{1, 1, 2}, {2, 1, 2}, {3, 1, 30}});
    cut.resize(cut.size() - 10);
    ObjFXChainClass truncated = chainOf(cut);
    EXPECT_FALSE(truncated.Set_Par_Obj());
    EXPECT_EQ(truncated.Box_Count, 2);
    EXPECT_TRUE(truncated.GET_BOX(2).empty());
    EXPECT_EQ(truncated.GET_BASE().u16(206), 0);

    ObjFXChainClass noCount = chainOf(ByteBuffer::fromString(storedNameText("x") + std::string("\0\0\x14", 3)));
    EXPECT_FALSE(noCount.Set_Par_Obj());
    EXPECT_EQ(noCount.FUN_Box_Count(), 0);

    // A chain with fewer boxes does not show the boxes of the chain read before it.
    ObjFXChainClass chain = chainOf(chainData({{300, 1, 2}, {301, 1, 2}, {302, 1, 2}}));
    ASSERT_EQ(chain.GET_BOX(2).size(), 10u);
    chain.CopyFrom(chainData({{400, 1, 2}}));
    EXPECT_TRUE(chain.GET_BOX(2).empty());
    EXPECT_EQ(chain.Box_IDno(2), 0);
    EXPECT_EQ(chain.FXBOXNAME(2), "");
}

class StoredEffectChainStore : public store_fixtures::StoreTest {};

TEST_F(StoredEffectChainStore, BoxNameIsTheNameOfItsPreset) {
    store->FXpreset.write(test_seam::key, 300).CopyFrom(ByteBuffer::fromString(storedNameText("Big Hall")));
    ObjFXChainClass chain = chainOf(chainData({{300, 1, 2}, {301, 1, 2}}));
    chain.FUN_Box_Count();
    EXPECT_TRUE(chain.Set_Par_Obj());
    EXPECT_EQ(chain.FXBOXNAME(0), "Big Hall");
    EXPECT_EQ(chain.FXBOXNAME(1), "");
}

TEST(StoredEffectChain, OperationsKeptInTheInterfaceDoNothing) {
    ObjFXChainClass chain = chainOf(chainData({{1, 1, 1}}));
    const ByteBuffer before = chain.DATA;
    EXPECT_FALSE(chain.PACK_Box(0).has_value());
    EXPECT_EQ(chain.FXID(3), 0);
    chain.SetChain(ByteBuffer::fromString("anything"), true);
    EXPECT_EQ(chain.DATA, before);

    chain.mCopyFrom(before);
    chain.ROM = true;
    chain.Constructor();
    EXPECT_FALSE(chain.OK() || chain.mDATA.has_value() || chain.ROM);
}

TEST(StoredEffectChain, RecordIsWrittenByteForByteAndReadBack) {
    ObjFXChainClass small;
    small.CopyFrom(ByteBuffer::fromString("AB"));
    EXPECT_EQ(small.Format_FXC(7), "FX***Data>0007FX*-*Data>AB<FX*-*Data<FX***Data0007");
    EXPECT_EQ(ObjFXChainClass().Format_FXC(12345), "FX***Data>12345FX*-*Data><FX*-*Data<FX***Data12345");

    ObjFXChainClass chain = chainOf(chainData({{300, 1, 10}}, std::string("info\0\xFF", 6)));
    ObjFXChainClass copy;
    ASSERT_TRUE(copy.U_Format_FXC(ByteBuffer::fromString(chain.Format_FXC(42))));
    EXPECT_EQ(copy.DATA, chain.DATA);

    // Bytes that hold the inner end tag themselves still come back whole.
    ObjFXChainClass tagged = chainOf(chainData({}, "<FX*-*Data and more"));
    ObjFXChainClass back;
    ASSERT_TRUE(back.U_Format_FXC(ByteBuffer::fromString(tagged.Format_FXC(1))));
    EXPECT_EQ(back.DATA, tagged.DATA);
}

}  // namespace
