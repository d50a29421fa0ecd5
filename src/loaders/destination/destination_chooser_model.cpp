#include "loaders/destination/destination_chooser_model.h"

#include <cmath>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "editing/arrangement/destination_chooser.h"
#include "editing/arrangement/setup_arrange.h"
#include "model/core/shown_name.h"
#include "model/objects/store/object_store.h"

namespace {

using Family = DestinationChooserModel::Family;

using RecordTags::kIdDigits;

std::string idText(int id) { return DecimalText::padded(id, kIdDigits); }

// The name of the object at `id` of a store array as it shows, empty for an id the array does not
// hold.
template <class Array>
std::string storedName(const Array& objects, int id) {
    return objects.contains(id) ? ShownName::of(objects[id].Name()) : std::string();
}

}  // namespace

Family DestinationChooserModel::FamilyOfTag(std::string_view tag) {
    if (tag == "PROG_") return Family::Programs;
    if (tag == "INSRT" || tag == "AUX1" || tag == "AUX2" || tag == "Lr INS ") return Family::Chains;
    if (tag == "Lr ALG ") return Family::Algorithms;
    return Family::None;
}

int DestinationChooserModel::RowsOf(Family family) {
    switch (family) {
        case Family::Programs: return Loader_declar::OBJrange_Prg();
        case Family::Chains: return Loader_declar::OBJrange_Fxc();
        case Family::Algorithms: return Loader_declar::OBJrange_alg();
        case Family::None: break;
    }
    return 0;
}

DestinationChooserModel::DestinationChooserModel(const ZR5Class* store, const SetupArrangeClass& record,
                                                 std::string_view tag)
    : store_(store), family_(FamilyOfTag(tag)), rows_(RowsOf(family_)) {
    fillDestinations(record);
}

std::string DestinationChooserModel::IdText(int row) const {
    return row >= 0 && row < rows_ ? idText(row + 1) : std::string();
}

std::string DestinationChooserModel::ObjectText(int row) const {
    if (row < 0 || row >= rows_ || store_ == nullptr) return {};
    const int id = row + 1;
    if (family_ == Family::Algorithms) {
        const bool held = store_->Alg.contains(id) && store_->Alg[id].OK();
        return held ? "Alg " + std::to_string(id) : std::string();
    }
    return nameAt(id);
}

const DestinationChooserModel::Destination* DestinationChooserModel::DestinationAt(int row) const {
    const auto found = destinations_.find(row);
    return found == destinations_.end() ? nullptr : &found->second;
}

// The objects of the family in the order they are visited; a later one headed for the same id
// replaces the earlier one's text. Algorithms show no destinations.
void DestinationChooserModel::fillDestinations(const SetupArrangeClass& r) {
    for (int zone = 0; zone < ObjectKinds::kZones; ++zone) {
        const auto z = static_cast<std::size_t>(zone);
        if (family_ == Family::Programs) headFor(r.IDP_PN[z], r.nIDP_PN[z]);
        if (family_ != Family::Chains) continue;
        headFor(r.IDP_Ins[z], r.nIDP_Ins[z]);
        headFor(r.IDP_Aux1[z], r.nIDP_Aux1[z]);
        headFor(r.IDP_Aux2[z], r.nIDP_Aux2[z]);
        for (std::size_t layer = 0; layer < static_cast<std::size_t>(ObjectKinds::kLayers); ++layer)
            headFor(r.IDL_Ins[z][layer], r.nIDL_Ins[z][layer]);
    }
}

// An object goes to its new id, else to its own id; with neither it goes nowhere. A target the list
// does not hold has no row to show it on.
void DestinationChooserModel::headFor(int ownId, int newId) {
    const int target = newId > 0 ? newId : ownId;
    if (target < 1 || target > rows_) return;
    destinations_[target - 1] = Destination{ownId > 0 ? nameAt(ownId) : std::string(), true};
}

std::string DestinationChooserModel::nameAt(int id) const {
    if (store_ == nullptr) return {};
    switch (family_) {
        case Family::Programs: return storedName(store_->Program, id);
        case Family::Chains: return storedName(store_->FXXChain, id);
        case Family::Algorithms:
        case Family::None: break;
    }
    return {};
}

void DestinationChooserModel::Open(int currentId, const std::string& objectText) {
    curD_ = idText(currentId) + kGap + objectText;
    if (currentId >= 1 && currentId <= rows_) ListB_Change(currentId - 1);
    eft_ = std::to_string(currentId);
}

void DestinationChooserModel::ListB_Change(std::optional<int> row) {
    if (!row || *row < 0 || *row >= rows_) return;
    selected_ = *row;
    newDest_ = *row + 1;
    if (!gonX_) eft_ = std::to_string(newDest_);
    newD_ = IdText(*row) + kGap + ObjectText(*row);
}

void DestinationChooserModel::EFT_TextChange(const std::string& text) {
    eft_ = text;
    // The leading number truncated toward zero; one too large for any row is no row.
    const double value = std::trunc(DecimalText::leadingNumber(text));
    if (!(value >= 1 && value <= rows_)) return;
    gonX_ = true;
    ListB_Change(static_cast<int>(value) - 1);
    gonX_ = false;
}

int DestinationChooserModel::SelP_Action() { return newDest_; }

int DestinationChooserModel::CanP_Action() { return newDest_ = Arrangement::DestinationChooser::kCancelled; }

int DestinationChooserModel::SeqP_Action() { return newDest_ += Arrangement::DestinationChooser::kSequential; }

int DestinationChooserModel::SeqUU_Action() { return newDest_ = Arrangement::DestinationChooser::kAssignUnused; }

int DestinationChooserModel::CloseBox() { return newDest_ = Arrangement::DestinationChooser::kCancelled; }
