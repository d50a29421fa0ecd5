// Stored effect chains: their boxes decoded for display (algorithm, parameter count, category,
// parameter values), the rack slot that shows a box, and single chain block values stored in the
// encoding of their fields and read back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/effect_names/effect_names.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;

// An effect name entry of 34 bytes: id, name, one unread byte, count, offset, category.
std::string entry(const std::string& id, const std::string& count, const std::string& offset,
                  const std::string& category) {
    return id + std::string(20, 'n') + " " + count + offset + category;
}

// A chain whose block starts at `s` (22 without a gap), with one box per given box block.
ByteBuffer chainWith(const std::vector<ByteBuffer>& boxBlocks, std::size_t gap = 0) {
    ByteBuffer data(20);
    data.append(ByteBuffer(2 + gap));
    const std::size_t s = data.size();
    data.resize(s + 200);
    data.setU8(s, 20);
    data.setU8(s + 199, static_cast<std::uint8_t>(boxBlocks.size()));
    for (const ByteBuffer& block : boxBlocks) {
        ByteBuffer record(2);
        record.setU16(0, 77);
        record.append(block);
        data.append(record);
    }
    return data;
}

// A box block of algorithm `algorithm` holding the given words (W = their count).
ByteBuffer boxBlock(int algorithm, const std::vector<int>& words) {
    ByteBuffer block(6 + 2 * words.size());
    block.setU16(2, static_cast<std::uint16_t>(algorithm));
    block.setU16(4, static_cast<std::uint16_t>(words.size()));
    for (std::size_t i = 0; i < words.size(); ++i) block.setU16(6 + 2 * i, static_cast<std::uint16_t>(words[i]));
    return block;
}

class StoredChainBoxes : public ::testing::Test {
protected:
    StoredChainBoxes() {
        FX_Module::installEffectNames(entry("00300", "10", "02", "Rvrb") + entry("00301", "04", "00", "5   ") +
                                      entry("00302", "03", "00", "dly "));
    }
};

TEST_F(StoredChainBoxes, BoxIsDecodedFromItsBlockAndTheNameTable) {
    // Ten words with offset 2: words 2 to 8 are read (seven values); the last word never is.
    ObjFXChainClass chain;
    chain.CopyFrom(chainWith({boxBlock(300, {1, 2, 0x7D00, 0x7D01, 0xFFFF, 5, 6, 7, 8, 9})}));
    ASSERT_TRUE(chain.Set_Par_Box(0));
    EXPECT_EQ(chain.FXAlg(0), 300);
    EXPECT_EQ(chain.NoOfBoxParam(0), 10);
    EXPECT_EQ(chain.AlgCat(0), "Rvrb");
    EXPECT_EQ(chain.ChainMap_Caption(0), "RVRB");
    const int expected[] = {32000, -33535, -1, 5, 6, 7, 8};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(chain.FBX_PAR(0, k), expected[k]) << k;
    EXPECT_EQ(chain.FBX_PAR(0, 7), 0);

    // A category reading as the number 5 is none; the source-only decode leaves the values alone.
    ObjFXChainClass two;
    two.CopyFrom(chainWith({boxBlock(301, {4, 4, 4}), boxBlock(302, {})}));
    ASSERT_TRUE(two.Set_Par_Box_src(0));
    EXPECT_EQ(two.FXAlg(0), 301);
    EXPECT_EQ(two.AlgCat(0), "");
    EXPECT_EQ(two.NoOfBoxParam(0), 0);
    EXPECT_EQ(two.FBX_PAR(0, 0), 0);
    ASSERT_TRUE(two.Set_Par_Box(1));
    EXPECT_EQ(two.ChainMap_Caption(1), "DLY ");
}

