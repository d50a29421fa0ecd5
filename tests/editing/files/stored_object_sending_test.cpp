// Whole stored programs, setups and effect chains queued on the send spool: the messages and
// captions, the comparison with the store, the store following the instrument only once it has
// acknowledged the save, and single-object sends that never drop a running transfer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/midi_codec.h"
#include "codec/sysex_frame.h"
#include "editing/files/stored_object_sending.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "support/fakes/bank_grids.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;

std::string nameField(const std::string& name) { return name + std::string(20 - name.size(), '\0'); }

ByteBuffer objectBytes(const std::string& name, std::size_t bodyLength, int seed) {
    return ByteBuffer::fromString(nameField(name) + store_fixtures::bytesFor(seed, bodyLength));
}

// The object bytes carried by the data messages of a spool, from `first` to `last`.
ByteBuffer carriedBody(const SpoolClass& spool, int first, int last) {
    ByteBuffer body;
    for (int i = first; i <= last; ++i) {
        const ByteBuffer& data = spool.Item(i);
        body.append(MIDI_codec_Module::Data_Unpack(data.mid(17, data.size() - 20)));
    }
    return body;
}

class StoredObjectSendingTest : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        MIDI_Module::Set_OnOffLine(true);  // a spool sends only on line
    }
    SpoolClass& spool() { return *transport().SendSpool; }

    test_support::CountingBankGrids grids;
    IOClass io;
};

// A program of 2500 body bytes: prepare, data at 0, 1024 and 2048, save; the caption has no
// trailing blanks and the body leaves the name out.
TEST_F(StoredObjectSendingTest, WholeProgramIsQueuedByteExact) {
    ObjProgramClass program;
    program.CopyFrom(objectBytes("Warm Pad", 2500, 3));
    ASSERT_EQ(StoredObjectSending::Spool_Object(program, 1025, false).text(), "");

    ASSERT_EQ(spool().Count(), 5);
    EXPECT_EQ(spool().Item(0), io.PPREPARE_OBJECT(138, 1025, 2500, "Warm Pad"));
    EXPECT_EQ(spool().itemType(0), 138);
    EXPECT_EQ(spool().ItemDesc(0), "");
    const ByteBuffer body = program.DATA.mid(20, 2500);
    EXPECT_EQ(spool().Item(1), io.Format_Object(body.mid(0, 1024), 0, 138, 1025));
    EXPECT_EQ(spool().Item(2), io.Format_Object(body.mid(1024, 1024), 1024, 138, 1025));
    EXPECT_EQ(spool().Item(3), io.Format_Object(body.mid(2048, 452), 2048, 138, 1025));
    EXPECT_EQ(spool().Item(4), io.SAVE_OBJECT(138, 1025));
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(spool().ItemDesc(i), "Program: 1025 Warm Pad");
        EXPECT_EQ(spool().itemType(i), -1);
    }
    EXPECT_EQ(grids.programs(), 0);
}

TEST_F(StoredObjectSendingTest, CaptionsAndIdsAtTheBankEdges) {
    for (const int id : {1, 127, 128, 129, 1023, 1024, 1025, 2047, 2048}) {
        resetTransport();
        ObjSetupClass setup;
        setup.CopyFrom(objectBytes("Jazz Trio", 40, id));
        ASSERT_EQ(StoredObjectSending::Spool_Object(setup, id, false).text(), "");
        const ByteBuffer& prepare = spool().Item(0);
        EXPECT_EQ(prepare.u8(9), id % 128) << id;
        EXPECT_EQ(prepare.u8(10), id / 128) << id;
        const std::string digits = id < 1000 ? std::string(id < 10 ? "000" : id < 100 ? "00" : "0") : "";
        EXPECT_EQ(spool().ItemDesc(1), "Setup: " + digits + std::to_string(id) + " Jazz Trio") << id;
    }

    // Each class's kind word and kind code; the setup's user send says "Multi: ".
    ObjFXChainClass chain;
    chain.CopyFrom(objectBytes("Echoes", 10, 1));
    resetTransport();
    ASSERT_EQ(StoredObjectSending::Spool_Object(chain, 300, false).text(), "");
    EXPECT_EQ(spool().itemType(0), 156);
    EXPECT_EQ(spool().ItemDesc(1), "FX Chain: 0300 Echoes");
    ObjSetupClass setup;
    setup.CopyFrom(objectBytes("Jazz Trio", 10, 1));
    resetTransport();
    ASSERT_EQ(StoredObjectSending::Spool_Object_USER(setup, 3).text(), "");
    EXPECT_EQ(spool().itemType(0), 155);
    EXPECT_EQ(spool().ItemDesc(1), "Multi: 0003 Jazz Trio");
    ObjProgramClass program;
    program.CopyFrom(objectBytes("Lead", 10, 1));
    resetTransport();
    EXPECT_EQ(StoredObjectSending::Spool_Object_USER(program, 12345).text(), "Cannot send an object to ID# 12345!");
    EXPECT_EQ(transport().SendSpool, nullptr);
}

