// The setup page handler routes a zone page's and the common page's edits: a zone value is held to
// its control's range, stored in its zone's row and block and sent; a base value likewise in row 0
// and the base block. The zone channel and status commands, which hand their value to the control
// once the handler is attached, so keep reaching the setup in edit.
#include <gtest/gtest.h>

#include "editing/setup/pages/setup_page_handlers.h"
#include "editing/setup/setup_nrpn.h"
#include "editing/setup/zone/zone_channel.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"

namespace setup_page_handlers_test {

using setup_test::nrpn;
using test_support::SentNrpn;

class SetupPageHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        New_SetupModule::Initialize_STSSTP();
        New_SetupModule::InstallSetupPageHandlers();
        editState().offline = true;  // on line: edits are sent
        setup_in_edit_fixture::fill(setup(), "S", {setup_in_edit_fixture::zone(1), setup_in_edit_fixture::zone(2)});
    }
    static ZR5SetupClass& setup() { return editState().ZR5SET; }
    std::vector<SentNrpn> takeNrpn() {
        std::vector<SentNrpn> out = test_support::readNrpn(sent.messages);
        sent.messages.clear();
        return out;
    }
    test_support::SentMidi sent;
};

TEST_F(SetupPageHandlersTest, AZoneChannelReachesTheZoneThroughTheHandler) {
    Setup_Module::Set_Zone_Channel(1, 5);
    EXPECT_EQ(setup().DAT_Z[1].u8(3), 5);
    EXPECT_EQ(New_SetupModule::SetupValue(1, 3), 5);
    EXPECT_EQ(takeNrpn().size(), 1U);
    EXPECT_EQ(editState().SetupHasChanged, 1);

    Setup_Module::Set_Zone_Channel(1, 17);  // no channel 17
    EXPECT_EQ(setup().DAT_Z[1].u8(3), 5);
    EXPECT_TRUE(takeNrpn().empty());
}

TEST_F(SetupPageHandlersTest, ABaseValueIsStoredInRowZeroAndTheBaseBlockAndSent) {
    StSVirPRGCont& control = New_SetupModule::controlAt(1005);
    EXPECT_TRUE(New_SetupModule::STP_ValueChanged(control, 0, 1005, 64));
    EXPECT_EQ(New_SetupModule::SetupValue(0, 1005), 64);
    EXPECT_EQ(setup().DAT_B.u8(5), 64);
    EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{nrpn(4, 0, 1, 0, 2, 64)});
    EXPECT_FALSE(New_SetupModule::STP_ValueChanged(control, 0, 1005, control.Max + 1));
    EXPECT_EQ(New_SetupModule::SetupValue(0, 1005), 64);
    EXPECT_TRUE(takeNrpn().empty());
}

}  // namespace setup_page_handlers_test
