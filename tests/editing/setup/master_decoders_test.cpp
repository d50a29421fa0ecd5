// The decoders of the master MIDI-mode and effects sections: every field read where and as the
// section lays it out, the setup's clock and tempo taken along, the remembered setup tempo seeded
// once, and a short section decoding only the fields it holds.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editing/core/state/editing_state.h"
#include "editing/program/display/program_display.h"
#include "editing/setup/master/master_decoders.h"
#include "editing/setup/master/master_receive.h"
#include "editing/setup/master/master_views.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup_fields/master_object.h"
#include "params/parameter_state.h"
#include "platform/notices/notices.h"
#include "support/write_seam.h"

namespace master_decoders_cases {
namespace {

namespace mm = New_MasterModule;
using platform::ByteBuffer;

std::int64_t masterAt(int n) { return parameterState().MST_PAR[static_cast<std::size_t>(n)]; }
void setMasterAt(int n, std::int64_t v) { New_MasterModule::MasterValueWrites::put(test_seam::key, static_cast<std::size_t>(n), v); }
int setupAt(int n) { return parameterState().STP_PAR(0, n); }

// Builds a section from (offset, value) pairs; offsets not listed hold 0, which the expected
// results rely on.
ByteBuffer block(std::size_t size, const std::vector<std::pair<int, int>>& bytes) {
    ByteBuffer b(size);
    for (auto [at, value] : bytes) b.setU8(static_cast<std::size_t>(at), static_cast<std::uint8_t>(value));
    return b;
}

// The first number in bytes is an offset in the section, the first in values a parameter number,
// and the two can differ: MIDI byte 52 is parameter 50.
struct Case {
    const char* what;
    std::vector<std::pair<int, int>> bytes;
    std::vector<std::pair<int, int>> values;  // (parameter, value) after decoding
};

class MasterDecoders : public ::testing::Test {
protected:
    // These values outlive a test. Setup_mTempo must be back at 0, as a tempo left by an earlier
    // test would keep the first received one from seeding it.
    void SetUp() override {
        New_MasterModule::MasterValueWrites::fill(test_seam::key, 0);
        editingState().Setup_mTempo = 0;
        platform::setNotices(&notices);
    }
    void TearDown() override { platform::setNotices(nullptr); }
    platform::RecordingNotices notices;
};

TEST_F(MasterDecoders, TheMidiModeSectionsFieldsDecodeByTheirEncodings) {
    // A tempo is one word in hundredths: 0x3039 is 12345, split into 123 and 45. In a signed pair
    // the high byte only gives the sign: 255, 246 is 246 - 256 = -10, and 128, 250 is -6, not the
    // 16-bit value -32518. With a high byte of 0, a low byte of 200 stays 200. Unsigned words use
    // both bytes: 1, 2 is 258.
    const std::vector<Case> cases = {
        {"tempo 12000 hundredths", {{23, 0x2E}, {24, 0xE0}}, {{21, 120}, {22, 0}}},
        {"tempo 12345 hundredths", {{23, 0x30}, {24, 0x39}}, {{21, 123}, {22, 45}}},
        {"negative tune", {{3, 255}, {4, 246}}, {{4, -10}}},
        {"only the high byte signs", {{3, 0}, {4, 200}}, {{4, 200}}},
        {"high byte 128 signs", {{5, 128}, {6, 250}}, {{6, -6}}},
        {"MIDI transpose", {{63, 255}, {64, 255}}, {{62, -1}}},
        {"channel byte less 1", {{52, 1}}, {{50, 0}}},
        {"channel 16", {{52, 16}}, {{50, 15}}},
        {"change setups only for 1", {{51, 2}}, {{49, 0}}},
        {"change setups 1", {{51, 1}}, {{49, 1}}},
        {"16-bit fields", {{13, 1}, {14, 2}, {33, 10}, {34, 0}, {43, 0}, {44, 200}}, {{12, 258}, {32, 2560}, {42, 200}}},
        {"single bytes", {{2, 1}, {20, 1}, {45, 3}, {60, 17}, {72, 1}}, {{2, 1}, {18, 1}, {43, 3}, {58, 17}, {70, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(mm::APL_Master(block(MasterClass::kMidiBlockLength, c.bytes)));
        for (auto [parameter, value] : c.values) EXPECT_EQ(masterAt(parameter), value) << parameter;
    }
}

TEST_F(MasterDecoders, TheClockAndTempoGoToTheSetupAndTheFirstTempoSeedsTheSetupTempo) {
    ASSERT_TRUE(mm::APL_Master(block(100, {{23, 0x30}, {24, 0x39}, {26, 1}})));
    EXPECT_EQ(setupAt(1025), 123);
    EXPECT_EQ(setupAt(1026), 1);
    EXPECT_EQ(setupAt(1027), 45);
    // Only the whole part seeds the remembered tempo; the 45 hundredths go to setup value 1027.
    EXPECT_EQ(editingState().Setup_mTempo, 123);
    // A setup tempo already set stays; a received tempo of 0 seeds nothing.
    ASSERT_TRUE(mm::APL_Master(block(100, {{23, 0x2E}, {24, 0xE0}})));
    EXPECT_EQ(setupAt(1025), 120);
    EXPECT_EQ(editingState().Setup_mTempo, 123);
    editingState().Setup_mTempo = 0;
    ASSERT_TRUE(mm::APL_Master(block(100, {})));
    EXPECT_EQ(editingState().Setup_mTempo, 0);
}

TEST_F(MasterDecoders, TheEffectsSectionsFieldsDecodeByTheirEncodings) {
    // An EQ or compressor pair is its low byte less 256 when the high byte is not 0: 1, 5 gives
    // -251. An aux level marked by a high byte of 255 or 128 gives -1 instead, so 128, 0 is -1 and
    // not -256. An allocation is the sum of two bytes that lie 16 apart, unless the first is 0: 1
    // and 1 give 2, but 0 and 1 give 0. Chains are words: 1 * 256 + 44 = 300.
    const std::vector<Case> cases = {
        {"EQ pair with high 255", {{190, 255}, {191, 244}}, {{191, -12}}},
        {"EQ pair: any high byte but 0 is negative", {{190, 1}, {191, 5}}, {{191, -251}}},
        {"compressor pair", {{236, 0}, {237, 40}, {278, 255}, {279, 200}}, {{237, 40}, {279, -56}}},
        {"switches from their byte", {{189, 1}, {231, 1}, {233, 2}, {235, 1}, {239, 2}, {282, 1}, {283, 1}, {284, 1}},
         {{189, 1}, {231, 1}, {233, 2}, {235, 1}, {239, 2}, {282, 1}, {283, 1}, {284, 1}}},
        {"aux level marked", {{34, 255}, {35, 255}}, {{3300, -1}}},
        {"aux level", {{34, 0}, {35, 100}}, {{3300, 100}}},
        {"aux level marker 128", {{34, 128}, {35, 0}}, {{3300, -1}}},
        {"aux 2 level, channel 16", {{96, 0}, {97, 120}}, {{3415, 120}}},
        {"allocation adds its second byte", {{2, 1}, {18, 1}}, {{3000, 2}}},
        {"allocation 0 ignores its second byte", {{2, 0}, {18, 1}}, {{3000, 0}}},
        {"send points from the pair's second byte", {{98, 9}, {99, 2}, {161, 1}}, {{3100, 2}, {3215, 1}}},
        {"aux chains and overrides",
         {{162, 1}, {163, 44}, {164, 10}, {165, 0}, {167, 2}, {169, 1}, {171, 2}, {173, 1}, {174, 200}, {175, 7}},
         {{3162, 300}, {3164, 2560}, {3167, 2}, {3169, 1}, {3171, 2}, {3173, 1}, {3174, 200}, {3175, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(mm::APL_MasterEQCOMP(block(MasterClass::kEffectsBlockLength, c.bytes)));
        for (auto [parameter, value] : c.values) EXPECT_EQ(masterAt(parameter), value) << parameter;
    }
}

TEST_F(MasterDecoders, TheUnshownAuxRowsAreNotDecoded) {
    // 9 serves as a mark: the block below holds 3 in each byte, and none of the encodings above
    // makes 9 out of 3s, so a decoded row would show.
    setMasterAt(3505, 9);
    setMasterAt(3615, 9);
    ByteBuffer full(500);
    for (std::size_t i = 0; i < full.size(); ++i) full.setU8(i, 3);
    ASSERT_TRUE(mm::APL_MasterEQCOMP(full));
    EXPECT_EQ(masterAt(3505), 9);
    EXPECT_EQ(masterAt(3615), 9);
}

TEST_F(MasterDecoders, AShortSectionDecodesOnlyTheFieldsItHoldsAndSaysHowManyItLacked) {
    // 77 marks the values before decoding: fields inside the short blocks replace it, and those
    // past the end must leave it standing.
    for (int n : {50, 62, 70, 3175, 279, 284}) setMasterAt(n, 77);
    // 63 bytes: "Receive/Transmit Channel" (52) is in, the MIDI "Transpose" (63, 64) and
    // "FX Mode" (72) are not.
    const platform::Outcome midi = mm::APL_Master(block(63, {{52, 5}}));
    // A short section counts as a failure even though the fields it holds have been decoded.
    EXPECT_FALSE(midi);
    EXPECT_EQ(masterAt(50), 4);
    EXPECT_EQ(masterAt(62), 77);
    EXPECT_EQ(masterAt(70), 77);
    // The transpose pair counts as one value although both of its bytes are missing; FX Mode is
    // the second.
    EXPECT_NE(midi.text().find("2 of its values"), std::string::npos) << midi.text();
    // 176 bytes: everything up to the aux settings, none of the EQ, compressor or bar.
    const platform::Outcome effects = mm::APL_MasterEQCOMP(block(176, {{175, 6}}));
    EXPECT_FALSE(effects);
    EXPECT_EQ(masterAt(3175), 6);
    EXPECT_EQ(masterAt(279), 77);
    EXPECT_EQ(masterAt(284), 77);
    // An empty block reads nothing at all.
    EXPECT_FALSE(mm::APL_Master(ByteBuffer()));
    EXPECT_EQ(masterAt(50), 4);
}

// One object plays all four window kinds and logs its display and update calls; the other calls do
// nothing and leave no entry.
struct SectionWindows final : mm::MasterMidView, mm::MasterTabView, mm::MasterEqCompView, mm::MasterFxView {
    std::vector<std::string> seen;
    void Par_SetValueM(int) override {}
    void DisplayMTR() override { seen.emplace_back("DisplayMTR"); }
    void Par_SetValueMT(int) override {}
    void DisplayTAB() override { seen.emplace_back("DisplayTAB"); }
    void ArmTimerR() override {}
    void PanelSetValueM(int) override {}
    void UpdateMe() override { seen.emplace_back("UpdateMe"); }
    void Par_SetVisibleM(int, bool) override {}
    void AllocationSetValueM(int) override {}
    void UpdateAFX() override { seen.emplace_back("UpdateAFX"); }
};

TEST_F(MasterDecoders, AReceivedSectionIsDecodedBeforeTheOpenWindowsShowIt) {
    MasterClass master;
    editState().ZR5MASTER = &master;
    SectionWindows windows;
    std::int64_t tempoSeen = -1;
    // Reads the parameter at the moment it is told to redraw; if the windows were told before the
    // decoding, it would see the 0 from SetUp instead of 120.
    struct TempoCheck final : mm::MasterMidView {
        std::int64_t* seen;
        explicit TempoCheck(std::int64_t* s) : seen(s) {}
        void Par_SetValueM(int) override {}
        void DisplayMTR() override { *seen = parameterState().MST_PAR[21]; }
    } check(&tempoSeen);
    std::vector<Subscription> listening;
    listening.push_back(mm::Listen(static_cast<mm::MasterMidView&>(check)));
    // windows is all four views at once, so the cast picks the one it listens as. It is not
    // attached as a MasterMidView, which is why DisplayMTR is absent from the calls expected
    // below.
    listening.push_back(mm::Listen(static_cast<mm::MasterTabView&>(windows)));
    listening.push_back(mm::Listen(static_cast<mm::MasterEqCompView&>(windows)));
    listening.push_back(mm::Listen(static_cast<mm::MasterFxView&>(windows)));
    master.DAT_M.setU8(23, 0x2E);
    master.DAT_M.setU8(24, 0xE0);
    // Byte 34 stays at 0, or the level would come out as -1 instead of 64.
    master.DAT_F.write(test_seam::key).setU8(35, 64);
    mm::MasterMidiSectionTaken();
    mm::MasterEffectsSectionTaken();
    EXPECT_EQ(tempoSeen, 120);
    EXPECT_EQ(masterAt(3300), 64);
    EXPECT_EQ(windows.seen, (std::vector<std::string>{"DisplayTAB", "UpdateAFX", "UpdateMe"}));
    EXPECT_TRUE(notices.log.notices().empty());
    // Dropping the subscriptions takes the windows off the hub; the byte then changes to 65, so
    // that a skipped decode would show as 64.
    listening.clear();
    // With no window open the section is still decoded.
    master.DAT_F.write(test_seam::key).setU8(35, 65);
    mm::MasterEffectsSectionTaken();
    EXPECT_EQ(masterAt(3300), 65);
    // master is local to the test, so the shared pointer must not outlive it.
    editState().ZR5MASTER = nullptr;
}

// The receive display the app attaches hands each master section the master object took to the
// decoders.
TEST_F(MasterDecoders, TheReceiveDisplayDecodesTheSectionsTheMasterObjectTook) {
    MasterClass master;
    editState().ZR5MASTER = &master;
    master.DAT_M.setU8(52, 3);
    master.DAT_F.write(test_seam::key).setU8(283, 1);
    ProgramDisplay::ProgramReceiveDisplay display;
    // No window listens here, so the results depend on the display passing both sections to the
    // decoders: channel byte 3 becomes 2, and byte 283 is taken as it is.
    display.Master_MIDI_Taken();
    display.Master_FX_Taken();
    EXPECT_EQ(masterAt(50), 2);
    EXPECT_EQ(masterAt(283), 1);
    editState().ZR5MASTER = nullptr;
}

}  // namespace
}  // namespace master_decoders_cases
