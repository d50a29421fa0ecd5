// Spooling every present object of one kind in an id range: the messages, kind codes and captions
// of each kind, what counts as present, the changed-only comparison with the object store, and the
// store following the instrument only once it has acknowledged each object.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/files/bulk_send_fixture.h"
#include "editing/files/range_spooling.h"
#include "editing/files/stored_object_sending.h"
#include "midi/send_spool_fixture.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/store/object_store.h"
#include "support/fakes/bank_grids.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

using platform::ByteBuffer;

std::string named(const std::string& name, std::size_t bodyLength, char fill) {
    std::string data = name;
    data.resize(20, '\0');
    return data + std::string(bodyLength, fill);
}

// The bulk-send fixture: a store and an image, the bank grids counted, every message acknowledged
// on request.
class SendSpoolRangeTest : public bulk_send_test::BulkSendTest {};

TEST_F(SendSpoolRangeTest, EachKindGoesWithItsCodeAndCaption) {
    using Spooler = platform::Outcome (*)(ZR5Class&, int, int, bool);
    struct Case {
        Spooler spooler;
        std::function<void(ZR5Class&)> put;
        int kind;
        std::string caption;
    };
    const std::string data = named("Obj", 150, 'x');
    const ByteBuffer bytesOfObject = ByteBuffer::fromString(data);
    const std::vector<Case> cases{
        {Write_Module::SpoolAlg_ALL, [&](ZR5Class& z) { z.Alg.write(test_seam::key, 7).DATA = ByteBuffer(24); }, 149, "Alg 0007"},
        {Write_Module::SpoolFXChain_ALL, [&](ZR5Class& z) { z.FXXChain.write(test_seam::key, 7).CopyFrom(bytesOfObject); }, 156,
         "FX Chain: 0007 Obj"},
        {Write_Module::SpoolProgram_ALL, [&](ZR5Class& z) { z.Program.write(test_seam::key, 7).CopyFrom(bytesOfObject); }, 138,
         "Program: 0007 Obj"},
        {Write_Module::SpoolSetup_ALL, [&](ZR5Class& z) { z.Setup.write(test_seam::key, 7).CopyFrom(bytesOfObject); }, 155,
         "Setup: 0007 Obj"},
        {Write_Module::SpoolPattVel_ALL, [&](ZR5Class& z) { z.Patt_Vel.write(test_seam::key, 7).CopyFrom(bytesOfObject); }, 164,
         "Velocity Pattern: 0007 Obj"},
        {Write_Module::SpoolPattInt_ALL, [&](ZR5Class& z) { z.Patt_Int.write(test_seam::key, 7).CopyFrom(bytesOfObject); }, 103,
         "Intonation Table: 0007 Obj"},
        {Write_Module::SpoolPattShift_ALL, [&](ZR5Class& z) { z.Patt_Shift.write(test_seam::key, 7).CopyFrom(bytesOfObject); }, 163,
         "Shift Pattern: 0007 Obj"},
        {Write_Module::SpoolSong_ALL, [&](ZR5Class& z) { z.Song.write(test_seam::key, 7).CopyFrom(bytesOfObject); }, 112, "Song: 0007 Obj"},
        {Write_Module::SpoolSample_ALL, [&](ZR5Class& z) { z.Sample.write(test_seam::key, 7).CopyFrom(bytesOfObject); }, 158,
         "Sample Setting: 0007 Obj"},
        {Write_Module::SpoolKeyMap_ALL, [&](ZR5Class& z) { z.KeyMap.write(test_seam::key, 7).CopyFrom(bytesOfObject); }, 133,
         "Keymap: 0007 Obj"},
    };
    for (const Case& c : cases) {
        resetTransport();
        changeHub().attach<SpoolProgress>(&progress);
        progress.calls.clear();
        sent.messages.clear();
        image = std::make_unique<ZR5Class>();
        c.put(*image);
        ASSERT_EQ(c.spooler(*image, 1, 20, false).text(), "") << c.caption;
        ASSERT_NE(transport().SendSpool, nullptr) << c.caption;
        ASSERT_EQ(spool().Count(), 3) << c.caption;  // prepare, one data message, save
        EXPECT_EQ(progress.calls.front(), "open 0 3") << c.caption;
        EXPECT_EQ(spool().itemType(0), c.kind) << c.caption;
        EXPECT_EQ(spool().ItemDesc(1), c.caption);
        const std::string name = c.kind == 149 ? "Alg" : "Obj";
        EXPECT_EQ(spool().Item(0), transport().I_O_I.PPREPARE_OBJECT(c.kind, 7, c.kind == 149 ? 24 : 150, name))
            << c.caption;
        EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{spool().Item(0)}) << c.caption;
    }
}

