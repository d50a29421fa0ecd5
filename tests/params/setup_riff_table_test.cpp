// The riff rows of a zone, the tick offset held to what the zone message carries, and the riff
// page layout.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "midi/transfer/addresses/setup_addresses.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "params/labels/setup_labels.h"
#include "params/setup_table_fixture.h"
#include "params/tables/value_tables/setup_controls/setup_riff_table.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"

namespace {

using namespace New_SetupModule;
using setup_table_test::SetupTableTest;

// Checks the riff rows as Initialize_STSSTP describes them, then as Initialize_STSSTP_IF_riff
// places them. Because the constructor fills the table, a test body starts with described rows
// that have no places yet, and only the layout test runs the second step. Values are tried through
// admits, which puts one into the control and looks for an edit on the recording page.
class SetupRiffTable : public SetupTableTest {
protected:
    SetupRiffTable() { Initialize_STSSTP(); }
};

TEST_F(SetupRiffTable, ThirtyThreeRowsWithTheirAddresses) {
    std::set<int> described;
    for (int index = 250; index <= 292; ++index) {
        const StSVirPRGCont* c = describedSetupControl(index);
        // Free indexes have no row and are skipped here; the set records the rest for the checks
        // after the loop.
        if (!c) continue;
        described.insert(index);
        EXPECT_EQ(c->Group, SetupGroup::kRiff) << index;
        EXPECT_EQ(c->NRPN_i, 0) << index;
        EXPECT_EQ(c->NRPN_s, index <= 255 ? 0 : 6) << index;
        if (index <= 255) {
            EXPECT_EQ(c->NRPN_p, 0) << index;
        }
    }
    EXPECT_EQ(described.size(), 33U);
    // 250 to 292 spans 43 indexes. With 33 described and these ten free, the set is pinned
    // exactly, so moving a row to another index fails even though the count still fits.
    for (const int free : {256, 258, 259, 261, 279, 280, 283, 284, 287, 289}) EXPECT_FALSE(described.count(free));
    // Captions repeat, so the parameter number tells such rows apart: the two Start rows are 17
    // and 18. Both tempo rows share 14.
    const std::tuple<int, std::string, int> rows[] = {
        {276, "Tempo", 14}, {292, "Tempo BPM", 14}, {274, "Rel Sync Zone", 24}, {275, "Rel Sync Type", 25},
        {281, "Start", 17}, {282, "Start", 18},    {285, "Stop", 19},          {286, "Stop", 20},
    };
    for (const auto& [index, caption, p] : rows) {
        EXPECT_EQ(at(index).caption, caption) << index;
        EXPECT_EQ(at(index).NRPN_p, p) << index;
    }
}

// The tempo's hundredths (277) take 0 to 99, as the riff page's hundredths field, so that what goes
// out is checked against the range.
TEST_F(SetupRiffTable, RangesAndTexts) {
    struct Case {
        int index, value;
        bool admitted;
        std::string text;
    };
    const Case cases[] = {
        {262, 0, false, ""},      {262, 1, true, "Forever"}, {262, 2, true, "Once"},  {276, -2, true, "SEQUENCE"},
        {276, 2, false, ""},      {278, -1, true, "ALL"},    {278, 127, true, "128"}, {251, 4, true, ""},
        {251, 5, false, ""},      {252, 959, true, ""},      {255, 960, false, ""},   {250, 100, true, ""},
        {277, 99, true, ""},      {277, 100, false, ""},     {281, 1, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(admits(c.index, c.value), c.admitted) << c.index << " " << c.value;
        // An empty text means that only the range is checked, as for 251, which takes 4 and
        // refuses 5.
        if (!c.text.empty()) {
            EXPECT_EQ(Setup_Module::Let_Setup_Label(at(c.index).Param, c.value), c.text) << c.index;
        }
    }
}

// The zone message carries -8192..8191; a tick offset beyond it would overflow the high 7 bits.
TEST_F(SetupRiffTable, TickOffsetStaysWithinWhatTheZoneMessageCarries) {
    // The range holds 16384 values, 128 times 128, which is all that two 7-bit data bytes can tell
    // apart; 8192 is the first value too many.
    const std::pair<int, bool> cases[] = {{-8192, true}, {8191, true}, {-8193, false}, {8192, false}, {16000, false}};
    for (const auto& [value, admitted] : cases) EXPECT_EQ(admits(291, value), admitted) << value;
    EXPECT_EQ(Setup_Module::Let_Setup_Label(at(291).Param, -8192), "-8192");

    editState().offline = true;
    test_support::SentMidi sent;
    // The ends come from the row itself, so a widened range is sent too and has to survive the
    // trip through the message.
    for (const int value : {at(291).Min, at(291).Max}) {
        sent.messages.clear();
        resetTransport();
        ASSERT_TRUE(NRPN_Module::Send_NRPN_Setup_Zone(0, 3, 291, value));
        const std::vector<test_support::SentNrpn> nrpn = test_support::readNrpn(sent.messages);
        // Stops the test before nrpn[0] is read from an empty list.
        ASSERT_EQ(nrpn.size(), 1U);
        EXPECT_LE(nrpn[0].high, 127);
        EXPECT_EQ(nrpn[0].value(), value);
    }
}

TEST_F(SetupRiffTable, PageLayoutShowsSixteenRowsHidesKeysAndParksTheRest) {
    Initialize_STSSTP_IF_riff();
    EXPECT_EQ(boundsOf(257), (Bounds{105, 21, 63, 24}));
    EXPECT_EQ(boundsOf(290), (Bounds{450, 182, 310, 24}));
    EXPECT_EQ(boundsOf(276), (Bounds{185, 234, 150, 24}));
    EXPECT_EQ(boundsOf(265), (Bounds{31, 102, 50, 20}));
    int shown = 0;
    for (const SetupPlace& p : RiffRows::kPlaces) shown += at(p.index).Visible ? 1 : 0;
    EXPECT_EQ(shown, 16);
    for (const int key : {265, 266, 267, 268, 269}) {
        EXPECT_FALSE(at(key).Visible) << key;
        EXPECT_EQ(at(key).BackStyle, 0) << key;
    }
    // A parked control is hidden and also lies off the page: left -100 plus width 100 ends at 0.
    for (const int parked : {292, 250, 251, 252, 253, 254, 255}) {
        EXPECT_EQ(boundsOf(parked), (Bounds{-100, -100, 100, 100})) << parked;
        EXPECT_FALSE(at(parked).Visible) << parked;
    }
    // These rows are described, but the layout gives them no place, so they keep width 0 and no
    // picture.
    for (const int unplaced : {277, 281, 282, 285, 286}) {
        EXPECT_EQ(at(unplaced).width, 0) << unplaced;
        EXPECT_EQ(at(unplaced).ImageQ, nullptr) << unplaced;
    }
    EXPECT_EQ(at(257).ValueLabWidth, 130);
}

}  // namespace
