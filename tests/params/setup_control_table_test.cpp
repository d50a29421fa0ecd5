// The setup control table: which slots the start-up build fills, the descriptors every table gives,
// the once-only layout pass and its renewal at an editor restart, the build on first read that the
// start-up asks for, and the zone parameter-change address taken from the table.

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transfer/addresses/setup_addresses.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "params/effects/effect_model_tables.h"
#include "params/parameter_state.h"
#include "params/setup_table_fixture.h"
#include "params/tables/value_tables/setup_controls/setup_zone_table.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"

namespace {

using namespace New_SetupModule;
using setup_table_test::SetupTableTest;
using test_support::SentNrpn;

class SetupControlTable : public SetupTableTest {};

// The runs of slots that hold a control after the start-up build.
const std::vector<std::pair<int, int>> kCreatedRuns = {
    {0, 1060},    {2189, 2300}, {3000, 3015}, {3100, 3115}, {3162, 3175}, {3200, 3215},
    {3300, 3315}, {3400, 3415}, {3500, 3515}, {3600, 3615}, {3700, 3715}, {4000, 4160}};

bool created(int index) {
    for (const auto& [first, last] : kCreatedRuns) {
        if (index >= first && index <= last) return true;
    }
    return false;
}

TEST_F(SetupControlTable, StartUpBuildFillsExactlyItsRuns) {
    Initialize_STSSTP();
    for (int index = 0; index <= kLastSetupParameter; ++index) {
        EXPECT_EQ(setupControl(index) != nullptr, created(index)) << index;
    }
    for (const int empty : {1061, 2188, 2301, 3016, 3999}) EXPECT_EQ(setupControl(empty), nullptr) << empty;
    for (const int held : {0, 1060, 2189, 2300, 3162, 3175, 3715, 4000, 4160}) EXPECT_NE(setupControl(held), nullptr) << held;
}

TEST_F(SetupControlTable, ControlsThatNoTableNamesStayNew) {
    Initialize_STSSTP();
    for (const int index : {0, 1, 1038, 4000, 4160}) {
        const StSVirPRGCont& c = at(index);
        EXPECT_EQ(c.Group, SetupGroup::kNone) << index;
        EXPECT_EQ(c.DomainType, 0) << index;
        EXPECT_EQ(c.xIndex, 0) << index;
        EXPECT_TRUE(c.caption.empty()) << index;
        EXPECT_FALSE(c.Visible) << index;
        EXPECT_EQ(c.ImageQ, nullptr) << index;
        EXPECT_EQ(c.SliderColor, 0x141416U) << index;
    }
}

TEST_F(SetupControlTable, DescribedControlsCarryTheirIndexAndTheSetupDomain) {
    Initialize_STSSTP();
    int described = 0;
    for (int index = 0; index <= kLastSetupParameter; ++index) {
        const StSVirPRGCont* c = setupControl(index);
        if (!c || c->nValue != StSVirPRGCont::kNoValueShown) continue;  // a descriptor marks the value unshown
        ++described;
        EXPECT_EQ(c->xIndex, index);
        EXPECT_EQ(c->DomainType, kSetupDomain) << index;
        if (c->QPN == kCompleteRowQpn) {
            EXPECT_EQ(c->Domain, 0) << index;
            EXPECT_EQ(c->ParamType, 0) << index;
            EXPECT_GT(c->width, 0) << index;  // complete rows are placed at start-up
        } else {
            EXPECT_EQ(c->QPN, 0) << index;
            EXPECT_EQ(c->ImageQ, nullptr) << index;  // parameter rows wait for a page layout
            EXPECT_EQ(c->width, 0) << index;
            EXPECT_EQ(c->Domain, 0) << index;
        }
    }
    EXPECT_GT(described, 0);
}

TEST_F(SetupControlTable, LayoutPassRunsOnceWhilePagesPlaceTheirRowsOnEveryOpening) {
    Initialize_STSSTP();
    Initialize_STSSTP_IF();
    EXPECT_TRUE(parameterState().Initialize_STSSTP_IF_OK);
    EXPECT_EQ(at(3).Left, 15);
    at(3).Left = 999;
    Initialize_STSSTP_IF();
    EXPECT_EQ(at(3).Left, 999);
    Initialize_STSSTP_IF_zone();  // the zone page opens
    EXPECT_EQ(at(3).Left, 15);
}

// A restart replaces every control, so the parameter rows lose their places; the layout pass must
// then place the new controls, or the spoken interface would work on rows without a place.
TEST_F(SetupControlTable, RestartRenewsEveryControlAndLetsTheLayoutPassRunAgain) {
    Initialize_STSSTP();
    Initialize_STSSTP_IF();
    at(1038).Group = 99;
    Initialize_STSSTP();
    EXPECT_FALSE(parameterState().Initialize_STSSTP_IF_OK);
    EXPECT_EQ(at(1038).Group, 0);
    EXPECT_EQ(at(3).Left, 0);
    EXPECT_EQ(at(3).ImageQ, nullptr);
    EXPECT_EQ(at(3).caption, "Channel");
    Initialize_STSSTP_IF();
    EXPECT_EQ(at(3).Left, 15);
    ASSERT_NE(at(3).ImageX(0, 1), nullptr);
    EXPECT_EQ(at(3).ImageQ->width(), at(3).width);
}

// The start-up's request makes the effect rack's controls at once and the setup controls on the
// first read; a request after the layout pass (a restart) renews the controls on the next read, and
// the layout pass then places the new ones.
TEST_F(SetupControlTable, StartUpRequestBuildsOnTheFirstReadAndARestartsRequestRenews) {
    Initialize_STSSTP_OnFirstRead();
    EXPECT_NE(New_FXModule::rackControl(0, 0), nullptr);
    EXPECT_EQ(parameterState().STPPAR[3], nullptr);
    EXPECT_EQ(at(3).caption, "Channel");
    for (const int held : {0, 1060, 2189, 3715, 4160}) EXPECT_NE(setupControl(held), nullptr) << held;
    Initialize_STSSTP_IF();
    EXPECT_EQ(at(3).Left, 15);

    at(1038).Group = 99;
    Initialize_STSSTP_OnFirstRead();
    EXPECT_FALSE(parameterState().Initialize_STSSTP_IF_OK);
    Initialize_STSSTP_IF();
    EXPECT_EQ(at(1038).Group, 0);
    EXPECT_EQ(at(3).Left, 15);
    ASSERT_NE(at(3).ImageX(0, 1), nullptr);
    EXPECT_EQ(at(3).ImageQ->width(), at(3).width);
}

TEST_F(SetupControlTable, IndicesOutsideTheTableOrWithoutAControlAreRefused) {
    EXPECT_EQ(setupControl(-1), nullptr);
    EXPECT_EQ(setupControl(4161), nullptr);
    EXPECT_THROW(storeNewControl(-1), std::out_of_range);
    EXPECT_THROW(storeNewControl(4161), std::out_of_range);
    EXPECT_THROW(controlAt(3), std::logic_error);
    // Table builders and layouts name controls that the start-up build creates.
    EXPECT_THROW(Initialize_STSSTPzone(), std::logic_error);
    EXPECT_THROW(Initialize_STSSTP_IF_zone(), std::logic_error);
    storeNewControl(4160).Group = 7;
    EXPECT_EQ(at(4160).Group, 7);
}

class SetupZoneAddress : public SetupControlTable {
protected:
    SetupZoneAddress() { editState().offline = true; }  // on line: edits are sent
    test_support::SentMidi sent;
};

TEST_F(SetupZoneAddress, ZoneChangesTakeTheAddressOfTheControlAtTheirIndex) {
    Initialize_STSSTP();
    struct Case {
        int zone, parameter, value;
        SentNrpn expected;
    };
    const Case cases[] = {
        {2, 3, 5, {0, 5, 2, 0, 0, 1, 64, 5}},      // "Channel": 8197 in two 7-bit parts
        {0, 36, 9, {0, 5, 0, 1, 0, 4, 64, 9}},     // "Vel Curve", velocity section
        {15, 93, 5120, {0, 5, 15, 0, 0, 14, 104, 0}},
    };
    for (const Case& c : cases) {
        sent.messages.clear();
        resetTransport();
        EXPECT_TRUE(NRPN_Module::Send_NRPN_Setup_Zone(0, c.zone, c.parameter, c.value));
        EXPECT_EQ(test_support::readNrpn(sent.messages), std::vector<SentNrpn>{c.expected}) << c.parameter;
    }
    sent.messages.clear();
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Setup_Zone(0, 0, 1061, 1));
    // 39 is created by the start-up build, but no table describes it.
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Setup_Zone(0, 0, 39, 1));
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
