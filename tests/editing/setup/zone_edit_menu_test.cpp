// The setup editor's zone edit menu: its entries with and without a copied zone, and what each
// command does to the setup in edit, the copy buffer, the instrument and the changed flag: a paste
// keeps the target zone's channel, the last zone is never removed, a sixteenth zone is the last,
// a command that finds no initial setup or no copied zone says so and changes nothing.

#include "editing/setup/zone/zone_edit_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/core/state/editing_state.h"
#include "editing/program/commands/stored_object_commands.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/stored_setup.h"
#include "model/views/transfer_window_views.h"
#include "support/byte_literals.h"
#include "support/fakes/recording_transfer_windows.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "support/setup_in_edit_fixture.h"
#include "support/write_seam.h"

namespace zone_edit_menu_test {

using namespace Setup_Menu_Module;
using platform::ByteBuffer;
using test_support::entriesOf;
using test_support::MenuEntries;

constexpr std::size_t kChannelByte = 3;

// The seed sets the content of the block, so zones made from different seeds can be told apart;
// the channel byte is then overwritten with a known value.
ByteBuffer zoneOnChannel(int seed, int channel) {
    ByteBuffer block = setup_in_edit_fixture::zone(seed);
    block.setU8(kChannelByte, static_cast<std::uint8_t>(channel));
    return block;
}

// Takes the place of the zone copy window and notes each opening as mode, zone index and channel:
// "P 1 2" is paste mode for zone index 1 on channel 2.
struct Dialog : TransferWindowViews {
    bool ZoneCopyThere() override { return true; }
    void WinCopyZone_ShowMe(const std::string& mode, int zone, int channel) override {
        shown.push_back(mode + " " + std::to_string(zone) + " " + std::to_string(channel));
    }
    std::vector<std::string> shown;
};

// Answers like a progress window that ran but fetches nothing, so whatever changes after the call
// was done by the command itself.
struct CopyProgress : TransferWindowViews {
    bool ShowRecR(int code, int kind, int b, int c, int id) override {
        calls.push_back({code, kind, b, c, id});
        return true;
    }
    std::vector<std::vector<int>> calls;
};

class ZoneEditMenuTest : public ::testing::Test {
protected:
    ZoneEditMenuTest() {
        // The edit state only borrows the store. The destructor sets the pointer back to null
        // because the store ends with the test while the edit state stays.
        editState().ZR5OBJ = store.get();
        editState().MSC_channel = 12;
        setZones(2);
    }
    ~ZoneEditMenuTest() override { editState().ZR5OBJ = nullptr; }

    static ZR5SetupClass& setup() { return editState().ZR5SET; }
    // The setup in edit with `count` zones, zone z on channel z + 1.
    static void setZones(int count) {
        std::vector<ByteBuffer> zones;
        for (int z = 0; z < count; ++z) zones.push_back(zoneOnChannel(z + 1, z + 1));
        setup_in_edit_fixture::fill(setup(), "Split", zones);
    }
    // The initial setup: one zone on channel 9, without key triggers (its last byte counts them).
    ByteBuffer storeInitialSetup() {
        ByteBuffer fixed = setup_in_edit_fixture::patterned(ObjSetupClass::kFirstZoneAt, 3);
        // The pattern would leave an arbitrary count here; it must match the single zone joined on
        // behind.
        fixed.setU8(ObjSetupClass::kZoneCountByte, 1);
        ByteBuffer initial = zoneOnChannel(40, 9);
        initial.setU8(initial.size() - 1, 0);
        store->Setup.write(test_seam::key, kInitialSetupId).DATA = test_support::join({fixed, initial});
        return initial;
    }
    static bool changed() { return editState().SetupHasChanged != 0; }
    static platform::Outcome run(int zone, int code) { return HandlerPopUpEdit(zone, code); }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
};

TEST_F(ZoneEditMenuTest, WithAnEmptyBufferThePasteEntryIsDisabledAndAlone) {
    // Zones count from 0 in the code and from 1 in the captions, so zone 2 reads "Zone 3". The
    // second field is the command code. With an empty buffer Paste has code 0 in place of 2, and
    // the Paste-Add entry with code 6 is left out.
    const std::vector<platform::MenuItem> items = EditItems(2);
    EXPECT_EQ(entriesOf(items), (MenuEntries{{"Copy Zone 3", 1},
                                             {"Paste", 0},
                                             {"-", 0},
                                             {"Paste Zone From Other Setup", 9},
                                             {"Import Zone", 8},
                                             {"Add New Zone ", 5},
                                             {"-", 0},
                                             {"Remove Zone 3", 4},
                                             {"-", 0},
                                             {"Initialize Zone 3", 3}}));
    EXPECT_FALSE(items[1].enabled);
    EXPECT_TRUE(items[0].enabled);
}

// Off line the copy takes the editor's own zone at once; the menu then names the copied zone.
TEST_F(ZoneEditMenuTest, ACopiedZoneIsNamedByThePasteEntryAndThePasteAddEntryAppears) {
    setZones(3);
    ASSERT_TRUE(run(2, kCopyZone));
    const std::string& buffer = editingState().Copy_Zone;
    ASSERT_GE(buffer.size(), 20u);
    // The buffer is a string that holds binary data. It starts with a name field of 20 bytes, here
    // the 6 characters of "Zone 3" and 14 zero bytes, which are added by count because a string
    // built from a plain literal stops at the first zero.
    EXPECT_EQ(buffer.substr(0, 20), std::string("Zone 3") + std::string(14, '\0'));
    EXPECT_FALSE(changed());  // a copy changes no setup
    // The menu is asked for zone 0 while zone 2 was copied, so the name in the paste entry has to
    // come from the buffer: "Paste Zone " followed by "Zone 3".
    const MenuEntries entries = entriesOf(EditItems(0));
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries[1], (std::pair<std::string, int>{"Paste Zone Zone 3", 2}));
    EXPECT_EQ(entries[2], (std::pair<std::string, int>{"Paste-Add Zone ", 6}));
}

