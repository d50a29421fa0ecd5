// Stored effect chains and presets read from the simulated instrument: the bank scan of chains,
// the fetch of one chain, the preset scan, and replies of the wrong size.

#include "codec/midi_codec.h"
#include "model/objects/store/object_store.h"
#include "protocol_fixture.h"
#include "support/byte_literals.h"
#include "support/write_seam.h"

namespace protocol_test {
namespace {

using platform::ByteBuffer;
using test_support::join;

// Seeds the simulated instrument with chain and preset sections, starts a read with
// fifo().StartRec, and checks the requests that went out, the label lines, the progress bar and
// the completion timer. A chain is read as a base in segment 0, then its boxes from segment 16 up.
// The number of boxes to ask for comes from the editor's own store, not from the reply, so chain()
// seeds the two sides separately. After deliver(), the tests that check the timer advance the
// manual clock by 1 ms before they look at it.
constexpr int kChainDomain = 13;
constexpr int kPresetDomain = 12;
constexpr int kStored = 32;

ByteBuffer nameField(const std::string& name) {
    ByteBuffer field = ByteBuffer::fromString(name);
    field.resize(20);
    return field;
}

// A stored chain's base as the instrument answers it: the name, then a 234-byte block packed.
ByteBuffer basePayload(const std::string& name, std::size_t blockLength = 234) {
    // The block length counts bytes before packing, so a small change grows on the wire: 230
    // instead of 234 is 4 bytes less here but 5 less in the reply, 295 against 300.
    return join({nameField(name), MIDI_codec_Module::Data_Pack(ByteBuffer(blockLength))});
}

// Spells a request as requestsReceived() lists it: request(13, 1, 16) gives "13 1 32 16 0".
std::string request(int domain, int id, int segment) {
    return std::to_string(domain) + " " + std::to_string(id) + " " + std::to_string(kStored) + " " +
           std::to_string(segment) + " 0";
}

class ChainReadTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        editState().ZR5OBJ = &store;
        done = std::make_unique<CompletionTimer>();  // a timer of the manual clock
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
    }
    // The instrument holds chain `id` with `boxes` boxes; the editor's store counts `storeBoxes`
    // and names it `storeName`.
    void chain(int id, const std::string& name, int boxes, int storeBoxes, const std::string& storeName) {
        auto& sections = instrument().store.sections;
        sections[{kChainDomain, id, kStored, 0, 0}] = basePayload(name);
        for (int j = 0; j < boxes; ++j) {
            sections[{kChainDomain, id, kStored, 16 + j, 0}] = MIDI_codec_Module::Data_Pack(ByteBuffer(40));
        }
        // A negative count leaves the chain out of the editor's store altogether, which differs
        // from a stored chain that counts 0 boxes.
        if (storeBoxes < 0) return;
        ByteBuffer data(300);
        for (std::size_t i = 0; i < storeName.size(); ++i) data.setU8(i, static_cast<std::uint8_t>(storeName[i]));
        // Byte 199 of the 300-byte record is the box count that the reads go by.
        data.setU8(199, static_cast<std::uint8_t>(storeBoxes));
        store.FXXChain.write(test_seam::key, id).DATA = data;
    }

    ZR5Class store;
    RecordingLabel label;
    RecordingBar bar;
    std::unique_ptr<CompletionTimer> done;
};

TEST_F(ChainReadTest, BankScanWalksEachChainsBoxesByTheStoresCount) {
    chain(1, "Fresh", 2, 2, "Old");
    chain(2, "Bare", 1, -1, "");  // the store holds no such chain: box 0 only, then the next chain
    fifo().StartRec(RequestTransaction::kChainScan, 0, 0, &label, &bar, done->get());
    deliver();

    // Chain 1 counts 2 boxes in the store, so segments 16 and 17 follow its base. Chain 2 has no
    // count and gets segment 16 alone. Chain 3 is not on the instrument, so its unanswered base
    // request ends the scan.
    EXPECT_EQ(requestsReceived(instrument()),
              (std::vector<std::string>{request(13, 1, 0), request(13, 1, 16), request(13, 1, 17), request(13, 2, 0),
                                        request(13, 2, 16), request(13, 3, 0)}));
    // The names come from the replies: chain 1 shows as "Fresh", though the store calls it "Old".
    EXPECT_EQ(label.texts, (std::vector<std::string>{"Received: No.  1   Fresh", "Received: No.  1   Fresh Box 1",
                                                     "Received: No.  1   Fresh Box 2", "Received: No.  2   Bare",
                                                     "Received: No.  2   Bare Box 1"}));
    EXPECT_TRUE(fifo().Data_ON[1]);
    EXPECT_TRUE(fifo().Data_ON[2]);
    EXPECT_FALSE(fifo().Data_ON[3]);
    EXPECT_EQ(bar.values.back(), 2);
}

