// The key map chooser without a screen: the title of the layer and key map parameter, the category
// rows a button lists, a choice written for the channel captured at opening, a key map beyond the
// parameter's range refused with its message, the pop-up's paste sent once, the view kinds and the
// grid's height.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_dispatch.h"
#include "editing/layer/layer_value_handlers.h"
#include "editors/program/common/key_map_chooser_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "params/tables/pages/program_layouts.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "platform/dialogs/dialogs.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

namespace key_map_chooser_model_test {

using platform::ByteBuffer;
using namespace KeyMapChooser;

// The name's bytes come first and the length is then forced to 60, so entries are the same size
// whatever the name. "Map 3700" uses the first 8 bytes.
ByteBuffer keyMap(const std::string& name) {
    ByteBuffer data = ByteBuffer::fromString(name);
    data.resize(60);
    return data;
}

// Keeps the model's row order, so comparing the result with an expected list checks both which key
// maps are listed and how they are sorted.
std::vector<int> ids(const KeyMSelModel& m) {
    std::vector<int> out;
    for (const KeyMapCategories::Row& row : m.rows()) out.push_back(row.id);
    return out;
}

class KeyMapChooserModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag reads against its name: true is the connected state. The paste test needs it,
        // because it counts a dump that goes out.
        editState().offline = true;  // on line
        // The global holds a plain pointer to this fixture's member, so TearDown has to clear it
        // before the store is destroyed.
        editState().ZR5OBJ = &store;
        // The ids are spread so that two categories get three rows each: 1, 2 and 3700 fall under
        // "Piano", and 64, 830 and 3203 under "Clavier". 999 is left out on purpose of the list,
        // yet "Silence" still shows it.
        for (const int id : {1, 2, 64, 830, 3203, 3700}) store.KeyMap.write(test_seam::key, id).DATA = keyMap("Map " + std::to_string(id));
        Program_Banks_Module::MakeEditPrograms();
        // Four layers make layer indexes 0 to 3 valid on the two channels the tests write to or
        // read from. Channels count from 0 here, so index 3 is channel 4 to the user.
        for (const int channel : {3, 5}) editState().ZR5EDIT[channel]->SetLayerCount(test_seam::key, 4);
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::InstallLayerValueHandlers();
        platform::setDialogs(&dialogs);
    }
    void TearDown() override {
        platform::setDialogs(nullptr);
        New_ProgramModule::RemoveLayerValueHandlers();
        editState().ZR5OBJ = nullptr;
    }
    // Reads the edit program directly instead of asking the chooser, so a test sees what was
    // really written. The indexes are not checked: the channel needs an edit program and the layer
    // must be below its layer count.
    static int stored(int channel, int layer, int parameter) {
        const auto& layers = editState().ZR5EDIT[channel]->LAY_X;
        return layers[static_cast<std::size_t>(layer)]->DAT_L[static_cast<std::size_t>(parameter)];
    }
    // Counts messages that begin with 0xF0, the MIDI System Exclusive status byte. The size is
    // tested first, so an empty message is never read at index 0.
    int sysexCount() const {
        int n = 0;
        for (const ByteBuffer& m : sent.messages) n += m.size() > 0 && m.u8(0) == 0xF0 ? 1 : 0;
        return n;
    }
    ZR5Class store;
    KeyMSelModel chooser;
    platform::ScriptedDialogs dialogs;
    test_support::SentMidi sent;
};

TEST_F(KeyMapChooserModelTest, TheTitleNamesTheLayerAndTheCategoryButtonsSwitchTheList) {
    EXPECT_EQ(chooser.title, "Keymap Select");
    // Layer and key map are passed counting from 0 and shown counting from 1: 2 and 1 become
    // "Layer: 3 Keymap: 2".
    chooser.ShowMe(2, false, 1, 0);
    EXPECT_EQ(chooser.title, "Layer: 3 Keymap: 2");
    EXPECT_EQ(chooser.stat, chooser.title);
    EXPECT_EQ(chooser.Typex, kCategoryView);

    struct Case {
        std::string category;
        std::vector<int> rows;
    };
    // The last two cases both give an empty list, and the heading still takes the requested name
    // even when no category matches it.
    for (const Case& c : {Case{"Piano", {1, 2, 3700}}, Case{"Clavier", {64, 830, 3203}}, Case{"Silence", {999}},
                          Case{"User", {}}, Case{"No such", {}}}) {
        chooser.SelectMe(c.category);
        EXPECT_EQ(chooser.heading(), c.category);
        EXPECT_EQ(ids(chooser), c.rows) << c.category;
    }
    // The loop ends on "No such", so row 0 does not exist. The call reports success rather than a
    // problem, and the current key map stays 0.
    EXPECT_TRUE(chooser.SampleG_ValueChanged(0)) << "an empty list chooses nothing";
    EXPECT_EQ(chooser.Cur_obj_KM, 0);
}

