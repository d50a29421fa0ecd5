// "Send to original locations": the user objects of an all-data image go to their own ids, Multis,
// programs, chains and algorithms in that order, factory objects and empty slots skipped; each
// message leaves only once the one before was acknowledged; the store takes working copies only
// of what the instrument saved; off line nothing is sent and the user is told.

#include "editing/banks/all_data_send.h"

#include "editing/core/instrument_link.h"
#include "editing/files/bulk_send_fixture.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "support/write_seam.h"

namespace all_data_send_test {
namespace {

using bulk_send_test::putChain;
using bulk_send_test::putProgram;
using bulk_send_test::putSetup;
using test_support::bytes;
using test_support::join;
using test_support::repeated;

class SendUserAllTest : public bulk_send_test::BulkSendTest {
protected:
    void SetUp() override {
        BulkSendTest::SetUp();
        editState().offline = true;  // on line
        putSetup(*image, 1500, "Split", {});
        putProgram(*image, 1030, "B");
        putProgram(*image, 1024, "A");
        putProgram(*image, 500, "Factory");
        image->Program.write(test_seam::key, 500).ROM = true;
        putChain(*image, 3, "Factory chain");
        image->FXXChain.write(test_seam::key, 3).ROM = true;
        putChain(*image, 4, "Room");
        image->Alg.write(test_seam::key, 7).DATA = repeated(24, 7);
        image->Alg.write(test_seam::key, 7).ROM = true;
        image->Alg.write(test_seam::key, 8).DATA = repeated(24, 8);
    }
};

TEST_F(SendUserAllTest, QueuesTheUserObjectsKindByKindAndSkipsTheFactoryOnes) {
    ASSERT_EQ(Loader_Functions::Spool_USER_ALL(*image).text(), "");
    EXPECT_EQ(objects(), (std::vector<std::string>{"Multi: 1500 Split", "Program: 1024 A", "Program: 1030 B",
                                                   "FX Chain: 0004 Room", "Alg 0008"}));
    EXPECT_EQ(progress.calls.front(), "open 2 " + std::to_string(spool().Count()));

    // The Multi's save message (kind 155, id 1500) and the algorithm's prepare message (kind 149,
    // id 8, 24 bytes, the name field "Alg").
    ASSERT_GE(spool().Count(), 4);
    EXPECT_EQ(spool().Item(2), bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x21, 0x00, 0x1B, 0x01, 0x5C, 0x0B, 0xF7}));
    const int algPrepare = spool().Count() - 3;
    EXPECT_EQ(spool().Item(algPrepare),
              join({bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x06, 0x00, 0x15, 0x01, 0x08, 0x00, 0x18, 0x00, 0x00}),
                    test_support::bytes("Alg"), repeated(15, 0), bytes({0xF7})}));
}

TEST_F(SendUserAllTest, EachMessageWaitsForTheAcknowledgementAndTheStoreTakesOnlyWhatWasSaved) {
    ASSERT_EQ(Loader_Functions::Spool_USER_ALL(*image).text(), "");
    ASSERT_EQ(sent.messages.size(), 1U);
    EXPECT_EQ(sent.messages[0], spool().Item(0));
    Write_Module::SpoolObjectReply(spool_test::objectAck(sent.messages.back()));
    ASSERT_EQ(sent.messages.size(), 2U);
    EXPECT_EQ(sent.messages[1], spool().Item(1));
    // The Multi's data and save go; the first program is on its way when the instrument falls silent.
    while (sent.messages.back() != spool().Item(2)) {
        Write_Module::SpoolObjectReply(spool_test::objectAck(sent.messages.back()));
    }
    Write_Module::SpoolObjectReply(spool_test::objectAck(sent.messages.back()));
    clock.advance(RequestTransaction::kAnswerTimeoutMs + 1);

    EXPECT_FALSE(transport().SendSpoolON);
    ASSERT_TRUE(store->Setup[1500].mDATA.has_value());
    EXPECT_EQ(*store->Setup[1500].mDATA, image->Setup[1500].DATA);
    EXPECT_FALSE(store->Setup[1500].OK()) << "a working copy only";
    EXPECT_FALSE(store->Program[1024].mDATA.has_value());
    EXPECT_FALSE(store->Alg[8].mDATA.has_value());
    EXPECT_EQ(progress.lastStatus(), "No answer from the instrument");
}

TEST_F(SendUserAllTest, OffLineNothingIsSentAndTheUserIsTold) {
    editState().offline = false;
    EXPECT_EQ(Loader_Functions::Spool_USER_ALL(*image).text(), InstrumentLink::OffLineText());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(transport().SendSpool ? transport().SendSpool->Count() : 0, 0);
    EXPECT_TRUE(progress.calls.empty());
    EXPECT_FALSE(store->Setup[1500].mDATA.has_value());
}

TEST_F(SendUserAllTest, AnImageWithoutUserObjectsOpensNoWindowAndABusySpoolRefuses) {
    ZR5Class factoryOnly;
    putProgram(factoryOnly, 12, "Factory");
    factoryOnly.Program.write(test_seam::key, 12).ROM = true;
    ASSERT_EQ(Loader_Functions::Spool_USER_ALL(factoryOnly).text(), "");
    EXPECT_EQ(spool().Count(), 0);
    EXPECT_TRUE(progress.calls.empty());

    ASSERT_EQ(Loader_Functions::Spool_USER_ALL(*image).text(), "");
    const int count = spool().Count();
    EXPECT_EQ(Loader_Functions::Spool_USER_ALL(*image).text(), Write_Module::kSpoolBusyText);
    EXPECT_EQ(spool().Count(), count);
}

}  // namespace
}  // namespace all_data_send_test
