// The editable effect chain model: taking a base segment and box segments, the single-value edits
// with the parameter-change address of every chain block position, and the model's data-file
// record.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "editing/effects/effect_chain_editing.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/objects/chains_in_edit/effect_rack_store.h"
#include "model/objects/edit_state.h"
#include "model/parameters/effect_chain_addresses.h"
#include "model/parameters/effect_chain_tables.h"
#include "model/parameters/effect_parameter_description.h"
#include "support/byte_literals.h"
#include "support/chain_segments.h"
#include "support/sent_midi.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using EffectChainAddresses::Address;
using MIDI_codec_Module::Data_Pack;
using chain_segments::boxSegment;
using chain_segments::spelling;
using platform::ByteBuffer;

ByteBuffer nameField(const std::string& name) {
    ByteBuffer field = test_support::bytes(name);
    field.resize(20);
    return field;
}

// A 234-byte chain block: every modulation row empty, `boxes` boxes with the given preset ids.
ByteBuffer chainBlock(const std::vector<int>& presetIds) {
    ByteBuffer block(234);
    for (std::size_t row = 0; row < 15; ++row) {
        for (std::size_t i = 0; i < 4; ++i) block.setU8(50 + 10 * row + i, 255);
    }
    block.setU8(201, static_cast<std::uint8_t>(presetIds.size()));
    for (std::size_t i = 0; i < presetIds.size(); ++i) block.setU16(202 + 2 * i, static_cast<std::uint16_t>(presetIds[i]));
    return block;
}

ByteBuffer baseSegment(const std::string& name, const ByteBuffer& block) {
    return test_support::join({nameField(name), Data_Pack(block)});
}


// An entry of the effect names text: code, name, parameter count, parameter offset, category.
std::string effectEntry(const std::string& code, const std::string& count, const std::string& offset,
                        const std::string& category) {
    std::string name = "Effect " + code;
    name.resize(21, ' ');
    return code + name + count + offset + category;
}

// The parameter changes sent, decoded from the controller messages.
struct ChainChange {
    int channel;
    int object;
    int sub;
    Address address;
    int value;
};

class EffectChainModelTest : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        resources.write("FXAlgNameCDat.dat", effectEntry("00042", "03", "01", "dely") +
                                                 effectEntry("00043", "02", "00", "0005"));
        EffectChainViews::installBaseApplier(&view);
        viewShown = EffectChainViews::Listen(view);
        editState().offline = true;  // on line: edits are sent
    }
    void TearDown() override {
        EffectChainViews::installBaseApplier(nullptr);
        StoreTest::TearDown();
    }

    // Edits one position with the encoder's memory cleared, so that the full address goes out.
    std::optional<ChainChange> edit(FXChainClass& model, int position, int value) {
        resetTransport();
        sent.messages.clear();
        (void)FXChainEditing::UpdChain(test_seam::key, model, position, value);  // what was sent is the answer here
        if (sent.messages.empty()) return std::nullopt;
        std::map<int, int> controllers;
        int channel = -1;
        for (const ByteBuffer& m : sent.messages) {
            channel = m.u8(0) & 0x0F;
            controllers[m.u8(1)] = m.u8(2);
        }
        return ChainChange{channel,
                      controllers[110],
                      controllers[111],
                      {controllers[112], controllers[113], controllers[114]},
                      controllers[118] * 128 + controllers[119] - 8192};
    }

    struct RecordingView : EffectChainViews::BaseApplier, EffectChainViews::ChainView {
        platform::Outcome APL_FXMOD(const ByteBuffer& block) override {
            modulationBlocks.push_back(block);
            return problem;
        }
        void OrganizeChain(int boxes) override { organized.push_back(boxes); }
        void ChainMapSetCaption(int box) override { captions.push_back(box); }
        void Select_FX(int box, int algorithm, int count, const std::string& category) override {
            selected.push_back(std::to_string(box) + ":" + std::to_string(algorithm) + ":" + std::to_string(count) +
                               ":" + category);
        }
        platform::Outcome problem;  // what the view answers for each block
        std::vector<ByteBuffer> modulationBlocks;
        std::vector<int> organized;
        std::vector<int> captions;
        std::vector<std::string> selected;
    };

    store_fixtures::ResourceFolder resources;
    test_support::SentMidi sent;
    RecordingView view;
    EffectChainViews::ChainListening viewShown;
};

