// The key triggers of a zone: read from the zone block, listed key by key, and each destination or
// value edit stored and sent as its parameter change (bytes worked out by hand); the editor loads
// the zone that is current, also after the zone changed while it was open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/core/instrument/instrument_sends.h"
#include "editing/setup/zone/setup_zone_editing.h"
#include "editing/setup/zone/zone_key_triggers.h"
#include "editors/setup/learn/key_trigger_editor_model.h"
#include "model/objects/edit_state.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/text/control_source_lists.h"
#include "platform/data/byte_buffer.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"

namespace key_trigger_editor_test {
namespace {

using New_SetupModule::Stp_Key_Trig;
using test_support::SentNrpn;

struct FakeView : KeyTriggerEditor::View {
    std::string caption;
    int destination = 999;
    std::string destinationText;
    int value = 999;
    int repaints = 0;
    void ShowKeyCaption(const std::string& c) override { caption = c; }
    void ShowDestination(int d, const std::string& text) override {
        destination = d;
        destinationText = text;
    }
    void ShowValue(int v) override { value = v; }
    void RepaintList() override { ++repaints; }
};

class KeyTriggerEditorTest : public ::testing::Test {
protected:
    KeyTriggerEditorTest() {
        editState().offline = true;  // on line
        editState().CUR_Zone = 2;
        New_SetupModule::APL_Zone_KeyTriggers(2, triggers({{60, 0, 7, 100}}));
        New_SetupModule::APL_Zone_KeyTriggers(3, triggers({{60, 0, 11, 5}}));
    }
    // A zone block with the given key-trigger entries (key, destination high and low byte, value).
    static platform::ByteBuffer triggers(const std::vector<std::array<int, 4>>& entries, int count = -1) {
        platform::ByteBuffer block = setup_in_edit_fixture::zone(1);
        block.setU8(block.size() - 1, static_cast<std::uint8_t>(count < 0 ? entries.size() : count));
        for (const auto& e : entries)
            for (int b : e) block.append(static_cast<std::uint8_t>(b));
        return block;
    }
    std::vector<SentNrpn> takeNrpn() { return test_support::takeNrpn(sent.messages); }

