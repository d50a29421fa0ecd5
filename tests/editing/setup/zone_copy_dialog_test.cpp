// The zone copy dialog without a screen: its list modes, the zone buttons of a chosen setup, the
// presses that paste a zone into the target, the channel each pasted zone takes, Cancel's undo,
// the import's channel continuation, and the checks on stored data.

#include "editing/setup/zone/zone_copy_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/protocol/exchange/protocol_state.h"
#include "midi/transfer/sections/setup_in_edit_sends.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/stored_setup.h"
#include "support/byte_literals.h"
#include "support/recording_object_grid.h"
#include "support/sent_midi.h"
#include "support/setup_in_edit_fixture.h"
#include "support/write_seam.h"

namespace zone_copy_dialog_test {

using platform::ByteBuffer;
using ZoneCopyModel::WinCopyZoneModel;
using setup_in_edit_fixture::storedSetup;
using setup_in_edit_fixture::zoneOf;

constexpr int kTargetZone = 1;

using ZoneListGrid = test_support::RecordingObjectGrid;

// The dialog works on the global edit state, which borrows store by pointer, and replies reach it
// through the change hub. TearDown must undo both links, since store and dialog end with the test
// while the edit state and the hub live on.
class ZoneCopyDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // True lets the dialog send and false keeps it silent, whatever the name suggests.
        editState().offline = true;  // on line
        editState().ZR5OBJ = &store;
        // Differs from the opener's channel 6 and from the edit setup's own channels 1 to 3, so a
        // test can tell which source a channel came from.
        editState().MSC_channel = 12;
        SetupDisplay::Install();
        setup_in_edit_fixture::fill(setup(), "Edit", {zoneOf(1, 1, 3), zoneOf(2, 2, 4), zoneOf(3, 3, 5)});
        setup().SetZoneCount(test_seam::key, 3);
        // Ids and names sort differently: by id the list is 9, 40, 3000, by name (Alpha, Moon,
        // Zebra) it is 9, 3000, 40. That is how the list modes can be told apart.
        store.Setup.write(test_seam::key, 40).DATA = storedSetup("Zebra", 3, 3);
        store.Setup.write(test_seam::key, 9).DATA = storedSetup("Alpha", 16, 16, 100);
        store.Setup.write(test_seam::key, 3000).DATA = storedSetup("Moon", 0, 0);
        store.Program.write(test_seam::key, 7).DATA = test_support::join({ByteBuffer::fromString("Warm Pad"), ByteBuffer(400)});
        changeHub().attach<SetupDisplay::ZoneCopyWindow>(&dialog);
    }
    void TearDown() override {
        changeHub().detach<SetupDisplay::ZoneCopyWindow>(&dialog);
        SetupDisplay::Remove();
        editState().ZR5OBJ = nullptr;
    }
    static ZR5SetupClass& setup() { return editState().ZR5SET; }
    void open(const std::string& mode, int zone) {
        dialog.Event_Open();
        dialog.ShowMe(mode, zone, 6);
    }
    // The instrument's reply for zone z of its edit setup.
    static void reply(int zone, const ByteBuffer& block) {
        // The bytes must be in place before Display_Zone, because the dialog takes its restore
        // copy from them when the notice arrives.
        setup().DAT_Z.write(test_seam::key)[static_cast<std::size_t>(zone)] = block;
        setup().Display_Zone(zone);
    }
    // What sending `block` as zone z of the edit setup puts on the wire (recorded by `sent`, then
    // taken off its list; the dialog does not see the display that follows).
    ByteBuffer zoneMessage(test_support::SentMidi& sent, int zone, const ByteBuffer& block) {
        // The expected message is made by the real sender: the block is lent to the edit setup and
        // sent, then the former bytes are put back, so the checks that follow find the setup
        // unchanged.
        const ByteBuffer kept = setup().DAT_Z[static_cast<std::size_t>(zone)];
        changeHub().detach<SetupDisplay::ZoneCopyWindow>(&dialog);
        setup().DAT_Z.write(test_seam::key)[static_cast<std::size_t>(zone)] = block;
        SetupInEditSends::Send_Edit_SetupZone(zone, SetupInEditSends::kStatusEdit);
        setup().DAT_Z.write(test_seam::key)[static_cast<std::size_t>(zone)] = kept;
        changeHub().attach<SetupDisplay::ZoneCopyWindow>(&dialog);
        // Calling back() on an empty vector is undefined; an empty result makes the caller's
        // comparison fail instead.
        if (sent.messages.empty()) return {};
        ByteBuffer message = sent.messages.back();
        sent.messages.pop_back();
        return message;
    }
    int visibleButtons() const { return test_support::visibleCount(dialog.buttons); }

    ZR5Class store;
    // Must stay declared before dialog, which is built from it; members are initialized in the
    // order of their declaration.
    ZoneListGrid grid;
    WinCopyZoneModel dialog{grid};
};