TEST_F(SendSpoolRangeTest, PresenceDecidesWhatIsQueued) {
    image->Song.write(test_seam::key, 3).CopyFrom(ByteBuffer(100));
    image->Song.write(test_seam::key, 4).CopyFrom(ByteBuffer::fromString(named("Tune", 81, 'n')));
    ASSERT_EQ(Write_Module::SpoolSong_ALL(*image, 1, 10, false).text(), "");
    ASSERT_EQ(spool().Count(), 3);
    EXPECT_EQ(spool().ItemDesc(1), "Song: 0004 Tune");

    // Nothing present: no window, no message, the sending flag unchanged.
    progress.calls.clear();
    sent.messages.clear();
    resetTransport();
    changeHub().attach<SpoolProgress>(&progress);
    ASSERT_EQ(Write_Module::SpoolKeyMap_ALL(*image, 1, 5120, false).text(), "");
    EXPECT_TRUE(progress.calls.empty());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(transport().SendSpoolON);

    // Ids outside the array, and id 0, are skipped.
    image->KeyMap.write(test_seam::key, 0).CopyFrom(ByteBuffer::fromString(named("Zero", 4, 'z')));
    image->KeyMap.write(test_seam::key, 5120).CopyFrom(ByteBuffer::fromString(named("Last", 4, 'l')));
    ASSERT_EQ(Write_Module::SpoolKeyMap_ALL(*image, -5, 99999, false).text(), "");
    ASSERT_EQ(spool().Count(), 3);
    EXPECT_EQ(spool().ItemDesc(1), "Keymap: 5120 Last");
}

// Each program of a range is announced by the store once the instrument saved it, the last one
// as any other: no redraw is wired to the range's end.
TEST_F(SendSpoolRangeTest, TheStoreAnnouncesEachProgramOfARangeAsTheInstrumentSavesIt) {
    image->Program.write(test_seam::key, 1024).CopyFrom(ByteBuffer::fromString(named("A", 10, 'a')));
    image->Program.write(test_seam::key, 1026).CopyFrom(ByteBuffer::fromString(named("C", 10, 'c')));
    ASSERT_EQ(Write_Module::SpoolProgram_ALL(*image, 1024, 1026, false).text(), "");
    EXPECT_EQ(spool().Count(), 6);
    EXPECT_EQ(grids.programs(), 0);
    acknowledgeAll();
    EXPECT_EQ(grids.programIds.ids(), (std::vector<int>{1024, 1026}));

    grids.programIds.forget();
    image->Program.write(test_seam::key, 1026).Constructor();
    ASSERT_EQ(Write_Module::SpoolProgram_ALL(*image, 1024, 1026, false).text(), "");
    EXPECT_EQ(grids.programs(), 0);
}

// The store follows the instrument: an object acknowledged counts as sent, a cancelled one does
// not, so a later changed-only run queues exactly what the instrument still lacks.
TEST_F(SendSpoolRangeTest, ChangedOnlyQueuesWhatTheInstrumentDoesNotHoldYet) {
    image->Patt_Vel.write(test_seam::key, 1).CopyFrom(ByteBuffer::fromString(named("One", 30, '1')));
    image->Patt_Vel.write(test_seam::key, 2).CopyFrom(ByteBuffer::fromString(named("Two", 30, '2')));
    store->Patt_Vel.write(test_seam::key, 2).CopyFrom(image->Patt_Vel[2].DATA);  // already there

    ASSERT_EQ(Write_Module::SpoolPattVel_ALL(*image, 1, 2, true).text(), "");
    EXPECT_EQ(spool().Count(), 3);
    spool().Cancel();
    EXPECT_FALSE(store->Patt_Vel(1).OK());

    ASSERT_EQ(Write_Module::SpoolPattVel_ALL(*image, 1, 2, true).text(), "");
    EXPECT_EQ(spool().Count(), 3);
    acknowledgeAll();
    EXPECT_EQ(store->Patt_Vel(1).DATA, image->Patt_Vel(1).DATA);

    ASSERT_EQ(Write_Module::SpoolPattVel_ALL(*image, 1, 2, true).text(), "");
    EXPECT_EQ(spool().Count(), 0);

    // The store itself as image, everything: all present objects go, the store stays as it was.
    const ByteBuffer before = store->Patt_Vel(1).DATA;
    ASSERT_EQ(Write_Module::SpoolPattVel_ALL(*store, 1, 2, false).text(), "");
    EXPECT_EQ(spool().Count(), 6);
    acknowledgeAll();
    EXPECT_FALSE(transport().SendSpoolON);
    EXPECT_EQ(store->Patt_Vel(1).DATA, before);
}

TEST_F(SendSpoolRangeTest, ARunningTransferIsNotReplaced) {
    image->Alg.write(test_seam::key, 5).DATA = ByteBuffer(24);
    ASSERT_EQ(Write_Module::SpoolAlg_ALL(*image, 1, 10, false).text(), "");
    const auto running = transport().SendSpool;
    EXPECT_EQ(Write_Module::SpoolAlg_ALL(*image, 1, 10, false).text(), Write_Module::kSpoolBusyText);
    EXPECT_EQ(transport().SendSpool, running);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(sent.messages.size(), 1u);
}

}  // namespace
}  // namespace spool_test
