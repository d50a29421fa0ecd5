/*
 * Builds the layer chooser and the edit menu of one layer, and carries out the chosen command on a
 * channel's program in edit. PopUpEditPOP leads from the chooser to PopUpEdit, whose choice goes
 * to HandlerPopUpEdit; a dismissed menu ends the path with an empty outcome. Copy and paste meet
 * in the copy buffer of editingState(), which Copy_Layer_Fun fills and the paste command and the
 * menu's caption read. Paste and initialise share one paste call and differ only in the block they
 * hand it.
 */
#include "editing/layer/layer_edit_menu.h"

#include <algorithm>
#include <cstddef>

#include "codec/object_kinds.h"
#include "codec/tagged_records.h"
#include "editing/core/progress_reads.h"
#include "editing/core/state/copy_buffer_labels.h"
#include "editing/core/state/copy_buffers.h"
#include "editing/core/state/edit_context.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_paste.h"
#include "midi/ports/midi_send.h"
#include "model/core/change_hub.h"
#include "model/core/object_name_field.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"

namespace {

std::string layerCaption(int layer) { return "Layer " + std::to_string(layer + 1); }

// Null both for a channel outside the array and for a channel that holds no program, so callers
// need one test only. The program stays owned by editState().
ZR5ProgClass* programInEdit(int channel) {
    if (channel < 0 || channel >= ObjectKinds::kChannels) return nullptr;
    return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
}

// The name of the layer block's name field, up to its first NUL byte.
std::string blockName(const platform::ByteBuffer& block) {
    const auto offset = static_cast<std::size_t>(LayerIntClass::kNameOffset);
    // The whole name field must lie inside the block; a shorter block gives an empty name instead
    // of a read past its end.
    if (block.size() < offset + ObjectKinds::kNameLength) return {};
    const std::string field = block.str(offset, ObjectKinds::kNameLength);
    // Without a NUL byte find gives npos, and substr then keeps the whole field.
    return field.substr(0, field.find('\0'));
}

// Off line, or without the progress window, the editor's own copy of the layer is copied.
void copyOwnLayer(ZR5ProgClass& program, int layer) {
    LayerIntClass& object = *program.LAY_X[static_cast<std::size_t>(layer)];
    // A layer with no bytes leaves the copy buffer as it was, so an earlier copy can still be
    // pasted.
    if (object.MLbL.empty()) return;
    const platform::ByteBuffer& block = object.Collect_Layer(layer);
    Copy_Module::Copy_Layer_Fun(blockName(block), block);
}

}  // namespace

namespace Copy_Module {

void Copy_Layer_Fun(const std::string& name, const platform::ByteBuffer& block) {
    editingState().Copy_Layer = Format_Block_Fun(name, block);
    // Announced after the buffer is replaced, so that a listener reading it at once finds the new
    // layer. The duplicate buffer below is filled without this announcement.
    Win_Manage_Module::copyBuffersChanged();
}

void Duplicate_Layer_Fun(const std::string& name, const platform::ByteBuffer& block) {
    editingState().Duplicate_Layer = Format_Block_Fun(name, block);
}

}  // namespace Copy_Module

namespace Layer_Menu_Module {

void OpenLayerPaste(const std::string& mode, int channel, int layer) {
    // The number of flags set, not a yes or no: with 2 flags the loop below opens the spoken
    // window twice, with 0 one of the two dialogs opens instead.
    const int spoken = editState().SpokenFlagsSet();
    if (spoken == 0) {
        if (mode == kImportMode) {
            openWindows(&WindowOpeners::ShowImport, channel, layer);
        } else {
            openWindows(&WindowOpeners::ShowPasteFrom, channel, layer);
        }
        return;
    }
    for (int flag = 0; flag < spoken; ++flag) openWindows(&WindowOpeners::WinCopyROZ_ShowMeP, mode, channel, layer);
}

platform::Outcome HandlerPopUpEdit(int channel, int layer, int command) {
    ZR5ProgClass* program = programInEdit(channel);
    // The bound is the size of the layer array, not the program's ProgramLayerNo.
    if (!program || layer < 0 || layer >= ObjectKinds::kLayers) return {};
    switch (command) {
    case kCopy:
        // A false answer means that no progress window took the copy over, and only then is the
        // editor's own layer used.
        if (!ProgressReads::CALL_Layer_Copy(channel, layer)) copyOwnLayer(*program, layer);
        return {};
    case kPaste: {
        // The buffer carries a name in front of the wrapped block, so the block is taken out
        // before it is pasted.
        const std::string data = ZR5_File_Module::U_Format_DATA(editingState().Copy_Layer);
        return Paste_Module_Layer::Paste_Layer_Fun_One(channel, layer, 1, platform::ByteBuffer::fromString(data));
    }
    case kInitialize:
        return Paste_Module_Layer::Paste_Layer_Fun_One(channel, layer, 1, Paste_Module_Layer::Initial_Layer());
    case kPasteFrom:
        OpenLayerPaste(kPasteMode, channel, layer);
        return {};
    default: return {};
    }
}

}  // namespace Layer_Menu_Module

namespace GEN_StrLayer_Module {

std::vector<platform::MenuItem> layerChooserMenu(int channel) {
    std::vector<platform::MenuItem> menu;
    const ZR5ProgClass* program = programInEdit(channel);
    if (!program) return menu;
    // The count comes from the instrument's data: no more than a program can hold.
    const int count = std::min(program->ProgramLayerNo, ObjectKinds::kLayers);
    for (int layer = 0; layer < count; ++layer) menu.push_back({layerCaption(layer), layer});
    return menu;
}

std::vector<platform::MenuItem> layerEditMenu(int layer) {
    using namespace Layer_Menu_Module;
    const std::string& buffer = editingState().Copy_Layer;
    // The entry for an empty buffer: disabled, and tagged kNoCommand so that it could start
    // nothing even if chosen.
    platform::MenuItem paste{"Paste Layer", kNoCommand, false};
    if (!buffer.empty()) paste = {"Paste Layer " + Copy_Module::BufferLabel(buffer), kPaste};
    return {
        {"Copy " + layerCaption(layer), kCopy},
        paste,
        {"Paste Layer From...", kPasteFrom},
        {"-", kNoCommand},
        {"Initialize " + layerCaption(layer), kInitialize},
    };
}

platform::Outcome PopUpEditPOP(int channel) {
    const std::vector<platform::MenuItem> menu = layerChooserMenu(channel);
    if (menu.empty()) return {};
    const std::optional<int> layer = platform::dialogs().popupMenu(menu);
    // Tests whether a choice was made, not its value: the first layer has tag 0 and must pass.
    if (!layer) return {};
    return PopUpEdit(channel, *layer);
}

platform::Outcome PopUpEdit(int channel, int layer) {
    const std::optional<int> command = platform::dialogs().popupMenu(layerEditMenu(layer));
    if (!command || *command == Layer_Menu_Module::kNoCommand) return {};
    return Layer_Menu_Module::HandlerPopUpEdit(channel, layer, *command);
}

}  // namespace GEN_StrLayer_Module