// The store takes the sent bytes only when the instrument has acknowledged the save message; a
// transfer that ends before that leaves the store as it was.
TEST_F(StoredObjectSendingTest, StoreFollowsTheSendOnTheSaveAcknowledgement) {
    ObjProgramClass program;
    program.CopyFrom(objectBytes("Sent", 100, 1));
    store->Program.write(test_seam::key, 7).CopyFrom(objectBytes("Old", 100, 2));
    grids.forget();
    ASSERT_EQ(StoredObjectSending::Spool_Object(program, 7, false).text(), "");
    const int save = spool().Count() - 1;
    EXPECT_EQ(store->Program(7).Name(), "Old");
    spool().Acknowledged(save - 1);
    EXPECT_EQ(store->Program(7).Name(), "Old");
    spool().Acknowledged(save);
    EXPECT_EQ(store->Program(7).DATA, program.DATA);
    EXPECT_EQ(grids.programIds.ids(), std::vector<int>{7}) << "once, when the store took it";

    ObjFXChainClass chain;
    chain.CopyFrom(objectBytes("Chain", 30, 4));
    resetTransport();
    ASSERT_EQ(StoredObjectSending::Spool_Object(chain, 7000, false).text(), "");
    spool().Start(1);
    spool().Finish();  // cancelled
    EXPECT_FALSE(store->FXXChain(7000).OK());

    // A send of user data sets the working copy only.
    ObjSetupClass setup;
    setup.CopyFrom(objectBytes("User", 30, 5));
    store->Setup.write(test_seam::key, 3).CopyFrom(objectBytes("Stays", 30, 6));
    grids.forget();
    resetTransport();
    ASSERT_EQ(StoredObjectSending::Spool_Object_USER(setup, 3).text(), "");
    EXPECT_FALSE(store->Setup(3).mDATA.has_value());
    spool().Acknowledged(spool().Count() - 1);
    EXPECT_EQ(store->Setup(3).mDATA, setup.DATA);
    EXPECT_EQ(store->Setup(3).Name(), "Stays");
    EXPECT_EQ(grids.setups(), 0) << "the working copy is not what the windows show";
}

TEST_F(StoredObjectSendingTest, OnlyChangedObjectsAreQueued) {
    ObjSetupClass setup;
    setup.CopyFrom(objectBytes("Same", 50, 1));
    store->Setup.write(test_seam::key, 9).CopyFrom(setup.DATA);
    grids.forget();
    EXPECT_EQ(StoredObjectSending::Spool_Object(setup, 9, true).text(), "");  // unchanged: nothing to send
    EXPECT_EQ(transport().SendSpool, nullptr);
    EXPECT_EQ(grids.setups(), 0);

    ObjProgramClass program;
    program.CopyFrom(objectBytes("Same", 50, 1));
    store->Program.write(test_seam::key, 9).CopyFrom(program.DATA);
    grids.forget();
    EXPECT_EQ(StoredObjectSending::Spool_Object(program, 9, true).text(), "");
    EXPECT_EQ(transport().SendSpool, nullptr);
    EXPECT_EQ(grids.programs(), 0);
    EXPECT_EQ(StoredObjectSending::Spool_Object(program, 10, true).text(), "");  // the store has no program 10
    EXPECT_EQ(spool().Count(), 3);

    // An empty object is never queued, and that is no problem.
    EXPECT_EQ(StoredObjectSending::Spool_Object(ObjFXChainClass(), 1, false).text(), "");
    EXPECT_EQ(StoredObjectSending::Spool_Object_USER(ObjSetupClass(), 1).text(), "");
    EXPECT_EQ(spool().Count(), 3);
}