TEST_F(EffectChainModelTest, NewModelIsEmpty) {
    FXChainClass model;
    EXPECT_EQ(model.DAT_C, ByteBuffer(500));
    EXPECT_EQ(model.DAT_X[15], ByteBuffer(500));
    EXPECT_EQ(model.NoOfBoxes(), 0);
    EXPECT_EQ(model.ChainName(), "");
    EXPECT_EQ(model.Format_FXC(1), "");
    for (const int exists : model.ModExists) EXPECT_EQ(exists, -1);
    for (const int id : model.FXID) EXPECT_EQ(id, 0);

    EXPECT_TRUE(editState().ZR5Chain.contains(500));
    EXPECT_FALSE(editState().ZR5Chain.contains(501));
    EXPECT_THROW(editState().ZR5Chain(501), std::out_of_range);
}

TEST_F(EffectChainModelTest, BaseSegmentIsDecoded) {
    store->FXpreset.write(test_seam::key, 300).CopyFrom(nameField("Plate"));
    ByteBuffer block = chainBlock({300, 5});
    const std::vector<std::uint8_t> row0{0, 2, 1, 44, 255, 251, 0, 7, 255, 0};
    for (std::size_t i = 0; i < row0.size(); ++i) block.setU8(50 + i, row0[i]);
    block.setU8(70, 100);  // below 128: row 2 is in use
    block.setU8(71, 1);
    const ByteBuffer segment = baseSegment("Big Room", block);

    FXChainClass model;
    ASSERT_TRUE(model.SetChain(test_seam::key, segment, 33));
    EXPECT_EQ(editState().Cur_Chain, 33);
    EXPECT_EQ(model.Chain, segment);
    EXPECT_EQ(model.DAT_C, block);
    EXPECT_EQ(model.ChainName(), "Big Room");
    EXPECT_EQ(model.NoOfBoxes(), 2);
    EXPECT_EQ((std::vector<int>{model.ModExists[0], model.ModNo[0], model.ModAdj[0], model.ModSrc[0], model.ModDph[0]}),
              (std::vector<int>{2, 300, -5, 7, -256}));
    EXPECT_EQ(model.ModExists[1], -1);
    EXPECT_EQ(model.ModNo[1], -1);
    EXPECT_EQ(model.ModExists[2], 1);
    EXPECT_EQ(model.FXID[0], 300);
    EXPECT_EQ(model.FXID[1], 5);
    EXPECT_EQ(model.FXBOXNAME[0], "Plate");
    ASSERT_EQ(view.modulationBlocks.size(), 1u);
    EXPECT_EQ(view.modulationBlocks[0], block);
    EXPECT_EQ(view.organized, std::vector<int>{2});

    EXPECT_EQ(model.GET_MODS(), block.mid(50, 150));
    EXPECT_EQ(model.GET_MOD(0), block.mid(50, 10));
    EXPECT_EQ(model.GET_MOD(15), block.mid(200, 10));
    EXPECT_EQ(model.GET_MOD(18), block.mid(230, 4));
    EXPECT_TRUE(model.GET_MOD(19).empty());
}

