/*
 * Decides which id is proposed, what the preview holds and what Write does. Dialog::ShowMe resets
 * the state, proposes an id and fills the preview; a grid choice replaces both, and Write or
 * Cancel asks the view to close. The current choice is toAlg_, with 0 for none. ShowMe, a grid
 * choice and SetAlg each end in Refresh, so the window pulls the new values instead of being
 * handed them.
 */
#include "editors/program/algorithm/write_algorithm_model.h"

#include <cstddef>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/core/object_saves.h"
#include "editing/core/section_requests.h"
#include "editors/program/algorithm/layer_algorithm_id.h"
#include "files/data_folder/factory_object_set.h"
#include "files/records/file_state.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "widgets/algorithm/alg_grid_model.h"

// Holds the key to the layers' values (model/core/value_write_keys.h): a layer's algorithm built
// from the algorithm editor's wiring, to show and write it.
class value_writers::WriteAlgorithmWindow {
public:
    static value_write_keys::LayerValues key() { return {}; }
};

namespace WriteAlgorithm {

namespace {

std::size_t cell(int n) { return static_cast<std::size_t>(n); }

// Null for an index out of range or an empty program slot. The program keeps ownership of the
// layer, so the pointer is for immediate use.
LayerIntClass* editLayer(int channel, int layer) {
    const auto& programs = editState().ZR5EDIT;
    if (channel < 0 || cell(channel) >= programs.size() || !programs[cell(channel)]) return nullptr;
    auto& layers = programs[cell(channel)]->LAY_X;
    if (layer < 0 || cell(layer) >= layers.size()) return nullptr;
    return layers[cell(layer)].get();
}

bool storeHolds(int id) { return Widgets::StoredAlgorithmBytes(id).has_value(); }

bool confirmFactoryWrite(int id) {
    const std::string text = "Algorithm ID# " + std::to_string(id) +
                             " holds a factory algorithm.\rWrite the layer's algorithm over it?";
    return ObjectSaves::ConfirmWrite(text);
}

}  // namespace

bool ValidId(int id) { return id >= kFirstId && id <= ObjectKinds::kListedLastId; }

std::optional<int> IdOfRow(int row) {
    if (!ValidId(row)) return std::nullopt;
    return row;
}

int RowOfId(int id) { return id; }

std::string DestText(int id) { return ValidId(id) ? "ID# " + std::to_string(id) : "ID# -"; }

bool IsFactoryId(int id) {
    if (!ValidId(id)) return false;
    // The factory set has to be initialized before rom_OBJECT is read; the result is still tested
    // for null, and contains() guards the lookup by id.
    ROM_Obj_Module::Initialize_ROM_Obj();
    const ZR5Class* factory = fileState().rom_OBJECT.get();
    return factory != nullptr && factory->Alg.contains(id) && factory->Alg[id].OK();
}

// Takes the lowest gap: with ids 1 to 3 in the factory set and 4 in the store, the answer is 5.
// None when all 2560 are taken.
std::optional<int> FirstFreeUserId() {
    for (int id = kFirstId; id <= ObjectKinds::kListedLastId; ++id) {
        if (!storeHolds(id) && !IsFactoryId(id)) return id;
    }
    return std::nullopt;
}

std::optional<int> ProposedId(int id, int mode, int channel, int layer) {
    if (ValidId(id)) return id;
    if (mode == kWriteMode) {
        // The validity test also drops the 0 that stands for a channel or layer out of range, so
        // the search for a free id takes over.
        if (const int current = AlgorithmWindows::LayerAlgorithmId(channel, layer); ValidId(current)) return current;
    }
    return FirstFreeUserId();
}

void Dialog::ShowMe(int id, int mode) {
    const EditState& state = editState();
    open_ = true;
    typeX_ = mode;
    algcID_DST_ = 0;  // a destination left from an earlier run must not send anything
    toAlg_ = ProposedId(id, mode, state.CUR_CHANNEL, state.CUR_LAYER).value_or(0);
    previewShown_ = true;
    // Cleared so that an algorithm from an earlier run does not show when the mode or a missing
    // layer supplies none.
    preview_.clear();
    if (mode == kWriteMode) {
        // MakeAlg gives the packed form that SetAlg expects. SetAlg refreshes the view at once, so
        // the mode and the proposed id must be set before it.
        if (LayerIntClass* layer = editLayer(state.CUR_CHANNEL, state.CUR_LAYER)) SetAlg(layer->MakeAlg(value_writers::WriteAlgorithmWindow::key()));
        // The reply refreshes the preview through the receive side while the dialog is open; off
        // line nothing would answer.
        if (InstrumentLink::OnLine()) (void)SectionRequests::AskAlgorithm(0, state.CUR_CHANNEL, state.CUR_LAYER);
    } else if (mode == kLoaderMode) {
        previewShown_ = false;
    }
    // Needed even after SetAlg, since the loader mode and a missing layer get here without a
    // refresh.
    view_.Refresh();
}

void Dialog::AlgGrid_ValueChanged(int row) {
    const std::optional<int> id = IdOfRow(row);
    // A row outside the ids drops the choice to 0, which makes Write refuse until a valid row is
    // chosen.
    toAlg_ = id.value_or(0);
    preview_ = id ? Widgets::StoredAlgorithmBytes(*id).value_or(std::string()) : std::string();
    view_.Refresh();
}

platform::Outcome Dialog::WriteB_Action() {
    if (!ValidId(toAlg_)) return platform::Outcome::failed(kNoIdText);
    if (typeX_ == kWriteMode) {
        // Declining returns an outcome without a problem: no write, no message, and the dialog
        // stays open for another choice.
        if (IsFactoryId(toAlg_) && !confirmFactoryWrite(toAlg_)) return {};
        const EditState& state = editState();
        // A failed write returns before CloseWindow, so the choice is kept and the user can try
        // again.
        if (platform::Outcome written = ObjectSaves::WriteAlgorithm(state.CUR_CHANNEL, state.CUR_LAYER, toAlg_); !written) {
            return written;
        }
        view_.CloseWindow();
    } else if (typeX_ == kLoaderMode) {
        // Stored before closing, because the caller reads it once the modal loop has ended.
        algcID_DST_ = toAlg_;
        view_.CloseWindow();
    }
    return {};
}

void Dialog::CancelB_Action() {
    algcID_DST_ = 0;
    view_.CloseWindow();
}

// Keeps the packed bytes as they came and unpacks a copy for the picture. The chosen id is
// untouched, so a reply arriving after a row choice changes the preview but not the destination.
void Dialog::SetAlg(const platform::ByteBuffer& packed) {
    writeAlgStr_ = packed;
    preview_ = MIDI_codec_Module::Data_Unpack(packed).toString();
    view_.Refresh();
}

}  // namespace WriteAlgorithm
