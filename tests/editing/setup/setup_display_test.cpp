// What the setup in edit shows: the setup browser's lines, the setup editor and its pages, the
// effect windows, the zone-copy windows, and the setup values decoded from its blocks.

#include "editing/setup/base/setup_display.h"

#include <gtest/gtest.h>

#include <optional>

#include "model/objects/edit_state.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "support/byte_literals.h"
#include "support/fakes/setup_windows.h"
#include "support/setup_in_edit_fixture.h"
#include "support/setup_value_seed.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using SetupDisplay::SetupPage;
using New_SetupModule::SetupValue;
using test_support::SetupLog;
using Log = std::vector<std::string>;

ZR5SetupClass& setup() { return editState().ZR5SET; }

void setValue(int zone, int parameter, int value) {
    test_support::setupSeed(zone, parameter) = value;
}

class SetupDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetupDisplay::Install();
        setup_in_edit_fixture::fill(setup(), "Stage", {zoneWith(0, 1), zoneWith(1, 2), zoneWith(2, 3)});
    }
    // A zone whose MIDI channel (byte 3) and program id (at 1128 + P) tell it apart.
    static ByteBuffer zoneWith(int seed, int channel, const std::vector<int>& pads = {0, 0, 0, 0, 0, 0, 0, 0}) {
        ByteBuffer zone = setup_in_edit_fixture::zone(seed, pads);
        zone.setU8(3, static_cast<std::uint8_t>(channel));
        const auto program = zone.size() - 8;
        zone.setU8(program, 4);
        zone.setU8(program + 1, static_cast<std::uint8_t>(seed));
        return zone;
    }
    SetupLog log;
    test_support::RecordingSetupBrowser browser{log};
};

TEST_F(SetupDisplayTest, BaseFillsTheBrowserLinesAndOnlyDecodesWhileTheEditorIsClosed) {
    editState().CUR_SetNo = 5;
    setValue(0, 1021, 7);  // Arp Sync and the tempo are not taken from the base block
    setValue(0, 1025, 120);
    setup().Display_Base();

    EXPECT_EQ(log, (Log{"browser name Stage", "browser lines [0005   Stage] [] [Zones: 3]"}));
    for (int i : {3, 4, 5, 7, 8, 9, 11, 12, 13, 15, 16, 20}) {
        EXPECT_EQ(SetupValue(0, 1000 + i), setup().DAT_B.u8(static_cast<std::size_t>(i))) << i;
    }
    EXPECT_EQ(SetupValue(0, 1022), setup().DAT_B.u8(23));
    EXPECT_EQ(SetupValue(0, 1024), setup().DAT_B.u8(25));
    EXPECT_EQ(SetupValue(0, 1021), 7);
    EXPECT_EQ(SetupValue(0, 1025), 120);
}

TEST_F(SetupDisplayTest, BaseReachesTheOpenEditorAndItsCommonPageWhenShowing) {
    editState().CUR_SetNo = 12345;
    test_support::RecordingSetupEditor editor(log);
    setup().Display_Base();
    editor.showing = {SetupPage::Common};
    setup().Display_Base();

    const Log once{"browser name Stage", "browser lines [12345   Stage] [] [Zones: 3]", "editor caption -1 Stage",
                   "editor caption 0 12345   Stage", "zones 3"};
    Log expected = once;
    expected.insert(expected.end(), once.begin(), once.end());
    expected.push_back("common page 0");
    EXPECT_EQ(log, expected);
}

TEST_F(SetupDisplayTest, ZoneRefreshesTheEditorOnlyForTheCurrentZoneWithEveryShownZonePage) {
    test_support::RecordingSetupEditor editor(log);
    editor.showing = {SetupPage::Arp, SetupPage::Riff, SetupPage::Knobs, SetupPage::Common};
    struct Case {
        int zone;
        int current;
        Log shown;
    };
    const Case cases[] = {
        {2, 1, {}},
        {1, 1, {"zone page 1", "knobs page 1", "riff page 1", "arp page 1"}},
        {0, 0, {"zone page 0", "knobs page 0", "riff page 0", "arp page 0"}},
    };
    for (const Case& c : cases) {
        log.clear();
        editState().CUR_Zone = c.current;
        setup().Display_Zone(c.zone);
        EXPECT_EQ(log, c.shown) << "zone " << c.zone;
        // The zone's row reads the zone's own block: there is no copy that could show another channel.
        EXPECT_EQ(SetupValue(c.zone, 3), c.zone + 1) << "zone " << c.zone << " reads its block";
        setup().DAT_Z.write(test_seam::key)[static_cast<std::size_t>(c.zone)].setU8(3, 9);
        EXPECT_EQ(SetupValue(c.zone, 3), 9) << "zone " << c.zone << " reads its block";
    }
}