// On line the zone is read afresh through the progress window.
TEST_F(ZoneEditMenuTest, OnLineACopyReadsTheZoneThroughTheProgressWindow) {
    editState().offline = true;  // on line
    CopyProgress progress;
    changeHub().attach<TransferWindowViews>(&progress);
    ASSERT_TRUE(run(1, kCopyZone));
    EXPECT_EQ(progress.calls, (std::vector<std::vector<int>>{{1012, 2006, 0, 1, 0}}));
    // The window double fetches nothing, so bytes in the buffer would mean that the command had
    // fallen back on the editor's own copy.
    EXPECT_TRUE(editingState().Copy_Zone.empty());
    changeHub().detach<TransferWindowViews>(&progress);
}

TEST_F(ZoneEditMenuTest, APasteKeepsTheTargetZonesChannelAndIsSent) {
    ASSERT_TRUE(run(0, kCopyZone));  // zone 1, channel 1
    // Channel 7 differs from the source's 1 and from the 2 the target started with, so a kept
    // channel cannot be mistaken for a copied one.
    setup().DAT_Z.write(test_seam::key)[1].setU8(kChannelByte, 7);
    // Switched after the copy, which has to take the editor's zone off line; from here on the
    // paste sends.
    editState().offline = true;
    test_support::SentMidi sent;
    ASSERT_TRUE(run(1, kPasteZone));
    ByteBuffer expected = setup().DAT_Z[0];
    expected.setU8(kChannelByte, 7);
    EXPECT_EQ(setup().DAT_Z[1], expected);
    EXPECT_EQ(sent.messages.size(), 1u);  // the zone section
    EXPECT_TRUE(changed());
}

TEST_F(ZoneEditMenuTest, InitializeTakesTheInitialZoneWithItsChannel) {
    const ByteBuffer initial = storeInitialSetup();
    // Unlike a paste, this takes the block over with its channel byte, so the zone moves from
    // channel 2 to 9.
    ASSERT_TRUE(run(1, kInitializeZone));
    EXPECT_EQ(setup().DAT_Z[1], initial);
    EXPECT_EQ(setup().DAT_Z[1].u8(kChannelByte), 9);
    EXPECT_EQ(setup().NoOfZones, 2);
    EXPECT_TRUE(changed());
}

TEST_F(ZoneEditMenuTest, AddNewAndPasteAddAppendAZoneThatBecomesCurrent) {
    storeInitialSetup();
    // The zone argument 0 does not decide where the new zone goes: it is appended behind the two
    // existing ones, at index 2, and gets MSC_channel 12 in place of the initial zone's 9.
    ASSERT_TRUE(run(0, kAddNewZone));
    EXPECT_EQ(setup().NoOfZones, 3);
    EXPECT_EQ(editState().CUR_Zone, 2);
    EXPECT_EQ(setup().DAT_Z[2].u8(kChannelByte), 12);  // the channel of the last setup summary
    ASSERT_TRUE(run(0, kCopyZone));
    ASSERT_TRUE(run(0, kPasteAddZone));
    EXPECT_EQ(setup().NoOfZones, 4);
    EXPECT_EQ(editState().CUR_Zone, 3);
    EXPECT_TRUE(changed());
}

