/*
 * Edits a working copy of the favourites list, with a selection that follows its entry as it
 * moves. Presses come in through PushB_Action, whose result tells the window whether to close and
 * whether there is a list to store.
 */
#include "editors/program/layer_mixer/favourites_organiser_model.h"

#include "editors/program/layer_mixer/layer_mixer_model.h"

namespace FavouritesOrganiser {

void Model::ShowMe(const ColStrClass& list) {
    favor_ = list;
    selected_ = -1;
}

std::string Model::RowText(int i) const { return LayerMixer::FavouriteCaption(favor_.A(i)); }

std::vector<std::string> Model::RowTexts() const {
    std::vector<std::string> rows;
    for (int i = 0; i < Count(); ++i) rows.push_back(RowText(i));
    return rows;
}

std::optional<Columns> Model::ListF_Change(int row) {
    // A row outside the list becomes -1, so up, down and remove can use any selection of 0 or more
    // as an index.
    selected_ = row >= 0 && row < Count() ? row : -1;
    if (selected_ < 0 || !Browse) return std::nullopt;
    return favor_.A(selected_);
}

void Model::up() {
    if (selected_ < 1 || Count() < 2) return;
    favor_.Up(selected_);
    --selected_;
}

void Model::down() {
    if (selected_ < 0 || Count() < 2 || selected_ + 1 >= Count()) return;
    favor_.Down(selected_);
    ++selected_;
}

// The row that moves into the removed one's place is selected; none after the last row.
void Model::remove() {
    if (selected_ < 0) return;
    favor_.RemoveItem(selected_);
    // Removing row 3 of 4 clears the selection; removing row 1 leaves 1 selected.
    if (selected_ >= Count()) selected_ = -1;
}

Action Model::PushB_Action(int index) {
    switch (index) {
        case kUp: up(); return {};
        case kDown: down(); return {};
        case kRemove: remove(); return {};
        case kOk: return {true, favor_};
        case kCancel: return {true, std::nullopt};
        default: return {};
    }
}

}  // namespace FavouritesOrganiser
