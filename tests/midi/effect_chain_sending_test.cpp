// Sending an editable effect chain to a stored chain id: the box and base frames byte for byte, their
// order, captions and item types, the new-spool rules, and the chains that are refused whole.

#include <string>

#include "codec/midi_codec.h"
#include "midi/transfer/objects/effect_chain_sending.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/chains_in_edit/effect_rack_store.h"
#include "model/objects/store/stored_effect_chain.h"
#include "send_spool_fixture.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

// A chain model named "Hall" holding `boxes` boxes; box i has a two-byte segment telling it apart.
FXChainClass chainOf(int boxes) {
    ByteBuffer block(234);
    block.setU8(201, static_cast<std::uint8_t>(boxes));
    ByteBuffer name = bytes("Hall");
    name.resize(20);
    FXChainClass chain;
    EXPECT_TRUE(chain.SetChain(test_seam::key, join({name, MIDI_codec_Module::Data_Pack(block)}), 32));
    for (int i = 0; i < boxes; ++i) chain.ChainBox.write(test_seam::key)[static_cast<std::size_t>(i)] = bytes({0x40 + i, 0xF7});
    return chain;
}

// A stored chain named "Hall" whose chain block follows the name, holding one box record per given
// box block (preset id 77 each).
ObjFXChainClass storedChainOf(const std::vector<ByteBuffer>& boxBlocks, int count = -1) {
    ByteBuffer data = bytes("Hall");
    data.resize(222);
    data.setU8(22, 20);
    data.setU8(221, static_cast<std::uint8_t>(count < 0 ? static_cast<int>(boxBlocks.size()) : count));
    data.setU8(60, 0x55);  // a modulation byte, to tell the chain block apart
    for (const ByteBuffer& block : boxBlocks) data.append(join({bytes({0x00, 77}), block}));
    ObjFXChainClass chain;
    chain.CopyFrom(data);
    return chain;
}

// A box block of algorithm `algorithm` with the given 16-bit words behind its word count.
ByteBuffer boxBlockOf(int algorithm, const std::vector<int>& words) {
    ByteBuffer block(6 + 2 * words.size());
    block.setU16(2, static_cast<std::uint16_t>(algorithm));
    block.setU16(4, static_cast<std::uint16_t>(words.size()));
    for (std::size_t i = 0; i < words.size(); ++i) block.setU16(6 + 2 * i, static_cast<std::uint16_t>(words[i]));
    return block;
}

class EffectChainSendingTest : public SpoolTest {
protected:
    SpoolClass& spool() { return Write_Module::CurrentSpool(); }
};

TEST_F(EffectChainSendingTest, BoxesInOrderThenTheBaseByteExact) {
    FXChainClass chain = chainOf(3);
    chain.ChainBox.write(test_seam::key)[1].clear();
    ASSERT_EQ(FXChainSending::Spool(chain, 300, 99).text(), "");

    ASSERT_EQ(spool().Count(), 3);
    const ByteBuffer head = bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0x02, 0x2C, 0x20});
    EXPECT_EQ(spool().Item(0), join({head, bytes({0x10, 0x00, 0x03, 0x40, 0xF7})}));
    EXPECT_EQ(spool().Item(1), join({head, bytes({0x12, 0x00, 0x03, 0x42, 0xF7})}));
    EXPECT_EQ(spool().Item(2), join({head, bytes({0x00, 0x00, 0x01}), chain.Chain}));
    EXPECT_EQ(spool().ItemDesc(0), "0300 Hall FX Box 1");
    EXPECT_EQ(spool().ItemDesc(1), "0300 Hall FX Box 3");
    EXPECT_EQ(spool().ItemDesc(2), "0300 Hall FX Base");
    EXPECT_EQ(spool().itemType(0), FXChainSending::kBoxItemType);
    EXPECT_EQ(spool().itemType(2), FXChainSending::kBaseItemType);
    EXPECT_TRUE(sent.messages.empty());  // Spool only queues
}

