// A riff start or stop edited as bar, beat and tick reaches the instrument as its position in ticks,
// high part (div 8192) then low part (mod 8192), for the zone edited; the riff page's fields of that
// position are shown again only while the page is shown.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "editing/setup/base/setup_page_refresh.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editing/setup/pages/setup_value_rules.h"
#include "editing/setup/setup_nrpn.h"
#include "editing/setup/setup_pages_fixture.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/tables_state.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"
#include "support/write_seam.h"

namespace riff_position_test {

using New_SetupModule::controlAt;
using New_SetupModule::SetupValue;
using SetupPageRefresh::Panel;
using test_support::SentNrpn;

using Field = std::array<int, 3>;  // zone, parameter, value

// Four zones; the riff page shown while `riffShown`.
class RiffPositionTest : public setup_pages_fixture::SetupPagesTest {
protected:
    RiffPositionTest() : SetupPagesTest(4) {
        pages.shown = [this](Panel p) { return p == Panel::Riff && riffShown; };
    }
    bool riffShown = true;
    // The bar, beat and tick fields announced, as the riff page hears them.
    std::vector<Field> fieldsHeard;
    Subscription heard = changeHub().subscribe({Subject::SetupInEditZoneValue}, [this](const Change& c) {
        if (c.parameter >= 250 && c.parameter <= 255) fieldsHeard.push_back({c.layer, c.parameter, c.value});
    });
};

TEST_F(RiffPositionTest, APositionIsSentAsItsHighAndLowParts) {
    const struct {
        bool start;
        int bar, beat, tick;
        int position, high, low;
    } kCases[] = {
        {true, 1, 1, 0, 0, 0, 0},          {true, 2, 1, 0, 3840, 0, 3840},  {true, 4, 1, 0, 11520, 1, 3328},
        {true, 3, 2, 480, 9120, 1, 928},   {false, 100, 4, 959, 383999, 46, 7167},
        {false, 3, 1, 959, 8639, 1, 447},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.position);
        const int at = c.start ? 281 : 285;
        if (c.start)
            New_SetupModule::Change_Riff_Start(3, c.bar, c.beat, c.tick);
        else
            New_SetupModule::Change_Riff_Stop(3, c.bar, c.beat, c.tick);
        EXPECT_EQ(SetupValue(3, at), c.position);
        EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{zoneNrpn(3, at, c.high), zoneNrpn(3, at + 1, c.low)}));
    }
}

TEST_F(RiffPositionTest, TheRiffPageShowsTheStoredPositionOnlyWhileShown) {
    New_SetupModule::Change_Riff_Start(2, 3, 2, 480);
    EXPECT_EQ(fieldsHeard, (std::vector<Field>{{2, 250, 3}, {2, 251, 2}, {2, 252, 480}}));
    (void)takeNrpn();

    for (const bool open : {false, true}) {
        fieldsHeard.clear();
        pages.open = open;
        riffShown = !open;  // closed, or another page shown
        New_SetupModule::Change_Riff_Stop(2, 5, 1, 0);
        EXPECT_TRUE(fieldsHeard.empty());
        EXPECT_EQ(SetupValue(2, 285), 4 * 3840);  // stored and sent as usual
        EXPECT_EQ(takeNrpn().size(), 2U);
    }
}

// A zone not yet received holds 0 in its bar and beat: they count as 1, a negative tick as 0, so
// no negative position is stored or sent.
TEST_F(RiffPositionTest, BarsAndBeatsBelowOneCountAsOne) {
    editState().ZR5SET.DAT_Z.write(test_seam::key)[1] = {};  // zone 2 not received yet
    ASSERT_TRUE(edit(1, 252, 480));
    EXPECT_EQ(SetupValue(1, 250), 1);
    EXPECT_EQ(SetupValue(1, 251), 1);
    EXPECT_EQ(SetupValue(1, 281), 480);
    EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{zoneNrpn(1, 281, 0), zoneNrpn(1, 282, 480)}));

    New_SetupModule::Change_Riff_Stop(1, 0, -3, -5);
    EXPECT_EQ(SetupValue(1, 285), 0);
    EXPECT_EQ((std::array{SetupValue(1, 253), SetupValue(1, 254), SetupValue(1, 255)}), (std::array{1, 1, 0}));
    EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{zoneNrpn(1, 285, 0), zoneNrpn(1, 286, 0)}));
}

// One rule for the lowest stop bar: the zone's start bar. The shared descriptor keeps its range.
TEST_F(RiffPositionTest, AStopBarBelowTheZonesStartBarIsRefused) {
    stored(3, 250) = 1;  // zone 4 starts in the first bar
    stored(2, 281) = 0;  // zone 3 starts at the very beginning
    stored(2, 253) = 9;
    ASSERT_TRUE(edit(2, 250, 8));
    EXPECT_EQ(SetupValue(2, 253), 9);  // a start edit leaves the stop as it is
    EXPECT_EQ(SetupValueRules::LeastStopBar(2), 8);
    (void)takeNrpn();
    EXPECT_FALSE(edit(2, 253, 7));
    EXPECT_EQ(SetupValue(2, 253), 9);
    EXPECT_TRUE(takeNrpn().empty());
    EXPECT_EQ(controlAt(253).Min, 1);
    EXPECT_TRUE(edit(3, 253, 7)) << "another zone's start bar is its own";

    // Within the start bar the stop may still come before the start; neither moves the other.
    ASSERT_TRUE(edit(2, 251, 3));
    stored(2, 254) = 1;
    stored(2, 255) = 0;
    ASSERT_TRUE(edit(2, 253, 8));
    EXPECT_EQ(SetupValue(2, 285), 7 * 3840);
    EXPECT_EQ(SetupValue(2, 281), 7 * 3840 + 2 * 960);
}

TEST_F(RiffPositionTest, OffLineAnEditIsStoredAndNothingSent) {
    editState().offline = false;
    stored(0, 250) = 2;
    stored(0, 251) = 1;
    ASSERT_TRUE(edit(0, 252, 10));
    EXPECT_EQ(SetupValue(0, 281), 3850);
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace riff_position_test
