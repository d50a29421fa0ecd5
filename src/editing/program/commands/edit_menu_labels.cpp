/*
 * Works out the four labels of the Edit menu for one context from the copy buffers, the editor
 * mode and whether the layer page is open, and changes none of them. editMenuLabels picks the
 * context and hands the main window on to mainWindowLabels, where the mode decides between
 * programs and setups. The labels are built afresh on each call, so a caller has to ask again
 * after a copy or a change of mode.
 */
#include "editing/program/commands/edit_menu_labels.h"

#include <vector>

#include "codec/object_kinds.h"
#include "editing/core/state/edit_context.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_page_window.h"
#include "model/core/object_name_field.h"
#include "model/objects/edit_state.h"

namespace Win_Manage_Module {

namespace {

// The first 20 bytes of a copied record: its name field, not trimmed.
std::string name20(const std::string& record) { return record.substr(0, ObjectKinds::kNameLength); }

// The static empty string lets an empty buffer be answered by reference; a returned entry is valid
// only while its vector stays unchanged.
const std::string& firstEntry(const std::vector<std::string>& buffer) {
    static const std::string none;
    return buffer.empty() ? none : buffer.front();
}

// The paste label: the prefix and the buffer's name, or nothing while the buffer is empty.
std::string pasteLabel(const std::string& prefix, const std::string& buffer) {
    // The record is tested, not its name: a copied record with a blank name still gives a label
    // that is not empty.
    return buffer.empty() ? std::string() : prefix + name20(buffer);
}

EditMenuLabels mainWindowLabels() {
    const EditingState& buffers = editingState();
    switch (editState().ZR5_Mode) {
        case 0:
            return {"Copy Program ", pasteLabel("Paste/Write: ", firstEntry(buffers.Copy_Program)), "", ""};
        case 1:
            return {"Copy Setup ", pasteLabel("Paste/Write: ", firstEntry(buffers.Copy_Setup)), "", ""};
        default:
            // Any mode but 0 and 1 leaves all four labels empty.
            return {};
    }
}

}  // namespace

EditMenuLabels editMenuLabels(int context) {
    const EditingState& buffers = editingState();
    switch (context) {
        case kContextMainWindow:
            return mainWindowLabels();
        case kContextProgramPage:
        case kContextOrganEditor:
            return {"Copy Program ", pasteLabel("Paste ", firstEntry(buffers.Copy_Program)), "Write Program", ""};
        case kContextLayerPage:
            return {"Copy Layer", pasteLabel("Paste Layer ", buffers.Copy_Layer), "Write Program",
                    Declaration_Module::LAYR_Win() ? "Rename Layer" : ""};
        case kContextAlgorithmWindows:
            return {"Copy Alg ", buffers.Copy_Alg.empty() ? "" : "Paste Alg", "Write Alg", ""};
        case kContextSetupEditor:
            return {"Copy Zone", pasteLabel("Paste Zone ", buffers.Copy_Zone), "Write Setup", ""};
        default:
            return {};
    }
}

}  // namespace Win_Manage_Module