TEST_F(SetupDisplayTest, OpenZoneCopyWindowTakesTheZoneOnlyWhenItWaitsAndNothingIsDecoded) {
    test_support::RecordingSetupEditor editor(log);
    test_support::OpenZoneCopyWindow copy;
    setValue(1, 3, -99);

    setup().Display_Zone(1);  // not waiting: nothing taken
    EXPECT_TRUE(copy.ZoneM.empty());
    EXPECT_FALSE(copy.getback);

    copy.getback = true;
    editState().CUR_Zone = 1;
    setup().Display_Zone(1);
    EXPECT_EQ(copy.ZoneM, setup().DAT_Z[1]);
    EXPECT_FALSE(copy.getback);
    setup().DAT_Z.write(test_seam::key)[1].setU8(0, 0xEE);
    EXPECT_NE(copy.ZoneM.u8(0), 0xEE) << "the window holds a copy";

    EXPECT_EQ(SetupValue(1, 3), -99);
    EXPECT_TRUE(log.empty());
}

// The spoken interface's flags send the zone to its paste window, else it goes to the zone paste
// dialog; with only one of the two open, that one takes it whatever the flags say.
TEST_F(SetupDisplayTest, TheSpokenFlagsChooseWhichOpenZonePasteWindowTakesTheZone) {
    enum Open { Dialog, Spoken, Both };
    const struct {
        Open open;
        bool vm, vv;
        bool dialogTakes, spokenTakes;
    } cases[] = {
        {Both, false, false, true, false}, {Both, true, false, false, true},  {Both, false, true, false, true},
        {Both, true, true, false, true},   {Dialog, true, false, true, false}, {Spoken, false, false, false, true},
    };
    test_support::RecordingSetupEditor editor(log);
    for (const auto& c : cases) {
        editState().V_M = c.vm;
        editState().V_V = c.vv;
        std::optional<test_support::OpenZoneCopyWindow> dialog;
        std::optional<test_support::OpenZoneCopyWindow> spoken;
        if (c.open != Spoken) dialog.emplace();
        if (c.open != Dialog) spoken.emplace(SetupDisplay::kSpokenPaste);
        for (auto* window : {&dialog, &spoken}) {
            if (*window) (*window)->getback = true;
        }
        setup().Display_Zone(2);
        const auto took = [](const std::optional<test_support::OpenZoneCopyWindow>& w) {
            return w && !w->getback && w->ZoneM == setup().DAT_Z[2];
        };
        EXPECT_EQ(took(dialog), c.dialogTakes) << c.open << c.vm << c.vv;
        EXPECT_EQ(took(spoken), c.spokenTakes) << c.open << c.vm << c.vv;
    }
    EXPECT_TRUE(log.empty()) << "the setup editor is left alone";
}

TEST_F(SetupDisplayTest, EffectsAreDecodedAndOnlyOpenEffectWindowsRedraw) {
    setup().Display_FX();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(SetupValue(0, 2284), setup().DAT_F.u8(284));

    test_support::RecordingAuxEffects aux(log);
    test_support::RecordingEqComp eq(log);
    setup().Display_FX();
    EXPECT_EQ(log, (Log{"aux effects", "eq comp"}));
}

// A cut-off block that arrives is not decoded at all: no cell of row 0 takes part of it.
TEST_F(SetupDisplayTest, ACutOffBaseOrEffectsBlockLeavesTheSetupValuesAsTheyWere) {
    setValue(0, 1003, 9);
    setValue(0, 2284, 9);
    setup().DAT_B.write(test_seam::key) = test_support::repeated(25, 1);
    setup().DAT_F.write(test_seam::key) = test_support::repeated(316, 1);
    setup().Display_Base();
    setup().Display_FX();
    EXPECT_EQ(SetupValue(0, 1003), 9);
    EXPECT_EQ(SetupValue(0, 2284), 9);
    setup().DAT_B.write(test_seam::key) = test_support::repeated(26, 1);
    setup().DAT_F.write(test_seam::key) = test_support::repeated(317, 1);
    setup().Display_Base();
    setup().Display_FX();
    EXPECT_EQ(SetupValue(0, 1003), 1);
    EXPECT_EQ(SetupValue(0, 2284), 1);
}