    test_support::SentMidi sent;
    FakeView view;
};

TEST_F(KeyTriggerEditorTest, AZoneBlocksEntriesGiveTheKeysTriggers) {
    // A later entry of a key wins, a key above 127 is skipped, a count past the block's end reads
    // what is there.
    New_SetupModule::APL_Zone_KeyTriggers(
        0, triggers({{61, 0, 7, 100}, {200, 0, 1, 1}, {61, 0, 11, 5}, {10, 0xFF, 0xFF, 9}}, 5));
    EXPECT_EQ(ZoneKeyTriggers::Destination(0, 61), 11);
    EXPECT_EQ(ZoneKeyTriggers::Value(0, 61), 5);
    EXPECT_TRUE(Stp_Key_Trig(0, 61));
    EXPECT_EQ(ZoneKeyTriggers::Destination(0, 10), -1);
    EXPECT_EQ(ZoneKeyTriggers::Value(0, 10), 9);
    EXPECT_FALSE(Stp_Key_Trig(0, 10));
    EXPECT_EQ(ZoneKeyTriggers::Destination(0, 0), -1);
    EXPECT_FALSE(Stp_Key_Trig(0, 127));

    // A block too short for its program id leaves the keys as they were.
    New_SetupModule::APL_Zone_KeyTriggers(0, platform::ByteBuffer(100));
    EXPECT_EQ(ZoneKeyTriggers::Destination(0, 61), 11);
}

TEST_F(KeyTriggerEditorTest, ChoosingARowLoadsItsKeyAndSendsNothing) {
    KeyTriggerEditor::Model editor(view);
    editor.GridKT_ValueChanged(61);
    EXPECT_EQ(editor.CurRow, 60);
    EXPECT_EQ(view.caption, "C4");
    EXPECT_EQ(view.destination, 7);
    EXPECT_EQ(view.destinationText, ZR5_Labels_Module::SEP_ModDest(7));
    EXPECT_EQ(view.value, 100);
    editor.GridKT_ValueChanged(1);
    EXPECT_EQ(view.caption, "C-1");
    EXPECT_EQ(view.destination, -1);
    editor.GridKT_ValueChanged(0);  // no row
    EXPECT_EQ(editor.CurRow, 0);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(KeyTriggerEditorTest, TheListShowsKeyDestinationAndValueOfTheCurrentZone) {
    KeyTriggerEditor::Model editor(view);
    EXPECT_EQ(editor.GetCaption(61, 0), "C4");
    EXPECT_EQ(editor.GetCaption(61, 1), ZR5_Labels_Module::SEP_ModDest(7));
    EXPECT_EQ(editor.GetCaption(61, 2), "100");
    EXPECT_EQ(editor.GetCaption(61, 3), "");
    EXPECT_EQ(editor.GetCaption(129, 0), "");
}

struct EditCase {
    bool destination;
    int value;
    bool taken;
    SentNrpn sent;  // channel, object, sub, address 8, key, part, high, low
};

TEST_F(KeyTriggerEditorTest, EachEditIsStoredAndSentAsItsParameterChange) {
    const EditCase cases[] = {
        {true, -1, true, {0, 5, 2, 8, 60, 0, 63, 127}},
        {false, 100, true, {0, 5, 2, 8, 60, 1, 64, 100}},
        {true, 177, true, {0, 5, 2, 8, 60, 0, 65, 49}},
        {true, 178, false, {}},
        {false, 128, false, {}},
        {false, -1, false, {}},
    };
    for (const EditCase& c : cases) {
        InstrumentSends::SendFullAddressNext();  // each case reads its whole address
        KeyTriggerEditor::Model editor(view);
        editor.SetCont(60);
        const bool taken = c.destination ? editor.ParKTD_ValueChanged(c.value) : editor.ParVal_ValueChanged(c.value);
        EXPECT_EQ(taken, c.taken) << c.value;
        const auto messages = takeNrpn();
        if (!c.taken) {
            EXPECT_TRUE(messages.empty()) << c.value;
            continue;
        }
        ASSERT_EQ(messages.size(), 1U) << c.value;
        EXPECT_EQ(messages[0], c.sent);
        EXPECT_EQ(c.destination ? ZoneKeyTriggers::Destination(2, 60) : ZoneKeyTriggers::Value(2, 60), c.value);
    }
    EXPECT_EQ(editState().SetupHasChanged, 1);
}

TEST_F(KeyTriggerEditorTest, MinusOneRemovesTheTriggerAndOffLineNothingIsSent) {
    editState().offline = false;
    KeyTriggerEditor::Model editor(view);
    editor.SetCont(60);
    ASSERT_TRUE(editor.ParKTD_ValueChanged(-1));
    EXPECT_FALSE(Stp_Key_Trig(2, 60));
    EXPECT_EQ(view.destination, -1);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(KeyTriggerEditorTest, TheDestinationMenuPutsTheChoiceAndADismissedMenuNothing) {
    test_support::ScriptedMenus menus;
    KeyTriggerEditor::Model editor(view);
    editor.SetCont(60);
    menus.dialogs.menuAnswers = {std::nullopt, 12};
    editor.ParKTD_ShowMenu(100, 100);
    EXPECT_TRUE(takeNrpn().empty());
    EXPECT_EQ(ZoneKeyTriggers::Destination(2, 60), 7);
    editor.ParKTD_ShowMenu(100, 100);
    EXPECT_EQ(ZoneKeyTriggers::Destination(2, 60), 12);
    EXPECT_EQ(takeNrpn().size(), 1U);
}

// The controls follow the current zone, so the next edit goes to the zone they show.
TEST_F(KeyTriggerEditorTest, AnotherZoneMadeCurrentReloadsTheKeyEdited) {
    KeyTriggerEditor::Model editor(view);
    editor.SetCont(60);
    const int repaints = view.repaints;
    SetupZoneEditing::MakeZoneCurrent(3);
    EXPECT_EQ(view.destination, 11);
    EXPECT_EQ(view.value, 5);
    EXPECT_GT(view.repaints, repaints);
    ASSERT_TRUE(editor.ParVal_ValueChanged(6));
    EXPECT_EQ(ZoneKeyTriggers::Value(3, 60), 6);
    EXPECT_EQ(ZoneKeyTriggers::Value(2, 60), 100);
    EXPECT_EQ(takeNrpn()[0].sub, 3);
}

}  // namespace
}  // namespace key_trigger_editor_test
