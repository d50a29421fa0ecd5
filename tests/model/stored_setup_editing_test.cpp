// Editing a stored setup: base and effect parameters stored and sent at their exact addresses, EQ
// edits gathered into one send of the setup's own effect block, zone parameters, zone insertion and
// deletion, and the copy into the setup in edit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/transfer/nrpn_encoder.h"
#include "midi/transfer/setup_addresses.h"
#include "midi/protocol/sysex_frame.h"
#include "model/global_state.h"
#include "model/setup_in_edit.h"
#include "model/stored_setup_fixture.h"
#include "platform/dialogs.h"
#include "platform/timer.h"
#include "support/instrument_codec.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"

namespace {

using namespace stored_setup_fixture;
using test_support::SentNrpn;

const ZoneShape kA{{0, 0, 0, 0, 0, 0, 0, 0}, 0, 100, 1, 1};
const ZoneShape kB{{1, 2, 3, 4, 0, 0, 0, 0}, 2, 200, 2, 2};
const ZoneShape kC{{4, 4, 4, 4, 4, 4, 4, 4}, 1, 300, 3, 3};

ByteBuffer threeZones() { return makeSetup("Edit Me", {makeZone(kA), makeZone(kB), makeZone(kC)}); }

// The parameter-change message the instrument reads for one value on channel 0, object, sub-object.
SentNrpn nrpn(int object, int sub, int a1, int a2, int a3, int value) {
    return {0, object, sub, a1, a2, a3, (value + 8192) / 128, (value + 8192) % 128};
}

class RecordingSetupView : public SetupInEditView {
public:
    void displayBase() override { calls.push_back("base"); }
    void displayFX() override { calls.push_back("fx"); }
    void displayZone(int zone) override { calls.push_back("zone " + std::to_string(zone)); }
    std::vector<std::string> calls;
};

class StoredSetupEditing : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        platform::setDialogs(&dialogs);
        platform::setTimerFactory(&clock);
    }
    void TearDown() override {
        reset();
        platform::setDialogs(nullptr);
        platform::setTimerFactory(nullptr);
    }
    static void reset() {
        NRPN_Module::resetEncoder();
        New_SetupModule::resetSetupControlTable();
        Model_Module::reset();
        Program_Banks_Module::resetSetupInEdit();
        Declaration_Module::reset();
    }
    std::vector<SentNrpn> takeNrpn() {
        std::vector<SentNrpn> out = test_support::readNrpn(sent.messages);
        sent.messages.clear();
        return out;
    }

    platform::ScriptedDialogs dialogs;
    platform::ManualClock clock;
    test_support::SentMidi sent;
};

TEST_F(StoredSetupEditing, BaseParametersStoreAndSendTheSameValue) {
    struct Case {
        int parameter, value;
        std::size_t dataByte;
        int stored;
        SentNrpn message;
    };
    const Case cases[] = {
        {3, 10, 26, 10, nrpn(4, 0, 1, 0, 0, 10)},   {5, 64, 28, 64, nrpn(4, 0, 1, 0, 2, 64)},
        {9, 1, 32, 1, nrpn(4, 0, 1, 1, 2, 1)},      {13, 7, 36, 7, nrpn(4, 0, 1, 2, 2, 7)},
        {15, 2, 38, 2, nrpn(4, 0, 0, 0, 2, 2)},     {16, 1, 39, 1, nrpn(4, 0, 0, 0, 3, 1)},
        {20, 3, 43, 3, nrpn(4, 0, 0, 0, 7, 3)},     {22, 5, 46, 5, nrpn(4, 0, 0, 0, 9, 5)},
        {24, 6, 48, 6, nrpn(4, 0, 0, 0, 10, 6)},    {13, 300, 36, 255, nrpn(4, 0, 1, 2, 2, 255)},
        {16, -4, 39, 0, nrpn(4, 0, 0, 0, 3, 0)},
    };
    for (const Case& c : cases) {
        ObjSetupClass setup = setupOf(threeZones());
        ByteBuffer expected = setup.DATA;
        expected.setU8(c.dataByte, static_cast<std::uint8_t>(c.stored));
        NRPN_Module::resetEncoder();
        EXPECT_TRUE(setup.PAR_SET_BASE(c.parameter, c.value)) << c.parameter;
        EXPECT_EQ(setup.DATA, expected) << c.parameter;
        EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{c.message}) << c.parameter;
    }
}

// Numbers that are not base parameters (the zone count 26 among them) are refused: nothing is
// written and nothing goes out as address 0, 0, 0.
TEST_F(StoredSetupEditing, UnknownBaseParametersAreRefused) {
    ObjSetupClass setup = setupOf(threeZones());
    const ByteBuffer before = setup.DATA;
    for (int p : {-1, 0, 1, 2, 6, 10, 14, 23, 25, 26, 27, 444}) EXPECT_FALSE(setup.PAR_SET_BASE(p, 1)) << p;
    ObjSetupClass empty;
    EXPECT_FALSE(empty.PAR_SET_BASE(3, 1));
    EXPECT_EQ(setup.DATA, before);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(empty.OK());
}