TEST(SetupValueDecoders, EffectsBlockFieldsReadTheirOwnForms) {
    ByteBuffer fx(ZR5SetupClass::kEffectsLength);
    fx.setU8(2 + 4, 1);  // allocation of channel 4: 1 + 1
    fx.setU8(18 + 4, 1);
    fx.setU8(18 + 5, 9);  // channel 5: byte 2 + k is 0, so 0 whatever byte 18 + k holds
    fx.setU8(190, 254);   // EQ 2191 = 251 - 256
    fx.setU8(191, 251);
    fx.setU8(192, 1);     // EQ 2193: any high byte but 0 takes 256 off
    fx.setU8(193, 0);
    fx.setU8(194, 0);
    fx.setU8(195, 12);
    fx.setU8(162, 1);     // aux 1 chain 440
    fx.setU8(163, 184);
    fx.setU8(40, 255);    // aux 1 of channel 3: marked -1 whatever the next byte holds
    fx.setU8(41, 77);
    fx.setU8(66, 0);      // aux 2 of channel 0 from the byte after the marker
    fx.setU8(67, 33);
    fx.setU8(286 + 2 * 15, 3);  // output of channel 16
    New_SetupModule::APL_SetupEQCOMP(fx);

    EXPECT_EQ(SetupValue(0, 3004), 2);
    EXPECT_EQ(SetupValue(0, 3005), 0);
    EXPECT_EQ(SetupValue(0, 2191), -5);
    EXPECT_EQ(SetupValue(0, 2193), -256);
    EXPECT_EQ(SetupValue(0, 2195), 12);
    EXPECT_EQ(SetupValue(0, 3162), 440);
    EXPECT_EQ(SetupValue(0, 3303), -1);
    EXPECT_EQ(SetupValue(0, 3400), 33);
    EXPECT_EQ(SetupValue(0, 3715), 3);
}

TEST(SetupValueDecoders, ZoneCommonPartAndProgramIdBehindThePads) {
    ByteBuffer zone = setup_in_edit_fixture::zone(3, {1, 2, 3, 4, 0, 0, 0, 0});  // P = 119
    zone.setU8(3, 0xFF);   // channel, signed: -1
    zone.setU8(4, 0xF0);   // input channel: negative becomes 0
    zone.setU8(18, 36);    // low key
    zone.setU8(21, 0xFF);  // transpose, 16 bits signed: -12
    zone.setU8(22, 0xF4);
    zone.setU8(1128 + 119, 4);  // program id 1025
    zone.setU8(1129 + 119, 1);
    New_SetupModule::APL_Setup_Zone(7, zone);

    EXPECT_EQ(SetupValue(7, 3), -1);
    EXPECT_EQ(SetupValue(7, 40), 0);
    EXPECT_EQ(SetupValue(7, 21), -12);
    EXPECT_EQ(SetupValue(7, 17), 36);
    EXPECT_EQ(SetupValue(7, 93), 1025);
    EXPECT_EQ(SetupValue(6, 3), 0) << "other rows are not touched";
}

TEST(SetupValueDecoders, ShortBlocksLeaveTheCellsTheyDoNotReachAsTheyWere) {
    setValue(0, 1024, 9);
    setValue(0, 3715, 9);
    setValue(2, 93, 9);
    const ByteBuffer base = test_support::repeated(20, 1);
    New_SetupModule::APL_SetupBase(base);
    New_SetupModule::APL_SetupEQCOMP(test_support::repeated(300, 1));
    New_SetupModule::APL_Setup_Zone(2, test_support::repeated(40, 1));
    New_SetupModule::APL_Setup_Zone(16, test_support::repeated(40, 1));  // no such zone: nothing

    EXPECT_EQ(SetupValue(0, 1016), 1);
    EXPECT_EQ(SetupValue(0, 1024), 9);
    EXPECT_EQ(SetupValue(0, 3715), 9);
    EXPECT_EQ(SetupValue(2, 3), 1);
    EXPECT_EQ(SetupValue(2, 93), 9);
}

}  // namespace
