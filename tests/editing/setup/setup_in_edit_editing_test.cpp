// Sends, zone insertion and deletion, and parameter edits of the setup in edit: the bytes kept and
// the messages sent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "codec/sysex_frame.h"
#include "editing/core/state/editing_state.h"
#include "editing/setup/base/setup_in_edit_dispatch.h"
#include "editing/setup/master/master_dispatch.h"
#include "editing/setup/setup_nrpn.h"
#include "editing/setup/zone/setup_zone_editing.h"
#include "editing/setup/zone/zone_paste.h"
#include "midi/transfer/objects/object_writes.h"
#include "midi/transfer/sections/setup_in_edit_sends.h"
#include "midi/transfer/spool/send_spool.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup_fields/master_object.h"
#include "platform/events/timer.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"
#include "support/write_seam.h"

namespace {

using namespace setup_in_edit_fixture;
using test_support::SentNrpn;

using setup_test::nrpn;

// Builds the whole message a send should produce, so tests compare every byte and not just the
// payload. The mode is 0 for the edit buffer (id 0) and 32 for a stored id. Status comes before
// the payload here, while Dump_Print takes it last.
ByteBuffer frame(int id, int section, int zone, int status, const ByteBuffer& payload) {
    return Model_Module::Dump_Print(id, DumpFrame::kDomainSetup, id == 0 ? 0 : 32, section, zone, payload, status);
}

// Runs the editing calls against the setup in edit, with a hand-driven clock and a recorder of
// sent messages. Nothing is filled in SetUp, so a test that needs zones or an effects block calls
// fill itself.
class SetupInEditEditing : public ::testing::Test {
protected:
    void SetUp() override {
        // Gathered sends wait on a timer, so the manual clock must be in place before the first
        // edit. They then leave only when a test advances it.
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line: edits are sent
    }
    // The factory points at the clock member, so it is taken back before the fixture is destroyed.
    void TearDown() override { platform::setTimerFactory(nullptr); }
    // Reads the parameter changes sent so far and then forgets every message, including any that
    // is not a parameter change. A later check for empty messages therefore covers only what
    // followed this call.
    std::vector<SentNrpn> takeNrpn() {
        std::vector<SentNrpn> out = test_support::readNrpn(sent.messages);
        sent.messages.clear();
        return out;
    }
    ZR5SetupClass& setup() { return editState().ZR5SET; }
    platform::ManualClock clock;
    test_support::SentMidi sent;
};

TEST_F(SetupInEditEditing, SpoolToTheEditBufferSkipsEmptyZonesAndQueuesTheBaseLast) {
    // The middle zone is a hole, which a send to the edit buffer passes over. The zones after it
    // keep their own index: the second queued item is still zone 2 in its frame, and "Zone 3" in
    // its caption, which counts from 1.
    fill(setup(), "Piano Split", {zone(1), ByteBuffer(), zone(3)});
    ASSERT_TRUE(SetupInEditSends::Spool(0));
    SpoolClass& spool = Write_Module::CurrentSpool();
    ASSERT_EQ(spool.Count(), 4);
    EXPECT_EQ(spool.Item(0), frame(0, 2, 0, 3, setup().PackZone(0)));
    EXPECT_EQ(spool.Item(1), frame(0, 2, 2, 3, setup().PackZone(2)));
    // To the edit buffer the effects go with status 1, while a stored id gets them with status 3.
    // The base has status 1 in both cases.
    EXPECT_EQ(spool.Item(2), frame(0, 1, 0, 1, setup().PackFX()));
    EXPECT_EQ(spool.Item(3), frame(0, 0, 0, 1, setup().PackBase()));
    const std::vector<std::string> captions{spool.ItemDesc(0), spool.ItemDesc(1), spool.ItemDesc(2), spool.ItemDesc(3)};
    EXPECT_EQ(captions, (std::vector<std::string>{"Piano Split Zone 1", "Piano Split Zone 3", "Piano Split FX Data",
                                                  "Piano Split Base"}));
    // The item type equals the section number in the frame: 2 for a zone, 1 for the effects, 0 for
    // the base.
    EXPECT_EQ(spool.itemType(0), 2);
    EXPECT_EQ(spool.itemType(2), 1);
    EXPECT_EQ(spool.itemType(3), 0);
}

TEST_F(SetupInEditEditing, SpoolToAStoredIdCarriesItsIdModeAndStatuses) {
    fill(setup(), "Piano Split", {zone(1)});
    ASSERT_TRUE(SetupInEditSends::Spool(129));
    SpoolClass& spool = Write_Module::CurrentSpool();
    ASSERT_EQ(spool.Count(), 3);
    // Here the frame helper uses mode 32, because the id is not 0. The captions also gain the id
    // in four digits, which the edit buffer's captions lack.
    EXPECT_EQ(spool.Item(0), frame(129, 2, 0, 3, setup().PackZone(0)));
    EXPECT_EQ(spool.Item(1), frame(129, 1, 0, 3, setup().PackFX()));
    EXPECT_EQ(spool.Item(2), frame(129, 0, 0, 1, setup().PackBase()));
    EXPECT_EQ(spool.Item(0).u8(5), 1);  // bank 129 div 128
    EXPECT_EQ(spool.Item(0).u8(6), 1);  // number 129 mod 128
    EXPECT_EQ(spool.ItemDesc(0), "0129 Piano Split Zone 1");
    EXPECT_EQ(spool.ItemDesc(2), "0129 Piano Split Base");
}

// The instrument never stores a setup the editor does not hold whole: a stored id is refused while
// the effects block or a zone is missing, and nothing is queued.
TEST_F(SetupInEditEditing, IncompleteSetupIsNotSentToAStoredId) {
    // Each refusal has its own cause: first an empty zone, next a missing effects block with the
    // zones whole.
    fill(setup(), "Half", {zone(1), ByteBuffer()});
    EXPECT_FALSE(SetupInEditSends::Spool(12));
    fill(setup(), "Half", {zone(1)});
    setup().DAT_F.write(test_seam::key).clear();
    EXPECT_FALSE(SetupInEditSends::Spool(12));
    // After the reset there is no setup at all, and then even the edit buffer, which accepts
    // holes, is refused.
    setup().Constructor(test_seam::key);
    EXPECT_FALSE(SetupInEditSends::Spool(0));
    fill(setup(), "Whole", {zone(1)});
    // The setup is whole this time, so only the id can be the reason for the refusal.
    EXPECT_FALSE(SetupInEditSends::Spool(5121));
    EXPECT_EQ(Write_Module::CurrentSpool().Count(), 0);
}

TEST_F(SetupInEditEditing, SectionSendsGoToTheEditBufferAtOnceWithPrintableNames) {
    // The name ends in byte 0xE9, which is outside ASCII. It is the fourth character, so the
    // expected base has '?' at offset 3.
    fill(setup(), "Caf\xE9", {zone(1), zone(2)});
    SetupInEditSends::Send_Edit_SetupBase();
    // The second argument is the status, which is passed on into the frame as it stands.
    SetupInEditSends::Send_Edit_SetupZone(1, 3);
    SetupInEditSends::Send_Edit_SetupZone(4, 1);  // never received: nothing goes
    ASSERT_EQ(sent.messages.size(), 2u);
    ByteBuffer base = setup().PackBase();
    base.setU8(3, '?');
    EXPECT_EQ(sent.messages[0], frame(0, 0, 0, 1, base));
    EXPECT_EQ(sent.messages[1], frame(0, 2, 1, 3, setup().PackZone(1)));
}

TEST_F(SetupInEditEditing, InsertedZoneTakesTheNewZoneChannelAndIsSentBeforeTheBase) {
    fill(setup(), "S", {zone(1)});
    // The block handed in has its own channel in byte 3. Insertion replaces it with this one, and
    // the rest of the block must stay equal to zone(7).
    editState().MSC_channel = 9;
    ASSERT_TRUE(SetupZoneEditing::Insert_Zone(zone(7)));
    ByteBuffer expected = zone(7);
    expected.setU8(3, 9);
    // With one zone held, the new one lands at index 1, directly behind it, and becomes the
    // current zone.
    EXPECT_EQ(setup().DAT_Z[1], expected);
    EXPECT_EQ(setup().NoOfZones, 2);
    EXPECT_EQ(editState().CUR_Zone, 1);
    ASSERT_EQ(sent.messages.size(), 3u);
    // The inserted zone goes alone with status 1, unlike the zones of a spooled setup or those
    // moved by a deletion, which carry 3.
    EXPECT_EQ(sent.messages[0], frame(0, 2, 1, 1, setup().PackZone(1)));
    EXPECT_EQ(sent.messages[1], frame(0, 0, 0, 1, setup().PackBase()));
    EXPECT_EQ(setup().DAT_B.u8(26), 2);  // the base sent counts two zones
    // The last message asks for the new current zone: 11 is the setup domain, 2 the zone section
    // and the 1 after it the zone index.
    EXPECT_EQ(sent.messages[2], test_support::bytes({0xF0, 0x07, 24, 0, 11, 0, 0, 0, 2, 1, 0, 0xF7}));
}

// Inserting is refused, with nothing changed or sent, into a full setup and for a block that is not
// a whole zone (its channel byte would be written into a short block).
TEST_F(SetupInEditEditing, InsertionIsRefusedWhenFullOrGivenAShortBlock) {
    // Fifteen zones leave room for exactly one more: the sixteenth is taken, and the next is
    // refused with a text for the user.
    fill(setup(), "S", std::vector<ByteBuffer>(15, zone(1)));
    ASSERT_TRUE(SetupZoneEditing::Insert_Zone(zone(2)));
    EXPECT_EQ(setup().NoOfZones, 16);
    sent.messages.clear();
    const platform::Outcome full = SetupZoneEditing::Insert_Zone(zone(3));
    EXPECT_EQ(full.text(), "Cannot insert more zones!");
    fill(setup(), "S", {zone(1)});
    EXPECT_FALSE(SetupZoneEditing::Insert_Zone(test_support::bytes({1, 2})));
    // A block cut to 1200 bytes does have a channel byte, yet it is refused too. Reaching byte 3
    // is not enough; the zone must be complete.
    EXPECT_FALSE(SetupZoneEditing::Insert_Zone(zone(3).mid(0, 1200)));
    EXPECT_EQ(setup().NoOfZones, 1);
    EXPECT_TRUE(setup().DAT_Z[1].empty());
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(SetupInEditEditing, DeletionMovesEachZoneWithItsDataAndSendsTheMovedOnes) {
    fill(setup(), "S", {zone(1), zone(2), zone(3), zone(4)});
    editState().CUR_Zone = 0;
    // Removing index 1 of four moves zones 2 and 3 down to 1 and 2. Only those two slots are sent
    // again, since zone 0 did not change, and the base follows with the new count.
    ASSERT_TRUE(SetupZoneEditing::Delete_Zone(1));
    EXPECT_EQ(setup().NoOfZones, 3);
    EXPECT_EQ(setup().DAT_Z[1], zone(3));
    EXPECT_EQ(setup().DAT_Z[2], zone(4));
    EXPECT_EQ(setup().DAT_Z[3], zone(4));  // the old last block stays past the count
    ASSERT_EQ(sent.messages.size(), 4u);
    EXPECT_EQ(sent.messages[0], frame(0, 2, 1, 3, setup().PackZone(1)));
    EXPECT_EQ(sent.messages[1], frame(0, 2, 2, 3, setup().PackZone(2)));
    EXPECT_EQ(sent.messages[2], frame(0, 0, 0, 1, setup().PackBase()));
    // The request names zone 0, the current one. It lies before the deleted zone, so its index
    // needs no change.
    EXPECT_EQ(sent.messages[3], test_support::bytes({0xF0, 0x07, 24, 0, 11, 0, 0, 0, 2, 0, 0, 0xF7}));
    EXPECT_EQ(editState().CUR_Zone, 0);
}

TEST_F(SetupInEditEditing, DeletingTheCurrentLastZoneMakesTheNewLastCurrent) {
    fill(setup(), "S", {zone(1), zone(2), zone(3), zone(4)});
    // Index 3 would lie past the end once three zones are left, so the current zone has to step
    // back to 2. No block moves, and so no zone is sent.
    editState().CUR_Zone = 3;
    ASSERT_TRUE(SetupZoneEditing::Delete_Zone(3));
    ASSERT_EQ(sent.messages.size(), 2u);  // no zone, the base, then the request for zone 2
    EXPECT_EQ(sent.messages[0], frame(0, 0, 0, 1, setup().PackBase()));
    EXPECT_EQ(sent.messages[1], test_support::bytes({0xF0, 0x07, 24, 0, 11, 0, 0, 0, 2, 2, 0, 0xF7}));
    EXPECT_EQ(editState().CUR_Zone, 2);
}

// The spoken list interface's setup list hears a deletion that took place, and only that.
TEST_F(SetupInEditEditing, OnlyADeletionThatTookPlaceIsAnnounced) {
    std::vector<int> deleted;
    // The change carries the index of the deleted zone in its layer field.
    const Subscription spoken = changeHub().subscribe({Subject::SetupZoneDeleted},
                                                      [&deleted](const Change& c) { deleted.push_back(c.layer); });
    fill(setup(), "S", {zone(1), zone(2)});
    // Three attempts give one announcement: zone 3 does not exist, zone 1 goes, and zone 0 is then
    // the only one left and stays.
    EXPECT_FALSE(SetupZoneEditing::Delete_Zone(3));
    ASSERT_TRUE(SetupZoneEditing::Delete_Zone(1));
    EXPECT_FALSE(SetupZoneEditing::Delete_Zone(0));
    EXPECT_EQ(deleted, std::vector<int>{1});
}

TEST_F(SetupInEditEditing, DeletionOfAMissingOrTheOnlyZoneIsRefused) {
    fill(setup(), "S", {zone(1)});
    // The argument counts from 0 but the text counts from 1, so index 3 is reported as zone 4.
    EXPECT_EQ(SetupZoneEditing::Delete_Zone(3).text(), "Zone 4 does not exist!");
    EXPECT_EQ(SetupZoneEditing::Delete_Zone(0).text(), "Zone 1 cannot be removed!");
    EXPECT_EQ(setup().NoOfZones, 1);
    EXPECT_EQ(setup().DAT_Z[0], zone(1));
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(SetupInEditEditing, BaseAndZoneEditsSendByTheirAddresses) {
    ASSERT_TRUE(SetupInEditDispatch::UpdBase(5, 64));
    ASSERT_TRUE(SetupInEditDispatch::UpdBase(20, 3));
    ASSERT_TRUE(SetupInEditDispatch::UpdBase(444, 120));
    ASSERT_TRUE(SetupInEditDispatch::UpdBase(445, 50));
    // The last number of each expected message is the value. Parameters 444 and 445 go to object
    // 5, the other two to object 4.
    EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{nrpn(4, 0, 1, 0, 2, 64), nrpn(4, 0, 0, 0, 7, 3),
                                                  nrpn(5, 0, 5, 0, 24, 120), nrpn(5, 0, 5, 0, 25, 50)}));
}

// A number that is not a parameter sends nothing: address 0, 0, 0 is a real parameter (the Aux 1
// effect chain of object 6, the number of sections' neighbour of object 4).
TEST_F(SetupInEditEditing, UnknownParametersAreRefusedAndSendNothing) {
    fill(setup(), "S", {zone(1)});
    const ByteBuffer effects = setup().DAT_F;
    EXPECT_FALSE(SetupInEditDispatch::UpdBase(14, 1));
    EXPECT_FALSE(SetupInEditDispatch::UpdBase(26, 1));
    EXPECT_FALSE(SetupInEditDispatch::UpdFX(18, 1));
    // 35 is the second byte of the pair that starts at 34, so it lies inside the block but is not
    // a parameter number of its own.
    EXPECT_FALSE(SetupInEditDispatch::UpdFX(35, 1));
    EXPECT_FALSE(SetupInEditDispatch::UpdFX(300, 1));
    EXPECT_EQ(setup().DAT_F, effects);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(SetupInEditEditing, EffectEditsWriteTheBlockAndSendTheValueStored) {
    struct Case {
        int p, v;
        std::size_t at;
        std::vector<int> bytes;
        SentNrpn message;
    };
    // Wide values are stored high byte first: 300 becomes 1 and 44, as 1 * 256 + 44. Parameter 175
    // has a single byte, so 300 is held to 255 in the block and in the message alike. Channel
    // fields add the channel to their start: 5 is 2 + 3, and 36 is 34 + 2 * 1.
    const Case cases[] = {
        {162, 300, 162, {1, 44}, nrpn(6, 0, 0, 0, 0, 300)},
        {36, -1, 36, {255, 255}, nrpn(6, 0, 1, 1, 2, -1)},
        {66, -3, 66, {255, 255}, nrpn(6, 0, 1, 0, 3, -1)},  // the block keeps -1, and so does the message
        {128, 2, 128, {0, 2}, nrpn(6, 0, 1, 15, 4, 2)},
        {5, 1, 5, {1}, nrpn(6, 0, 1, 3, 0, 1)},
        {175, 300, 175, {255}, nrpn(6, 0, 0, 0, 7, 255)},
    };
    std::vector<SentNrpn> expected;
    for (const Case& c : cases) {
        // Each case starts from a fresh block, while the messages pile up and are compared once at
        // the end, order included.
        fill(setup(), "S", {zone(1)});
        ASSERT_TRUE(SetupInEditDispatch::UpdFX(c.p, c.v)) << c.p;
        for (std::size_t i = 0; i < c.bytes.size(); ++i) EXPECT_EQ(setup().DAT_F.u8(c.at + i), c.bytes[i]) << c.p;
        expected.push_back(c.message);
    }
    EXPECT_EQ(takeNrpn(), expected);
}

TEST_F(SetupInEditEditing, EqEditsAreGatheredIntoOneEffectsBlockSend) {
    fill(setup(), "S", {zone(1)});
    // An EQ parameter is numbered by the low byte of its pair, so 197 writes bytes 196 and 197. As
    // 16 bits, -12 is 65524, which is 255 * 256 + 244.
    ASSERT_TRUE(SetupInEditDispatch::UpdFX(197, -12));
    EXPECT_EQ(setup().DAT_F.u8(196), 255);
    EXPECT_EQ(setup().DAT_F.u8(197), 244);
    clock.advance(50);
    // The second edit comes while the first still waits and starts the wait of 100 again, so both
    // leave in one message.
    ASSERT_TRUE(SetupInEditDispatch::UpdFX(283, 1));
    EXPECT_TRUE(sent.messages.empty());
    clock.advance(100);
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0], frame(0, 1, 0, 1, setup().PackFX()));
    EXPECT_EQ(setup().DAT_F.u8(283), 1);
}

