// The key map chooser on the screen: it opens with its controls in place, a category button
// switches the list, a press on a row writes the layer's key map, a double click hides the window
// and the next opening shows it as it was, OK closes it. One screenshot.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <string>

#include "editing/layer/layer_dispatch.h"
#include "editing/layer/layer_value_handlers.h"
#include "editors/program/common/key_map_chooser_window.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "platform/dialogs/dialogs.h"
#include "support/window_clicks.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sample_grid.h"
#include "support/write_seam.h"

namespace key_map_chooser_window_test {

using platform::ByteBuffer;
using ProgramEditor::KeyMSel;

using window_clicks::click;
using window_clicks::shotPath;

// Aims at the middle of a row: a 20 px heading, 18 px for each row above, then 9 px. Row 1 gives y
// = 47 and row 2 gives y = 65. A change to the grid's row height or heading has to be followed
// here.
void pressRow(QWidget& grid, int row) { window_clicks::clickAt(grid, {60, 20 + 18 * row + 9}); }

class KeyMapChooserWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        editState().offline = false;  // off line: edits change the editor's copy only
        editState().ZR5OBJ = &store;
        // Ids 1 to 3 give "Piano" its three rows, and 64, 65 and 830 give "Clavier" its three, so
        // the row presses below have known targets.
        for (const int id : {1, 2, 3, 64, 65, 830}) {
            ByteBuffer data = ByteBuffer::fromString("Key Map " + std::to_string(id));
            data.resize(60);
            store.KeyMap.write(test_seam::key, id).DATA = data;
        }
        Program_Banks_Module::MakeEditPrograms();
        // The test writes to layer index 2 and reopens on layer 0, so channel 0 needs at least
        // three layers.
        editState().ZR5EDIT[0]->SetLayerCount(test_seam::key, 4);
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::InstallLayerValueHandlers();
        platform::setDialogs(&dialogs);
    }
    void TearDown() override {
        // The window outlives a test that fails before OK is clicked, so it is deleted here, while
        // the dialogs and the store are still in place. After a normal run existing() returns
        // null, and deleting null does nothing.
        delete KeyMSel::existing();
        platform::setDialogs(nullptr);
        New_ProgramModule::RemoveLayerValueHandlers();
        editState().ZR5OBJ = nullptr;
    }
    // Looks at channel 0 only, the channel passed to ShowMe throughout this test. It reads the
    // edit program and not the window, so a row that is merely highlighted does not pass for a
    // written one.
    static int stored(int layer, int parameter) {
        const auto& layers = editState().ZR5EDIT[0]->LAY_X;
        return layers[static_cast<std::size_t>(layer)]->DAT_L[static_cast<std::size_t>(parameter)];
    }
    // Maps the corner through any parents in between, so controls nested at different depths can
    // be compared in one coordinate system.
    static QRect inWindow(KeyMSel& w, QWidget& child) {
        return QRect(child.mapTo(&w, QPoint(0, 0)), child.size());
    }
    ZR5Class store;
    platform::ScriptedDialogs dialogs;
};

TEST_F(KeyMapChooserWindowTest, OpensWithItsControlsInPlaceAndARowWritesTheLayersKeyMap) {
    KeyMSel::ShowMe(2, false, 1, 0, 300, 300, 0);
    KeyMSel* w = KeyMSel::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // The window must not block the editor behind it, so ShowMe returns at once and the test can
    // go on using the window.
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), "Layer: 3 Keymap: 2");
    EXPECT_EQ(w->Stat().text(), "Layer: 3 Keymap: 2");
    EXPECT_EQ(w->size(), QSize(674, 420));
    EXPECT_EQ(w->minimumWidth(), 674);
    EXPECT_EQ(w->maximumWidth(), 690);
    struct Place {
        QWidget* control;
        QRect at;
    };
    // The category buttons stand in two columns, at x = 254 and x = 460, and these samples pin the
    // ends of the index order as well as the places.
    for (const Place& p : {Place{&w->KMSelect(), {236, 16, 434, 373}}, Place{&w->SampleG(), {4, 29, 234, 380}},
                           Place{&w->ExitB(), {602, 392, 52, 18}}, Place{&w->Stat(), {236, 3, 511, 20}},
                           Place{&w->ButLib(), {11, 3, 70, 18}}, Place{&w->ButC(0), {254, 73, 194, 19}},
                           Place{&w->ButC(13), {460, 52, 194, 19}}, Place{&w->ButC(26), {460, 338, 194, 19}},
                           Place{&w->ButC(27), {254, 51, 65, 19}}, Place{&w->ButC(29), {319, 51, 65, 19}},
                           Place{&w->ButC(30), {254, 361, 194, 19}}}) {
        EXPECT_EQ(inWindow(*w, *p.control), p.at) << p.control->metaObject()->className();
    }
    EXPECT_EQ(w->ButC(0).Caption, "Piano");
    EXPECT_EQ(w->ButC(26).Caption, "Silence");
    EXPECT_FALSE(w->ButC(28).isVisible()) << "\"User\" is hidden";
    EXPECT_FALSE(w->EditB().isVisible());
    EXPECT_FALSE(w->ButF().isVisible());
    EXPECT_FALSE(w->LibC().isVisible());
    EXPECT_EQ(w->SampleG().grid().Heading, "Piano");
    EXPECT_EQ(w->SampleG().grid().rows(), 3);
    // No row is selected at opening, so nothing is written until the user presses one.
    EXPECT_EQ(w->SampleG().grid().ListIndex(), -1);

    // Switching the category replaces the rows, so the same row number now means another key map:
    // row 1 is 65 and row 2 is 830.
    click(w->ButC(2));
    EXPECT_EQ(w->SampleG().grid().Heading, "Clavier");
    EXPECT_EQ(w->SampleG().grid().Cell(2, 0), "830");
    pressRow(w->SampleG(), 1);
    // A single press is enough to write; OK is not needed to confirm the choice.
    EXPECT_EQ(stored(2, 1), 65);
    EXPECT_TRUE(w->grab().save(shotPath("key_map_chooser.png")));

    // The first press writes 830, and the second at the same point turns the pair into a double
    // click that also hides the window. The value must survive the hiding.
    pressRow(w->SampleG(), 2);
    pressRow(w->SampleG(), 2);  // the second press at the same point: a double click
    QApplication::processEvents();
    EXPECT_EQ(stored(2, 1), 830);
    ASSERT_EQ(KeyMSel::existing(), w) << "hidden, not closed";
    EXPECT_FALSE(w->isVisible());
    // The same window object is reused: the title follows the new layer and key map, while the
    // category chosen earlier stays. Code that opens the chooser cannot count on finding "Piano".
    KeyMSel::ShowMe(0, false, 0, 0, 0, 0, 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->SampleG().grid().Heading, "Clavier") << "shown as it was";
    EXPECT_EQ(w->windowTitle(), "Layer: 1 Keymap: 1");

    w->resize(674, 1000);
    // Whole rows only: 20 + 52 * 18 = 956, the same figure the model test expects for a window
    // height of 1000.
    EXPECT_EQ(w->SampleG().height(), 956);
    click(w->ExitB());
    // Lets closing work left in the event queue finish before the check. Unlike the double click,
    // OK leaves no window behind, so w must not be used after this.
    QApplication::processEvents();
    EXPECT_EQ(KeyMSel::existing(), nullptr);
}

}  // namespace key_map_chooser_window_test
