// Sending a whole image: the order of kinds and ids, what is left out, and the changed-only send
// that queues again whatever the instrument never acknowledged.

#include "editing/files/send_all_data.h"

#include "editing/files/bulk_send_fixture.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "support/write_seam.h"

namespace bulk_send_test {
namespace {

using SendAllDataTest = BulkSendTest;

TEST_F(SendAllDataTest, KindsGoInTheirOrderWithinTheirBounds) {
    putAlg(*image, 7);
    image->Song.write(test_seam::key, 5).CopyFrom(named("Short", 80, 's'));  // 100 bytes: no song data
    image->Song.write(test_seam::key, 6).CopyFrom(named("Tune", 81, 't'));
    image->KeyMap.write(test_seam::key, 9).CopyFrom(named("Keys", 10, 'k'));
    image->FXpreset.write(test_seam::key, 3).CopyFrom(named("Preset", 10, 'p'));
    putProgram(*image, 2100, "Beyond");  // programs stop at 2048
    putProgram(*image, 1100, "B");
    putProgram(*image, 1024, "A");
    putSetup(*image, 1030, "S", {});
    putChain(*image, 7000, "Last chain");

    ASSERT_EQ(Write_Module::Spool_ALL(*image, true).text(), "");
    EXPECT_EQ(objects(), (std::vector<std::string>{"Setup: 1030 S", "Program: 1024 A", "Program: 1100 B",
                                                   "FX Chain: 7000 Last chain", "Keymap: 0009 Keys",
                                                   "Song: 0006 Tune", "Alg 0007"}));
    EXPECT_TRUE(transport().SendSpoolON);
    EXPECT_EQ(progress.calls.front(), "open 0 " + std::to_string(spool().Count()));
    EXPECT_EQ(grids.programs(), 0);  // no redraw object by object
}

TEST_F(SendAllDataTest, ChangedOnlyComparesWithTheStore) {
    image->KeyMap.write(test_seam::key, 9).CopyFrom(named("Keys", 10, 'k'));
    image->Sample.write(test_seam::key, 10).CopyFrom(named("Same", 10, 's'));
    store->Sample.write(test_seam::key, 10).CopyFrom(named("Same", 10, 's'));

    ASSERT_EQ(Write_Module::Spool_ALL(*image, true).text(), "");
    EXPECT_EQ(objects(), std::vector<std::string>{"Keymap: 0009 Keys"});
    acknowledgeAll();
    EXPECT_EQ(store->KeyMap(9).DATA, image->KeyMap(9).DATA);

    // Everything acknowledged: a second changed-only send has nothing to send and opens no window.
    progress.calls.clear();
    ASSERT_EQ(Write_Module::Spool_ALL(*image, true).text(), "");
    EXPECT_EQ(spool().Count(), 0);
    EXPECT_TRUE(progress.calls.empty());

    // Without the flag every present object goes, also those the store holds alike.
    ASSERT_EQ(Write_Module::Spool_ALL(*image, false).text(), "");
    EXPECT_EQ(objects(), (std::vector<std::string>{"Keymap: 0009 Keys", "Sample Setting: 0010 Same"}));
}

// A transfer that ends before the instrument has saved an object leaves the store without it, so
// the next changed-only send queues it again.
TEST_F(SendAllDataTest, ObjectsNeverAcknowledgedAreSentAgain) {
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "silent instrument");
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        image->Patt_Vel.write(test_seam::key, 4).CopyFrom(named("Vel", 10, 'v'));
        image->Patt_Int.write(test_seam::key, 5).CopyFrom(named("Int", 10, 'i'));
        ASSERT_EQ(Write_Module::Spool_ALL(*image, true).text(), "");
        // The velocity pattern is saved; the transfer ends while the intonation table goes.
        while (spool().InFlight() && spool().itemType(*spool().InFlight()) != ObjectMessages::kKindIntonation) {
            Write_Module::SpoolObjectReply(spool_test::objectAck(sent.messages.back()));
        }
        if (cancelled) {
            spool().Cancel();
        } else {
            clock.advance(RequestTransaction::kAnswerTimeoutMs + 1);
        }
        ASSERT_FALSE(transport().SendSpoolON);
        EXPECT_TRUE(store->Patt_Vel(4).OK());
        EXPECT_FALSE(store->Patt_Int(5).OK());

        ASSERT_EQ(Write_Module::Spool_ALL(*image, true).text(), "");
        EXPECT_EQ(objects(), std::vector<std::string>{"Intonation Table: 0005 Int"});
        spool().Cancel();
    }
}

TEST_F(SendAllDataTest, RefusedWhileATransferRuns) {
    image->KeyMap.write(test_seam::key, 9).CopyFrom(named("Keys", 10, 'k'));
    ASSERT_EQ(Write_Module::Spool_ALL(*image, false).text(), "");
    const int count = spool().Count();
    EXPECT_EQ(Write_Module::Spool_ALL(*image, false).text(), Write_Module::kSpoolBusyText);
    EXPECT_EQ(spool().Count(), count);
}

}  // namespace
}  // namespace bulk_send_test