TEST_F(StoredSetupEditing, BaseReadsAnswerOnlyForTheirBytes) {
    const ObjSetupClass setup = setupOf(threeZones());
    EXPECT_EQ(setup.PAR_GET_BASE(3), setup.DATA.u8(26));
    EXPECT_EQ(setup.PAR_GET_BASE(23), setup.DATA.u8(46));
    EXPECT_EQ(setup.PAR_GET_BASE(25), setup.DATA.u8(48));
    for (int i : {2, 22, 24, 26, 99}) EXPECT_EQ(setup.PAR_GET_BASE(i), 0) << i;
    EXPECT_EQ(ObjSetupClass().PAR_GET_BASE(3), 0);
}

TEST_F(StoredSetupEditing, EffectParametersStoreAndSendTheSameValue) {
    struct Case {
        int parameter, value;
        std::vector<std::pair<std::size_t, int>> bytes;  // effect byte, value
        SentNrpn message;
    };
    const Case cases[] = {
        {162, 300, {{162, 1}, {163, 44}}, nrpn(6, 0, 0, 0, 0, 300)},
        {164, 2560, {{164, 10}, {165, 0}}, nrpn(6, 0, 0, 0, 1, 2560)},
        {164, 9000, {{164, 31}, {165, 255}}, nrpn(6, 0, 0, 0, 1, 8191)},
        {40, -1, {{40, 255}, {41, 255}}, nrpn(6, 0, 1, 3, 2, -1)},
        {40, -5, {{40, 255}, {41, 255}}, nrpn(6, 0, 1, 3, 2, -1)},
        {36, 127, {{36, 0}, {37, 127}}, nrpn(6, 0, 1, 1, 2, 127)},
        {66, 3, {{66, 0}, {67, 3}}, nrpn(6, 0, 1, 0, 3, 3)},
        {96, 300, {{96, 0}, {97, 255}}, nrpn(6, 0, 1, 15, 3, 255)},
        {128, 2, {{128, 0}, {129, 2}}, nrpn(6, 0, 1, 15, 4, 2)},
        {130, 1, {{130, 0}, {131, 1}}, nrpn(6, 0, 1, 0, 5, 1)},
        {2, 300, {{2, 255}}, nrpn(6, 0, 1, 0, 0, 255)},
        {5, 1, {{5, 1}}, nrpn(6, 0, 1, 3, 0, 1)},
        {17, 0, {{17, 0}}, nrpn(6, 0, 1, 15, 0, 0)},
        {167, 2, {{167, 2}}, nrpn(6, 0, 0, 0, 2, 2)},
        {169, 1, {{169, 1}}, nrpn(6, 0, 0, 0, 3, 1)},
        {171, 2, {{171, 2}}, nrpn(6, 0, 0, 0, 4, 2)},
        {173, 0, {{173, 0}}, nrpn(6, 0, 0, 0, 5, 0)},
        {174, 200, {{174, 200}}, nrpn(6, 0, 0, 0, 6, 200)},
        {175, 9, {{175, 9}}, nrpn(6, 0, 0, 0, 7, 9)},
    };
    for (const Case& c : cases) {
        ObjSetupClass setup = setupOf(threeZones());
        ByteBuffer expected = setup.DATA;
        for (auto [at, value] : c.bytes) expected.setU8(50 + at, static_cast<std::uint8_t>(value));
        NRPN_Module::resetEncoder();
        EXPECT_TRUE(setup.PAR_SET_FX(c.parameter, c.value)) << c.parameter;
        EXPECT_EQ(setup.DATA, expected) << c.parameter;
        EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{c.message}) << c.parameter;
        EXPECT_FALSE(setup.EQSendPending());
    }
}

// Positions that no parameter uses, the spare bytes between the two-byte rows (65, 97, 129, 161)
// and the odd positions inside those rows included, are refused: nothing is written or sent.
TEST_F(StoredSetupEditing, UnknownEffectPositionsAreRefused) {
    ObjSetupClass setup = setupOf(threeZones());
    const ByteBuffer before = setup.DATA;
    for (int p : {-1, 0, 1, 18, 33, 35, 65, 97, 129, 161, 163, 165, 166, 168, 176, 188, 190, 200, 280, 281, 285,
                  318, 319}) {
        EXPECT_FALSE(setup.PAR_SET_FX(p, 1)) << p;
    }
    EXPECT_EQ(setup.DATA, before);
    ObjSetupClass shortSetup = setupOf(threeZones().mid(0, 300));
    EXPECT_FALSE(shortSetup.PAR_SET_FX(5, 1) || shortSetup.PAR_SET_FX(197, 1));
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(setup.EQSendPending() || shortSetup.EQSendPending());
    clock.advance(1000);
    EXPECT_TRUE(sent.messages.empty());
}