TEST_F(StoredChainBoxes, BoxesTheChainLacksAreRefusedWithTheTablesKept) {
    ObjFXChainClass chain;
    chain.CopyFrom(chainWith({boxBlock(300, {1, 2, 3, 4})}));
    ASSERT_TRUE(chain.Set_Par_Box(0));
    for (int box : {-1, 1, 15, 16, 9999}) EXPECT_FALSE(chain.Set_Par_Box(box)) << box;
    EXPECT_EQ(chain.FXAlg(0), 300);
    EXPECT_EQ(chain.FXAlg(16), 0);
    EXPECT_EQ(chain.FBX_PAR(0, 71), 0);

    ObjFXChainClass tooShort;  // a box block of two bytes holds no algorithm
    ByteBuffer data = chainWith({});
    data.setU8(221, 1);
    data.append(ByteBuffer(4));  // preset id, block bytes 0 and 1 ... but W is missing
    tooShort.CopyFrom(data);
    EXPECT_FALSE(tooShort.Set_Par_Box(0));
    EXPECT_FALSE(ObjFXChainClass().Set_Par_Box(0));
}

struct RackViews : EffectChainViews::ChainView {
    void Select_FX(int box, int algorithm, int count, const std::string& category) override {
        shown.push_back(std::to_string(box) + ":" + std::to_string(algorithm) + "/" + std::to_string(count) + "/" +
                        category);
    }
    std::vector<std::string> shown;
};

TEST_F(StoredChainBoxes, RackShowsTheDecodedBox) {
    RackViews editor;
    RackViews more;
    EffectChainViews::ChainListening editorOpen = EffectChainViews::Listen(editor);
    EffectChainViews::ChainListening moreOpen = EffectChainViews::Listen(more);
    ObjFXChainClass chain;
    chain.CopyFrom(chainWith({boxBlock(300, {})}));
    ASSERT_TRUE(chain.Set_Par_Box(0));
    chain.SetChainBox(ByteBuffer(), 0, true);
    chain.SetChainBox(ByteBuffer(), 16, true);
    EXPECT_EQ(editor.shown, std::vector<std::string>{"0:300/10/Rvrb"});
    EXPECT_EQ(more.shown, editor.shown);
    moreOpen = {};
    editorOpen = {};
}

// The editor window is made on the first box shown and only then; its rack shows the box.
TEST_F(StoredChainBoxes, RackOfTheEditorMadeOnFirstUseShowsTheBox) {
    struct Editor : RackViews {
        Subscription open;
    };
    struct Maker : WindowOpeners {
        void MakeFXWin() override {
            ++made;
            editor.open = EffectChainViews::ListenAsEditorWindow();
            editorShown = EffectChainViews::Listen(editor);
        }
        Editor editor;
        EffectChainViews::ChainListening editorShown;
        int made = 0;
    } maker;
    changeHub().attach<WindowOpeners>(&maker);
    ObjFXChainClass chain;
    chain.CopyFrom(chainWith({boxBlock(300, {}), boxBlock(302, {})}));
    ASSERT_TRUE(chain.Set_Par_Box(0));
    ASSERT_TRUE(chain.Set_Par_Box(1));

    chain.SetChainBox(ByteBuffer(), 0, false);
    chain.SetChainBox(ByteBuffer(), 1, false);
    EXPECT_EQ(maker.made, 1);
    EXPECT_EQ(maker.editor.shown, (std::vector<std::string>{"0:300/10/Rvrb", "1:302/3/dly "}));
}

