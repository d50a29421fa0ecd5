// Parameter edits of a stored setup: the bytes stored and the messages sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/sysex_frame.h"
#include "editing/setup/base/stored_setup_sending.h"
#include "editing/setup/setup_nrpn.h"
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
using test_support::SentNrpn;

const ZoneShape kA{{0, 0, 0, 0, 0, 0, 0, 0}, 0, 100, 1, 1};
const ZoneShape kB{{1, 2, 3, 4, 0, 0, 0, 0}, 2, 200, 2, 2};
const ZoneShape kC{{4, 4, 4, 4, 4, 4, 4, 4}, 1, 300, 3, 3};

ByteBuffer threeZones() { return makeSetup("Edit Me", {makeZone(kA), makeZone(kB), makeZone(kC)}); }

using setup_test::nrpn;

class StoredSetupEditing : public StoredSetupEditingTest {
protected:
    // Empties the list after decoding it, so the next call sees only later messages. The tests
    // compare the result with a vector of one entry, which also fails when an edit sends twice.
    std::vector<SentNrpn> takeNrpn() {
        std::vector<SentNrpn> out = test_support::readNrpn(sent.messages);
        sent.messages.clear();
        return out;
    }
};

TEST_F(StoredSetupEditing, BaseParametersStoreAndSendTheSameValue) {
    struct Case {
        int parameter, value;
        std::size_t dataByte;
        // The value the edit is held to, which may differ from the one passed in: 300 becomes 255
        // and -4 becomes 0. The message has to carry this held value too, so that instrument and
        // stored bytes agree.
        int stored;
        SentNrpn message;
    };
    // The byte is not at one fixed distance from the parameter number: up to parameter 20 it lies
    // 23 above (3 is at byte 26, 20 at 43), while 22 and 24 lie 24 above (46 and 48).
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
        resetTransport();
        EXPECT_TRUE(ObjSetupEditing::PAR_SET_BASE(setup, c.parameter, c.value)) << c.parameter;
        EXPECT_EQ(setup.DATA, expected) << c.parameter;
        EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{c.message}) << c.parameter;
    }
}

// Numbers that are not base parameters (the zone count 26 among them) are refused: nothing is
// written and nothing goes out as address 0, 0, 0.
// A subscriber of the edited parameter hears the value stored once the setup holds it and before
// it is sent; one keyed on another parameter or on the other block hears nothing.
TEST_F(StoredSetupEditing, AnEditIsHeardByTheSubscribersOfItsParameterBeforeItIsSent) {
    ObjSetupClass setup = setupOf(threeZones());
    std::vector<std::string> heard;
    auto base = changeHub().subscribe({Subject::SetupBase, kAny, kAny, 13}, [&](const Change& c) {
        // The lambda reads the byte and the message count at the moment it is called, which puts
        // the order of the steps into the text. For the value 300 the byte must already be 255 and
        // the count still 0.
        heard.push_back("base " + std::to_string(c.value) + ", byte " + std::to_string(setup.DATA.u8(36)) +
                        ", sent " + std::to_string(sent.messages.size()));
    });
    auto effects = changeHub().subscribe({Subject::SetupEffects, kAny, kAny, 13},
                                         [&](const Change&) { heard.push_back("effects"); });
    auto other = changeHub().subscribe({Subject::SetupBase, kAny, kAny, 5},
                                       [&](const Change&) { heard.push_back("other parameter"); });
    EXPECT_TRUE(ObjSetupEditing::PAR_SET_BASE(setup, 13, 300));
    EXPECT_EQ(heard, std::vector<std::string>{"base 255, byte 255, sent 0"});
    // Without this check an edit that never sends would also satisfy the "sent 0" above.
    EXPECT_FALSE(sent.messages.empty());
}

TEST_F(StoredSetupEditing, UnknownBaseParametersAreRefused) {
    ObjSetupClass setup = setupOf(threeZones());
    const ByteBuffer before = setup.DATA;
    // Some of these sit between accepted numbers, such as 14 between 13 and 15 or 23 between 22
    // and 24, so a plain range check in the setter would not be enough.
    for (int p : {-1, 0, 1, 2, 6, 10, 14, 23, 25, 26, 27, 444}) EXPECT_FALSE(ObjSetupEditing::PAR_SET_BASE(setup, p, 1)) << p;
    // Parameter 3 is a valid number; it is refused here because this setup holds no bytes, and the
    // refusal must not give it any.
    ObjSetupClass empty;
    EXPECT_FALSE(ObjSetupEditing::PAR_SET_BASE(empty, 3, 1));
    EXPECT_EQ(setup.DATA, before);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(empty.OK());
}