// EQ and compressor edits send no message each: 100 ms after the last one, the setup's own effect
// block goes out once to the instrument's setup in edit, holding every edit of the burst.
TEST_F(StoredSetupEditing, EQEditsAreGatheredIntoOneSendOfThisSetupsEffects) {
    ObjSetupClass setup = setupOf(threeZones());
    ByteBuffer expected = setup.DATA;
    const std::vector<std::pair<std::size_t, int>> bytes = {{196, 255}, {197, 244}, {188, 0}, {189, 48}, {283, 1},
                                                            {278, 255}, {279, 0},   {190, 0}, {191, 255}};
    for (auto [at, value] : bytes) expected.setU8(50 + at, static_cast<std::uint8_t>(value));

    EXPECT_TRUE(setup.PAR_SET_FX(197, -12));
    clock.advance(50);
    EXPECT_TRUE(setup.PAR_SET_FX(189, 48));
    EXPECT_TRUE(setup.PAR_SET_FX(283, 1));
    EXPECT_TRUE(setup.PAR_SET_FX(279, -256));
    EXPECT_TRUE(setup.PAR_SET_FX(191, 300));  // held to 255
    EXPECT_EQ(setup.DATA, expected);
    clock.advance(99);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(setup.EQSendPending());
    clock.advance(1);
    const std::string header{'\xF0', 0x07, 24, 0, 11, 0, 0, 0, 1, 0, 1};
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0], header + sim::packedSection(expected.str(50, 319)));
    EXPECT_FALSE(setup.EQSendPending());
    EXPECT_TRUE(Program_Banks_Module::ZR5SET.DAT_F.empty());

    sent.messages.clear();
    EXPECT_TRUE(setup.PAR_SET_FX(284, 1));
    clock.advance(100);
    EXPECT_EQ(sent.messages.size(), 1u);
}

// A pending send belongs to the setup that made it: a copy has none, and a setup that is gone
// sends nothing.
TEST_F(StoredSetupEditing, GatheredSendStaysWithItsSetup) {
    {
        ObjSetupClass setup = setupOf(threeZones());
        EXPECT_TRUE(setup.PAR_SET_FX(197, 1));
        const ObjSetupClass copy = setup;
        EXPECT_FALSE(copy.EQSendPending());
        setup = copy;  // the setup takes other bytes: its pending send is dropped
        EXPECT_FALSE(setup.EQSendPending());
        EXPECT_TRUE(setup.PAR_SET_FX(197, 2));
    }
    clock.advance(200);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(StoredSetupEditing, ZoneParametersAreSentOnlyWithTheirTableAddress) {
    New_SetupModule::storeNewControl(17).SetCont(17, "Key Zone Low", 0, 127, 713, 43, 2, 3, 4, 1000);
    ObjSetupClass setup = setupOf(threeZones());
    const ByteBuffer before = setup.DATA;
    EXPECT_TRUE(setup.PAR_SET_Zone(3, 17, 60));
    EXPECT_FALSE(setup.PAR_SET_Zone(16, 17, 60));
    EXPECT_FALSE(setup.PAR_SET_Zone(0, 5000, 60));
    EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{nrpn(5, 3, 2, 3, 4, 60)});
    EXPECT_EQ(setup.DATA, before);
    EXPECT_EQ(setup.PAR_GET_Zone(3, 17), 0);
}

TEST_F(StoredSetupEditing, ZoneInsertAndDeleteKeepCountAndZonesInStep) {
    const ByteBuffer a = makeZone(kA), b = makeZone(kB), c = makeZone(kC);
    struct Case {
        const char* what;
        bool insert;
        int zone;
        std::vector<ByteBuffer> expected;
    };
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
        EXPECT_EQ(setup.DATA, makeSetup("Edit Me", k.expected)) << k.what;
    }
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(StoredSetupEditing, InsertedZoneTakesAFreshStamp) {
    ByteBuffer unstamped = makeZone(kB);
    unstamped.setU8(0, 0);
    unstamped.setU8(1, 0);
    ObjSetupClass setup = setupOf(makeSetup("Stamps", {unstamped}));
    ASSERT_TRUE(setup.Zone_Insert(1));
    EXPECT_EQ(setup.GET_ZONE(0), unstamped);
    EXPECT_EQ(setup.DATA.u8(setup.OF_Zone(1)), 3);
    EXPECT_EQ(setup.DATA.u8(setup.OF_Zone(1) + 1), 12);
}

