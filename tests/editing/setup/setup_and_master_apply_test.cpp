// The edit paths of the setup in edit (zone, base, effects) and of the master (values, effects):
// each checks the number and the range, stores the value once, announces it with its key and sends
// it under the description's address; a refused number changes, announces and sends nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "editing/core/state/editing_state.h"
#include "editing/setup/base/setup_in_edit_dispatch.h"
#include "editing/setup/master/master_dispatch.h"
#include "editing/setup/setup_nrpn.h"
#include "editing/setup/zone/zone_program.h"
#include "editing/setup/zone/zone_status.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "model/parameters/parameter_store.h"
#include "model/setup_fields/master_object.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"

namespace {

using namespace setup_in_edit_fixture;
using test_support::SentNrpn;

using setup_test::nrpn;

struct Heard {
    Subject subject;
    int layer, parameter, value;
    bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << static_cast<int>(h.subject) << " layer " << h.layer << " p " << h.parameter << " v " << h.value;
}

class SetupAndMasterApply : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        New_SetupModule::Initialize_STSSTP();  // the zone controls' ranges and addresses
        editState().offline = true;            // on line: edits are sent
        fill(setup(), "S", {zone(1), zone(2)});
        for (Subject s : {Subject::SetupInEditZoneValue, Subject::SetupInEditBaseValue, Subject::SetupInEditEffectValue,
                          Subject::MasterValue, Subject::MasterEffectValue}) {
            heard.push_back(changeHub().subscribe({s}, [this](const Change& c) {
                changes.push_back({c.subject, c.layer, c.parameter, c.value});
            }));
        }
    }
    void TearDown() override { platform::setTimerFactory(nullptr); }
    std::vector<SentNrpn> takeNrpn() {
        std::vector<SentNrpn> out = test_support::readNrpn(sent.messages);
        sent.messages.clear();
        return out;
    }
    std::vector<Heard> takeChanges() { return std::exchange(changes, {}); }
    static ZR5SetupClass& setup() { return editState().ZR5SET; }
    static int zoneByte(int zone, std::size_t at) { return setup().DAT_Z[static_cast<std::size_t>(zone)].u8(at); }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    std::vector<Subscription> heard;
    std::vector<Heard> changes;
};

TEST_F(SetupAndMasterApply, AZoneValueIsHeldStoredWhereItsRowPlacesItAnnouncedAndSent) {
    struct Case {
        const char* what;
        int zone, parameter, value;
        std::size_t at;
        std::vector<int> bytes;  // from `at` in the zone's block
        int held;
        SentNrpn message;
    };
    const std::size_t program = static_cast<std::size_t>(setup().x_Of_Zone_Program(1));
    const Case cases[] = {
        {"Key Zone Low", 1, 17, 40, 18, {40}, 40, nrpn(5, 1, 0, 0, 15, 40)},
        {"Channel above its range", 0, 3, 40, 3, {16}, 16, nrpn(5, 0, 0, 0, 1, 16)},
        {"Transpose, a signed word", 1, 21, -3, 21, {255, 253}, -3, nrpn(5, 1, 0, 0, 18, -3)},
        {"Entry Vol -1, a signed byte", 0, 26, -1, 27, {255}, -1, nrpn(5, 0, 0, 0, 23, -1)},
        {"Program Assign, behind the pads", 1, 93, 1030, program, {4, 6}, 1030, nrpn(5, 1, 0, 0, 14, 1030)},
    };
    std::vector<SentNrpn> expected;  // read together: a message leaves out the address parts that repeat
    for (const Case& c : cases) {
        editState().SetupHasChanged = 0;
        ASSERT_TRUE(SetupInEditDispatch::ApplySetupZoneValue(c.zone, c.parameter, c.value)) << c.what;
        for (std::size_t i = 0; i < c.bytes.size(); ++i) EXPECT_EQ(zoneByte(c.zone, c.at + i), c.bytes[i]) << c.what;
        EXPECT_EQ(takeChanges(), (std::vector<Heard>{{Subject::SetupInEditZoneValue, c.zone, c.parameter, c.held}}))
            << c.what;
        EXPECT_EQ(editState().SetupHasChanged, 1) << c.what;
        expected.push_back(c.message);
    }
    EXPECT_EQ(takeNrpn(), expected);
}

