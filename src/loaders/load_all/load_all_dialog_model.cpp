/*
 * Holds the fixed rows and buttons of the load-mode dialog and the state that changes as they are
 * pressed. Counts are taken once at construction, while a pop-up list is read from the image at
 * each press. The image is held by reference and must outlive the model.
 */
#include "loaders/load_all/load_all_dialog_model.h"

#include "codec/decimal_text.h"
#include "files/data_folder/all_data_image.h"

namespace SelectLoadALLModel {

namespace {

constexpr int kRowTops[] = {20, 40, 60, 80};

// Caption, count and info button share one top: with top 60 they stand at x 14, 141 and 206, all
// at y 60.
constexpr Row row(int index, const char* caption, int kindCode, int top) {
    return {index, caption, kindCode, {14, top, 100, 18}, {141, top, 58, 18}, {206, top, 17, 18}};
}

// The index is not the position: Algs has index 9 but stands at position 3, so lookups search for
// the index.
constexpr std::array<Row, 4> kRows{{
    row(0, "Multi", Loader_Functions::kMultis, kRowTops[0]),
    row(1, "Programs", Loader_Functions::kPrograms, kRowTops[1]),
    row(2, "FX Chains", Loader_Functions::kChains, kRowTops[2]),
    row(9, "Algs", Loader_Functions::kAlgorithms, kRowTops[3]),
}};

constexpr std::array<Button, 3> kButtons{{
    {kOriginal, {14, 137, 200, 24}, "Send to original locations", false},
    {kCustom, {228, 137, 88, 24}, "Custom", true},
    {kCancel, {328, 137, 88, 24}, "Cancel", false},
}};

// The place of the row of that index in kRows; nothing for another index.
const Row* rowOf(int index) {
    for (const Row& r : kRows) {
        if (r.index == index) return &r;
    }
    return nullptr;
}

}  // namespace

const std::array<Row, 4>& Rows() { return kRows; }
const std::array<Button, 3>& Buttons() { return kButtons; }

Model::Model(const ZR5Class& image) : image_(image) {
    for (std::size_t k = 0; k < kRows.size(); ++k) {
        counts_[k] = Loader_Functions::CountPresentUser(image, kRows[k].kindCode);
    }
}

std::string Model::CountText(int rowIndex) const {
    for (std::size_t k = 0; k < kRows.size(); ++k) {
        // counts_ runs parallel to kRows, so index 9 reads counts_[3].
        if (kRows[k].index == rowIndex) return "(" + std::to_string(counts_[k]) + ")";
    }
    return kDesignText;
}

// An unknown index returns before anything is reset and leaves the previous pop-up state standing.
void Model::BevB_Action(int rowIndex) {
    const Row* r = rowOf(rowIndex);
    if (r == nullptr) return;
    popupVisible = false;
    popupRows.clear();
    for (const int id : Loader_Functions::PresentUserIds(image_, r->kindCode)) {
        popupRows.push_back(DecimalText::padded(id, 4) + " " + Loader_Functions::ShownName(image_, r->kindCode, id));
    }
    if (popupRows.empty()) {
        popupSelected = -1;
        return;
    }
    popupTop = r->info.top;
    popupVisible = true;
    popupSelected = 0;
}

void Model::PushB_Action(int index) {
    Value = index;
    closed = true;
}

}  // namespace SelectLoadALLModel