TEST_F(ZoneCopyDialogTest, ListModesCycleFromTheFoundList) {
    // The last field names the mode that comes next ("A...Z" while the found list shows), and the
    // fourth step repeats the first, which closes the cycle after three modes. Row 0 leads each
    // list and stands for no choice.
    const std::vector<test_support::ListModeStep> steps{{{0, 9, 40, 3000}, 3, "Found:", "A...Z"},
                                                        {{0, 9, 3000, 40}, 3, "Sorted A...Z:", "All"},
                                                        {{0}, 2560, "All Setups:", "Found"},
                                                        {{0, 9, 40, 3000}, 3, "Found:", "A...Z"}};
    test_support::expectListModeSteps(dialog, grid, steps);
    EXPECT_EQ(dialog.SpGrid_GetCaption(40, 0), "40");
    EXPECT_EQ(dialog.SpGrid_GetCaption(40, 1), "Zebra");
    EXPECT_EQ(dialog.SpGrid_GetCaption(41, 1), "") << "an empty slot shows only its number";
    EXPECT_EQ(dialog.SpGrid_GetCaption(40, 2), "");
}

TEST_F(ZoneCopyDialogTest, OpenerModesSetTitleCancelAndRequest) {
    test_support::SentMidi sent;
    open("P", kTargetZone);
    EXPECT_EQ(dialog.title, "Paste Zone From...");
    EXPECT_TRUE(dialog.cancelVisible);
    EXPECT_TRUE(dialog.getback);
    ASSERT_EQ(sent.messages.size(), 1U) << "paste mode asks for the target zone";
    EXPECT_EQ(sent.messages[0].u8(4), 11);  // setup
    EXPECT_EQ(sent.messages[0].u8(8), 2);   // section zone
    EXPECT_EQ(sent.messages[0].u8(9), kTargetZone);
    sent.messages.clear();
    // Reusing the dialog just opened in mode P shows that ShowMe clears what that mode set: both
    // flags must fall back to false.
    open("A", 2);
    EXPECT_EQ(dialog.title, "Import Zone From...");
    EXPECT_FALSE(dialog.cancelVisible);
    EXPECT_FALSE(dialog.getback);
    EXPECT_TRUE(sent.messages.empty());
}

