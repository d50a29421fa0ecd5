// The Edit menu's context: which of Copy, Paste, Write and Rename each editor in front enables.

#include <gtest/gtest.h>

#include <string>

#include "app/main_window/edit_menu_context.h"
#include "app/start/program_start.h"
#include "app_fixture.h"
#include "editing/core/state/copy_buffers.h"
#include "editing/layer/layer_edit_menu.h"
#include "editing/layer/layer_page_window.h"
#include "support/write_seam.h"

namespace {

// A layer page that is open and does nothing.
struct OpenLayerPage : CommandModule::LayerPageWindow {
    // The bodies can stay empty because these tests only need a page to be attached while the
    // context is set; nothing it would display is looked at.
    void Hide() override {}
    void ShowSelection(const CommandModule::LayerPageSelection&) override {}
};

using app::EditItemStates;
using app_test::AppTest;

// Makes the application object without running the start-up, so the menu bar has to be installed
// by hand; shown() reads whichever bar is current. Tests that need the real start-up must drop
// this application object first.
class EditMenuContextTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app::NewAppInstance(false);
        app::App().setMenuBar(app::MenuBarAppZRN());
    }

    // Reads the flags off the bar's items and not from the code that works them out, so a state
    // that was computed but never applied fails. The order is Copy, Paste, Write, Rename, and the
    // current bar must contain all four.
    static EditItemStates shown() {
        const app::MenuBarModel& bar = app::App().MenuBar();
        return {bar.find("EditCopy")->enabled, bar.find("EditPaste")->enabled, bar.find("EditWrite")->enabled,
                bar.find("EditRename")->enabled};
    }
};

// One row per context and the state it depends on: the editor mode, the copy buffers and the layer page.
TEST_F(EditMenuContextTest, EachContextEnablesItsItems) {
    struct Case {
        const char* what;
        int context;
        int mode;
        const char* filled;  // the one copy buffer that holds an entry, "" for none
        // Matters to the layer page context, where an open page turns Rename on. In the effect
        // chain row the page is open and a program is copied, yet nothing is enabled.
        bool layerPageOpen;
        // In the order shown() uses: {true, false, true, true} means Copy, Write and Rename are on
        // and Paste is off.
        EditItemStates states;
    };
    const Case cases[] = {
        {"main window, program mode", 1, 0, "", false, {true, false, false, false}},
        {"main window, program mode, program copied", 1, 0, "program", false, {true, true, false, false}},
        {"main window, program mode, only a setup copied", 1, 0, "setup", false, {true, false, false, false}},
        {"main window, setup mode, setup copied", 1, 1, "setup", false, {true, true, false, false}},
        {"main window, setup mode, only a program copied", 1, 1, "program", false, {true, false, false, false}},
        {"main window, song mode", 1, 2, "program", false, {}},
        {"program page", 100, 0, "", false, {true, false, true, false}},
        {"organ editor, program copied", 102, 1, "program", false, {true, true, true, false}},
        {"layer page, closed", 101, 0, "layer", false, {true, true, true, false}},
        {"layer page, open", 101, 0, "", true, {true, false, true, true}},
        {"algorithm windows", 103, 0, "alg", false, {true, true, true, false}},
        {"algorithm windows, zone copied", 103, 0, "zone", false, {true, false, true, false}},
        {"setup editor", 200, 1, "zone", false, {true, true, true, false}},
        {"effect chain window", 300, 0, "program", true, {}},
        {"no context", 0, 0, "program", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the context, because the same context gives different results by mode: with
        // only a setup copied, context 1 leaves Paste off in mode 0 and turns it on in mode 1.
        editState().ZR5_Mode = c.mode;
        EditingState& buffers = editingState();
        // Emptied for each row so that at most one buffer is filled. Otherwise the program copied
        // in the second row would still enable Paste in the third, which expects it off.
        buffers = {};
        const std::string filled = c.filled;
        if (filled == "program") buffers.Copy_Program = {"Prog"};
        if (filled == "setup") buffers.Copy_Setup = {"Multi"};
        if (filled == "layer") buffers.Copy_Layer = "Layer";
        if (filled == "alg") buffers.Copy_Alg = "Alg";
        if (filled == "zone") buffers.Copy_Zone = "Zone";
        OpenLayerPage layerPage;
        if (c.layerPageOpen) changeHub().attach<CommandModule::LayerPageWindow>(&layerPage);
        app::FRM_FunctionSet(c.context);
        // The page lives only for this pass of the loop, so it is detached before it is destroyed.
        // The bar is read afterwards, which means the items keep the states they got when the
        // context was set.
        if (c.layerPageOpen) changeHub().detach<CommandModule::LayerPageWindow>(&layerPage);
        EXPECT_EQ(shellState().FRMcur, c.context);
        EXPECT_EQ(shown(), c.states);
    }
}

// A program buffer whose first element is empty holds no entry.
TEST_F(EditMenuContextTest, AnEmptyFirstElementIsNoEntry) {
    // The second element is filled on purpose: Paste goes by the first element, not by whether the
    // list has any content.
    editingState().Copy_Program = {"", "Prog"};
    app::FRM_FunctionSet(1);
    EXPECT_FALSE(shown().paste);
}

// The core sets the context through the view that start-up attaches; the captions never change.
TEST_F(EditMenuContextTest, StartUpAttachesTheViewTheCoreSetsTheContextThrough) {
    // The fixture has already made an application object and a second one is refused, so the first
    // is dropped before the start-up makes its own.
    app::resetApp();
    AppStart::EarlyStartup({});
    app::App().Event_Open();
    Win_Manage_Module::setEditContext(Win_Manage_Module::kContextEffectChainWindow);
    EXPECT_EQ(shellState().FRMcur, 300);
    EXPECT_EQ(shown(), EditItemStates{});
    Win_Manage_Module::setEditContext(Win_Manage_Module::kContextProgramPage);
    EXPECT_EQ(shown(), (EditItemStates{true, false, true, false}));
    EXPECT_EQ(app::App().MenuBar().find("EditWrite")->text, "Write");
}

// A copy enables Paste at once, without the window being activated again.
TEST_F(EditMenuContextTest, PasteIsEnabledRightAfterACopy) {
    app::resetApp();
    AppStart::EarlyStartup({});
    app::App().Event_Open();
    // Paste has to start disabled, or its being enabled later would not show that the copy did it.
    editingState() = {};
    Win_Manage_Module::setEditContext(Win_Manage_Module::kContextLayerPage);
    ASSERT_FALSE(shown().paste);
    // No context is set between the copy and the check, so the copy itself has to refresh the
    // menu.
    Copy_Module::Copy_Layer_Fun("Strings", platform::ByteBuffer(318));
    EXPECT_TRUE(shown().paste);

    editState().ZR5SET.DAT_Z.write(test_seam::key)[0] = platform::ByteBuffer(60);
    Win_Manage_Module::setEditContext(Win_Manage_Module::kContextSetupEditor);
    // The layer copied above is still in its buffer, yet Paste is off here: the setup editor does
    // not count a copied layer.
    ASSERT_FALSE(shown().paste);
    Copy_Module::Copy_Zone_Fun(0);
    EXPECT_TRUE(shown().paste);
    // Empties the copy buffers and the zone written above, both of which are shared state reached
    // through global functions.
    editingState() = {};
    editState().ZR5SET.DAT_Z.write(test_seam::key)[0] = {};
}

}  // namespace
