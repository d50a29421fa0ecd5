// Single small objects sent to the instrument: the effect preset's send that never compares with
// the store, the algorithm sent as user data into the store's working copy, and SendMe with its gate,
// its id check and the running transfer it never replaces.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "editing/files/stored_object_sending.h"
#include "midi/send_spool_fixture.h"
#include "midi/transport.h"
#include "model/objects/store/object_store.h"
#include "support/spool_objects.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

using platform::ByteBuffer;

ByteBuffer namedBytes(const std::string& name, std::size_t bodyLength, char fill) {
    std::string data = name;
    data.resize(20, '\0');
    return ByteBuffer::fromString(data + std::string(bodyLength, fill));
}

ByteBuffer algBytes(std::uint8_t fill) {
    ByteBuffer bytes(24);
    for (std::size_t i = 0; i < 24; ++i) bytes.setU8(i, static_cast<std::uint8_t>(fill + i));
    return bytes;
}

class SmallObjectSendingTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }
    SpoolClass& spool() { return Write_Module::CurrentSpool(); }
    void acknowledgeAll() { test_support::acknowledgeAll(sent, clock); }
    std::unique_ptr<ZR5Class> store;
};

TEST_F(SmallObjectSendingTest, EffectPresetIsQueuedEvenWhenTheStoreHoldsItsBytes) {
    ObjFXPresetClass preset;
    preset.CopyFrom(namedBytes("Warm", 30, 'w'));
    store->FXpreset.write(test_seam::key, 12).CopyFrom(preset.DATA);
    ASSERT_TRUE(StoredObjectSending::Spool_Object(preset, 12));
    ASSERT_EQ(spool().Count(), 3);
    EXPECT_EQ(spool().itemType(0), 151);
    EXPECT_EQ(spool().Item(0), transport().I_O_I.PPREPARE_OBJECT(151, 12, 30, "Warm"));
    EXPECT_EQ(spool().Item(1), transport().I_O_I.Format_Object(ByteBuffer::fromString(std::string(30, 'w')), 0, 151, 12));
    EXPECT_EQ(spool().ItemDesc(1), "FX Preset: 0012 Warm");
    EXPECT_FALSE(StoredObjectSending::Spool_Object(ObjFXPresetClass(), 12));
    EXPECT_EQ(spool().Count(), 3);
}

TEST_F(SmallObjectSendingTest, StoreTakesASentPresetOnlyOnceTheInstrumentSavedIt) {
    ObjFXPresetClass preset;
    preset.CopyFrom(namedBytes("Warm", 30, 'w'));
    ASSERT_EQ(StoredObjectSending::SendMe(preset, 40).text(), "");
    EXPECT_FALSE(store->FXpreset(40).OK());
    acknowledgeAll();
    EXPECT_EQ(store->FXpreset(40).DATA, preset.DATA);
}

TEST_F(SmallObjectSendingTest, AlgorithmAsUserDataGoesIntoTheWorkingCopy) {
    ObjAlgClass alg;
    ASSERT_TRUE(alg.CopyFrom(algBytes(1)));
    ASSERT_TRUE(store->Alg.write(test_seam::key, 3200).CopyFrom(algBytes(50)));
    ASSERT_TRUE(StoredObjectSending::Spool_Object_USER(alg, 3200));
    ASSERT_EQ(spool().Count(), 3);  // prepare, one data message of 24 bytes, save
    EXPECT_EQ(spool().Item(1), transport().I_O_I.Format_Object(algBytes(1), 0, 149, 3200));
    EXPECT_EQ(spool().ItemDesc(2), "Alg 3200");
    spool().Start(SpoolClass::kStartSmall);
    acknowledgeAll();
    EXPECT_EQ(store->Alg(3200).mDATA, algBytes(1));
    EXPECT_EQ(store->Alg(3200).DATA, algBytes(50));

    EXPECT_FALSE(StoredObjectSending::Spool_Object_USER(ObjAlgClass(), 3200));
}

