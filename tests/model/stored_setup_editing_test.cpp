// Editing a stored setup: base reads, zone insertion and deletion, and the copy into the setup in
// edit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transfer/addresses/setup_addresses.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "model/stored_setup_editing_fixture.h"
#include "model/stored_setup_fixture.h"
#include "params/parameter_state.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "support/instrument_codec.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"

namespace {

using namespace stored_setup_fixture;

// The three shapes differ in pad bytes and key triggers, so no two zones share a length. kA takes
// 1136 + 80 = 1216 bytes, kB 1136 + 119 + 8 = 1263 and kC 1136 + 72 + 4 = 1212. A splice that used
// the wrong zone's length would therefore shift the bytes behind it and fail the comparisons.
const ZoneShape kA{{0, 0, 0, 0, 0, 0, 0, 0}, 0, 100, 1, 1};
const ZoneShape kB{{1, 2, 3, 4, 0, 0, 0, 0}, 2, 200, 2, 2};
const ZoneShape kC{{4, 4, 4, 4, 4, 4, 4, 4}, 1, 300, 3, 3};

// The zones start at bytes 369, 1585 and 2848, and the data ends at 4060.
ByteBuffer threeZones() { return makeSetup("Edit Me", {makeZone(kA), makeZone(kB), makeZone(kC)}); }

// Keeps the display calls in the order they arrive, so a case can check both which parts were
// redrawn and their sequence.
class RecordingSetupView : public SetupInEditView {
public:
    void displayBase() override { calls.push_back("base"); }
    void displayFX() override { calls.push_back("fx"); }
    void displayZone(int zone) override { calls.push_back("zone " + std::to_string(zone)); }
    std::vector<std::string> calls;
};

// The recording view installed as the setup in edit's display for a case.
struct Installed {
    // Only a pointer is installed, so the view must outlive this object. Cases declare the view
    // first, and reverse destruction then clears the pointer before the view goes.
    explicit Installed(SetupInEditView& view) { installSetupInEditView(&view); }
    ~Installed() { installSetupInEditView(nullptr); }
};

using StoredSetupEditing = StoredSetupEditingTest;

// An index counts from byte 23, where the base section starts, so index 3 reads byte 26.
TEST_F(StoredSetupEditing, BaseReadsAnswerOnlyForTheirBytes) {
    const ObjSetupClass setup = setupOf(threeZones());
    EXPECT_EQ(setup.PAR_GET_BASE(3), setup.DATA.u8(26));
    EXPECT_EQ(setup.PAR_GET_BASE(23), setup.DATA.u8(46));
    EXPECT_EQ(setup.PAR_GET_BASE(25), setup.DATA.u8(48));
    // The bytes behind these indexes are not zero in this setup (index 2 would be byte 25, which
    // holds 24), so a 0 here means the index was refused.
    for (int i : {2, 22, 24, 26, 99}) EXPECT_EQ(setup.PAR_GET_BASE(i), 0) << i;
    EXPECT_EQ(ObjSetupClass().PAR_GET_BASE(3), 0);
}

TEST_F(StoredSetupEditing, ZoneInsertAndDeleteKeepCountAndZonesInStep) {
    const ByteBuffer a = makeZone(kA), b = makeZone(kB), c = makeZone(kC);
    struct Case {
        const char* what;
        bool insert;
        int zone;
        std::vector<ByteBuffer> expected;
    };
    // An inserted zone is a copy of zone 0, whatever the position. Positions out of range are
    // clamped: inserting at 9 lands at 3, deleting 7 takes zone 2, and negative numbers act on
    // zone 0.
    const Case cases[] = {
        {"insert before zone 0", true, 0, {a, a, b, c}},
        {"insert before zone 2", true, 2, {a, b, a, c}},
        {"insert past the end appends", true, 9, {a, b, c, a}},
        {"insert below 0 goes first", true, -1, {a, a, b, c}},
        {"delete zone 1", false, 1, {a, c}},
        {"delete past the end removes the last", false, 7, {a, b}},
        {"delete below 0 removes the first", false, -3, {b, c}},
    };
    for (const Case& k : cases) {
        ObjSetupClass setup = setupOf(threeZones());
        EXPECT_TRUE(k.insert ? setup.Zone_Insert(k.zone) : setup.Zone_Delete(k.zone)) << k.what;
        // Comparing the whole data also covers the count byte at 49, which makeSetup fills from
        // the number of expected zones: 4 after an insertion, 2 after a deletion.
        EXPECT_EQ(setup.DATA, makeSetup("Edit Me", k.expected)) << k.what;
    }
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(StoredSetupEditing, InsertedZoneTakesAFreshStamp) {
    // makeZone writes the stamp 3, 12 into every zone, so it is zeroed here to tell a fresh stamp
    // from a copied one.
    ByteBuffer unstamped = makeZone(kB);
    unstamped.setU8(0, 0);
    unstamped.setU8(1, 0);
    ObjSetupClass setup = setupOf(makeSetup("Stamps", {unstamped}));
    ASSERT_TRUE(setup.Zone_Insert(1));
    // Only the copy is stamped; the zone it was taken from keeps its zeros.
    EXPECT_EQ(setup.GET_ZONE(0), unstamped);
    EXPECT_EQ(setup.DATA.u8(setup.OF_Zone(1)), 3);
    EXPECT_EQ(setup.DATA.u8(setup.OF_Zone(1) + 1), 12);
}

TEST_F(StoredSetupEditing, ZoneInsertAndDeleteRefuseWhatTheyCannotDo) {
    std::vector<ByteBuffer> sixteen(16, makeZone(kA));
    ByteBuffer cut = threeZones();
    // One byte less leaves the count at 3 while the last zone no longer fits.
    cut.resize(cut.size() - 1);
    struct Case {
        const char* what;
        ByteBuffer data;
        bool insert;
    };
    // Each case acts on zone 0, so the refusal comes from the data and not from the position.
    // Sixteen zones are the upper limit, and a deletion must leave at least one.
    const Case cases[] = {
        {"a 17th zone", makeSetup("Full", sixteen), true},
        {"the only zone", makeSetup("One", {makeZone(kA)}), false},
        {"no zone 0 to copy", makeSetup("None", {}), true},
        {"an empty setup", ByteBuffer(), true},
        {"zones that do not fit: insert", cut, true},
        {"zones that do not fit: delete", cut, false},
        {"a count above the zones held", makeSetup("Over", {makeZone(kA), makeZone(kB)}, 5), false},
    };
    for (const Case& k : cases) {
        ObjSetupClass setup = setupOf(k.data);
        EXPECT_FALSE(k.insert ? setup.Zone_Insert(0) : setup.Zone_Delete(0)) << k.what;
        // A refusal must come before the first write, leaving the bytes as they were.
        EXPECT_EQ(setup.DATA, k.data) << k.what;
    }
}

TEST_F(StoredSetupEditing, ZoneProgramAndChannelChangeOnlyHeldZones) {
    ObjSetupClass setup = setupOf(threeZones());
    ASSERT_TRUE(setup.Change_Zone_Prg(1, 1000));
    // The program is stored high byte first: 1000 = 3 * 256 + 232.
    EXPECT_EQ(setup.DATA.u8(setup.Of_Zone_Program(1)), 3);
    EXPECT_EQ(setup.DATA.u8(setup.Of_Zone_Program(1) + 1), 232);
    EXPECT_EQ(setup.ZoneSumValues(1)[0], 3);
    // Programs outside 0 to 65535 are clamped to the nearest end and still count as changed.
    EXPECT_TRUE(setup.Change_Zone_Prg(2, 70000));
    EXPECT_EQ(setup.FUN_Zone_Program(2), 65535);
    EXPECT_TRUE(setup.Change_Zone_Prg(0, -5));
    EXPECT_EQ(setup.FUN_Zone_Program(0), 0);
    ASSERT_TRUE(setup.z_Change_Zone_Channel(2, 9));
    EXPECT_EQ(setup.FUN_Zone_Channel(2), 9);
    EXPECT_EQ(setup.ZoneSumValues(2)[4], 9);

    const ByteBuffer before = setup.DATA;
    // Unlike insertion and deletion, these setters refuse a zone number out of range instead of
    // clamping it.
    EXPECT_FALSE(setup.Change_Zone_Prg(3, 1) || setup.Change_Zone_Prg(-1, 1));
    EXPECT_FALSE(setup.z_Change_Zone_Channel(3, 1) || setup.z_Change_Zone_Channel(-1, 1));
    setup.z_Change_Zone_Count(5);  // the zone count changes only with the zones
    EXPECT_EQ(setup.DATA, before);
    EXPECT_EQ(setup.FUN_Zone_Count(), 3);
}

TEST_F(StoredSetupEditing, BringsTheSetupIntoTheSetupInEditWhenOffLine) {
    RecordingSetupView view;
    Installed open(view);
    // Only the current zone is redrawn after the copy, hence the single "zone 1" call expected
    // below.
    editState().CUR_Zone = 1;
    const ObjSetupClass setup = setupOf(threeZones());
    EXPECT_TRUE(setup.Bring_Setup_Obj(5));
    const ZR5SetupClass& edit = editState().ZR5SET;
    EXPECT_EQ(edit.SetupName(), "Edit Me");
    EXPECT_EQ(edit.NoOfZones, 3);
    EXPECT_EQ(edit.CatM, setup.CatM());
    EXPECT_EQ(edit.DAT_B, setup.GET_BASE());
    EXPECT_EQ(edit.DAT_F, setup.GET_FXData());
    for (int z = 0; z < 3; ++z) EXPECT_EQ(edit.DAT_Z[static_cast<std::size_t>(z)], setup.GET_ZONE(z)) << z;
    // Slots past the zones brought stay empty.
    EXPECT_TRUE(edit.DAT_Z[3].empty());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"base", "fx", "zone 1"}));
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StoredSetupEditing, BringDoesNothingOnLineOrForAnEmptySetup) {
    RecordingSetupView view;
    Installed open(view);
    codecState().OFF_LINE = false;
    EXPECT_TRUE(setupOf(threeZones()).Bring_Setup_Obj(5));
    // Set back before the second call, so that only the missing data can stop it. Both calls
    // answer true: having nothing to do is no failure.
    codecState().OFF_LINE = true;
    EXPECT_TRUE(ObjSetupClass().Bring_Setup_Obj(5));
    EXPECT_TRUE(editState().ZR5SET.DAT_B.empty());
    EXPECT_TRUE(view.calls.empty());
}

