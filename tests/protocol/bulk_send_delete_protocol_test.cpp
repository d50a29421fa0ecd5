// Sending a whole image with its dependencies, and deleting objects, against the simulated
// instrument: the instrument ends up holding what was sent or losing what was deleted, and the
// editor's store follows only what the instrument acknowledged.

#include <memory>

#include "editing/banks/object_deleting.h"
#include "editing/files/dependency_sets.h"
#include "editing/files/send_all_data.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "protocol_fixture.h"
#include "support/byte_literals.h"
#include "support/write_seam.h"

namespace protocol_test {
namespace {

using platform::ByteBuffer;

// Runs the editor's send and delete commands end to end: a test fills an image or the two stores,
// issues a command, lets deliver() carry the messages, then compares instrument().store with the
// fixture's store. SetUp puts that store in the shared editState(), which is how the commands
// reach it without being handed it. An empty text from a command says no more than that it was
// accepted; the outcome shows after deliver(), or once the clock has passed the answer time-out.
class BulkSendDeleteTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        MIDI_Module::Set_OnOffLine(true);
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
    }
    void TearDown() override {
        // The shared state holds a raw pointer to the store, so it is cleared before the fixture's
        // members are destroyed and the pointer would dangle.
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
    }
    // Builds an object's bytes: a name field of exactly 20 bytes, zero-padded or cut, then the
    // body. named("Keys", 40, 'k') gives 4 + 16 + 40 = 60 bytes.
    static ByteBuffer named(const std::string& name, std::size_t body, char fill) {
        std::string data = name;
        data.resize(20, '\0');
        return ByteBuffer::fromString(data + std::string(body, fill));
    }
    const sim::StoredObject* held(int kind, int id) { return instrument().store.object(kind, id); }

    std::unique_ptr<ZR5Class> store;
};

TEST_F(BulkSendDeleteTest, AllDataReachesTheInstrumentAndTheStore) {
    ZR5Class image;
    image.KeyMap.write(test_seam::key, 9).CopyFrom(named("Keys", 40, 'k'));
    image.Patt_Shift.write(test_seam::key, 2560).CopyFrom(named("Shift", 30, 's'));
    image.Alg.write(test_seam::key, 1030).DATA = test_support::repeated(24, 3);
    ASSERT_EQ(Write_Module::Spool_ALL(image, true).text(), "");
    deliver();
    EXPECT_FALSE(transport().SendSpoolON);
    ASSERT_NE(held(133, 9), nullptr);
    EXPECT_EQ(held(133, 9)->name, "Keys");
    // The instrument keeps the name apart, so 40 of the 60 bytes sent are left as the body.
    EXPECT_EQ(held(133, 9)->body, test_support::repeated(40, 'k'));
    ASSERT_NE(held(163, 2560), nullptr);
    ASSERT_NE(held(149, 1030), nullptr);
    EXPECT_EQ(store->KeyMap(9).DATA, image.KeyMap(9).DATA);
    EXPECT_EQ(store->Alg(1030).DATA, image.Alg(1030).DATA);

    // Everything is there: the next changed-only send has nothing to send.
    const std::size_t received = instrument().received.size();
    ASSERT_EQ(Write_Module::Spool_ALL(image, true).text(), "");
    deliver();
    EXPECT_EQ(instrument().received.size(), received);
}

TEST_F(BulkSendDeleteTest, ASilentInstrumentLeavesTheStoreAndTheTransferEnds) {
    ZR5Class image;
    image.KeyMap.write(test_seam::key, 9).CopyFrom(named("Keys", 40, 'k'));
    instrument().faults.set(sim::MessageKind::ObjectSave, sim::Fault{sim::FaultAction::Drop, 0, 0, 0, 1});
    ASSERT_EQ(Write_Module::Spool_ALL(image, true).text(), "");
    deliver();
    // The dropped save gets no answer, so the transfer ends by time-out, which the manual clock
    // reaches when it is moved.
    clock.advance(RequestTransaction::kAnswerTimeoutMs + 1);
    EXPECT_FALSE(transport().SendSpoolON);
    EXPECT_FALSE(store->KeyMap(9).OK());
}

TEST_F(BulkSendDeleteTest, DeletesFollowTheInstrument) {
    instrument().store.objects[{138, 1100}] = sim::StoredObject{"Pad", test_support::repeated(300, 1)};
    store->Program.write(test_seam::key, 1100).CopyFrom(named("Pad", 300, 1));
    store->KeyMap.write(test_seam::key, 7).CopyFrom(named("Keys", 10, 2));
    store->KeyMap.write(test_seam::key, 8).CopyFrom(named("Gone", 10, 2));  // the instrument does not hold it

    ASSERT_EQ(Master_Module::COM_Delete(2, 1100).text(), "");
    deliver();
    EXPECT_EQ(held(138, 1100), nullptr);
    EXPECT_FALSE(store->Program(1100).OK());

    dialogs.questionAnswers.push_back(1);
    ASSERT_EQ(Master_Module::COM_Delete_OBJ(133, 8).text(), "");
    deliver();
    EXPECT_FALSE(store->KeyMap(8).OK());  // refused as not found: gone on both sides

    // A key map the instrument refuses to delete stays in the store.
    instrument().store.objects[{133, 7}] = sim::StoredObject{"Keys", test_support::repeated(10, 2)};
    // Set after the earlier deletes so that it meets the delete of key map 7. Unlike the not-found
    // refusal above, this one leaves the object on the instrument, so the store must keep its copy
    // too.
    instrument().faults.set(sim::MessageKind::ObjectDelete, sim::Fault{sim::FaultAction::Refuse, 9, 0, 0, 1});
    dialogs.questionAnswers.push_back(1);
    ASSERT_EQ(Master_Module::COM_Delete_OBJ(133, 7).text(), "");
    deliver();
    EXPECT_TRUE(store->KeyMap(7).OK());
    EXPECT_NE(held(133, 7), nullptr);
}

}  // namespace
}  // namespace protocol_test