// Upd_Zone sends one zone parameter change of the value it is given, under the parameter's address
// (a MIDI Program as the instrument counts it), and stores, holds and announces nothing: the store
// holds a value to its range before its listener sends it.
TEST_F(SetupAndMasterApply, UpdZoneSendsTheValueGivenAndStoresNothing) {
    const auto zones = setup().DAT_Z;
    ASSERT_TRUE(SetupInEditDispatch::Upd_Zone(3, 17, 60));
    ASSERT_TRUE(SetupInEditDispatch::Upd_Zone(1, 17, 200));  // past Key Zone Low's range: not its to hold
    ASSERT_TRUE(SetupInEditDispatch::Upd_Zone(1, 12, 0));    // MIDI Program 0: no program change
    EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{nrpn(5, 3, 0, 0, 15, 60), nrpn(5, 1, 0, 0, 15, 200),
                                                 nrpn(5, 1, 0, 0, 9, 255)}));
    EXPECT_EQ(setup().DAT_Z, zones);
    EXPECT_TRUE(takeChanges().empty());
}

// The Status and Program Assign commands store through the zone path: the block holds what was sent.
TEST_F(SetupAndMasterApply, TheStatusAndProgramCommandsStoreThroughTheZonePath) {
    ZoneStatus::PutStatus(1, ZoneStatus::kSolo);
    ZoneProgram::PutProgram(0, 300);
    EXPECT_EQ(ZoneStatus::StatusOf(1), ZoneStatus::kSolo);
    EXPECT_EQ(setup().ZoneProgram(0), 300);
    // The zone's MIDI Bank and MIDI Program (bank 2, number 44, sent as 43) go before the program.
    EXPECT_EQ(takeChanges(), (std::vector<Heard>{{Subject::SetupInEditZoneValue, 1, 2, 6},
                                                 {Subject::SetupInEditZoneValue, 0, 11, 2},
                                                 {Subject::SetupInEditZoneValue, 0, 12, 44},
                                                 {Subject::SetupInEditZoneValue, 0, 93, 300}}));
    EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{nrpn(5, 1, 0, 0, 0, 6), nrpn(5, 0, 0, 0, 8, 2),
                                                  nrpn(5, 0, 0, 0, 9, 43), nrpn(5, 0, 0, 0, 14, 300)}));
}

TEST_F(SetupAndMasterApply, ABaseValueIsHeldStoredInItsByteAnnouncedAndSent) {
    ASSERT_TRUE(SetupInEditDispatch::ApplySetupBaseValue(5, 64));
    ASSERT_TRUE(SetupInEditDispatch::ApplySetupBaseValue(22, 40));  // "AUX FX Channel" 0..15, at byte 23
    EXPECT_EQ(setup().DAT_B.u8(5), 64);
    EXPECT_EQ(setup().DAT_B.u8(23), 15);
    // The tempo has no base byte; the clock source's "External" passes it as 0.
    const ByteBuffer base = setup().DAT_B;
    ASSERT_TRUE(SetupInEditDispatch::ApplySetupBaseValue(444, 500));
    ASSERT_TRUE(SetupInEditDispatch::ApplySetupBaseValue(444, 0));
    ASSERT_TRUE(SetupInEditDispatch::ApplySetupBaseValue(445, -4));
    EXPECT_EQ(setup().DAT_B, base);
    EXPECT_EQ(takeChanges(), (std::vector<Heard>{{Subject::SetupInEditBaseValue, kAny, 5, 64},
                                                 {Subject::SetupInEditBaseValue, kAny, 22, 15},
                                                 {Subject::SetupInEditBaseValue, kAny, 444, 400},
                                                 {Subject::SetupInEditBaseValue, kAny, 444, 0},
                                                 {Subject::SetupInEditBaseValue, kAny, 445, 0}}));
    EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{nrpn(4, 0, 1, 0, 2, 64), nrpn(4, 0, 0, 0, 9, 15),
                                                  nrpn(5, 0, 5, 0, 24, 400), nrpn(5, 0, 5, 0, 24, 0),
                                                  nrpn(5, 0, 5, 0, 25, 0)}));
}

