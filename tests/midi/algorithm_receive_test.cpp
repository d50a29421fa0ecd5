// Algorithms received from the instrument: into a layer of a channel's program in edit, and stored
// algorithms fetched one by one or read in a bank scan.

#include <memory>
#include <tuple>

#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/views/algorithm_views.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "receive_fixture.h"
#include "support/write_seam.h"

namespace receive_test {
namespace {

// 24 algorithm bytes: grouping type 5 (bits of bytes 1 and 3), no connections, input counts 1 2 1 0 1,
// no second outputs.
ByteBuffer algorithmBlock() {
    ByteBuffer block(24);
    for (std::size_t i = 5; i <= 14; ++i) block.setU8(i, 10);  // no connection
    block.setU8(1, 2);
    block.setU8(3, 2);
    const int ins[] = {1, 2, 1, 0, 1};
    // Bytes 15 to 19 take the five input counts, so byte 16 holds the 2 of the second.
    for (int i = 0; i < 5; ++i) block.setU8(static_cast<std::size_t>(15 + i), static_cast<std::uint8_t>(ins[i]));
    return block;
}

// Seven bits travel in each MIDI data byte: 24 bytes are 192 bits, which need 28 bytes, with four
// bits to spare.
ByteBuffer packedAlgorithm() { return packed(algorithmBlock()); }  // 28 bytes and F7

// Plays the windows: the three flags say which count as open, and what the receiver then shows is
// recorded in order. Only the layer page's entry carries its channel and layer; the algorithm
// window's entry tells just that it was called.
struct RecordingAlgorithmViews : AlgorithmViews::View {
    bool writeAlgOpen = false, algWindowOpen = false, layerPageOpen = false;
    std::vector<ByteBuffer> previews;
    std::vector<std::string> calls;
    bool WriteAlgOpen() const override { return writeAlgOpen; }
    void WriteAlgSetAlg(const ByteBuffer& packed) override { previews.push_back(packed); }
    bool AlgWindowOpen() const override { return algWindowOpen; }
    void AlgWindowShowLayer(const LayerIntClass&) override { calls.push_back("AlgWindow"); }
    void AlgGridRedraw() override { calls.push_back("AlgGrid"); }
    bool LayerPageOpen() const override { return layerPageOpen; }
    void LayerPageShowAlgorithm(int channel, int layer) override {
        calls.push_back("LayerPage " + numbers({channel, layer}));
    }
};

class AlgorithmReceiveTest : public ReceiveTest {
protected:
    // The edit state outlives a single test, so the layers the tests look at, 0 to 2 of channels 0
    // and 3, are cleared first. The tests count on AlgType being 0 afterwards: a layer still at 0
    // was not reached, one at 5 took the algorithm.
    void SetUp() override {
        ReceiveTest::SetUp();
        editState().ZR5OBJ = store.get();
        viewsOpen = Listen(views);
        for (int channel : {0, 3}) {
            for (int layer : {0, 1, 2}) editState().ZR5EDIT[static_cast<std::size_t>(channel)]->LAY_X[static_cast<std::size_t>(layer)]->Clear(test_seam::key);
        }
    }
    // Undoes the set-up before the fixture's members go: the edit state holds a bare pointer to
    // the store, which the fixture owns and destroys.
    void TearDown() override {
        viewsOpen = {};
        editState().ZR5OBJ = nullptr;
        ReceiveTest::TearDown();
    }
    LayerIntClass& layerOf(int channel, int layer) {
        return *editState().ZR5EDIT[static_cast<std::size_t>(channel)]->LAY_X[static_cast<std::size_t>(layer)];
    }
    ByteBuffer storedReply(int id) { return reply(5, id, 32, 0, 0, 1, packedAlgorithm()); }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    RecordingAlgorithmViews views;
    // Declared after the views, so it is destroyed before the object it refers to.
    AlgorithmViews::Listening viewsOpen;
};

// The layer, its packed copy and the drawing model are checked in each case, whatever is current.
// The windows depend on the target: the algorithm window follows the layer number alone, so
// channel 3 layer 1 still refreshes it while channel 0 is current; the layer page needs both to
// match.
TEST_F(AlgorithmReceiveTest, EditAlgorithmSetsLayerAndDrawingModelAndRefreshesOnlyTheWindowsOfItsTarget) {
    struct Case {
        const char* name;
        int channel, layer;
        std::vector<std::string> shown;
    } const cases[] = {
        {"current channel and layer", 0, 1, {"AlgWindow", "LayerPage 0 1"}},
        {"current layer of another channel", 3, 1, {"AlgWindow"}},
        {"another layer", 0, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editState().CUR_CHANNEL = 0;
        editState().CUR_LAYER = 1;
        views.algWindowOpen = views.layerPageOpen = true;
        // Each case compares the whole list of calls, so those of the case before must go.
        views.calls.clear();
        editState().AlgCnt.Caption[2] = "stale";
        ASSERT_TRUE(fifo().Receive_Edit_Alg(c.channel, c.layer, packedAlgorithm()));
        const LayerIntClass& layer = layerOf(c.channel, c.layer);
        EXPECT_EQ(layer.AlgType, 5);
        EXPECT_EQ(layer.NoIns, (std::array<int, 5>{1, 2, 1, 0, 1}));
        const auto& model = editState().AlgCnt;
        EXPECT_EQ(model.AlgTypeNo, layer.AlgType);
        EXPECT_EQ(model.NoIns, layer.NoIns);
        EXPECT_EQ(model.NoOuts, layer.NoOuts);
        EXPECT_EQ(model.ConnectIN, layer.ConnectIN);
        // Kept here as received, still packed and with its F7, while the layer holds the decoded
        // values.
        EXPECT_EQ(editState().ZR5EDIT[static_cast<std::size_t>(c.channel)]->Alg_Data[static_cast<std::size_t>(c.layer)],
                  packedAlgorithm());
        EXPECT_EQ(views.calls, c.shown);
    }
}

// An open write dialog gets the packed bytes once, and the layer is set all the same.
TEST_F(AlgorithmReceiveTest, WriteDialogPreviewsExactlyTheReceivedAlgorithm) {
    views.writeAlgOpen = true;
    ASSERT_TRUE(fifo().Receive_Edit_Alg(0, 0, packedAlgorithm()));
    ASSERT_EQ(views.previews.size(), 1U);
    EXPECT_EQ(views.previews[0], packedAlgorithm());
    EXPECT_EQ(layerOf(0, 0).AlgType, 5);
}

TEST_F(AlgorithmReceiveTest, EditAlgorithmForNoLayerOrDamagedIsRefusedAndChangesNothing) {
    // Neither the 0 of a cleared model nor the 5 of the test algorithm, so a write by any of the
    // four refused calls would show.
    editState().AlgCnt.AlgTypeNo = 3;
    for (const auto& [channel, layer, data] : {std::tuple{16, 0, packedAlgorithm()}, std::tuple{0, 33, packedAlgorithm()},
                                              std::tuple{-1, 0, packedAlgorithm()},
                                              std::tuple{0, 0, bytes({0x01, 0x02, 0xF7})}}) {
        SCOPED_TRACE(numbers({channel, layer}));
        EXPECT_FALSE(fifo().Receive_Edit_Alg(channel, layer, data));
    }
    EXPECT_EQ(editState().AlgCnt.AlgTypeNo, 3);
    // The damaged data is the one case with a valid target, channel 0 layer 0, so a partly decoded
    // algorithm would be seen here.
    EXPECT_EQ(layerOf(0, 0).AlgType, 0);
    EXPECT_TRUE(editState().ZR5EDIT[0]->Alg_Data[0].empty());
}

TEST_F(AlgorithmReceiveTest, DispatchedEditReplyReachesTheLayerThroughTheDefaultReceiver) {
    ReceiveHooks::installReplyReceivers(nullptr);
    // The 3 and the later 2 are the channel and layer the algorithm has to reach.
    receive(reply(5, 0, 3, 1, 2, 1, packedAlgorithm()));
    EXPECT_EQ(layerOf(3, 2).AlgType, 5);
}

TEST_F(AlgorithmReceiveTest, BankScanStoresEachAlgorithmShowsItAndAsksForTheNext) {
    fifo().StartRec(RequestTransaction::kAlgorithmScan, 0, 0, &label, &bar, nullptr);
    // These ids cross from 127, the last that fits in one seven-bit byte, to 128, both in the
    // reply and in the next request.
    for (int id : {127, 128, 129}) {
        fifo().ReceiveROM_Alg(storedReply(id), id, 5, 0, 0, 1);
        // The store keeps the 24 unpacked bytes, unlike the edit copy of a layer.
        EXPECT_EQ(store->Alg(id).DATA, algorithmBlock());
        EXPECT_EQ(bar.values.back(), id);
        EXPECT_EQ(label.texts.back(), "Received: Algorithm " + std::to_string(id));
        EXPECT_EQ(sent.messages.back(), DumpReq_Module::ASK_ALG(id + 1, 0, 0));
    }
}

TEST_F(AlgorithmReceiveTest, WrongSizeIsReportedAndNothingIsStored) {
    fifo().StartRec(RequestTransaction::kAlgorithmScan, 0, 0, &label, &bar, nullptr);
    for (int size : {39, 41}) {
        ByteBuffer message = storedReply(7);
        // The short one loses its last data byte, the long one gains a zero before the end; both
        // still end in F7, so only the length is wrong.
        message = size == 39 ? join({message.mid(0, 38), bytes({0xF7})}) : join({message.mid(0, 39), bytes({0x00, 0xF7})});
        ASSERT_EQ(message.size(), static_cast<std::size_t>(size));
        fifo().ReceiveROM_Alg(message, 7, 5, 0, 0, 1);
        EXPECT_TRUE(store->Alg(7).DATA.empty());
    }
    // The first text is the report on the 39-byte message.
    EXPECT_NE(label.texts.front().find("Expected size : 40"), std::string::npos);
}

TEST_F(AlgorithmReceiveTest, FetchedAlgorithmGoesToTheLayerItWasAskedForAndEnds) {
    editState().CUR_CHANNEL = 3;
    editState().CUR_LAYER = 2;
    views.algWindowOpen = true;
    // The target, channel 3 layer 2, is fixed when the request is made, so the current channel and
    // layer must be set before this call; changing them afterwards does not redirect the answer.
    fifo().RequestOne(RequestTransaction::kStoredAlgorithm, 1024);
    editState().CUR_CHANNEL = 0;  // the user moves on before the answer comes
    editState().CUR_LAYER = 1;
    fifo().ReceiveROM_Alg(storedReply(1024), 1024, 5, 0, 0, 1);
    EXPECT_EQ(store->Alg(1024).DATA, algorithmBlock());
    EXPECT_EQ(layerOf(3, 2).AlgType, 5);
    EXPECT_EQ(layerOf(0, 1).AlgType, 0);
    // A single fetch is over after its one reply, where a scan would go on to the next id.
    EXPECT_FALSE(fifo().FON);
    EXPECT_FALSE(fifo().AwaitingReply());
    EXPECT_EQ(views.calls.back(), "AlgGrid");
}

TEST_F(AlgorithmReceiveTest, OtherRecordTypeOrIdOutsideTheStoreStoresNothing) {
    // Set to 1 so that the reset to 0 by a reply of another record type can be seen.
    fifo().CheckSize = 1;
    fifo().RecType = 0;
    fifo().ReceiveROM_Alg(storedReply(9), 9, 5, 0, 0, 1);
    EXPECT_EQ(fifo().CheckSize, 0);
    EXPECT_TRUE(store->Alg(9).DATA.empty());
    EXPECT_TRUE(sent.messages.empty());

    fifo().StartRec(RequestTransaction::kAlgorithmScan, 0, 0, &label, &bar, nullptr);
    // Counted after the scan has started, so a request sent by the start itself is not taken for
    // an answer to id 0.
    const std::size_t asked = sent.messages.size();
    fifo().ReceiveROM_Alg(storedReply(0), 0, 5, 0, 0, 1);
    EXPECT_EQ(sent.messages.size(), asked);
    EXPECT_TRUE(store->Alg(0).DATA.empty());
}

}  // namespace
}  // namespace receive_test