// A segment too short for its chain block, or counting more than 16 boxes, is refused with the
// damaged-chain problem for the caller to tell, and the model stays as it was.
TEST_F(EffectChainModelTest, DamagedSegmentsAreRefused) {
    FXChainClass model;
    ASSERT_TRUE(model.SetChain(test_seam::key, baseSegment("Kept", chainBlock({7})), 2));
    ByteBuffer tooMany = chainBlock({});
    tooMany.setU8(201, 17);
    const std::vector<ByteBuffer> damaged{ByteBuffer(), nameField("x"), baseSegment("Short", ByteBuffer(150)),
                                           baseSegment("Many", tooMany)};
    for (const ByteBuffer& segment : damaged) {
        const Taken taken = model.SetChain(test_seam::key, segment, 9);
        EXPECT_FALSE(taken);
        EXPECT_EQ(taken.problems.text(), kDamagedChainText);
        EXPECT_EQ(model.ChainName(), "Kept");
        EXPECT_EQ(editState().Cur_Chain, 2);
    }
    EXPECT_EQ(model.SetChainBox(test_seam::key, boxSegment(42, {1}), 16).text(), kDamagedChainText);
    EXPECT_EQ(model.SetChainBox(test_seam::key, Data_Pack(ByteBuffer(3)), 0).text(), kDamagedChainText);
    EXPECT_TRUE(model.ChainBox[0].empty());
    EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells it";
}

// What a view meets showing a base the model took comes back with the taken base.
TEST_F(EffectChainModelTest, ProblemsOfTheViewsComeBackWithTheTakenBase) {
    FXChainClass model;
    view.problem = platform::Outcome::failed("rows 2 name no box");
    const Taken taken = model.SetChain(test_seam::key, baseSegment("Shown", chainBlock({7})), 4);
    EXPECT_TRUE(taken);
    EXPECT_EQ(taken.problems.text(), "rows 2 name no box");
    EXPECT_EQ(model.ChainName(), "Shown");
    EXPECT_EQ(editState().Cur_Chain, 4);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EffectChainModelTest, BoxSegmentFillsTheBoxTablesAndTheRack) {
    FXChainClass model;
    // Offset 1: the rack starts at byte 8. A word above 32000 is negative; the block's last word is
    // never read.
    const ByteBuffer segment = boxSegment(42, {111, 32001, 32000, 5});
    ASSERT_TRUE(model.SetChainBox(test_seam::key, segment, 3));
    EXPECT_EQ(model.ChainBox[3], segment);
    EXPECT_EQ(model.FXAlg[3], 42);
    EXPECT_EQ(model.NoOfBoxParam[3], 3);
    EXPECT_EQ(model.POffset[3], 1);
    EXPECT_EQ(model.AlgCat[3], "dely");
    EXPECT_EQ(editState().ChainMapCaption[3], "DELY");
    EXPECT_EQ(editState().STS_FXR[3][0], -33535);
    EXPECT_EQ(editState().STS_FXR[3][1], 32000);
    EXPECT_EQ(editState().STS_FXR[3][2], 0);
    EXPECT_EQ(view.captions, std::vector<int>{3});
    EXPECT_EQ(view.selected, std::vector<std::string>{"3:42:3:dely"});

    // A category that reads as the number 5 is none.
    ASSERT_TRUE(model.SetChainBox(test_seam::key, boxSegment(43, {1, 2}), 0));
    EXPECT_EQ(model.AlgCat[0], "");
    EXPECT_EQ(editState().ChainMapCaption[0], "");
}

