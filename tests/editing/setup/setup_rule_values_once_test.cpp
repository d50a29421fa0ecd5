// The setup values the edit rules set (a riff position with its bar, beat and tick, the riff tempo,
// the setup tempo and the clock source) go through the parameter store: read back through it,
// announced once and sent once, for a zone whose block holds the riff and for one not received yet.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "editing/setup/pages/setup_value_rules.h"
#include "editing/setup/setup_pages_fixture.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/setup_parameter_description.h"
#include "params/tables/value_tables/setup_values/setup_base_store.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/setup_values/setup_zone_store.h"
#include "support/write_seam.h"

namespace setup_rule_values_once_test {

namespace sp = setup_parameters;
using parameter_store::parameterStore;
using test_support::SentNrpn;

class RuleValuesOnce : public setup_pages_fixture::SetupPagesTest {
protected:
    RuleValuesOnce() : SetupPagesTest(3) {}
    static std::optional<int> zoneValue(int zone, int n) { return parameterStore().value(setup_zone_store::keyOf(zone, n)); }
    static std::optional<int> baseValue(int n) { return parameterStore().value(setup_base_store::keyOf(n)); }
    static SentNrpn tempoNrpn(int value) {
        const sp::Address& a = sp::kTempoEdits[0].zoneAddress;
        return setup_test::nrpn(5, sp::kTempoZone, a.s, a.i, a.p, value);
    }
    std::vector<Change> heard;
    Subscription hearing = changeHub().subscribe({Subject::Any}, [this](const Change& c) {
        if (c.subject == Subject::SetupInEditZoneValue || c.subject == Subject::SetupInEditBaseValue) heard.push_back(c);
    });
    std::vector<int> heardParameters() const {
        std::vector<int> out;
        for (const Change& c : heard) out.push_back(c.parameter);
        return out;
    }
};

TEST_F(RuleValuesOnce, ARiffPositionReadsBackThroughTheStoreAndIsSentOnce) {
    for (const bool received : {true, false}) {
        SCOPED_TRACE(received ? "zone received" : "zone not received");
        const int zone = received ? 1 : 2;
        if (!received) editState().ZR5SET.DAT_Z.write(test_seam::key)[static_cast<std::size_t>(zone)] = {};
        heard.clear();
        const auto before = parameterStore().counts();
        New_SetupModule::Change_Riff_Start(zone, 3, 2, 480);
        EXPECT_EQ(parameterStore().counts().written - before.written, 1U);
        EXPECT_EQ(zoneValue(zone, sp::kRiffStartPosition), 9120);
        EXPECT_EQ(zoneValue(zone, sp::kRiffStartBar), 3);
        EXPECT_EQ(zoneValue(zone, sp::kRiffStartBar + 1), 2);
        EXPECT_EQ(zoneValue(zone, sp::kRiffStartTick), 480);
        EXPECT_EQ(heardParameters(), std::vector<int>{sp::kRiffStartPosition}) << "announced once";
        EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{zoneNrpn(zone, 281, 1), zoneNrpn(zone, 282, 928)}));
    }
}

// "Tempo" from the BPM row stores 1 and sets the BPM and its fraction, which carry the tempo out once.
TEST_F(RuleValuesOnce, ARiffTempoReadsBackThroughTheStore) {
    ASSERT_TRUE(edit(1, sp::kRiffTempo, sp::kRiffTempoInBpm));
    EXPECT_EQ(zoneValue(1, sp::kRiffTempo), sp::kRiffTempoInBpm);
    EXPECT_EQ(zoneValue(1, sp::kRiffTempoBpm), 120);
    EXPECT_EQ(zoneValue(1, sp::kRiffTempoFraction), 0);
    EXPECT_EQ(heardParameters(), (std::vector<int>{sp::kRiffTempo, sp::kRiffTempoBpm, sp::kRiffTempoFraction}));
    EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{zoneNrpn(1, sp::kRiffTempoBpm, 120), zoneNrpn(1, sp::kRiffTempoFraction, 0)}));
    heard.clear();
    ASSERT_TRUE(edit(1, sp::kRiffTempo, -1));
    EXPECT_EQ(zoneValue(1, sp::kRiffTempo), -1);
    EXPECT_EQ(heardParameters(), std::vector<int>{sp::kRiffTempo});
    EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{zoneNrpn(1, sp::kRiffTempo, -1)});
}

// The tempo edits (444, 445) are kept as their controls' values, so the tempo reads back through
// either key; the clock source is kept too, and external sends the tempo 0 and keeps the tempo.
TEST_F(RuleValuesOnce, TheTempoAndTheClockSourceReadBackThroughTheStore) {
    ASSERT_TRUE(edit(0, sp::kTempo, 140));
    EXPECT_EQ(baseValue(sp::kFirstBaseNumber + sp::kTempoBase), 140);
    EXPECT_EQ(New_SetupModule::SetupValue(0, sp::kTempo), 140);
    EXPECT_EQ(heardParameters(), std::vector<int>{sp::kTempoBase});
    EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{tempoNrpn(140)});

    heard.clear();
    ASSERT_TRUE(edit(0, sp::kTempoFraction, 25));
    EXPECT_EQ(baseValue(sp::kFirstBaseNumber + sp::kTempoFractionBase), 25);
    EXPECT_EQ(heardParameters(), std::vector<int>{sp::kTempoFractionBase});
    EXPECT_EQ(takeNrpn().size(), 1U);

    heard.clear();
    ASSERT_TRUE(edit(0, sp::kClockSource, 1));
    EXPECT_EQ(baseValue(sp::kClockSource), 1);
    EXPECT_EQ(baseValue(sp::kFirstBaseNumber + sp::kTempoBase), 140) << "external keeps the tempo";
    EXPECT_EQ(heardParameters(), std::vector<int>{sp::kClockSource - sp::kFirstBaseNumber});
    EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{tempoNrpn(0)});

    heard.clear();
    EXPECT_FALSE(edit(0, sp::kTempo, 401)) << "outside the tempo's range";
    EXPECT_EQ(baseValue(sp::kFirstBaseNumber + sp::kTempoBase), 140);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(takeNrpn().empty());
}

// A destination type set by anything but its control (a learn, a paste of the value) runs the
// layout hook of its page as an edit does; a value of another zone than the one shown runs none.
TEST_F(RuleValuesOnce, TheLayoutHookRunsForAValueSetThroughTheStore) {
    editState().CUR_Zone = 1;
    for (const int zone : {1, 2}) {
        pages.relaid.clear();
        ASSERT_EQ(parameterStore().set(setup_zone_store::keyOf(zone, 401), 1, parameter_store::Fit::Hold),
                  parameter_store::Stored::Taken);
        EXPECT_EQ(pages.relaid, zone == 1 ? std::vector<int>{401} : std::vector<int>{});
    }
}

}  // namespace setup_rule_values_once_test