// Captions line up the program ids; the zone count is held to the 16 buttons; an id the store
// cannot hold has no name; a setup without data or without zones hides every button.
TEST_F(ZoneCopyDialogTest, ChosenSetupShowsItsZones) {
    store.Setup.write(test_seam::key, 41).DATA = storedSetup("Many", 40, 16, 5200);
    struct Case {
        int id;
        int visible;
    };
    // The order matters: 3000 follows a setup with all 16 buttons showing, so any left over from
    // it would be counted. FromPN takes the id even when there is no zone to show.
    for (const Case c : {Case{40, 3}, Case{9, 16}, Case{41, 16}, Case{3000, 0}, Case{2000, 0}}) {
        dialog.GridAction(c.id);
        EXPECT_EQ(visibleButtons(), c.visible) << c.id;
        EXPECT_EQ(dialog.FromPN, c.id);
    }
    dialog.GridAction(40);
    // The button number is padded to five characters and the program id to four digits. Button
    // index 9 of setup 9 shows program 100 + 9 = 109, for which the store has no name.
    EXPECT_EQ(dialog.buttons[0].caption, "1    0007  Warm Pad");
    EXPECT_EQ(dialog.spoken, "Setup 40  Zebra");
    dialog.GridAction(9);
    EXPECT_EQ(dialog.buttons[9].caption, "10   0109  ");
    dialog.GridAction(41);
    EXPECT_EQ(dialog.buttons[15].caption, "16   5215  ") << "no stored program to name";
    dialog.GridAction(0);
    EXPECT_EQ(dialog.FromPN, 41) << "no row chosen changes nothing";
}

TEST_F(ZoneCopyDialogTest, PressPastesTheZoneWithTheRightChannel) {
    test_support::SentMidi sent;
    EXPECT_EQ(dialog.ButL_Click(0).text(), "Select Setup!");
    open("P", kTargetZone);
    dialog.GridAction(40);
    sent.messages.clear();

    ASSERT_TRUE(dialog.ButL_Click(2));
    EXPECT_TRUE(dialog.buttons[2].pressed);
    ByteBuffer expected = store.Setup[40].GET_ZONE(2);
    // The editor's copy of the target zone has channel 2, yet that is not used before the
    // instrument has answered.
    expected.setU8(3, 6);  // no reply yet: the opener's channel
    EXPECT_EQ(setup().DAT_Z[kTargetZone], expected);
    ASSERT_EQ(sent.messages.size(), 1U);
    // A copy and not a reference, since zoneMessage adds to the same vector and may move its
    // elements.
    const ByteBuffer first = sent.messages[0];
    EXPECT_EQ(first, zoneMessage(sent, kTargetZone, expected));
    EXPECT_TRUE(dialog.summaryVisible);
    EXPECT_EQ(dialog.summary[1], 9) << "the preview shows the pasted zone's program";

    // Channel 14 differs from the opener's 6 and from the 2 in the editor's copy, so finding it
    // after the next press proves that it came from this reply.
    reply(kTargetZone, zoneOf(1, 14, 3));
    ASSERT_TRUE(dialog.ButL_Click(0));
    EXPECT_FALSE(dialog.buttons[2].pressed) << "one button pressed at a time";
    EXPECT_EQ(setup().DAT_Z[kTargetZone].u8(3), 14) << "the target zone keeps its own channel";
    ASSERT_TRUE(dialog.ButL_Click(0));
    EXPECT_EQ(sent.messages.size(), 3U) << "each press sends again";

    dialog.GridAction(9);
    for (const auto& b : dialog.buttons) EXPECT_FALSE(b.pressed);
    EXPECT_EQ(dialog.summary[1], 7) << "another setup keeps the last summary";
}