TEST_F(EffectChainModelTest, ChainBlockAddresses) {
    struct Case {
        int position;
        std::optional<Address> address;
    };
    const std::vector<Case> cases{
        {0, {}},           {3, {}},           {4, Address{0, 0, 2}}, {5, Address{0, 0, 0}},  {6, Address{0, 0, 1}},
        {7, Address{0, 0, 4}}, {8, Address{0, 0, 3}}, {9, {}},  {11, {}},          {12, Address{0, 1, 2}},
        {13, Address{0, 1, 0}}, {16, Address{0, 1, 3}}, {17, {}}, {19, {}},         {20, Address{1, 0, 0}},
        {23, Address{1, 0, 3}}, {24, {}},          {25, Address{1, 0, 4}}, {26, {}}, {27, {}},
        {28, Address{1, 1, 0}}, {31, Address{1, 1, 3}}, {32, {}}, {33, Address{1, 1, 4}}, {34, {}},
        {35, Address{2, 0, 0}}, {37, Address{2, 0, 2}}, {38, {}}, {39, Address{2, 1, 0}}, {42, {}},
        {43, Address{2, 2, 0}}, {46, {}},          {47, Address{2, 3, 0}}, {49, Address{2, 3, 2}},
        {50, Address{3, 0, 0}}, {199, {}},         {200, {}},         {201, {}},          {202, {}}, {233, {}},
        {-1, {}},          {500, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(EffectChainAddresses::ChainAddress(c.position), c.address) << c.position;

    // Every modulation row: its first nine bytes carry the row number, the tenth nothing.
    for (int row = 0; row < 15; ++row) {
        for (int k = 0; k < 10; ++k) {
            const auto expected = k < 9 ? std::optional<Address>(Address{3, row, k / 2}) : std::nullopt;
            EXPECT_EQ(EffectChainAddresses::ChainAddress(50 + 10 * row + k), expected) << row << " " << k;
        }
    }
}

TEST_F(EffectChainModelTest, EditsAreStoredAndSentToTheChainInEdit) {
    FXChainClass model;
    ASSERT_TRUE(model.SetChain(test_seam::key, baseSegment("Edit", chainBlock({1, 2})), 32));
    editState().CUR_CHANNEL = 3;

    struct Case {
        int position;
        int value;
        std::vector<std::pair<int, int>> bytes;  // position, byte after the edit
        std::optional<Address> sent;
    };
    const std::vector<Case> cases{
        {60, -1, {{60, 255}, {61, 255}}, Address{3, 1, 0}},
        {60, 4, {{60, 0}, {61, 4}}, Address{3, 1, 0}},
        {62, 300, {{62, 1}, {63, 44}}, Address{3, 1, 1}},
        {62, -1, {{62, 255}, {63, 255}}, Address{3, 1, 1}},
        {54, -5, {{54, 255}, {55, 251}}, Address{3, 0, 2}},
        {56, 7, {{56, 0}, {57, 7}}, Address{3, 0, 3}},
        {198, -256, {{198, 255}, {199, 0}}, Address{3, 14, 4}},
        {59, 9, {{59, 9}}, std::nullopt},
        {5, 64, {{5, 64}}, Address{0, 0, 0}},
        {4, 300, {{4, 44}}, Address{0, 0, 2}},
        {25, 1, {{25, 1}}, Address{1, 0, 4}},
        {201, 3, {{201, 3}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto change = edit(model, c.position, c.value);
        for (const auto& [position, byte] : c.bytes) {
            EXPECT_EQ(model.DAT_C.u8(static_cast<std::size_t>(position)), byte) << c.position << " " << c.value;
        }
        ASSERT_EQ(change.has_value(), c.sent.has_value()) << c.position;
        if (!change) continue;
        EXPECT_EQ(change->address, *c.sent) << c.position;
        EXPECT_EQ(change->value, c.value);
        EXPECT_EQ(change->channel, 3);
        EXPECT_EQ(change->object, 7);
        EXPECT_EQ(change->sub, 0);
    }
    EXPECT_EQ(model.ModExists[1], 4);
    EXPECT_EQ(model.ModNo[1], -1);
    EXPECT_EQ(model.ModAdj[0], -5);
    EXPECT_EQ(model.ModSrc[0], 7);
    EXPECT_EQ(model.ModDph[14], -256);
    EXPECT_EQ(model.NoOfBoxes(), 3);

    // The stored bytes read back through a new base.
    FXChainClass again;
    ASSERT_TRUE(again.SetChain(test_seam::key, test_support::join({nameField("Edit"), Data_Pack(model.DAT_C)}), 32));
    EXPECT_EQ(again.ModAdj[0], -5);
    EXPECT_EQ(again.ModExists[1], 4);

    EXPECT_FALSE(model.StoreChainValue(test_seam::key, 234, 1));
    EXPECT_FALSE(model.StoreChainValue(test_seam::key, -1, 1));
}

TEST_F(EffectChainModelTest, ChainSlotChoosesTheMessageObject) {
    struct Case {
        int slot;
        std::optional<std::pair<int, int>> target;  // object, sub-object
    };
    // A layer's chain goes to that layer, whatever the current layer.
    editState().CUR_LAYER = 4;
    const std::vector<Case> cases{
        {0, std::pair{8, 0}},  {5, std::pair{8, 5}},  {31, std::pair{8, 31}}, {32, std::pair{7, 0}},
        {33, std::pair{7, 1}}, {34, std::pair{7, 2}}, {35, std::nullopt},    {40, std::nullopt},
        {-1, std::nullopt},
    };
    for (const Case& c : cases) {
        FXChainClass model;
        editState().Cur_Chain = c.slot;
        const auto change = edit(model, 5, 64);
        EXPECT_EQ(model.DAT_C.u8(5), 64) << c.slot;
        ASSERT_EQ(change.has_value(), c.target.has_value()) << c.slot;
        if (!change) continue;
        EXPECT_EQ(std::pair(change->object, change->sub), *c.target) << c.slot;
    }
}

TEST_F(EffectChainModelTest, NameOfTheBaseSegment) {
    FXChainClass model;
    model.Chain.write(test_seam::key) = test_support::repeated(19, 'a');
    EXPECT_EQ(model.ChainName(), "");
    model.Chain.write(test_seam::key) = test_support::bytes(std::string(20, 'b') + "packed");
    EXPECT_EQ(model.ChainName(), std::string(20, 'b'));
    model.Chain.write(test_seam::key) = test_support::join({nameField("Cut"), test_support::bytes("rest")});
    EXPECT_EQ(model.ChainName(), "Cut");
}

TEST_F(EffectChainModelTest, RecordHoldsTheSegmentsOfTheCountedBoxes) {
    FXChainClass model;
    ASSERT_TRUE(model.SetChain(test_seam::key, baseSegment("Three", chainBlock({10, 11, 12})), 1));
    const ByteBuffer box0 = boxSegment(42, {1, 2, 3});
    const ByteBuffer box2 = boxSegment(43, {4});
    ASSERT_TRUE(model.SetChainBox(test_seam::key, box0, 0));
    ASSERT_TRUE(model.SetChainBox(test_seam::key, box2, 2));
    ASSERT_TRUE(model.SetChainBox(test_seam::key, boxSegment(42, {9}), 3));  // beyond the count: not written

    const std::string record = model.Format_FXC(7);
    // The record is text holding each segment's bytes one character per byte.
    EXPECT_EQ(record, "FX***Data>0007FXCh*Data>" + model.Chain.get().toString() + "<FXCh*Data" + "FXBX*Data>00" +
                          box0.toString() + "<FXBX*Data00" + "FXBX*Data>02" + box2.toString() + "<FXBX*Data02" +
                          "<FX***Data0007");

    // Read into a model that held another chain: the segments come back byte for byte, the box
    // tables follow the loaded boxes, and box 1, saved without a segment, has none.
    FXChainClass loaded;
    ASSERT_TRUE(loaded.SetChain(test_seam::key, baseSegment("Other", chainBlock({1, 2})), 1));
    ASSERT_TRUE(loaded.SetChainBox(test_seam::key, boxSegment(43, {7}), 0));
    ASSERT_TRUE(loaded.SetChainBox(test_seam::key, boxSegment(43, {7}), 1));
    editState().Cur_Chain = 6;
    ASSERT_TRUE(loaded.U_Format_FXC(test_seam::key, record));
    EXPECT_EQ(editState().Cur_Chain, 6);
    EXPECT_EQ(loaded.Chain, model.Chain);
    EXPECT_EQ(loaded.ChainBox[0], box0);
    EXPECT_TRUE(loaded.ChainBox[1].empty());
    EXPECT_EQ(loaded.ChainBox[2], box2);
    EXPECT_EQ(loaded.FXAlg[0], 42);
    EXPECT_EQ(loaded.AlgCat[0], "dely");
    EXPECT_EQ(loaded.Format_FXC(7), record);
}

// A box value and a modulation value edited after the chain arrived are in the record a save
// writes; a box left alone, and a chain edited back to what it was, are written byte for byte as
// they arrived.
TEST_F(EffectChainModelTest, EditsAreInTheSavedRecordAndWhatIsLeftAloneStaysAsItCame) {
    FXChainClass model;
    const ByteBuffer base = baseSegment("Edit", chainBlock({10, 11}));
    const ByteBuffer box0 = boxSegment(42, {111, 5, 6, 7});
    const ByteBuffer box1 = boxSegment(43, {4, 9});
    ASSERT_TRUE(model.SetChain(test_seam::key, base, 1));
    ASSERT_TRUE(model.SetChainBox(test_seam::key, box0, 0));
    ASSERT_TRUE(model.SetChainBox(test_seam::key, box1, 1));
    const std::string asItCame = "FX***Data>0007FXCh*Data>" + base.toString() + "<FXCh*Data" + "FXBX*Data>00" +
                                 box0.toString() + "<FXBX*Data00" + "FXBX*Data>01" + box1.toString() +
                                 "<FXBX*Data01" + "<FX***Data0007";
    EXPECT_EQ(model.Format_FXC(7), asItCame);

    New_FXModule::StoreRackValue(test_seam::key, &model, 0, 1, -3);  // offset 1: the rack's second value is the word at 10
    ASSERT_TRUE(model.StoreChainValue(test_seam::key, 60, 4));       // modulation row 1 aims at box 4
    FXChainClass loaded;
    ASSERT_TRUE(loaded.U_Format_FXC(test_seam::key, model.Format_FXC(7)));
    EXPECT_EQ(effect_parameters::boxParameterValue(loaded.DAT_X[0].u16(10)), -3);
    EXPECT_EQ(loaded.DAT_X[0], model.DAT_X[0]);
    EXPECT_EQ(loaded.ModExists[1], 4);
    EXPECT_EQ(loaded.DAT_C, model.DAT_C);
    EXPECT_EQ(loaded.ChainName(), "Edit");
    EXPECT_EQ(loaded.ChainBox[1], box1);

    New_FXModule::StoreRackValue(test_seam::key, &model, 0, 1, 6);
    ASSERT_TRUE(model.StoreChainValue(test_seam::key, 60, -1));
    EXPECT_EQ(model.Format_FXC(7), asItCame);
}

// Each segment is read by the length its own bytes give, never up to the first tag behind it: a
// base and boxes whose packed bytes spell their own end tag, or the next box's tags, come back whole
// from the record the model writes.
TEST_F(EffectChainModelTest, SegmentsThatSpellTagsReadBackWhole) {
    FXChainClass model;
    const ByteBuffer base = spelling(baseSegment("FXBX*Data>01", chainBlock({10, 11, 12})), 24, "<FXCh*Data");
    // 49 bytes that spell their own end tag from byte 32 on.
    const ByteBuffer box0 = spelling(boxSegment(42, std::vector<int>(18, 0)), 32, "<FXBX*Data00");
    const ByteBuffer box1 = spelling(boxSegment(43, std::vector<int>(16, 0)), 8, "<FXBX*Data01FXBX*Data>02");
    ASSERT_EQ(box0.size(), 49u);
    ASSERT_TRUE(model.SetChain(test_seam::key, base, 1));
    ASSERT_TRUE(model.SetChainBox(test_seam::key, box0, 0));
    ASSERT_TRUE(model.SetChainBox(test_seam::key, box1, 1));
    const std::string record = model.Format_FXC(3);
    EXPECT_TRUE(model.RecordReadsBack());

    FXChainClass loaded;
    const Taken taken = loaded.U_Format_FXC(test_seam::key, record);
    ASSERT_TRUE(taken) << taken.problems.text();
    EXPECT_EQ(loaded.Chain, base);
    EXPECT_EQ(loaded.ChainBox[0], box0);
    EXPECT_EQ(loaded.ChainBox[1], box1);
    EXPECT_TRUE(loaded.ChainBox[2].empty());
    EXPECT_EQ(loaded.Format_FXC(3), record);
}

// A model holding a box that is not as long as its data gives (no reply that is taken can make one)
// writes a record its reader takes otherwise: the writers refuse it.
TEST_F(EffectChainModelTest, ARecordThatWouldReadBackOtherwiseIsKnown) {
    FXChainClass model;
    ASSERT_TRUE(model.SetChain(test_seam::key, baseSegment("Long", chainBlock({10})), 1));
    ByteBuffer box0 = boxSegment(42, {1, 2});
    box0.append(ByteBuffer::fromString("tail"));
    ASSERT_TRUE(model.SetChainBox(test_seam::key, box0, 0));
    EXPECT_FALSE(model.RecordReadsBack());
    ASSERT_TRUE(model.SetChainBox(test_seam::key, boxSegment(42, {1, 2}), 0));
    EXPECT_TRUE(model.RecordReadsBack());
    EXPECT_TRUE(FXChainClass().RecordReadsBack()) << "a model without a base writes nothing";
}

TEST_F(EffectChainModelTest, RecordsThatAreNotChainsOrDamagedLeaveTheModel) {
    FXChainClass model;
    ASSERT_TRUE(model.SetChain(test_seam::key, baseSegment("Kept", chainBlock({})), 1));
    EXPECT_TRUE(model.U_Format_FXC(test_seam::key, ""));
    EXPECT_TRUE(model.U_Format_FXC(test_seam::key, "FX***Data>0001FX*-*Data>bytes<FX*-*Data<FX***Data0001"));
    const Taken lost = model.U_Format_FXC(test_seam::key, "FX***Data>0001FXCh*Data>" + baseSegment("Lost", chainBlock({})).toString());
    EXPECT_FALSE(lost);
    EXPECT_EQ(lost.problems.text(), kDamagedChainText);
    EXPECT_EQ(model.ChainName(), "Kept");

    // A box short or long for its word count, or holding bytes that are not MIDI data, is refused
    // with the whole record, saying what: the model keeps what it held.
    const ByteBuffer box = boxSegment(42, std::vector<int>(18, 0));  // 48 packed bytes and F7
    struct Case {
        const char* what;
        ByteBuffer box1;
        std::string told;
    };
    const Case cases[] = {
        {"cut at 32", box.mid(0, 32), "box 2 is 16 bytes short (32 bytes where its data gives 48)"},
        {"one byte long", test_support::join({box.mid(0, 48), test_support::bytes("x"), box.mid(48, 1)}),
         "box 2 is 1 byte long (49 bytes where its data gives 48)"},
        {"too short for its head", Data_Pack(ByteBuffer(3)), "box 2 is 3 bytes short (4 bytes where its data gives 7)"},
        {"an 8-bit byte", spelling(box, 9, "\x80"), "box 2 holds bytes that are not MIDI data"},
        {"no end", {}, "box 2 has no end"},
    };
    for (const Case& c : cases) {
        std::string record = "FXCh*Data>" + baseSegment("Cut", chainBlock({1, 2})).toString() + "<FXCh*Data" +
                             "FXBX*Data>00" + box.toString() + "<FXBX*Data00" + "FXBX*Data>01" + c.box1.toString();
        if (!c.box1.empty()) record += "<FXBX*Data01";
        const Taken cut = model.U_Format_FXC(test_seam::key, record);
        EXPECT_FALSE(cut) << c.what;
        EXPECT_EQ(cut.problems.text(), "The effect chain data is damaged and was not taken: " + c.told + ".") << c.what;
        EXPECT_EQ(model.ChainName(), "Kept") << c.what;
    }
    // The base's packed bytes likewise; its name field may hold any byte.
    const ByteBuffer base = baseSegment("Se\xC4" "d", chainBlock({1, 2}));
    EXPECT_TRUE(FXChainClass().U_Format_FXC(test_seam::key, "FXCh*Data>" + base.toString() + "<FXCh*Data"));
    const Taken eightBit = model.U_Format_FXC(test_seam::key, "FXCh*Data>" + spelling(base, 27, "\x80").toString() + "<FXCh*Data");
    EXPECT_FALSE(eightBit);
    EXPECT_EQ(eightBit.problems.text(),
              "The effect chain data is damaged and was not taken: the base holds bytes that are not MIDI data.");
    EXPECT_EQ(model.ChainName(), "Kept");
    EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells it";
}

}  // namespace