TEST_F(ChainReadTest, FetchOfOneChainShowsBoxLinesAndEndsAfterTheLastBox) {
    chain(130, "Plate", 3, 3, "Plate");
    // The two numbers form the id as 128 * 1 + 2 = 130; the next test's 0 and 7 give 7.
    fifo().StartRec(RequestTransaction::kStoredChainBase, 1, 2, &label, &bar, done->get());
    deliver();
    clock.advance(1);

    EXPECT_EQ(requestsReceived(instrument()), (std::vector<std::string>{request(13, 130, 0), request(13, 130, 16),
                                                                         request(13, 130, 17), request(13, 130, 18)}));
    // Unlike the bank scan, a single fetch shows no line for the base alone.
    EXPECT_EQ(label.texts.front(), "Received: No.  130   Plate Box 1");
    EXPECT_EQ(label.texts.back(), "Received: No.  130   Plate Box 3");
    EXPECT_EQ(done->fired, 1);
    EXPECT_FALSE(fifo().AwaitingReply());
}

TEST_F(ChainReadTest, BaseOfTheWrongSizeIsAskedOnceMoreThenEndsTheFetch) {
    chain(7, "Short", 2, 2, "Short");
    instrument().store.sections[{kChainDomain, 7, kStored, 0, 0}] = basePayload("Short", 230);
    fifo().StartRec(RequestTransaction::kStoredChainBase, 0, 7, &label, &bar, done->get());
    deliver();
    clock.advance(1);

    EXPECT_EQ(requestsReceived(instrument()), (std::vector<std::string>{request(13, 7, 0), request(13, 7, 0)}));
    EXPECT_EQ(label.texts, (std::vector<std::string>{"Expected size : 300 Received: 295",
                                                     "Expected size : 300 Received: 295"}));
    // The completion timer does not fire for a fetch that fails, so its end shows in
    // AwaitingReply() alone.
    EXPECT_EQ(done->fired, 0);
    EXPECT_FALSE(fifo().AwaitingReply());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ChainReadTest, PresetScanAsksPresetAfterPresetAndRefusesAWrongSize) {
    auto& sections = instrument().store.sections;
    sections[{kPresetDomain, 1, kStored, 2, 0}] = join({ByteBuffer(108), test_support::bytes({0xF7})});
    sections[{kPresetDomain, 2, kStored, 2, 0}] = join({ByteBuffer(108), test_support::bytes({0xF7})});
    // Two bytes longer than the presets before it, so the reply counts 122 bytes where 120 are
    // expected.
    sections[{kPresetDomain, 3, kStored, 2, 0}] = join({ByteBuffer(110), test_support::bytes({0xF7})});
    fifo().StartRec(RequestTransaction::kStoredEffectPreset, 0, 0, &label, &bar, done->get());
    deliver();

    // Preset 3 is asked for twice, and after the second wrong size the scan stops without reaching
    // preset 4.
    EXPECT_EQ(requestsReceived(instrument()), (std::vector<std::string>{request(12, 1, 2), request(12, 2, 2),
                                                                         request(12, 3, 2), request(12, 3, 2)}));
    EXPECT_EQ(label.texts, (std::vector<std::string>{"Received: ", "Received: ", "Expected size : 120 Received: 122",
                                                     "Expected size : 120 Received: 122"}));
    // The bar moves for accepted presets and stays at 2 through both wrong replies.
    EXPECT_EQ(bar.values, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace protocol_test