// A damaged setup from a file is refused whole, and the answer says why; one naming more than 16
// zones brings the first 16, and the setup in edit tells the user.
TEST_F(StoredSetupEditing, BringChecksTheZonesFirst) {
    RecordingSetupView view;
    Installed open(view);
    ByteBuffer cut = threeZones();
    // Zones 0 and 1 are still whole, yet nothing may be copied, because the zones are checked
    // before the setup in edit is touched.
    cut.resize(cut.size() - 1);
    const platform::Outcome refused = setupOf(cut).Bring_Setup_Obj(5);
    EXPECT_TRUE(editState().ZR5SET.DAT_B.empty());
    EXPECT_TRUE(view.calls.empty());
    // The answer names the setup by its number, 5, padded to four digits.
    EXPECT_NE(refused.text().find("0005"), std::string::npos);
    EXPECT_TRUE(dialogs.messages.empty());

    // Seventeen zones: the first sixteen are brought, and the cut comes back to the caller.
    const std::vector<ByteBuffer> seventeen(17, makeZone(kB));
    EXPECT_EQ(setupOf(makeSetup("Many", seventeen)).Bring_Setup_Obj(6).text(),
              "The setup names 17 zones; only the first 16 are used.");
    // The count is cut along with the zones, so it matches the slots filled: 15 is the last one
    // used and 16 stays empty.
    EXPECT_EQ(editState().ZR5SET.NoOfZones, 16);
    EXPECT_EQ(editState().ZR5SET.DAT_Z[15], makeZone(kB));
    EXPECT_TRUE(editState().ZR5SET.DAT_Z[16].empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