TEST_F(SetupInEditEditing, EffectEditBeforeAnyEffectsBlockIsRefused) {
    // Parameter 5 with value 1 is accepted when a block is present, so the refusal here comes from
    // the empty block alone. The edit must not create one.
    EXPECT_FALSE(SetupInEditDispatch::UpdFX(5, 1));
    EXPECT_TRUE(setup().DAT_F.empty());
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(SetupInEditEditing, MasterCommonAndMidiEditsSendByTheirTables) {
    // The common block of a fresh master, kept for comparison. UpdMM is not handed a master, so
    // the edits send messages and leave this object's bytes alone.
    const ByteBuffer block = MasterClass().DAT_M;
    MasterClass master;
    EXPECT_FALSE(MasterDispatch::UpdMM(3, 1));
    EXPECT_FALSE(MasterDispatch::UpdMM(99, 1));
    ASSERT_TRUE(MasterDispatch::UpdMM(43, 5));
    ASSERT_TRUE(MasterDispatch::UpdMM(32, 12));
    ASSERT_TRUE(MasterDispatch::UpdMM(70, 1));
    EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{nrpn(14, 0, 1, 0, 1, 5), nrpn(14, 0, 0, 0, 17, 12),
                                                  nrpn(14, 0, 0, 0, 22, 1)}));
    EXPECT_EQ(master.DAT_M, block);
}