// What a write sends is the chain as edited: an edited box and an edited base go out packed from
// their values, a box left alone as it came.
TEST_F(EffectChainSendingTest, EditedBoxAndBaseAreWrittenAsEdited) {
    FXChainClass chain = chainOf(0);
    ByteBuffer block = chain.DAT_C;
    block.setU8(201, 2);
    ByteBuffer name = bytes("Hall");
    name.resize(20);
    ASSERT_TRUE(chain.SetChain(test_seam::key, join({name, MIDI_codec_Module::Data_Pack(block)}), 32));
    const ByteBuffer box1 = MIDI_codec_Module::Data_Pack(boxBlockOf(301, {8}));
    ASSERT_TRUE(chain.SetChainBox(test_seam::key, MIDI_codec_Module::Data_Pack(boxBlockOf(300, {1, 2, 3})), 0));
    ASSERT_TRUE(chain.SetChainBox(test_seam::key, box1, 1));

    New_FXModule::StoreRackValue(test_seam::key, &chain, 0, 1, 77);  // no offset known: the rack's second value is the second word
    ASSERT_TRUE(chain.StoreChainValue(test_seam::key, 5, 64));
    ASSERT_EQ(FXChainSending::Spool(chain, 300, 0).text(), "");

    ASSERT_EQ(spool().Count(), 3);
    const ByteBuffer head = bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0x02, 0x2C, 0x20});
    EXPECT_EQ(spool().Item(0), join({head, bytes({0x10, 0x00, 0x03}), MIDI_codec_Module::Data_Pack(boxBlockOf(300, {1, 77, 3}))}));
    EXPECT_EQ(spool().Item(1), join({head, bytes({0x11, 0x00, 0x03}), box1}));
    block.setU8(5, 64);
    EXPECT_EQ(spool().Item(2), join({head, bytes({0x00, 0x00, 0x01}), name, MIDI_codec_Module::Data_Pack(block)}));
}

TEST_F(EffectChainSendingTest, IdsAtTheBankEdgesAndBeyondTheStore) {
    struct Case {
        int id;
        int bank;
        int number;
        const char* digits;
    };
    for (const Case& c : {Case{0, 0, 0, "0000"}, Case{127, 0, 127, "0127"}, Case{128, 1, 0, "0128"},
                          Case{129, 1, 1, "0129"}, Case{1023, 7, 127, "1023"}, Case{1024, 8, 0, "1024"},
                          Case{1025, 8, 1, "1025"}, Case{2047, 15, 127, "2047"}, Case{2048, 16, 0, "2048"},
                          Case{7000, 54, 88, "7000"}}) {
        Write_Module::CurrentSpool().Clear();
        ASSERT_EQ(FXChainSending::Spool(chainOf(0), c.id, 0).text(), "") << c.id;
        ASSERT_EQ(spool().Count(), 1);
        EXPECT_EQ(spool().Item(0).u8(5), c.bank) << c.id;
        EXPECT_EQ(spool().Item(0).u8(6), c.number) << c.id;
        EXPECT_EQ(spool().ItemDesc(0), std::string(c.digits) + " Hall FX Base");
    }
    Write_Module::CurrentSpool().Clear();
    for (int id : {-1, 7001, 16384}) {
        EXPECT_EQ(FXChainSending::Spool(chainOf(1), id, 0).text(), "Cannot send an object to ID# " + std::to_string(id) + "!");
    }
    EXPECT_EQ(spool().Count(), 0);
}

// A model without a base would send a frame that ends after its function byte with no F7; a
// segment with a byte above 127 would not be MIDI. Both are refused whole, with nothing queued.
TEST_F(EffectChainSendingTest, ChainsThatAreNotValidMidiAreRefusedWhole) {
    EXPECT_FALSE(FXChainSending::Spool(FXChainClass(), 5, 0));
    FXChainClass badBox = chainOf(2);
    badBox.ChainBox.write(test_seam::key)[1] = bytes({0x40, 0x80, 0xF7});
    EXPECT_EQ(FXChainSending::Spool(badBox, 5, 0).text(), kDamagedChainText);
    FXChainClass noEnd = chainOf(1);
    noEnd.ChainBox.write(test_seam::key)[0] = bytes({0x40, 0x41});
    EXPECT_EQ(FXChainSending::Spool(noEnd, 5, 0).text(), kDamagedChainText);
    EXPECT_EQ(spool().Count(), 0);

    // The name travels as printable ASCII; NUL padding stays.
    FXChainClass oddName = chainOf(0);
    oddName.Chain.write(test_seam::key).setU8(1, 0xE9);
    oddName.Chain.write(test_seam::key).setU8(2, 0x07);
    ASSERT_EQ(FXChainSending::Spool(oddName, 5, 0).text(), "");
    EXPECT_EQ(spool().Item(0).mid(11, 20), join({bytes("H??l"), ByteBuffer(16)}));
}

