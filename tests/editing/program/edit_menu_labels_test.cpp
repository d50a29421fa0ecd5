// The labels of the Edit menu's object commands: their exact texts, and the buffer names they carry.

#include "editing/program/commands/edit_menu_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "editing/core/state/edit_context.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_page_window.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"

namespace {

using Win_Manage_Module::EditMenuLabels;
using Win_Manage_Module::editMenuLabels;

// Both overrides are empty: the Rename test needs a page that is attached, and nothing the page
// shows takes part in the label.
struct OpenLayerPage : CommandModule::LayerPageWindow {
    void Hide() override {}
    void ShowSelection(const CommandModule::LayerPageSelection&) override {}
};

// A record head: a name shorter than 20 bytes padded with NUL bytes, then the record.
const std::string kProgramRecord = std::string("Piano", 5) + std::string(15, '\0') + "Prog*Dat*>0001...";
// Padded with spaces where the other records use NUL bytes, so both kinds of fill go through the
// 20-byte cut: 5 letters + 15 spaces here, 4 + 16 for the layer, 6 + 14 for the zone.
const std::string kSetupRecord = std::string("Split") + std::string(15, ' ') + "Set*-Dat*>...";
const std::string kLayerRecord = std::string("Bass") + std::string(16, '\0') + "D_a_t_a-->...";
const std::string kZoneRecord = std::string("Zone 7") + std::string(14, '\0') + "D_a_t_a-->...";

// The buffers sit in shared state, and the empty-buffer test below has to start with none of them
// filled. Programs and setups are lists whose first entry gives the name; layer, zone and
// algorithm are single strings.
void fillBuffers() {
    EditingState& buffers = editingState();
    buffers.Copy_Program = {kProgramRecord};
    buffers.Copy_Setup = {kSetupRecord};
    buffers.Copy_Layer = kLayerRecord;
    buffers.Copy_Zone = kZoneRecord;
    buffers.Copy_Alg = "Alg**Data>0000...";
}

TEST(EditMenuLabels, EachContextGivesItsLabelsWithTheBufferNames) {
    struct Case {
        const char* what;
        int context;
        int mode;
        EditMenuLabels labels;
    };
    const std::string program20 = kProgramRecord.substr(0, 20);
    // In context 1 the mode decides the labels. The program page is run in mode 2, which leaves
    // the main window's labels empty, to show that the page still gives its own. A bare {} stands
    // for four empty labels. The algorithm windows' Paste label carries no name although Copy_Alg
    // is filled.
    const Case cases[] = {
        {"main window, program mode", 1, 0, {"Copy Program ", "Paste/Write: " + program20, "", ""}},
        {"main window, setup mode", 1, 1, {"Copy Setup ", "Paste/Write: " + kSetupRecord.substr(0, 20), "", ""}},
        {"main window, song mode", 1, 2, {}},
        {"program page", 100, 2, {"Copy Program ", "Paste " + program20, "Write Program", ""}},
        {"organ editor", 102, 0, {"Copy Program ", "Paste " + program20, "Write Program", ""}},
        {"layer page", 101, 0, {"Copy Layer", "Paste Layer " + kLayerRecord.substr(0, 20), "Write Program", ""}},
        {"algorithm windows", 103, 0, {"Copy Alg ", "Paste Alg", "Write Alg", ""}},
        {"setup editor", 200, 0, {"Copy Zone", "Paste Zone " + kZoneRecord.substr(0, 20), "Write Setup", ""}},
        {"effect chain window", 300, 0, {}},
        {"unknown", 7, 0, {}},
    };
    fillBuffers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editState().ZR5_Mode = c.mode;
        EXPECT_EQ(editMenuLabels(c.context), c.labels);
    }
    // The name part keeps all 20 bytes, fill bytes included.
    EXPECT_EQ(editMenuLabels(100).FRM_Paste.size(), std::string("Paste ").size() + 20);
}

TEST(EditMenuLabels, PasteLabelsAreEmptyWhileTheirBufferIsEmpty) {
    // Contexts 300 and 7 stay out of this list: their Copy label is empty too, so the second check
    // would fail.
    for (const int context : {1, 100, 101, 102, 103, 200}) {
        SCOPED_TRACE(context);
        editState().ZR5_Mode = 0;
        EXPECT_EQ(editMenuLabels(context).FRM_Paste, "");
        EXPECT_NE(editMenuLabels(context).FRM_Copy, "");
    }
    editingState().Copy_Setup = {"", kSetupRecord};  // an empty first entry holds nothing
    editState().ZR5_Mode = 1;
    EXPECT_EQ(editMenuLabels(1).FRM_Paste, "");
}

TEST(EditMenuLabels, RenameLayerOnlyWhileTheLayerPageIsOpen) {
    EXPECT_EQ(editMenuLabels(101).FRM_Rename, "");
    OpenLayerPage page;
    // Declared after page and so destroyed before it, which keeps the view from outliving the
    // object it points to.
    ScopedView<CommandModule::LayerPageWindow> open(&page);
    EXPECT_EQ(editMenuLabels(101).FRM_Rename, "Rename Layer");
    EXPECT_EQ(editMenuLabels(100).FRM_Rename, "");
}

}  // namespace
