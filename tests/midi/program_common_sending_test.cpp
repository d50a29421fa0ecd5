// Sending one program-common edit: the value (folded from the edit buffer where parameters share a
// byte), the address it goes under, the edits that send nothing, and the re-request they arm.

#include "midi/transfer/addresses/program_common_addresses.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace {

using test_support::SentNrpn;

// Zero-based channel: it indexes ZR5EDIT and is added to 0xB0, so the edits of these tests leave
// with status byte 0xB2.
constexpr int kCommonChannel = 2;

// The program in edit: expanded values E(n) and common-block bytes B(k).
struct CommonState {
    // Keyed by n and k, so a case names just the entries its result depends on.
    std::map<int, int> values;
    std::map<int, int> bytes;
};

class ProgramCommonSendingTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetTransport();
        // load() dereferences an entry of ZR5EDIT, so the edit programs must exist before a test
        // body runs.
        Program_Banks_Module::MakeEditPrograms();
        editState().offline = true;  // on line: edits are sent
    }

    // Puts the program into the state of one case. The elements are set to an empty list before
    // the listed values go in, so that a value of the previous table row does not feed into this
    // row's fold.
    void load(const CommonState& state) {
        ZR5ProgClass& p = *editState().ZR5EDIT[kCommonChannel];
        ProgramInEditWrites::putCommonElements(test_seam::key, p, {});
        for (auto [n, v] : state.values) ProgramInEditWrites::putCommonElement(test_seam::key, p, n, v);
        // Keys of bytes must stay below 133, the size of the block. The whole block is put in
        // place at once, so bytes of an earlier case do not linger.
        platform::ByteBuffer block(133);
        for (auto [k, b] : state.bytes) block.setU8(static_cast<std::size_t>(k), static_cast<std::uint8_t>(b));
        ProgramInEditWrites::putCommonBlock(test_seam::key, p, block);
    }

    std::vector<SentNrpn> take() { return test_support::takeNrpn(sent.messages); }

    test_support::SentMidi sent;
};

// Builds the expected message for a value under the three address numbers. The value is shifted up
// by 8192 and split into two 7-bit halves: 90 gives 8282, which is 64 * 128 + 90, so the last two
// fields are 64 and 90.
SentNrpn commonMessage(int first, int second, int third, int value) {
    const int w = value + 8192;
    return {kCommonChannel, 1, 0, first, second, third, w / 128, w % 128};
}

TEST_F(ProgramCommonSendingTest, EachEditGoesOutUnderItsAddressWithItsFoldedValue) {
    struct Case {
        const char* what;
        int n, v;
        CommonState state;
        SentNrpn expected;
    };
    // Where v and the state differ, the state wins. For 186, v is 0, but E(86) = 100 and E(186) =
    // 1 give 100 + 128 = 228, sent as 65 and 100. For 95, the stored 0x47 (71) takes its lowest
    // bit from E(95) = 0 and leaves as 70. For 53, 12 becomes -12, and 8180 splits into 63 and
    // 116.
    const Case cases[] = {
        {"plain parameter: the argument", 38, 90, {}, commonMessage(1, 0, 4, 90)},
        {"Song", 8, 3, {}, commonMessage(0, 0, 2, 3)},
        {"Pitch Bend Range Dn goes negated", 53, 12, {}, {kCommonChannel, 1, 0, 1, 0, 19, 63, 116}},
        {"56 shares the address of 34", 56, 1, {}, commonMessage(1, 0, 0, 1)},
        {"Out Pan", 58, 5, {}, commonMessage(1, 0, 22, 5)},
        {"envelope release", 65, 7, {}, commonMessage(2, 0, 4, 7)},
        {"77 has second part 1", 78, 2, {}, commonMessage(3, 1, 1, 2)},
        {"LFO shape", 75, 4, {}, commonMessage(4, 0, 4, 4)},
        {"Insert Type switch folds under 83", 177, 0, {{{83, 1}, {176, 1}, {177, 1}}, {}}, commonMessage(5, 0, 0, 7)},
        {"Insert FX and 85 share a part", 85, 9, {}, commonMessage(5, 0, 1, 9)},
        {"Aux 1 Pre/Post goes with the send under 86", 186, 0, {{{86, 100}, {186, 1}}, {}},
         {kCommonChannel, 1, 0, 5, 0, 2, 65, 100}},
        {"Aux 2 send with its Pre/Post", 87, 0, {{{87, 20}, {187, 1}}, {}}, commonMessage(5, 0, 3, 148)},
        {"Aux 1 Output replaces the stored byte's lowest bit", 95, 1, {{{95, 0}}, {{95, 0x47}}},
         commonMessage(5, 1, 0, 70)},
        {"Aux 2 Output sets the lowest bit", 107, 0, {{{107, 1}}, {{107, 0x46}}}, commonMessage(5, 2, 0, 71)},
        {"Aux 2 third number", 112, 6, {}, commonMessage(5, 2, 4, 6)},
        {"Globals under the address of 36", 100, 0, {{{100, 1}}, {}}, commonMessage(1, 0, 2, 1)},
        {"Monophonic redirected", 102, 0, {{{102, 1}}, {}}, commonMessage(1, 0, 24, 1)},
        {"Legato Play inverted", 103, 1, {{{103, 1}}, {}}, commonMessage(1, 0, 27, 0)},
        {"Portamento redirected", 104, 0, {{{104, 1}}, {}}, commonMessage(1, 0, 25, 1)},
        {"switch 105 inverted", 105, 0, {{{105, 0}}, {}}, commonMessage(1, 0, 26, 1)},
        {"Mono Sample XFade redirected", 199, 0, {{{199, 3}}, {}}, commonMessage(1, 0, 28, 3)},
    };
    for (const Case& c : cases) {
        resetTransport();
        load(c.state);
        EXPECT_TRUE(NRPN_Module::Send_NRPN_Prg(kCommonChannel, 0, c.n, c.v)) << c.what;
        // Comparing with a one-element list also catches an edit that sends nothing or sends
        // twice.
        EXPECT_EQ(take(), std::vector<SentNrpn>{c.expected}) << c.what;
    }
}