// Each refused command names its reason and leaves the setup, the flag and the instrument alone.
TEST_F(ZoneEditMenuTest, RefusedCommandsSayWhyAndChangeNothing) {
    struct Case {
        const char* name;
        int zones;
        bool initial;
        bool copied;
        int code;
        // Also steers the preparation: the loop compares it with the texts for the damaged buffer
        // and the missing window, so a change to either message has to be made in both places.
        const char* problem;
    };
    const Case cases[] = {
        {"initialize without the initial setup", 2, false, false, kInitializeZone,
         "The initial setup (128) holds no data: the zone was not changed."},
        {"add without the initial setup", 2, false, false, kAddNewZone,
         "The initial setup (128) holds no data: the zone was not changed."},
        {"import without the initial setup", 2, false, false, kImportZone,
         "The initial setup (128) holds no data: the zone was not changed."},
        {"paste with nothing copied", 2, true, false, kPasteZone, "No zone has been copied."},
        {"paste-add with nothing copied", 2, true, false, kPasteAddZone, "No zone has been copied."},
        {"add a seventeenth zone", 16, true, false, kAddNewZone, "Cannot insert more zones!"},
        {"paste-add a seventeenth zone", 16, true, true, kPasteAddZone, "Cannot insert more zones!"},
        {"import a seventeenth zone", 16, true, false, kImportZone, "Cannot insert more zones!"},
        {"remove the last zone", 1, true, false, kRemoveZone, "Zone 1 cannot be removed!"},
        {"paste from a damaged buffer", 2, true, true, kPasteZone, "The copied zone could not be read."},
        {"import without the zone dialog", 2, true, false, kImportZone, "The zone copy window is not there yet."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the slot first, since an earlier row may have stored an initial setup; the rows
        // without one rely on finding no data.
        store->Setup.write(test_seam::key, kInitialSetupId).Constructor();
        if (c.initial) storeInitialSetup();
        setZones(c.zones);
        editingState().Copy_Zone.clear();
        if (c.copied) {
            // This copy needs the off-line state: on line it would be left to a progress window
            // and the buffer would stay empty. The last line of the loop restores that state for
            // the next row.
            ASSERT_TRUE(run(0, kCopyZone));
        }
        // 30 bytes keep the 20-byte name and 10 more, so the buffer is not empty and the command
        // gets past "No zone has been copied." to reading the zone itself.
        if (c.problem == std::string("The copied zone could not be read.")) editingState().Copy_Zone.resize(30);
        editState().SetupHasChanged = 0;
        // On line, so that a command that sends before it refuses is caught by the empty message
        // list.
        editState().offline = true;
        Dialog dialog;
        const bool withDialog = c.problem != std::string("The zone copy window is not there yet.");
        if (withDialog) changeHub().attach<TransferWindowViews>(&dialog);
        const ZR5SetupClass before = setup();
        {
            test_support::SentMidi sent;
            const platform::Outcome outcome = run(0, c.code);
            ASSERT_FALSE(outcome);
            EXPECT_EQ(outcome.text(), c.problem);
            EXPECT_TRUE(sent.messages.empty());
        }
        // For the import without a window this also fixes an order: the window must be looked for
        // before the new zone is added.
        EXPECT_EQ(setup().NoOfZones, before.NoOfZones);
        EXPECT_EQ(setup().DAT_Z, before.DAT_Z);
        EXPECT_FALSE(changed());
        EXPECT_TRUE(dialog.shown.empty());
        if (withDialog) changeHub().detach<TransferWindowViews>(&dialog);
        editState().offline = false;
    }
}

TEST_F(ZoneEditMenuTest, ImportAddsTheSixteenthZoneAndOpensTheDialogOnIt) {
    storeInitialSetup();
    setZones(15);
    Dialog dialog;
    changeHub().attach<TransferWindowViews>(&dialog);
    // The 3 passed in is not where the zone goes. It is appended at index 15, and "A 15 12" names
    // that index together with MSC_channel.
    ASSERT_TRUE(run(3, kImportZone));
    EXPECT_EQ(setup().NoOfZones, 16);
    EXPECT_EQ(editState().CUR_Zone, 15);
    EXPECT_EQ(dialog.shown, (std::vector<std::string>{"A 15 12"}));
    changeHub().detach<TransferWindowViews>(&dialog);
}

TEST_F(ZoneEditMenuTest, PasteFromOtherSetupOpensTheDialogOnTheZoneWithItsChannel) {
    {
        const platform::Outcome outcome = run(1, kPasteFromOtherSetup);
        ASSERT_FALSE(outcome);
        EXPECT_EQ(outcome.text(), "The zone copy window is not there yet.");
        EXPECT_FALSE(changed());
    }
    Dialog dialog;
    changeHub().attach<TransferWindowViews>(&dialog);
    ASSERT_TRUE(run(1, kPasteFromOtherSetup));
    EXPECT_EQ(dialog.shown, (std::vector<std::string>{"P 1 2"}));
    changeHub().detach<TransferWindowViews>(&dialog);
}

// This opener is given no channel, so its entries have two parts, as in "P 1", where those of the
// zone dialog have three.
struct SpokenPaste : WindowOpeners {
    void WinCopyROZ_ShowMeS(const std::string& mode, int zone) override {
        shown.push_back(mode + " " + std::to_string(zone));
    }
    std::vector<std::string> shown;
};

// While a flag of the spoken interface is set, paste from and import open the spoken paste window,
// once for each flag set, and ask nothing of the zone dialog (here not there); else the zone dialog.
TEST_F(ZoneEditMenuTest, TheSpokenFlagsOpenTheSpokenPasteWindowInPlaceOfTheZoneDialog) {
    storeInitialSetup();
    const struct {
        bool vm, vv;
        bool dialog;
        std::vector<std::string> spoken, shown;
    } cases[] = {
        {false, false, true, {}, {"P 1 2", "A 2 12"}},  // the new zone plays on MSC_channel
        {true, false, false, {"P 1", "A 2"}, {}},
        {false, true, false, {"P 1", "A 2"}, {}},
        {true, true, false, {"P 1", "P 1", "A 2", "A 2"}, {}},
    };
    for (const auto& c : cases) {
        editState().V_M = c.vm;
        editState().V_V = c.vv;
        // The import of the row before left a third zone. Starting again from two puts the new
        // zone at index 2, as the expected entries say.
        setZones(2);
        editState().CUR_Zone = 0;
        editState().SetupHasChanged = 0;
        SpokenPaste spoken;
        ScopedView<WindowOpeners> openers(&spoken);
        Dialog dialog;
        // Filled just for the row that expects the zone dialog. It is declared after dialog and so
        // destroyed before it, which keeps the hub from holding a pointer to a dead object.
        std::optional<ScopedView<TransferWindowViews>> there;
        if (c.dialog) there.emplace(&dialog);
        ASSERT_TRUE(run(1, kPasteFromOtherSetup)) << c.vm << c.vv;
        // Opening the window already marks the setup as changed, before any zone is chosen.
        EXPECT_TRUE(changed());
        ASSERT_TRUE(run(0, kImportZone)) << c.vm << c.vv;
        EXPECT_EQ(setup().NoOfZones, 3);
        EXPECT_EQ(spoken.shown, c.spoken) << c.vm << c.vv;
        EXPECT_EQ(dialog.shown, c.shown) << c.vm << c.vv;
    }
}

// Off line the zone goes from the editor's copy at once; on line the progress window removes it.
TEST_F(ZoneEditMenuTest, RemoveDeletesTheZoneOffLineAndOpensTheProgressWindowOnLine) {
    setZones(3);
    ASSERT_TRUE(run(1, kRemoveZone));
    EXPECT_EQ(setup().NoOfZones, 2);
    EXPECT_EQ(setup().DAT_Z[1].u8(kChannelByte), 3);  // the old third zone moved down
    EXPECT_TRUE(changed());

    setZones(3);
    editState().offline = true;
    test_support::RecordingTransferWindows windows;
    changeHub().attach<TransferWindows::View>(&windows);
    ASSERT_TRUE(run(1, kRemoveZone));
    // The recorder only notes the call, so the unchanged zone count below shows that the command
    // left the removal to the window.
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"ShowRecR 341 10 0 1 0"}));
    EXPECT_EQ(setup().NoOfZones, 3);  // until the window has fetched the setup
    changeHub().detach<TransferWindows::View>(&windows);
}

