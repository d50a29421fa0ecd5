// The setup values that have no byte of their own an edit reads back (an effect allocation, a signed
// field no control shows, a channel output edited off line, the tempo, a riff position) are places
// of the parameter store like any other: an edit is checked once, kept, announced once, sent once
// and read back through the store, an out-of-range one changes nothing, and a decoded effects block
// fills them. The tempo and riff position controls take their ranges from the store.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "editing/setup/base/setup_in_edit_dispatch.h"
#include "editing/setup/pages/setup_aux_routing.h"
#include "editing/setup/setup_pages_fixture.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_parameter_description.h"
#include "params/control/parameter_domains.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "support/write_seam.h"

namespace setup_value_places_test {

namespace fx = setup_effects;
namespace sp = setup_parameters;
namespace D = ParameterDomains;
using parameter_store::Key;
using test_support::SentNrpn;

constexpr int kZone = 1;
constexpr int kChannel5Allocation = 3004;  // bytes 6 and 22
constexpr int kUnshownField = 219;         // a signed pair at 218, 219 between the EQ and the compressor
constexpr int kChannel15Output = 3714;     // byte 314

class SetupValuePlaces : public setup_pages_fixture::SetupPagesTest {
protected:
    SetupValuePlaces() : SetupPagesTest(2) {}
    void SetUp() override {
        SetupPagesTest::SetUp();
        editState().CUR_Zone = kZone;
    }
    static KeptWholeBlock& effects() { return editState().ZR5SET.DAT_F.write(test_seam::key); }
    static parameter_store::ParameterStore::Counts counts() { return parameter_store::parameterStore().counts(); }
    static std::optional<int> value(const Key& key) { return parameter_store::parameterStore().value(key); }
};

// Each value edited as its control or command edits it, once in range and once outside it.
TEST_F(SetupValuePlaces, AnEditIsCheckedKeptAnnouncedAndSentOnceAndAnOutOfRangeOneChangesNothing) {
    struct Case {
        const char* name;
        Key key;
        Subject subject;
        std::function<bool(int)> edit;
        int value, outside;
        bool online;
        std::vector<SentNrpn> sent;
    };
    const auto control = [](int n, int zone) {
        return [n, zone](int v) { return New_SetupModule::STP_ValueChanged(New_SetupModule::controlAt(n), zone, n, v); };
    };
    const Case cases[] = {
        {"allocation", {D::kSetupEffects, 0, 0, kChannel5Allocation}, Subject::SetupInEditEffectValue,
         control(kChannel5Allocation, 0), 1, 2, true, {setup_test::nrpn(6, 0, 1, 4, 0, 1)}},
        {"unshown signed field", {D::kSetupEffects, 0, 0, fx::kEqCells + kUnshownField}, Subject::SetupInEditEffectValue,
         [](int v) { return SetupInEditDispatch::EditSetupEffectValue(kUnshownField, v); }, -7, 100000, true, {}},
        {"channel output off line", {D::kSetupEffects, 0, 0, kChannel15Output}, Subject::SetupInEditEffectValue,
         [](int v) { return SetupAuxRouting::ApplyEffectParameter(kChannel15Output, v); }, 1, 3, false, {}},
        {"tempo", {D::kSetupBase, 0, 0, sp::kTempo}, Subject::SetupInEditBaseValue,
         control(sp::kTempo, 0), 133, 19, true, {setup_test::nrpn(5, sp::kTempoZone, sp::kArpeggiatorSection, 0, 24, 133)}},
        {"riff start", {D::kSetup, kZone, 0, sp::kRiffStartPosition}, Subject::SetupInEditZoneValue,
         control(sp::kRiffStartPosition, kZone), 1000, -1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editState().offline = c.online;
        (void)takeNrpn();
        int heard = 0;
        const Subscription hearing = changeHub().subscribe({c.subject}, [&heard](const Change&) { ++heard; });
        const parameter_store::ParameterStore::Counts before = counts();

        ASSERT_TRUE(c.edit(c.value));
        EXPECT_EQ(counts().checked - before.checked, 1U) << "checked once";
        EXPECT_EQ(counts().written - before.written, 1U) << "kept once";
        EXPECT_EQ(heard, 1) << "announced once";
        EXPECT_EQ(value(c.key), c.value);
        const std::vector<SentNrpn> sent = takeNrpn();
        if (c.key.parameter == sp::kRiffStartPosition) {
            EXPECT_EQ(sent, (std::vector<SentNrpn>{zoneNrpn(kZone, sp::kRiffStartPosition, 1000 / SetupInEditDispatch::kRiffPositionSplit),
                                                   zoneNrpn(kZone, sp::kRiffStartPosition + 1, 1000 % SetupInEditDispatch::kRiffPositionSplit)}))
                << "sent once, as its two parts";
        } else {
            EXPECT_EQ(sent, c.sent) << "sent once";
        }

        const platform::ByteBuffer bytes = effects();
        heard = 0;
        EXPECT_FALSE(c.edit(c.outside));
        EXPECT_EQ(value(c.key), c.value);
        EXPECT_EQ(effects(), bytes);
        EXPECT_EQ(heard, 0);
        EXPECT_TRUE(takeNrpn().empty());
    }
}

// Without a whole effects block the setup's effects values wait in their cells, and the block, once
// decoded, fills them: an allocation with what the instrument makes of its two bytes, a channel
// output and a field no control shows with their bytes.
TEST_F(SetupValuePlaces, ADecodedEffectsBlockFillsTheValuesWithoutAnEditedByte) {
    platform::ByteBuffer block = effects();
    effects().clear();
    const Key allocation{D::kSetupEffects, 0, 0, kChannel5Allocation};
    const Key output{D::kSetupEffects, 0, 0, kChannel15Output};
    const Key unshown{D::kSetupEffects, 0, 0, fx::kEqCells + kUnshownField};
    editState().offline = false;
    ASSERT_TRUE(SetupAuxRouting::ApplyEffectParameter(kChannel15Output, 2));
    EXPECT_EQ(value(output), 2) << "kept in its cell until the block comes";
    EXPECT_FALSE(SetupInEditDispatch::ApplySetupEffectValue(2 + 4, 1)) << "an effects edit waits for the block";

    block.setU8(6, 1);
    block.setU8(6 + fx::kAllocationSecondPart, 2);
    block.setU8(314, 1);
    block.setU8(218, 255);
    block.setU8(219, 250);
    effects() = block;
    New_SetupModule::APL_SetupEQCOMP(effects());
    EXPECT_EQ(value(allocation), 3);
    EXPECT_EQ(value(output), 1);
    EXPECT_EQ(value(unshown), -6);
    EXPECT_EQ(New_SetupModule::controlAt(kChannel5Allocation).storedValue(0, 0), 3) << "the control reads the store";
}

// The tempo group's and the riff positions' controls are ranged by their store keys: the tempo
// 20..400, its fraction 0..99, the clock source 0..1, a riff position over every tick of the
// riff's bars.
TEST_F(SetupValuePlaces, TheTempoAndRiffPositionControlsTakeTheStoresRange) {
    const struct {
        int number, zone;
        parameter_facts::Range range;
    } cases[] = {
        {sp::kTempo, 0, {20, 400}},
        {sp::kTempoFraction, 0, {0, 99}},
        {sp::kClockSource, 0, {0, 1}},
        {sp::kRiffStartPosition, kZone, {0, sp::at(sp::kRiffStopBar).range.max * sp::kTicksPerBar - 1}},
        {sp::kRiffStopPosition, kZone, {0, sp::at(sp::kRiffStopBar).range.max * sp::kTicksPerBar - 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        StSVirPRGCont& control = New_SetupModule::controlAt(c.number);
        EXPECT_EQ(control.storeRange(0, c.zone), c.range);
        control.PutValue(0, c.zone, c.range.max);
        (void)control.ValueText(0, c.zone);  // shown as a page draws it
        EXPECT_EQ(control.Min, c.range.min);
        EXPECT_EQ(control.Max, c.range.max);
        EXPECT_EQ(control.storedValue(0, c.zone), c.range.max);
    }
}

}  // namespace setup_value_places_test
