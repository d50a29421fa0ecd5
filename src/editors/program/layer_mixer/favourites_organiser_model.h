#pragma once
// The favourites organiser's logic without a screen: a working copy of the mixer's favourites, one
// row of text per favourite, the selected row, "Up", "Down", "Remove", "OK", "Cancel" and "Browse".
// Up, Down and Remove change only the copy; "OK" hands the copy back (the caller puts it into the
// favourites store), "Cancel" drops it. With "Browse" checked, a row the user selects hands its
// favourite to the mixer at once.

#include <optional>
#include <string>
#include <vector>

#include "editing/layer/layer_mixer_favourites.h"

namespace FavouritesOrganiser {

using LayerMixerFavourites::ColStrClass;
using LayerMixerFavourites::Columns;

// The push buttons by index.
enum Button { kUp = 0, kDown = 1, kRemove = 2, kOk = 3, kCancel = 4 };

// What a button press asks of the window.
struct Action {
    bool close = false;
    std::optional<ColStrClass> accepted;  // "OK": the list the store takes
};

class Model {
public:
    // ShowMe: a fresh working copy of `list`, no row selected.
    void ShowMe(const ColStrClass& list);

    const ColStrClass& FAVOR() const { return favor_; }
    int Count() const { return favor_.Count(); }
    // The text of row i: the five parameter names joined by " | ".
    std::string RowText(int i) const;
    std::vector<std::string> RowTexts() const;

    int selected() const { return selected_; }
    bool Browse = true;  // checked when the window is made

    // ListF_Change: the user selected row `row` (-1: none); the favourite to apply to the mixer when
    // "Browse" is checked.
    std::optional<Columns> ListF_Change(int row);
    // PushB_Action: button `index` pressed; rows and selection follow the copy.
    Action PushB_Action(int index);

private:
    void up();
    void down();
    void remove();

    ColStrClass favor_;
    int selected_ = -1;
};

}  // namespace FavouritesOrganiser