TEST_F(StoredSetupEditing, EffectParametersStoreAndSendTheSameValue) {
    struct Case {
        int parameter, value;
        std::vector<std::pair<std::size_t, int>> bytes;  // effect byte, value
        SentNrpn message;
    };
    // Two-byte values are stored high byte first: 300 is 1 and 44, since 1 * 256 + 44 = 300. The
    // range depends on the parameter, not on its width: 9000 is held to 8191 at 164, but 300 to
    // 255 at 96. At 40 the value -5 is held to -1, stored as 255 and 255.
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
        // Effect positions count from the start of the effect block, which begins at byte 50 of
        // the setup: position 162 is byte 212.
        for (auto [at, value] : c.bytes) expected.setU8(50 + at, static_cast<std::uint8_t>(value));
        resetTransport();
        EXPECT_TRUE(ObjSetupEditing::PAR_SET_FX(setup, c.parameter, c.value)) << c.parameter;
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
    // Some refused numbers are halves of a valid pair. 163 is the low byte of parameter 162, while
    // 188 is the high byte of a pair that is edited as 189, so there the low byte's number is the
    // valid one. 318 is the last position of the 319-byte block and 319 the first beyond it.
    for (int p : {-1, 0, 1, 18, 33, 35, 65, 97, 129, 161, 163, 165, 166, 168, 176, 188, 190, 200, 280, 281, 285,
                  318, 319}) {
        EXPECT_FALSE(ObjSetupEditing::PAR_SET_FX(setup, p, 1)) << p;
    }
    EXPECT_EQ(setup.DATA, before);
    // The cut leaves the effect block incomplete. Positions 5 and 197 are bytes 55 and 247, both
    // inside the 300 that remain, so the refusal depends on the whole block and not on the edited
    // byte alone.
    ObjSetupClass shortSetup = setupOf(threeZones().mid(0, 300));
    EXPECT_FALSE(ObjSetupEditing::PAR_SET_FX(shortSetup, 5, 1) || ObjSetupEditing::PAR_SET_FX(shortSetup, 197, 1));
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
    // Pairs of effect position and expected byte. Negative values are stored as 16-bit two's
    // complement: -12 gives 255 and 244, -256 gives 255 and 0.
    const std::vector<std::pair<std::size_t, int>> bytes = {{196, 255}, {197, 244}, {188, 0}, {189, 48}, {283, 1},
                                                            {278, 255}, {279, 0},   {190, 0}, {191, 255}};
    for (auto [at, value] : bytes) expected.setU8(50 + at, static_cast<std::uint8_t>(value));

    EXPECT_TRUE(ObjSetupEditing::PAR_SET_FX(setup, 197, -12));
    clock.advance(50);
    EXPECT_TRUE(ObjSetupEditing::PAR_SET_FX(setup, 189, 48));
    EXPECT_TRUE(ObjSetupEditing::PAR_SET_FX(setup, 283, 1));
    EXPECT_TRUE(ObjSetupEditing::PAR_SET_FX(setup, 279, -256));
    EXPECT_TRUE(ObjSetupEditing::PAR_SET_FX(setup, 191, 300));  // held to 255
    EXPECT_EQ(setup.DATA, expected);
    // By now 149 ms have passed since the first edit but 99 since the last. Silence here shows
    // that a later edit restarts the delay; a timer running from the first edit would have sent
    // already.
    clock.advance(99);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(setup.EQSendPending());
    clock.advance(1);
    const platform::ByteBuffer header{0xF0, 0x07, 24, 0, 11, 0, 0, 0, 1, 0, 1};
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0], test_support::join({header, sim::packedSection(expected.mid(50, 319))}));
    EXPECT_FALSE(setup.EQSendPending());
    // The block was read from this setup: the effects held for the setup in edit are still empty,
    // although the message is addressed to it.
    EXPECT_TRUE(editState().ZR5SET.DAT_F.empty());

    sent.messages.clear();
    EXPECT_TRUE(ObjSetupEditing::PAR_SET_FX(setup, 284, 1));
    clock.advance(100);
    EXPECT_EQ(sent.messages.size(), 1u);
}

// A pending send belongs to the setup that made it: a copy has none, and a setup that is gone
// sends nothing.
TEST_F(StoredSetupEditing, GatheredSendStaysWithItsSetup) {
    {
        ObjSetupClass setup = setupOf(threeZones());
        EXPECT_TRUE(ObjSetupEditing::PAR_SET_FX(setup, 197, 1));
        const ObjSetupClass copy = setup;
        EXPECT_FALSE(copy.EQSendPending());
        setup = copy;  // the setup takes other bytes: its pending send is dropped
        EXPECT_FALSE(setup.EQSendPending());
        // Leaves a send pending when the scope ends and the setup is destroyed. If the timer
        // outlived it, the advance below would send from an object that no longer exists.
        EXPECT_TRUE(ObjSetupEditing::PAR_SET_FX(setup, 197, 2));
    }
    clock.advance(200);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(StoredSetupEditing, ZoneParametersAreSentOnlyWithTheirTableAddress) {
    // The 2, 3, 4 given here is the address that must come back in the sent message, behind the
    // zone: nrpn(5, 3, 2, 3, 4, 60) for zone 3 and value 60.
    New_SetupModule::storeNewControl(17).SetCont(17, "Key Zone Low", 0, 127, 713, 43, 2, 3, 4, 1000);
    ObjSetupClass setup = setupOf(threeZones());
    const ByteBuffer before = setup.DATA;
    EXPECT_TRUE(ObjSetupEditing::PAR_SET_Zone(setup, 3, 17, 60));
    // Zones count from 0 to 15, so 16 is the first one refused; the next call fails because
    // control 5000 has no entry in the table. Zone 3 above passes although the setup holds just
    // zones 0 to 2.
    EXPECT_FALSE(ObjSetupEditing::PAR_SET_Zone(setup, 16, 17, 60));
    EXPECT_FALSE(ObjSetupEditing::PAR_SET_Zone(setup, 0, 5000, 60));
    EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{nrpn(5, 3, 2, 3, 4, 60)});
    EXPECT_EQ(setup.DATA, before);
    EXPECT_EQ(setup.PAR_GET_Zone(3, 17), 0);
}

}  // namespace