// Only the reply for the target zone is the restore copy; Cancel writes it back byte for byte.
TEST_F(ZoneCopyDialogTest, CancelRestoresTheTargetZoneExactly) {
    const ByteBuffer before = setup().DAT_Z[kTargetZone];
    test_support::SentMidi sent;
    open("P", kTargetZone);
    dialog.GridAction(40);
    // This paste makes the target zone display as well. Were that taken for the reply, Cancel
    // would put back the pasted bytes and the original would be lost.
    ASSERT_TRUE(dialog.ButL_Click(1));
    EXPECT_TRUE(dialog.ZoneM.empty()) << "the paste's own display is not taken as the zone as it was";
    setup().Display_Zone(0);
    EXPECT_TRUE(dialog.ZoneM.empty()) << "another zone is not taken";
    EXPECT_TRUE(dialog.getback);

    ASSERT_TRUE(dialog.Cancel());
    EXPECT_EQ(setup().DAT_Z[kTargetZone], before) << "before the reply the editor's copy at open goes back";
    const ByteBuffer restored = sent.messages.back();
    EXPECT_EQ(restored, zoneMessage(sent, kTargetZone, before));

    const ByteBuffer instrument = zoneOf(8, 11, 4);
    // Opening again starts a new wait for a reply. Its bytes differ from those the editor holds,
    // which shows that Cancel prefers the reply.
    open("P", kTargetZone);
    reply(kTargetZone, instrument);
    EXPECT_EQ(dialog.ZoneM, instrument);
    dialog.GridAction(9);
    // Two pastes in a row: Cancel has to go back to the reply, not to the state between the two.
    ASSERT_TRUE(dialog.ButL_Click(4));
    ASSERT_TRUE(dialog.ButL_Click(5));
    ASSERT_TRUE(dialog.Cancel());
    EXPECT_EQ(setup().DAT_Z[kTargetZone], instrument);
    const ByteBuffer resent = sent.messages.back();
    EXPECT_EQ(resent, zoneMessage(sent, kTargetZone, instrument));
}

TEST_F(ZoneCopyDialogTest, ImportArmsTheChannelContinuationAndCancelSendsNothing) {
    test_support::SentMidi sent;
    open("A", 2);
    dialog.GridAction(40);
    ASSERT_TRUE(dialog.ButL_Click(0));
    // The zone itself is pasted with the opener's channel 6, while zone 2 and MSC_channel 12 wait
    // in the protocol state for the continuation.
    EXPECT_EQ(protocolState().ACK_OPCODE, 2000);
    EXPECT_EQ(protocolState().ACK_VALUE[0], 2) << "the last zone";
    EXPECT_EQ(protocolState().ACK_VALUE[1], 12);
    EXPECT_EQ(setup().DAT_Z[2].u8(3), 6);
    sent.messages.clear();
    ASSERT_TRUE(dialog.Cancel());
    EXPECT_TRUE(sent.messages.empty());
    // TearDown does not reset this global state. It is cleared here so that a 0 after the next
    // press proves that the off-line paste armed nothing.
    protocolState().ACK_OPCODE = 0;

    editState().offline = false;  // off line: the copy changes, nothing is sent or armed
    ASSERT_TRUE(dialog.ButL_Click(1));
    EXPECT_EQ(protocolState().ACK_OPCODE, 0);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(setup().DAT_Z[2].u8(22), store.Setup[40].GET_ZONE(1).u8(22));
}

TEST_F(ZoneCopyDialogTest, ShortZoneIsNeverPastedAndEscapeCloses) {
    ByteBuffer shortZone = storedSetup("Short", 2, 0);
    // The setup claims two zones, but only 60 bytes follow its fixed part, too few for one. The
    // press still reports success; what must not happen is a change to the target, a send or a
    // summary.
    shortZone = test_support::join({shortZone, ByteBuffer(60)});
    store.Setup.write(test_seam::key, 50).DATA = shortZone;
    test_support::SentMidi sent;
    open("A", 2);
    dialog.GridAction(50);
    const ByteBuffer before = setup().DAT_Z[2];
    ASSERT_TRUE(dialog.ButL_Click(0));
    EXPECT_EQ(setup().DAT_Z[2], before);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(dialog.summaryVisible);

    EXPECT_EQ(WinCopyZoneModel::KeyDown("\x1b"), ZoneCopyModel::KeyResult::Close);
    EXPECT_EQ(WinCopyZoneModel::KeyDown("\r"), ZoneCopyModel::KeyResult::NotHandled);
    EXPECT_EQ(WinCopyZoneModel::KeyDown("a"), ZoneCopyModel::KeyResult::NotHandled);
}

}  // namespace zone_copy_dialog_test