TEST_F(StoredSetupEditing, ZoneInsertAndDeleteRefuseWhatTheyCannotDo) {
    std::vector<ByteBuffer> sixteen(16, makeZone(kA));
    ByteBuffer cut = threeZones();
    cut.resize(cut.size() - 1);
    struct Case {
        const char* what;
        ByteBuffer data;
        bool insert;
    };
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
        EXPECT_EQ(setup.DATA, k.data) << k.what;
    }
}

TEST_F(StoredSetupEditing, ZoneProgramAndChannelChangeOnlyHeldZones) {
    ObjSetupClass setup = setupOf(threeZones());
    ASSERT_TRUE(setup.Change_Zone_Prg(1, 1000));
    EXPECT_EQ(setup.DATA.u8(setup.Of_Zone_Program(1)), 3);
    EXPECT_EQ(setup.DATA.u8(setup.Of_Zone_Program(1) + 1), 232);
    EXPECT_EQ(setup.ZoneSumValues(1)[0], 3);
    EXPECT_TRUE(setup.Change_Zone_Prg(2, 70000));
    EXPECT_EQ(setup.FUN_Zone_Program(2), 65535);
    EXPECT_TRUE(setup.Change_Zone_Prg(0, -5));
    EXPECT_EQ(setup.FUN_Zone_Program(0), 0);
    ASSERT_TRUE(setup.z_Change_Zone_Channel(2, 9));
    EXPECT_EQ(setup.FUN_Zone_Channel(2), 9);
    EXPECT_EQ(setup.ZoneSumValues(2)[4], 9);

    const ByteBuffer before = setup.DATA;
    EXPECT_FALSE(setup.Change_Zone_Prg(3, 1) || setup.Change_Zone_Prg(-1, 1));
    EXPECT_FALSE(setup.z_Change_Zone_Channel(3, 1) || setup.z_Change_Zone_Channel(-1, 1));
    setup.z_Change_Zone_Count(5);  // the zone count changes only with the zones
    EXPECT_EQ(setup.DATA, before);
    EXPECT_EQ(setup.FUN_Zone_Count(), 3);
}

TEST_F(StoredSetupEditing, BringsTheSetupIntoTheSetupInEditWhenOffLine) {
    RecordingSetupView view;
    Program_Banks_Module::setSetupInEditView(&view);
    Declaration_Module::CUR_Zone = 1;
    const ObjSetupClass setup = setupOf(threeZones());
    setup.Bring_Setup_Obj(5);
    const ZR5SetupClass& edit = Program_Banks_Module::ZR5SET;
    EXPECT_EQ(edit.SetupName(), "Edit Me");
    EXPECT_EQ(edit.NoOfZones, 3);
    EXPECT_EQ(edit.CatM, setup.CatM());
    EXPECT_EQ(edit.DAT_B, setup.GET_BASE());
    EXPECT_EQ(edit.DAT_F, setup.GET_FXData());
    for (int z = 0; z < 3; ++z) EXPECT_EQ(edit.DAT_Z[static_cast<std::size_t>(z)], setup.GET_ZONE(z)) << z;
    EXPECT_TRUE(edit.DAT_Z[3].empty());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"base", "fx", "zone 1"}));
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StoredSetupEditing, BringDoesNothingOnLineOrForAnEmptySetup) {
    RecordingSetupView view;
    Program_Banks_Module::setSetupInEditView(&view);
    Model_Module::OFF_LINE = false;
    setupOf(threeZones()).Bring_Setup_Obj(5);
    Model_Module::OFF_LINE = true;
    ObjSetupClass().Bring_Setup_Obj(5);
    EXPECT_TRUE(Program_Banks_Module::ZR5SET.DAT_B.empty());
    EXPECT_TRUE(view.calls.empty());
}

// A damaged setup from a file is refused whole, with a message; one naming more than 16 zones
// brings the first 16, and the setup in edit tells the user.
TEST_F(StoredSetupEditing, BringChecksTheZonesFirst) {
    RecordingSetupView view;
    Program_Banks_Module::setSetupInEditView(&view);
    ByteBuffer cut = threeZones();
    cut.resize(cut.size() - 1);
    setupOf(cut).Bring_Setup_Obj(5);
    EXPECT_TRUE(Program_Banks_Module::ZR5SET.DAT_B.empty());
    EXPECT_TRUE(view.calls.empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find("0005"), std::string::npos);

    dialogs.messages.clear();
    const std::vector<ByteBuffer> seventeen(17, makeZone(kB));
    setupOf(makeSetup("Many", seventeen)).Bring_Setup_Obj(6);
    EXPECT_EQ(Program_Banks_Module::ZR5SET.NoOfZones, 16);
    EXPECT_EQ(Program_Banks_Module::ZR5SET.DAT_Z[15], makeZone(kB));
    EXPECT_TRUE(Program_Banks_Module::ZR5SET.DAT_Z[16].empty());
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

}  // namespace
