/*
 * Fills the program grid, offers the chosen program's layers as buttons and sends the pressed one
 * into the target layer. ShowMe has to set the target first, because ToC and ToL steer each send,
 * while FromPN from GridAction decides which program a press reads. ButL_Click takes the layer's
 * block from the store and hands it to PasteMe, which keeps the target's present block in LyrD
 * before sending. Cancel sends that kept block back.
 */
#include "editing/layer/layer_paste_dialog.h"

#include <algorithm>
#include <cstddef>

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "editing/core/state/editing_state.h"
#include "editing/core/views/window_keys.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/program/program_categories.h"
#include "model/program/stored_object_lookup.h"

namespace LayerPasteDialog {

namespace {

using ObjectKinds::kEditBuffer;
constexpr int kReturnOrEnter = 100;

namespace lp = layer_parameters;

// Null both for a channel outside the array and for one without a program in edit.
ZR5ProgClass* targetProgram(int channel) {
    if (channel < 0 || channel >= static_cast<int>(editState().ZR5EDIT.size())) return nullptr;
    return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
}

// Decodes the block into a temporary layer, so the tile shows the bytes about to be pasted and the
// program in edit is not touched. The caller checks beforehand that the block is one whole layer.
TileValues tileOf(const std::string& name, int layer, const platform::ByteBuffer& block) {
    const LayerIntClass decoded = LayerIntClass::Decoded(layer, block);
    const auto& v = decoded.DAT_L;
    TileValues tile;
    tile.name = name;
    tile.keyMap1 = v[lp::kKeyMap1];
    tile.keyMap2 = v[lp::kStereo] > 0 ? v[lp::kKeyMap2] : 0;
    tile.gain = v[lp::kLevel];
    tile.keyLow = v[lp::kKeyZoneLow];
    tile.keyHigh = v[lp::kKeyZoneHigh];
    // The loop runs over kAsrThumbnail, so that list must not grow past the six places of
    // tile.asr.
    for (std::size_t i = 0; i < std::size(lp::kAsrThumbnail); ++i) {
        tile.asr[i] = v[static_cast<std::size_t>(lp::kAsrThumbnail[i])];
    }
    return tile;
}

}  // namespace

WinCopyLayerModel::WinCopyLayerModel(CommandModule::ObjectGrid& grid) : grid_(grid) {}

void WinCopyLayerModel::ShowMe(const std::string& mode, int channel, int layer) {
    // A new target has its own earlier block; the old one is no restore copy for it.
    if (channel != ToC || layer != ToL) LyrD = {};
    // Stored only after the comparison above, which needs the old target. Reopening on the same
    // channel and layer keeps LyrD, so Cancel still returns to the block from before the earlier
    // presses.
    ToC = channel;
    ToL = layer;
    if (mode == "P") {
        title = "Paste Layer From...";
        getback = true;
        (void)DumpReq_Module::ASK_PROGRAM_LAYER(kEditBuffer, channel, layer);
    } else if (mode == "A") {
        title = "Import Layer From...";
        getback = false;
        cancelVisible = false;
    }
}

// GridMode and modeCaption are set to the mode that comes next, not to the one just listed.
// Calling this with GridMode each time therefore steps 0, 1, 2 and back to 0: after the found list
// the caption reads "A...Z" and GridMode is 1.
void WinCopyLayerModel::GridShowType(int mode) {
    switch (mode) {
        case 0:
            CommandModule::FillList_Object(kProgramKind, grid_, editingState().SortList, "Found:", false);
            modeCaption = "A...Z";
            GridMode = 1;
            break;
        case 1:
        case 99:
            CommandModule::FillList_Object(kProgramKind, grid_, editingState().SortList, "Sorted A...Z:", true);
            modeCaption = "All";
            GridMode = 2;
            break;
        case 2:
            grid_.ChangeMode(0, {0}, ObjectKinds::kListedLastId, "All Programs:");
            modeCaption = "Found";
            GridMode = 0;
            break;
        default: break;
    }
}

int WinCopyLayerModel::OfferedLayers(int id) {
    const ObjProgramClass* program = StoredObjects::wholeProgram(id);
    if (program == nullptr) return 0;
    const std::size_t size = program->DATA.size();
    // The length is compared before the subtraction because the sizes are unsigned and would wrap
    // round to a huge count. The division rounds down, so a layer cut short is not counted: a
    // stated count of 3 with room for two and a half layers offers 2.
    const int whole = size < ObjProgramClass::kLeastLength
                          ? 0
                          : static_cast<int>((size - ObjProgramClass::kLeastLength) / ObjProgramClass::kLayerLength);
    return std::clamp(std::min(program->FUN_Layer_Count(), whole), 0, kButtons);
}

std::string WinCopyLayerModel::ButtonCaption(int layer, const std::string& name) {
    const int number = layer + 1;
    return std::to_string(number) + (number < 10 ? "    " : "   ") + name;
}

void WinCopyLayerModel::GridAction(int id) {
    if (id < 1) return;
    FromPN = id;
    for (LayerButton& button : buttons) button.pressed = false;
    const ObjProgramClass* program = StoredObjects::wholeProgram(id);
    // This is 0 when the program is missing, so no button becomes visible and the null `program`
    // is not used in the loop.
    const int shown = OfferedLayers(id);
    for (int k = 0; k < kButtons; ++k) {
        LayerButton& button = buttons[static_cast<std::size_t>(k)];
        button.visible = k < shown;
        if (button.visible) button.caption = ButtonCaption(k, program->Name_Layer(k));
    }
}

std::string WinCopyLayerModel::PRGGrid_GetCaption(int id, int column) const {
    return CommandModule::ProgramRowCaption(id, column);
}

platform::Outcome WinCopyLayerModel::ButL_Click(int k) {
    if (FromPN == 0) return platform::Outcome::failed("Select Program!");
    if (k < 0 || k >= kButtons) return {};
    for (int i = 0; i < kButtons; ++i) buttons[static_cast<std::size_t>(i)].pressed = i == k;
    const ObjProgramClass* program = StoredObjects::wholeProgram(FromPN);
    // The store is read again at the press instead of relying on the visible buttons, so a program
    // that vanished or lost layers since its row was chosen sends nothing.
    if (program == nullptr || k >= OfferedLayers(FromPN)) return {};
    const platform::ByteBuffer block = program->GET_Layer(k);
    // PasteMe refuses such a block and words the refusal; leaving here keeps the tile on the last
    // whole layer.
    if (block.size() != static_cast<std::size_t>(LayerIntClass::kBlockSize)) return PasteMe(block);
    tile = tileOf(program->Name_Layer(k), k, block);
    tileVisible = true;
    return PasteMe(block);
}

// Acts only in paste mode and only while LyrD is empty, so a second and third press leave the
// block from before the first one in place. When the editor does not hold the target layer whole,
// nothing is kept and Cancel has nothing to send.
void WinCopyLayerModel::keepTargetLayer() {
    if (!getback || !LyrD.empty()) return;
    ZR5ProgClass* program = targetProgram(ToC);
    if (program == nullptr || ToL < 0 || ToL >= program->ProgramLayerNo || ToL >= kButtons) return;
    LayerIntClass& layer = *program->LAY_X[static_cast<std::size_t>(ToL)];
    if (layer.MLbL.size() != static_cast<std::size_t>(LayerIntClass::kBlockSize)) return;
    LyrD = layer.Collect_Layer(ToL);
}

platform::Outcome WinCopyLayerModel::PasteMe(const platform::ByteBuffer& data) {
    if (data.size() != static_cast<std::size_t>(LayerIntClass::kBlockSize)) {
        return platform::Outcome::failed("The layer data is not a whole layer (" + std::to_string(data.size()) +
                                         " bytes) and was not sent.");
    }
    // Has to run before the send; afterwards the pasted layer would be kept in place of the
    // earlier one.
    keepTargetLayer();
    return Sent_Module::Send_Edit_Layer(ToC, ToL, data, DumpFrame::kStatusEdit);
}

platform::Outcome WinCopyLayerModel::Cancel() {
    if (LyrD.empty()) return {};
    const platform::ByteBuffer earlier = LyrD;
    // Emptied so that a second Cancel sends nothing and a later press keeps a new copy.
    LyrD = {};
    return Sent_Module::Send_Edit_Layer(ToC, ToL, earlier, DumpFrame::kStatusEdit);
}

// Only answers what the key means and changes nothing in the model; the caller has to call Cancel
// itself before closing.
KeyResult WinCopyLayerModel::KeyDown(const std::string& key) const {
    switch (Declaration_Module::Select_Key(key)) {
        case kReturnOrEnter: return KeyResult::NotHandled;
        case Declaration_Module::kStepClose: return KeyResult::Close;
        default: return KeyResult::Passed;
    }
}

}  // namespace LayerPasteDialog
