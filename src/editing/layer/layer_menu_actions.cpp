/*
 * Builds the File, Edit and MIDI menus of a layer and the menu of one summary layer, and runs the
 * items chosen from them. Each pop-up passes fresh items and a handler to show, which calls the
 * handler with the chosen tag. The handlers also take calls without a menu, so they check what
 * they need themselves. Copying, pasting and initialising end in HandlerPopUpEdit, while the items
 * that add or remove a layer go to Paste_Module_Layer. Problems travel back as the returned
 * outcome and are not shown here.
 */
#include "editing/layer/layer_menu_actions.h"

#include <cstddef>

#include "codec/object_kinds.h"
#include "codec/tagged_records.h"
#include "editing/core/state/copy_buffer_labels.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_edit_menu.h"
#include "editing/layer/layer_paste.h"
#include "editing/layer/object_file_loading.h"
#include "files/data_folder/algorithm_files.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "platform/dialogs/dialogs.h"

namespace Layer_Menu_Module {

namespace {

std::string label(int layer) { return "Layer " + std::to_string(layer + 1); }

ZR5ProgClass* programInEdit(int channel) {
    if (channel < 0 || channel >= ObjectKinds::kChannels) return nullptr;
    return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
}

// Null when the channel, its program or the layer index is missing, which lets the handlers cover
// all these cases with one test.
LayerIntClass* layerInEdit(int channel, int layer) {
    ZR5ProgClass* program = programInEdit(channel);
    if (!program || layer < 0 || layer >= ObjectKinds::kLayers) return nullptr;
    return program->LAY_X[static_cast<std::size_t>(layer)].get();
}

std::string bufferLabel() { return Copy_Module::BufferLabel(editingState().Copy_Layer); }

platform::ByteBuffer bufferedLayer() {
    return platform::ByteBuffer::fromString(ZR5_File_Module::U_Format_DATA(editingState().Copy_Layer));
}

// Keeps only the outcome of a file dialog's result; the rest of the result is dropped.
platform::Outcome fileOutcome(QSR_FileM_Module::FileDialResult result) { return std::move(result.outcome); }

platform::Outcome importLayer(int channel) {
    const ZR5ProgClass* program = programInEdit(channel);
    if (!program) return {};
    // With room for 32 layers, a program of 31 still passes (31 > 31 is false) and one of 32 is
    // refused before anything is changed.
    if (program->ProgramLayerNo > ObjectKinds::kLayers - 1) {
        return platform::Outcome::failed("Cannot insert more layers!");
    }
    // The new layer must exist before the window opens, since the window is to fill it. A failed
    // insertion is handed back and no window opens.
    if (platform::Outcome added = Paste_Module_Layer::Insert_Layer(channel, Paste_Module_Layer::Initial_Layer());
        !added) {
        return added;
    }
    // The count is read after the insertion, so count - 1 is the index of the layer just appended:
    // 5 layers now give index 4.
    OpenLayerPaste(kImportMode, channel, program->ProgramLayerNo - 1);
    return {};
}

// On line the progress window reads the layer afresh and appends it; off line the editor's own
// copy of the layer is appended.
platform::Outcome CALL_Layer_Duplicate(int channel, int layer) {
    // On line the empty outcome says only that the window was asked; the layer is appended later,
    // when it has been read.
    if (MIDI_Module::OnLine()) {
        TransferWindows::view().ShowRecR(kDuplicateLayerCode, kLayerKind, channel, layer, 0);
        return {};
    }
    const LayerIntClass* object = layerInEdit(channel, layer);
    // A layer without bytes has nothing to append, and the program keeps its layer count.
    if (!object || object->MLbL.empty()) return {};
    return Paste_Module_Layer::Insert_Layer(channel, object->Block(layer));
}

using Handler = platform::Outcome (*)(int, int, int);

platform::Outcome show(const std::vector<platform::MenuItem>& items, Handler handler, int channel, int layer) {
    const std::optional<int> item = platform::dialogs().popupMenu(items);
    // Tag 0 marks rows that do nothing, such as the paste row of an empty buffer, so no handler
    // may use 0 for a real item.
    if (!item || *item == 0) return {};
    return handler(channel, layer, *item);
}

}  // namespace

std::vector<platform::MenuItem> FileItems(int layer) {
    return {{"Save " + label(layer) + " " + "As...", kSaveLayer}, {"Load Layer from file", kLoadLayer}};
}

std::vector<platform::MenuItem> EditItems(int layer) {
    // The buffer is looked at when the menu is built; the label is asked for only when there is
    // something to name.
    const bool empty = editingState().Copy_Layer.empty();
    return {
        {"Copy " + label(layer), kCopy},
        empty ? platform::MenuItem{"Paste", 0, false} : platform::MenuItem{"Paste Layer " + bufferLabel(), kPaste},
        {"Paste Layer From...", kPasteFrom},
    };
}

std::vector<platform::MenuItem> MIDIItems(int layer) {
    return {{"Receive " + label(layer), kReceiveLayer}, {"Send " + label(layer), kSendLayer}};
}

std::vector<platform::MenuItem> OneLayerItems(int layer) {
    std::vector<platform::MenuItem> items{{"Copy " + label(layer), kOneCopy}};
    if (editingState().Copy_Layer.empty()) {
        // With an empty buffer one row tagged 0 stands in place of the two paste rows, and show
        // ignores it.
        items.push_back({"", 0});
    } else {
        items.push_back({"Paste Layer " + bufferLabel(), kOnePaste});
        items.push_back({"Paste-add Layer " + bufferLabel(), kOnePasteAdd});
    }
    const std::vector<platform::MenuItem> rest{
        platform::kMenuSeparator,
        {"Paste Layer From...", kOnePasteFrom},
        {"Import Layer", kAddLayer},
        {"Add New Layer", kOneAddNew},
        {"Duplicate " + label(layer), kDuplicateLayer},
        platform::kMenuSeparator,
        {"Remove " + label(layer), kRemoveLayer},
        platform::kMenuSeparator,
        {"Initialize " + label(layer), kOneInitialize},
    };
    items.insert(items.end(), rest.begin(), rest.end());
    return items;
}

platform::Outcome HandlerPopUpFile(int channel, int layer, int item) {
    switch (item) {
    case kSaveLayer: {
        ZR5ProgClass* program = programInEdit(channel);
        const LayerIntClass* object = layerInEdit(channel, layer);
        // Saving needs both the program and the layer, whose own Layer_Name goes along with the
        // request.
        if (!program || !object) return {};
        return fileOutcome(ZR5_File_Module::Save_Single_Layer(*program, layer, true, object->Layer_Name));
    }
    case kLoadLayer: return fileOutcome(ZR5_File_Module::LoadTo_Single_Layer_Edit(channel, layer, true, ""));
    default: return {};
    }
}

platform::Outcome HandlerPopUpMIDI(int channel, int layer, int item) {
    // Covers both items: without a layer in edit nothing is asked for and nothing is sent.
    if (!layerInEdit(channel, layer)) return {};
    switch (item) {
    case kReceiveLayer:
        // Off line, receiving does nothing and still answers the empty outcome, so the caller has
        // no problem to show.
        if (MIDI_Module::OnLine()) DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
        return {};
    case kSendLayer: return Sent_Module::Send_Edit_Layer(channel, layer, {}, 1);
    default: return {};
    }
}

// The numbers of this menu differ from those of the Edit menu, so each item is translated by name.
// Item 3 is kOnePasteFrom here but kInitialize there: passed on unchanged, it would overwrite the
// layer instead of opening the paste window.
platform::Outcome HandlerPopUpOne(int channel, int layer, int item) {
    switch (item) {
    case kOneCopy: return HandlerPopUpEdit(channel, layer, kCopy);
    case kOnePaste: return HandlerPopUpEdit(channel, layer, kPaste);
    case kOnePasteFrom: return HandlerPopUpEdit(channel, layer, kPasteFrom);
    case kOneAddNew: return Paste_Module_Layer::Insert_Layer(channel, Paste_Module_Layer::Initial_Layer());
    case kRemoveLayer: return Paste_Module_Layer::Remove_Layer(channel, layer);
    case kOneInitialize: return HandlerPopUpEdit(channel, layer, kInitialize);
    case kOnePasteAdd:
        // Checked here because the handler can be called without the menu; otherwise a block taken
        // from an empty buffer would go to Insert_Layer.
        if (editingState().Copy_Layer.empty()) return {};
        return Paste_Module_Layer::Insert_Layer(channel, bufferedLayer());
    case kAddLayer: return importLayer(channel);
    case kDuplicateLayer: return CALL_Layer_Duplicate(channel, layer);
    default: return {};
    }
}

platform::Outcome PopUpFile(int channel, int layer, int, int) {
    return show(FileItems(layer), HandlerPopUpFile, channel, layer);
}

// Shares HandlerPopUpEdit with the menu in layer_edit_menu.cpp, though these items offer no
// initialise.
platform::Outcome PopUpEdit(int channel, int layer, int, int) {
    return show(EditItems(layer), HandlerPopUpEdit, channel, layer);
}

platform::Outcome PopUpMIDI(int channel, int layer, int, int) {
    return show(MIDIItems(layer), HandlerPopUpMIDI, channel, layer);
}

// The current channel is read before the menu appears, so the chosen item acts on the channel that
// was current at that moment.
platform::Outcome PopOneLayer(int layer, int, int) {
    return show(OneLayerItems(layer), HandlerPopUpOne, editState().CUR_CHANNEL, layer);
}

}  // namespace Layer_Menu_Module