TEST_F(SetupAndMasterApply, AnEffectValueIsStoredAnnouncedAndSentOrGathered) {
    ASSERT_TRUE(SetupInEditDispatch::ApplySetupEffectValue(36, -5));  // an aux level holds -1 at least
    EXPECT_EQ(setup().DAT_F.u8(36), 255);
    EXPECT_EQ(setup().DAT_F.u8(37), 255);
    ASSERT_TRUE(SetupInEditDispatch::ApplySetupEffectValue(197, -12));
    EXPECT_EQ(takeChanges(), (std::vector<Heard>{{Subject::SetupInEditEffectValue, kAny, 36, -1},
                                                 {Subject::SetupInEditEffectValue, kAny, 197, -12}}));
    EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{nrpn(6, 0, 1, 1, 2, -1)}) << "the EQ field waits for the timer";
    EXPECT_TRUE(editingState().TimerEQ.pending());
}

TEST_F(SetupAndMasterApply, AMasterValueIsHeldStoredAnnouncedAndSent) {
    ASSERT_TRUE(MasterDispatch::ApplyMasterValue(43, 5));
    ASSERT_TRUE(MasterDispatch::ApplyMasterValue(4, -300));  // "Tune" -100..100
    EXPECT_EQ(parameterState().MST_PAR[43], 5);
    EXPECT_EQ(parameterState().MST_PAR[4], -100);
    EXPECT_EQ(takeChanges(), (std::vector<Heard>{{Subject::MasterValue, kAny, 43, 5}, {Subject::MasterValue, kAny, 4, -100}}));
    EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{nrpn(14, 0, 1, 0, 1, 5), nrpn(14, 0, 0, 0, 1, -100)}));
}

TEST_F(SetupAndMasterApply, AMasterEffectValueIsStoredAnnouncedAndSentByItsPanel) {
    MasterClass master;
    ASSERT_TRUE(MasterDispatch::ApplyMasterEffectValue(master, 191, -100));  // EQ Gain, a signed pair
    ASSERT_TRUE(MasterDispatch::ApplyMasterEffectValue(master, 5, 1));
    EXPECT_EQ(master.DAT_F.u8(190), 255);
    EXPECT_EQ(master.DAT_F.u8(191), 156);
    EXPECT_EQ(master.DAT_F.u8(5), 1);
    EXPECT_EQ(takeChanges(), (std::vector<Heard>{{Subject::MasterEffectValue, kAny, 191, -100},
                                                 {Subject::MasterEffectValue, kAny, 5, 1}}));
    EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{nrpn(15, 0, 3, 0, 4, -100), nrpn(15, 0, 1, 3, 0, 1)}));
}

// A master that is not in edit holds an effects value to the range the master in edit's store
// gives it: both take the same value for every edit past either end of every field.
TEST_F(SetupAndMasterApply, AMasterNotInEditHoldsAnEffectValueAsTheMasterInEdit) {
    MasterClass inEdit;
    MasterClass other;
    editState().ZR5MASTER = &inEdit;
    int checked = 0;
    for (int position = 0; position < static_cast<int>(MasterClass::kEffectsBlockNeeded); ++position) {
        const std::optional<int> number = effect_block_values::master().numberAt(position);
        if (!number) continue;
        const parameter_store::Key key = effect_block_values::master().keyOf(*number);
        const std::optional<parameter_facts::Range> range = parameter_store::parameterStore().range(key);
        ASSERT_TRUE(range) << position;
        for (const int value : {range->min - 1000, range->max + 1000}) {
            ASSERT_TRUE(MasterDispatch::ApplyMasterEffectValue(inEdit, position, value)) << position;
            ASSERT_TRUE(MasterDispatch::ApplyMasterEffectValue(other, position, value)) << position;
            const std::vector<Heard> heard = takeChanges();
            ASSERT_EQ(heard.size(), 2U) << position;
            EXPECT_EQ(heard[1].value, heard[0].value) << "position " << position << ", value " << value;
            EXPECT_TRUE(range->contains(heard[1].value)) << "position " << position << ", value " << value;
        }
        ++checked;
    }
    editState().ZR5MASTER = nullptr;
    EXPECT_GT(checked, 0);
}