TEST_F(SetupInEditEditing, MasterEffectEditsWriteTheBlockAndSendTheValueStored) {
    struct Case {
        int p, v;
        std::size_t at;
        std::vector<int> bytes;
        SentNrpn message;
    };
    // From 189 on, the odd EQ numbers name the low byte, so 191 writes 190 and 191: -6 is 65530,
    // or 255 * 256 + 250. Values beyond a row's range are held to its nearest end, as 7 becomes 2
    // for parameter 233, and the message carries the held value.
    const Case cases[] = {
        {34, -1, 34, {255, 255}, nrpn(15, 0, 1, 0, 2, -1)},
        {34, 5, 34, {0, 5}, nrpn(15, 0, 1, 0, 2, 5)},
        {66, -3, 66, {255, 255}, nrpn(15, 0, 1, 0, 3, -1)},
        {189, -6, 188, {0, 0}, nrpn(15, 0, 3, 0, 3, 0)},  // EQ In/Out 0..1: held to its row's range
        {191, -6, 190, {255, 250}, nrpn(15, 0, 3, 0, 4, -6)},  // EQ Gain, a negative signed pair
        {217, 4, 216, {0, 4}, nrpn(15, 0, 3, 0, 17, 4)},
        {233, 7, 232, {0, 2}, nrpn(15, 0, 5, 0, 4, 2)},
        {162, 1000, 162, {3, 232}, nrpn(15, 0, 0, 0, 0, 1000)},
        {17, 1, 17, {1}, nrpn(15, 0, 1, 15, 0, 1)},
        {160, 2, 160, {0, 2}, nrpn(15, 0, 1, 15, 5, 2)},
        {282, 1, 282, {1}, nrpn(15, 0, 0, 0, 8, 1)},
    };
    std::vector<SentNrpn> expected;
    for (const Case& c : cases) {
        MasterClass master;
        ASSERT_TRUE(MasterDispatch::UpdFX(master, c.p, c.v)) << c.p;
        for (std::size_t i = 0; i < c.bytes.size(); ++i) EXPECT_EQ(master.DAT_F.u8(c.at + i), c.bytes[i]) << c.p;
        expected.push_back(c.message);
    }
    EXPECT_EQ(takeNrpn(), expected);
    MasterClass master;
    const ByteBuffer before = master.DAT_F;
    // These numbers fall between parameters or outside them. 18 comes right after the last channel
    // allocation at 17, and 190 is the high byte of the pair numbered 191.
    for (int p : {0, 18, 190, 219, 229, 280, 300}) EXPECT_FALSE(MasterDispatch::UpdFX(master, p, 1)) << p;
    EXPECT_EQ(master.DAT_F, before);
    EXPECT_TRUE(sent.messages.empty());
}