// The channel is the one current when the chooser opened, not the one current at the click.
TEST_F(KeyMapChooserModelTest, AChoiceGoesToTheChannelCapturedAtOpeningOrIsRefusedBeyondTheRange) {
    editState().CUR_CHANNEL = 3;
    chooser.ShowMe(2, false, 1, editState().CUR_CHANNEL);
    chooser.Event_Open();
    // Changing the current channel between opening and clicking is the point of the test. A
    // chooser that read CUR_CHANNEL at the click would write to channel 5.
    editState().CUR_CHANNEL = 5;
    // Channel 5's value is read beforehand, so the later check proves it unchanged without
    // assuming a default.
    const int before = stored(5, 2, 1);
    // The argument is a row, not an id: row 1 of 1, 2, 3700 is key map 2, and row 2 is 3700.
    ASSERT_TRUE(chooser.SampleG_ValueChanged(1));
    EXPECT_EQ(stored(3, 2, 1), 2) << "layer 3's Key Map 2 on channel 4";
    EXPECT_EQ(stored(5, 2, 1), before);

    ASSERT_TRUE(chooser.SampleG_ValueChanged(2)) << "Key Map 2 takes 0 to 5120";
    EXPECT_EQ(stored(3, 2, 1), 3700);

    // The organ-mode layout holds the first key map to 0..999.
    New_ProgramModule::Initialize_STSLAY_QH7();
    // Opening again on parameter 0 applies the narrower range, while the list keeps its rows, so
    // row 2 is still 3700.
    chooser.ShowMe(2, false, 0, 3);
    ASSERT_TRUE(chooser.SampleG_ValueChanged(1));
    EXPECT_EQ(stored(3, 2, 0), 2);
    const platform::Outcome refused = chooser.SampleG_ValueChanged(2);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.problem()->text,
              "Key map 3700 is outside the range of Upper Tonewheel Keymap (0 to 999) and was not chosen.");
    EXPECT_EQ(stored(3, 2, 0), 2) << "the parameter keeps its key map";
    // A refused choice still becomes the chooser's current key map, so Cur_obj_KM (3700) and the
    // stored parameter (2) can differ.
    EXPECT_EQ(chooser.Cur_obj_KM, 3700);
    EXPECT_FALSE(chooser.takes(3700));
    // The upper limit is inclusive, which is what lets the silence row, 999, be stored under this
    // layout.
    EXPECT_TRUE(chooser.takes(999));

    chooser.ShowMe(0, false, 0, 3);
    chooser.SelectMe("Silence");
    ASSERT_TRUE(chooser.SampleG_ValueChanged(0));
    EXPECT_EQ(stored(3, 0, 0), 999) << "the silence row";
}

// The pop-up sends the pasted buffer under the row's id; the chooser only chooses it again.
TEST_F(KeyMapChooserModelTest, APasteIsSentOnceAndChosenAgain) {
    chooser.ShowMe(1, false, 0, 3);
    chooser.Event_Open();
    // The copy buffer must be filled before the pop-up opens, since the paste takes its data from
    // there.
    editingState().objectCopies.Copy_KeyMap.emplace();
    editingState().objectCopies.Copy_KeyMap->CopyFrom(keyMap("Copied"));
    // The answers are scripted ahead because the pop-up asks during the call: first the menu
    // entry, then the confirmation.
    dialogs.menuAnswers = {ObjectSelect_Module::kPaste};
    dialogs.questionAnswers = {1};  // "Yes" to the paste
    // Drops whatever was sent during setup and opening, so the count covers the paste alone. A
    // second dump sent by the chooser would make it 2.
    sent.messages.clear();
    ASSERT_TRUE(chooser.SampleG_Pop(1, 50, 50));
    ASSERT_EQ(dialogs.menus.size(), 1U);
    EXPECT_EQ(dialogs.menus[0][0].text, "Copy Map 2");
    EXPECT_EQ(sysexCount(), 1) << "one dump of the pasted key map, the pop-up's";
    EXPECT_EQ(stored(3, 1, 0), 2);
    // The menu count stays at 1 afterwards, which shows that row -1 returns before any menu is
    // asked for.
    EXPECT_TRUE(chooser.SampleG_Pop(-1, 50, 50)) << "no row: no pop-up";
    EXPECT_EQ(dialogs.menus.size(), 1U);
}

TEST_F(KeyMapChooserModelTest, TheOkButtonActsByViewKindAndTheGridFitsWholeRows) {
    chooser.ShowMe(0, false, 0, 0);
    EXPECT_EQ(chooser.ExitB_Click(), ExitAction::Close);
    // In the key map view OK leads back to the categories instead of closing, so the same button
    // needs two clicks to leave from here.
    chooser.Switch_Objects(kKeyMapView);
    EXPECT_FALSE(chooser.categoriesVisible);
    EXPECT_EQ(chooser.ExitB_Click(), ExitAction::ToCategories);
    EXPECT_TRUE(chooser.categoriesVisible);
    chooser.Switch_Objects(kSampleView);
    EXPECT_EQ(chooser.ExitB_Click(), ExitAction::Nothing);
    // Each height is a 20 px heading plus whole 18 px rows: 380 is 20 + 20 * 18, 956 is 20 + 52 *
    // 18 and 398 is 20 + 21 * 18. A window of 30 has room for no row and keeps just the heading.
    for (const auto& [window, grid] : std::vector<std::pair<int, int>>{{420, 380}, {1000, 956}, {437, 398}, {30, 20}}) {
        EXPECT_EQ(KeyMSelModel::gridHeight(window), grid) << window;
    }
    // The argument is the window's present width and the result the width to use, so an unchanged
    // 674 means no resize.
    EXPECT_EQ(chooser.ButLib_Click(674), 674) << "no librarian: no pane";
    EXPECT_FALSE(chooser.libVisible);
    EXPECT_EQ(chooser.ShowLib(true, 674), 674) << "wider than the pane already";
    EXPECT_FALSE(chooser.categoriesVisible);
    EXPECT_EQ(chooser.libCaption, "Close");
}

}  // namespace key_map_chooser_model_test