TEST_F(StoredObjectSendingTest, SendRomStartsItsOwnSpool) {
    ObjProgramClass program;
    program.CopyFrom(objectBytes("One", 10, 1));
    ASSERT_EQ(StoredObjectSending::Send_ROM(program, 5, true).text(), "");
    EXPECT_EQ(spool().StartedKind(), SpoolClass::kStartSmall);
    EXPECT_TRUE(transport().SendSpoolON);
    EXPECT_EQ(spool().Count(), 3);
    EXPECT_EQ(carriedBody(spool(), 1, 1), program.DATA.mid(20, 10));
    EXPECT_EQ(grids.programs(), 0) << "queued: the store takes it when the instrument saved it";
}

// A whole-object send whose object the store refuses answers the refusal, so that the caller does
// not take it for sent and tells the user; nothing is shown here.
TEST_F(StoredObjectSendingTest, SendRomToAnIdOutsideTheStoreFails) {
    ObjSetupClass setup;
    setup.CopyFrom(objectBytes("Out", 10, 1));
    const int outside = store->Setup.lastId() + 1;
    EXPECT_EQ(StoredObjectSending::Send_ROM(setup, outside, true).text(),
              "Cannot send an object to ID# " + std::to_string(outside) + "!");
    EXPECT_TRUE(dialogs.messages.empty());
}

// A running transfer is never dropped: a new single-object send is refused, an empty object changes
// nothing, and a send onto the running spool waits its turn.
TEST_F(StoredObjectSendingTest, RunningTransferIsNeverDropped) {
    ObjFXChainClass first;
    first.CopyFrom(objectBytes("First", 10, 1));
    ASSERT_EQ(StoredObjectSending::SendMe(first, 1).text(), "");
    const auto running = transport().SendSpool;

    ObjSetupClass second;
    second.CopyFrom(objectBytes("Second", 10, 2));
    EXPECT_EQ(StoredObjectSending::Send_ROM(second, 2, true).text(), Write_Module::kSpoolBusyText);
    ObjFXChainClass third;
    third.CopyFrom(objectBytes("Third", 10, 3));
    EXPECT_EQ(StoredObjectSending::SendMe(third, 3).text(), Write_Module::kSpoolBusyText);
    EXPECT_EQ(transport().SendSpool, running);
    EXPECT_EQ(running->Count(), 3);
    EXPECT_TRUE(dialogs.messages.empty());

    EXPECT_EQ(StoredObjectSending::SendMe(ObjFXChainClass(), 4).text(), "");
    EXPECT_EQ(StoredObjectSending::Send_ROM(ObjProgramClass(), 4, true).text(), "");
    EXPECT_EQ(transport().SendSpool, running);

    EXPECT_EQ(StoredObjectSending::Send_ROM(second, 2, false).text(), "");
    EXPECT_EQ(running->Count(), 6);
    EXPECT_EQ(running->itemType(3), 155);
    EXPECT_EQ(running->StartedKind(), SpoolClass::kStartSmall);

    running->Finish();
    EXPECT_EQ(StoredObjectSending::SendMe(third, 3).text(), "");
    EXPECT_NE(transport().SendSpool, running);
    EXPECT_EQ(spool().ItemDesc(2), "FX Chain: 0003 Third");
}

}  // namespace
