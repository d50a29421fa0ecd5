// Parameter-change messages of the setup in the instrument's edit buffer: base, effect and zone
// parameters, the zone address table and the riff tempo rule.

#include "midi/transfer/addresses/setup_addresses.h"

#include <gtest/gtest.h>

#include <vector>

#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "params/parameter_state.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"

namespace {

using test_support::SentNrpn;

class SetupAddresses : public ::testing::Test {
protected:
    SetupAddresses() { editState().offline = true; }  // on line: edits are sent
    std::vector<SentNrpn> sentNrpn() const { return test_support::readNrpn(sent.messages); }
    // A control at `parameter` with the address (s, i, p), as the setup tables leave it.
    static void address(int parameter, int s, int i, int p) {
        New_SetupModule::storeNewControl(parameter).SetCont(parameter, "", 0, 0, New_SetupModule::kSetupDomain,
                                                            New_SetupModule::SetupGroup::kZone, s, i, p, 0);
    }

    test_support::SentMidi sent;
};

TEST_F(SetupAddresses, BaseAndEffectSendersTakeTheirAddressAsGiven) {
    NRPN_Module::Send_NRPN_SetB(1, 2, 3, 5);
    NRPN_Module::Send_NRPN_SetFX(1, 2, 3, 5);
    NRPN_Module::Send_NRPN_SetFX(0, 0, 7, -1);
    EXPECT_EQ(sentNrpn(), (std::vector<SentNrpn>{{0, 4, 0, 1, 2, 3, 64, 5},
                                                 {0, 6, 0, 1, 2, 3, 64, 5},
                                                 {0, 6, 0, 0, 0, 7, 63, 127}}));
}

TEST_F(SetupAddresses, ZoneSenderTakesTheAddressFromTheTableAndScalesTheRiffTempo) {
    address(276, 6, 0, 14);
    address(17, 2, 3, 4);
    address(2, 0, 0, 0);
    struct Case {
        int zone, parameter, value;
        SentNrpn expected;
    };
    const Case cases[] = {
        {9, 276, 12000, {0, 5, 9, 6, 0, 14, 64, 120}},   // 120 after scaling
        {9, 276, 1000, {0, 5, 9, 6, 0, 14, 71, 104}},    // 1000 and below as they are
        {9, 276, 1001, {0, 5, 9, 6, 0, 14, 64, 10}},
        {9, 276, -2, {0, 5, 9, 6, 0, 14, 63, 126}},
        {3, 17, 60, {0, 5, 3, 2, 3, 4, 64, 60}},
        {3, 17, 12000, {0, 5, 3, 2, 3, 4, 127, 127}},  // held to the 14-bit range, not scaled
        {15, 2, 0, {0, 5, 15, 0, 0, 0, 64, 0}},        // the zone's Status: a described address 0, 0, 0
    };
    for (const Case& c : cases) {
        sent.messages.clear();
        resetTransport();
        EXPECT_TRUE(NRPN_Module::Send_NRPN_Setup_Zone(0, c.zone, c.parameter, c.value));
        EXPECT_EQ(sentNrpn(), std::vector<SentNrpn>{c.expected}) << c.parameter << " " << c.value;
    }
}

TEST_F(SetupAddresses, ZoneSenderRefusesWhatHasNoAddress) {
    address(17, 2, 3, 4);
    New_SetupModule::storeNewControl(2);  // created, but no table has described it yet
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Setup_Zone(0, 16, 17, 1));
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Setup_Zone(0, -1, 17, 1));
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Setup_Zone(0, 0, 4161, 1));
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Setup_Zone(0, 0, -1, 1));
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Setup_Zone(16, 0, 17, 1));
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Setup_Zone(0, 0, 18, 1));    // an empty slot: no control, no address
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Setup_Zone(0, 0, 1061, 1));
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Setup_Zone(0, 3, 2, 1));    // a control without a descriptor
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