TEST_F(ZoneEditMenuTest, ThePopUpRunsTheChosenItemAndADismissalDoesNothing) {
    storeInitialSetup();
    test_support::ScriptedMenus menus;
    // Each PopUpEdit uses up one answer: a dismissal, the entry without a command, Add New Zone,
    // and 7, a code that no entry of the menu carries. The loop below takes the first two.
    menus.dialogs.menuAnswers = {std::nullopt, kNoCommand, kAddNewZone, 7};
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(PopUpEdit(0, 100, 200));
    EXPECT_EQ(setup().NoOfZones, 2);
    EXPECT_FALSE(changed());
    ASSERT_TRUE(PopUpEdit(0, 100, 200));
    EXPECT_EQ(setup().NoOfZones, 3);
    // Add New Zone has set the flag; clearing it lets the next check speak for code 7 alone.
    editState().SetupHasChanged = 0;
    ASSERT_TRUE(PopUpEdit(0, 100, 200));  // a code without a command
    EXPECT_FALSE(changed());
    // The menu was shown on all four calls, the dismissed one included.
    ASSERT_EQ(menus.dialogs.menus.size(), 4u);
    EXPECT_EQ(menus.dialogs.menus[0].front().text, "Copy Zone 1");
}

}  // namespace zone_edit_menu_test