TEST(StoredChainValues, ValuesAreStoredInTheEncodingOfTheirField) {
    struct Case {
        int position;
        int value;
        std::vector<std::uint8_t> bytes;  // from the position on
    };
    const Case cases[] = {
        {51, 3, {3}},            // the second byte of row 0 is one byte
        {52, 300, {1, 44}},      // a parameter: 16 bits
        {62, -1, {255, 255}},    // an emptied parameter
        {54, -5, {255, 251}},    // adjust, source, depth: sign byte and low byte
        {58, 7, {0, 7}},
        {50, -1, {255, 255}},    // an emptied row
        {60, 4, {0, 4}},         // row 1 targets box 4
        {5, 64, {64}},           // LFO rate
        {0, 9, {9}},             // chain block bytes 0 and 1 lie behind the name
        {200, -1, {255}},
    };
    for (const std::size_t gap : {std::size_t{0}, std::size_t{3}}) {
        for (const Case& c : cases) {
            ObjFXChainClass chain;
            chain.CopyFrom(chainWith({}, gap));
            const std::size_t at = c.position < 2 ? 20 + static_cast<std::size_t>(c.position)
                                                  : static_cast<std::size_t>(chain.OFS_BASE() - 2 + c.position);
            ASSERT_TRUE(chain.PAR_SET_Chain(c.position, c.value)) << c.position;
            for (std::size_t i = 0; i < c.bytes.size(); ++i) EXPECT_EQ(chain.DATA.u8(at + i), c.bytes[i]) << c.position;
        }
    }
    // What the chain model reads back from such a block.
    ObjFXChainClass chain;
    chain.CopyFrom(chainWith({}));
    ASSERT_TRUE(chain.PAR_SET_Chain(54, -5));
    FXChainClass model;
    ByteBuffer segment(20);
    segment.append(MIDI_codec_Module::Data_Pack(chain.GET_BASE()));
    ASSERT_TRUE(model.SetChain(test_seam::key, segment, 40));
    EXPECT_EQ(model.ModAdj[0], -5);
}

// A stored chain's box count changes only with its box records: writing the count by itself made
// the next walk of the records read past the chain's bytes.
TEST(StoredChainValues, CountValuesThatDoNotFitAndMissingBlocksAreRefused) {
    ObjFXChainClass chain;
    chain.CopyFrom(chainWith({boxBlock(300, {1})}));
    const ByteBuffer before = chain.DATA;
    EXPECT_FALSE(chain.PAR_SET_Chain(201, 4));
    EXPECT_FALSE(chain.PAR_SET_Chain(202, 1));
    EXPECT_FALSE(chain.PAR_SET_Chain(-1, 1));
    EXPECT_FALSE(chain.PAR_SET_Chain(5, 256));
    EXPECT_FALSE(chain.PAR_SET_Chain(5, -129));
    EXPECT_FALSE(chain.PAR_SET_Chain(52, 65536));
    EXPECT_FALSE(chain.PAR_SET_Chain(50, -2));
    EXPECT_FALSE(chain.PAR_SET_Chain(56, -257));
    EXPECT_EQ(chain.DATA, before);
    EXPECT_TRUE(chain.Set_Par_Obj());
    EXPECT_EQ(chain.Box_Count, 1);

    ObjFXChainClass noStart;  // no chain block start: nowhere to store
    noStart.CopyFrom(ByteBuffer(300));
    EXPECT_FALSE(noStart.PAR_SET_Chain(5, 1));
    EXPECT_EQ(noStart.DATA, ByteBuffer(300));
    ObjFXChainClass cut;  // the block ends before the position
    cut.CopyFrom(chainWith({}).mid(0, 100));
    EXPECT_FALSE(cut.PAR_SET_Chain(90, 1));
    EXPECT_FALSE(ObjFXChainClass().PAR_SET_Chain(5, 1));
}

TEST(StoredChainValues, ReadingAnswersTheListedPositions) {
    ObjFXChainClass chain;
    chain.CopyFrom(chainWith({boxBlock(300, {}), boxBlock(300, {})}, 2));
    const auto s = static_cast<std::size_t>(chain.OFS_BASE());
    for (std::size_t k = 1; k < 199; ++k) chain.DATA.setU8(s + k, static_cast<std::uint8_t>(k));
    for (int position : {4, 8, 12, 16, 20, 23, 25, 28, 31, 33, 112, 123}) {
        EXPECT_EQ(chain.PAR_GET_Chain(position), position - 2) << position;
    }
    ASSERT_TRUE(chain.PAR_SET_Chain(5, 99));
    EXPECT_EQ(chain.PAR_GET_Chain(5), 99);
    EXPECT_EQ(chain.PAR_GET_Chain(201), 2);
    for (int position : {0, 3, 9, 24, 34, 50, 111, 124, 200, 202, -1}) {
        EXPECT_EQ(chain.PAR_GET_Chain(position), 0) << position;
    }
    EXPECT_EQ(ObjFXChainClass().PAR_GET_Chain(201), 0);
}

}  // namespace