TEST_F(EffectChainSendingTest, SendFxStartsTheSpoolAndNeverDropsARunningOne) {
    ASSERT_EQ(FXChainSending::Send_FX(chainOf(1), 9, 0, true).text(), "");
    EXPECT_EQ(spool().StartedKind(), SpoolClass::kStartSmall);
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0].u8(8), 16);  // box 0 leaves first

    // A second send on a new spool while the first is being sent is refused; the first goes on.
    EXPECT_EQ(FXChainSending::Send_FX(chainOf(2), 10, 0, true).text(), Write_Module::kSpoolBusyText);
    EXPECT_EQ(spool().Count(), 2);
    Write_Module::SpoolAcknowledged(ackOf(sent.messages[0]));
    Write_Module::SpoolAcknowledged(ackOf(sent.messages[1]));
    EXPECT_FALSE(transport().SendSpoolON);

    // Once it is over, a new spool holds only the second chain's messages.
    ASSERT_EQ(FXChainSending::Send_FX(chainOf(2), 10, 0, true).text(), "");
    ASSERT_EQ(spool().Count(), 3);
    EXPECT_EQ(spool().ItemDesc(0), "0010 Hall FX Box 1");

    // Without a new spool the messages join the one there and go out in their turn.
    ASSERT_EQ(FXChainSending::Send_FX(chainOf(0), 11, 0, false).text(), "");
    EXPECT_EQ(spool().Count(), 4);
    EXPECT_EQ(spool().ItemDesc(3), "0011 Hall FX Base");
}

TEST_F(EffectChainSendingTest, StoredChainIsQueuedAsItsBoxAndBaseSegments) {
    const ByteBuffer box0 = boxBlockOf(300, {1, 0x1234});
    const ByteBuffer box1 = boxBlockOf(301, {});
    const ObjFXChainClass chain = storedChainOf({box0, box1});
    ASSERT_EQ(FXChainSending::Spool_Edit(chain, 300, 0).text(), "");

    ASSERT_EQ(spool().Count(), 3);
    const ByteBuffer head = bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0x02, 0x2C, 0x20});
    EXPECT_EQ(spool().Item(0), join({head, bytes({0x10, 0x00, 0x03}), MIDI_codec_Module::Data_Pack(box0)}));
    EXPECT_EQ(spool().Item(1), join({head, bytes({0x11, 0x00, 0x03}), MIDI_codec_Module::Data_Pack(box1)}));
    ByteBuffer block = chain.DATA.mid(20, 202);  // chain block bytes 0 to 201, then the preset ids
    block.append(bytes({0x00, 77, 0x00, 77}));
    block.resize(234);
    EXPECT_EQ(spool().Item(2), join({head, bytes({0x00, 0x00, 0x01}), chain.DATA.mid(0, 20), MIDI_codec_Module::Data_Pack(block)}));
    EXPECT_EQ(spool().ItemDesc(0), "0300 Hall FX Box 1");
    EXPECT_EQ(spool().ItemDesc(2), "0300 Hall FX Base");
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(EffectChainSendingTest, StoredChainThatIsEmptyOrDamagedQueuesNothing) {
    EXPECT_EQ(FXChainSending::Spool_Edit(ObjFXChainClass(), 300, 0).text(), "");
    EXPECT_EQ(FXChainSending::Spool_Edit(storedChainOf({boxBlockOf(300, {1})}, 2), 300, 0).text(), kDamagedChainText);
    ObjFXChainClass noBlock;
    noBlock.CopyFrom(bytes("Hall"));
    EXPECT_EQ(FXChainSending::Spool_Edit(noBlock, 300, 0).text(), kDamagedChainText);
    EXPECT_EQ(FXChainSending::Spool_Edit(storedChainOf({}), 7001, 0).text(), "Cannot send an object to ID# 7001!");
    EXPECT_EQ(spool().Count(), 0);
}

}  // namespace
}  // namespace spool_test