// The routing "Mode" has no parameter address: it is stored and goes out with the master's effects
// section, never as a parameter change under (0, 0, 0).
TEST_F(SetupInEditEditing, MasterRoutingModeGoesOutAsTheEffectsSection) {
    MasterClass master;
    // The edit state holds a plain pointer to this local master. It is cleared straight after the
    // edit, before a failing ASSERT or the end of the test could leave it dangling.
    editState().ZR5MASTER = &master;
    ASSERT_TRUE(MasterDispatch::UpdFX(master, 284, 1));
    editState().ZR5MASTER = nullptr;
    EXPECT_EQ(master.DAT_F.u8(284), 1);
    // The clock is not advanced, so this section leaves at once and does not wait as the setup's
    // EQ edits do.
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0].u8(0), 0xF0);
    EXPECT_TRUE(takeNrpn().empty());
}

// The mark that the mode switch reads to offer writing the Multi: set by every edit the setup in
// edit takes, never by a refused one, and cleared once the Multi is stored on the instrument.
TEST_F(SetupInEditEditing, TakenEditsMarkTheSetupChangedAndAStoreClearsTheMark) {
    const struct {
        const char* what;
        int zones;
        std::function<bool()> edit;  // answers whether the edit was taken
        bool taken;
    } cases[] = {
        {"base", 2, [] { return SetupInEditDispatch::UpdBase(5, 64); }, true},
        {"tempo", 2, [] { return SetupInEditDispatch::UpdBase(444, 120); }, true},
        {"unknown base", 2, [] { return SetupInEditDispatch::UpdBase(14, 1); }, false},
        {"effects", 2, [] { return SetupInEditDispatch::UpdFX(5, 1); }, true},
        {"unknown effect", 2, [] { return SetupInEditDispatch::UpdFX(18, 1); }, false},
        {"zone inserted", 2, [] { return SetupZoneEditing::Insert_Zone(zone(3)).ok(); }, true},
        {"short zone", 2, [] { return SetupZoneEditing::Insert_Zone(test_support::bytes({1, 2})).ok(); }, false},
        {"zone deleted", 2, [] { return SetupZoneEditing::Delete_Zone(1).ok(); }, true},
        {"only zone", 1, [] { return SetupZoneEditing::Delete_Zone(0).ok(); }, false},
        {"zone pasted", 2, [] { return Paste_Module_Zone::Paste_Zone_Fun_One(0, 0, 1, zone(5)).ok(); }, true},
        {"missing zone pasted", 2, [] { return Paste_Module_Zone::Paste_Zone_Fun_One(5, 0, 1, zone(5)).ok(); }, false},
        {"renamed", 2,
         [] {
             Write_Module::Change_SetupNameEdit("Stage");
             return true;
         },
         true},
    };
    for (const auto& c : cases) {
        std::vector<ByteBuffer> zones;
        for (int i = 1; i <= c.zones; ++i) zones.push_back(zone(i));
        fill(setup(), "S", zones);
        // The mark is cleared after the fill, so whatever it shows afterwards comes from the edit
        // alone.
        editState().SetupHasChanged = 0;
        EXPECT_EQ(c.edit(), c.taken) << c.what;
        EXPECT_EQ(editState().SetupHasChanged, c.taken ? 1 : 0) << c.what;
    }

    // The mark is still 1 from the last case, the rename, and the store checks below build on
    // that. Id 0 is the edit buffer and not a place to store, so this call fails and the mark
    // stays.
    EXPECT_FALSE(Write_Module::Write_Setup_Obj("Stage", 0));
    EXPECT_EQ(editState().SetupHasChanged, 1) << "a refused store";
    editState().offline = false;
    // Off line the call still reports success, so its result alone does not tell that the
    // instrument has the Multi. The mark stays until the same call is made on line.
    EXPECT_TRUE(Write_Module::Write_Setup_Obj("Stage", 1030));
    EXPECT_EQ(editState().SetupHasChanged, 1) << "off line nothing is stored";
    editState().offline = true;
    EXPECT_TRUE(Write_Module::Write_Setup_Obj("Stage", 1030));
    EXPECT_EQ(editState().SetupHasChanged, 0);
}

}  // namespace