// An algorithm that holds its bytes in the older packed form goes out as it is held, and the store
// takes it as algorithms are taken: unpacked to its 24 bytes.
TEST_F(SmallObjectSendingTest, StoreTakesASentPackedAlgorithmUnpacked) {
    ObjAlgClass alg;
    const ByteBuffer packed = MIDI_codec_Module::Data_Pack(algBytes(7));
    alg.PUT(packed, ByteBuffer());
    ASSERT_TRUE(StoredObjectSending::Spool_Object(alg, 3201, false));
    EXPECT_EQ(spool().Item(1), transport().I_O_I.Format_Object(packed, 0, 149, 3201));
    spool().Start(SpoolClass::kStartSmall);
    acknowledgeAll();
    EXPECT_EQ(store->Alg(3201).DATA, algBytes(7));
}

TEST_F(SmallObjectSendingTest, SendMeSendsEachKindAtOnce) {
    ObjKeyMapClass keyMap;
    keyMap.CopyFrom(namedBytes("Keys", 10, 'k'));
    ObjSongClass song;
    song.CopyFrom(namedBytes("Tune", 81, 't'));
    ObjAlgClass alg;
    ASSERT_TRUE(alg.CopyFrom(algBytes(1)));
    ObjPatShiftClass shift;
    shift.CopyFrom(namedBytes("Shift", 4, 's'));
    struct Case {
        std::function<platform::Outcome()> send;
        std::string caption;
    };
    const std::vector<Case> cases{
        {[&] { return StoredObjectSending::SendMe(keyMap, 2048); }, "Keymap: 2048 Keys"},
        {[&] { return StoredObjectSending::SendMe(song, 5120); }, "Song: 5120 Tune"},
        {[&] { return StoredObjectSending::SendMe(alg, 0); }, "Alg 0000"},
        {[&] { return StoredObjectSending::SendMe(shift, 129); }, "Shift Pattern: 0129 Shift"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.send().text(), "") << c.caption;
        EXPECT_EQ(spool().StartedKind(), SpoolClass::kStartSmall) << c.caption;
        EXPECT_EQ(spool().Count(), 3) << c.caption;
        EXPECT_EQ(spool().ItemDesc(2), c.caption);
        EXPECT_EQ(sent.messages.back(), spool().Item(0)) << c.caption;
        acknowledgeAll();
    }
    EXPECT_EQ(store->Song(5120).DATA, song.DATA);
}

// A send started while another is being sent used to replace the running spool, which lost that
// transfer half way. It is refused now, and an object that does not pass its gate sends nothing.
TEST_F(SmallObjectSendingTest, SendMeNeverReplacesARunningTransfer) {
    ObjPatVelClass first;
    first.CopyFrom(namedBytes("First", 4, 'f'));
    ASSERT_EQ(StoredObjectSending::SendMe(first, 1).text(), "");
    const auto running = transport().SendSpool;

    ObjPatIntClass second;
    second.CopyFrom(namedBytes("Second", 4, 's'));
    EXPECT_EQ(StoredObjectSending::SendMe(second, 2).text(), Write_Module::kSpoolBusyText);
    ObjSongClass shortSong;
    shortSong.CopyFrom(ByteBuffer(100));
    EXPECT_EQ(StoredObjectSending::SendMe(shortSong, 2).text(), "");
    EXPECT_EQ(StoredObjectSending::SendMe(ObjSampleClass(), 2).text(), "");
    EXPECT_EQ(transport().SendSpool, running);
    EXPECT_EQ(spool().Count(), 3);
    EXPECT_EQ(sent.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SmallObjectSendingTest, IdsTheStoreCannotHoldAreRefused) {
    ObjKeyMapClass keyMap;
    keyMap.CopyFrom(namedBytes("Keys", 10, 'k'));
    EXPECT_EQ(StoredObjectSending::SendMe(keyMap, 5121).text(), "Cannot send an object to ID# 5121!");
    EXPECT_EQ(StoredObjectSending::SendMe(keyMap, -1).text(), "Cannot send an object to ID# -1!");
    EXPECT_FALSE(StoredObjectSending::Spool_Object(keyMap, 16384, false));
    ObjAlgClass alg;
    ASSERT_TRUE(alg.CopyFrom(algBytes(1)));
    EXPECT_FALSE(StoredObjectSending::Spool_Object_USER(alg, 5121));
    EXPECT_EQ(spool().Count(), 0);
    EXPECT_FALSE(transport().SendSpoolON);
}

}  // namespace
}  // namespace spool_test