TEST_F(ProgramCommonSendingTest, AFullMessageLeavesAsTheseControllerBytes) {
    load({});
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Prg(kCommonChannel, 0, 53, 12));
    using test_support::bytes;
    // Seven controller messages carry one edit, and their order is checked: 110 and 111 hold 1 and
    // 0, 112 to 114 the address 1, 0, 19, and 118 and 119 the value halves 63 and 116.
    const int status = 0xB0 + kCommonChannel;
    EXPECT_EQ(sent.messages, (std::vector<platform::ByteBuffer>{
                                 bytes({status, 110, 1}), bytes({status, 111, 0}), bytes({status, 112, 1}),
                                 bytes({status, 113, 0}), bytes({status, 114, 19}), bytes({status, 118, 63}),
                                 bytes({status, 119, 116})}));
}

TEST_F(ProgramCommonSendingTest, EditsWithoutAnAddressSendNothing) {
    load({});
    struct Case {
        const char* what;
        int channel, n;
    };
    const Case cases[] = {
        {"5: (0, 0, 0)", kCommonChannel, 5},     {"7", kCommonChannel, 7},
        {"116", kCommonChannel, 116},            {"beyond the common values", kCommonChannel, 201},
        {"negative number", kCommonChannel, -1}, {"channel 16", 16, 38},
        {"negative channel", -1, 38},
    };
    for (const Case& c : cases) EXPECT_FALSE(NRPN_Module::Send_NRPN_Prg(c.channel, 0, c.n, 1)) << c.what;
    EXPECT_TRUE(sent.messages.empty());

    // This step comes last because the table above needs the program in edit: there the number or
    // the channel alone must cause the refusal.
    resetEditState();
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Prg(kCommonChannel, 0, 38, 1)) << "no program in edit";
}

// The program common page's re-request while it is open: counts the times it is armed.
struct CountingReRequest {
    int armed = 0;
    // The callback captures this, so the object must stay where it was built while subscribed. The
    // counter is declared first, so it is zero before the subscription can call back and is
    // destroyed after it.
    Subscription page = changeHub().subscribe({Subject::CommonReRequest}, [this](const Change&) { ++armed; });
};

TEST_F(ProgramCommonSendingTest, MonophonicAndPortamentoArmTheCommonReRequest) {
    load({});
    CountingReRequest reRequest;
    std::vector<int> armed;
    // 103, 105 and 38 must send without arming; they show that sending alone is not what arms the
    // re-request.
    for (int n : {102, 103, 104, 105, 38}) {
        const int before = reRequest.armed;
        EXPECT_TRUE(NRPN_Module::Send_NRPN_Prg(kCommonChannel, 0, n, 0)) << n;
        if (reRequest.armed > before) armed.push_back(n);
    }
    EXPECT_EQ(armed, (std::vector<int>{102, 104}));
}

TEST_F(ProgramCommonSendingTest, OffLineAnEditSendsNothingAndArmsNoReRequest) {
    load({});
    // The flag reads against its name: true lets edits out, false holds them back.
    editState().offline = false;
    CountingReRequest reRequest;
    // The result is true although nothing leaves, so callers cannot take it as proof that a
    // message was sent.
    EXPECT_TRUE(NRPN_Module::Send_NRPN_Prg(kCommonChannel, 0, 102, 1));
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(reRequest.armed, 0);
}

}  // namespace