// A number that is not a parameter of the domain, or a zone the setup cannot have, changes no store,
// is not announced, sends nothing and does not mark the setup changed.
TEST_F(SetupAndMasterApply, RefusedNumbersChangeAnnounceAndSendNothing) {
    MasterClass master;
    const std::vector<std::pair<const char*, std::function<bool()>>> cases = {
        {"zone 16", [] { return SetupInEditDispatch::ApplySetupZoneValue(16, 17, 1); }},
        {"zone -1", [] { return SetupInEditDispatch::ApplySetupZoneValue(-1, 17, 1); }},
        {"a base number as a zone's", [] { return SetupInEditDispatch::ApplySetupZoneValue(0, 1005, 1); }},
        {"an effects number as a zone's", [] { return SetupInEditDispatch::ApplySetupZoneValue(0, 3000, 1); }},
        {"no zone parameter", [] { return SetupInEditDispatch::ApplySetupZoneValue(0, 15, 1); }},
        {"base 14", [] { return SetupInEditDispatch::ApplySetupBaseValue(14, 1); }},
        {"base 26, the zone count", [] { return SetupInEditDispatch::ApplySetupBaseValue(26, 1); }},
        {"effects 18", [] { return SetupInEditDispatch::ApplySetupEffectValue(18, 1); }},
        {"effects 286, a channel output", [] { return SetupInEditDispatch::ApplySetupEffectValue(286, 1); }},
        {"master 3", [] { return MasterDispatch::ApplyMasterValue(3, 1); }},
        {"master 219, between EQ and compressor", [&] { return MasterDispatch::ApplyMasterEffectValue(master, 219, 1); }},
    };
    const ZR5SetupClass before = setup();
    const ByteBuffer masterBefore = master.DAT_F;
    const auto masterValues = parameterState().MST_PAR.snapshot();
    editState().SetupHasChanged = 0;
    for (const auto& [what, edit] : cases) EXPECT_FALSE(edit()) << what;
    EXPECT_EQ(setup().DAT_B, before.DAT_B);
    EXPECT_EQ(setup().DAT_F, before.DAT_F);
    EXPECT_EQ(setup().DAT_Z, before.DAT_Z);
    EXPECT_EQ(master.DAT_F, masterBefore);
    EXPECT_EQ(parameterState().MST_PAR.snapshot(), masterValues);
    EXPECT_TRUE(takeChanges().empty());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(editState().SetupHasChanged, 0);
}

// Off line every apply stores and announces as on line, and nothing leaves.
TEST_F(SetupAndMasterApply, OffLineTheValuesAreStoredAndAnnouncedAndNothingIsSent) {
    editState().offline = false;
    MasterClass master;
    ASSERT_TRUE(SetupInEditDispatch::ApplySetupZoneValue(1, 17, 40));
    ASSERT_TRUE(SetupInEditDispatch::ApplySetupBaseValue(5, 64));
    ASSERT_TRUE(SetupInEditDispatch::ApplySetupEffectValue(197, -12));
    ASSERT_TRUE(MasterDispatch::ApplyMasterValue(43, 5));
    ASSERT_TRUE(MasterDispatch::ApplyMasterEffectValue(master, 34, 5));
    clock.advance(200);
    EXPECT_EQ(zoneByte(1, 18), 40);
    EXPECT_EQ(setup().DAT_B.u8(5), 64);
    EXPECT_EQ(setup().DAT_F.u8(197), 244);
    EXPECT_EQ(parameterState().MST_PAR[43], 5);
    EXPECT_EQ(master.DAT_F.u8(35), 5);
    EXPECT_EQ(takeChanges().size(), 5U);
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
