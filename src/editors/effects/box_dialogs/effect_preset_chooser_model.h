#pragma once
// What the effect preset chooser knows and does apart from drawing: its three lists of the store's
// effect presets (those with data by id, the same by name, every id), the mode button's cycle, and
// the choice of a preset for one box of the chain in edit.
//
// Every choice is sent at once, a click as each step of the arrow keys, and whether or not the
// store holds the preset's data (the list of every id offers ids it does not hold). A box change
// that is sent marks the chain as edited (MarkChanged). Off line nothing is sent, the box keeps
// what it holds, and the first choice of an opening answers why.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs/problem.h"

namespace FXSelectPstIDModel {
inline constexpr const char* kNoPreset = "---";  // the label until a preset is chosen

// A list the grid shows: the heading and the ids (mapped mode), or every id 1..2560 (plain).
struct List {
    bool mapped = true;
    std::vector<int> ids;  // mapped: the ids in list order (without the leading 0 of the grid's map)
    std::string heading;
};

// The preset ids that hold data, ascending; sorted by name (then id) when `byName`.
std::vector<int> PresetsWithData(bool byName);

// The name and effect type of a preset, empty for an id without data.
std::string PresetName(int id);
std::string PresetType(int id);
bool HasData(int id);

class Chooser {
public:
    int LayerPlus = 0;  // the chain, first address byte of the box change
    int Box_pos = 0;    // the box, second address byte
    int GridMode = 0;   // the list the mode button shows next
    // Told when a choice reaches the instrument: the chain in edit then counts as edited.
    std::function<void()> MarkChanged;

    // The dialog opens on box `box` of chain `chain` (LayerPlus, Box_pos) with the label "---": it
    // names an effect only once a preset has been chosen in this opening.
    void Open(int chain, int box);
    // The list of a mode (0 found, 1 or 99 sorted, 2 all); GridMode and the mode button's caption
    // follow. Nothing for any other type.
    std::optional<List> GridShowType(int type);
    const std::string& ModeCaption() const { return modeCaption_; }

    // Chooses preset `id`: the label text becomes the preset's algorithm name (empty without
    // data) and, on line, the box change is sent (0x48: the channel, the chain, the box, the id as
    // two 7-bit bytes) and the chain marked as edited. Off line the first choice of the opening
    // answers that nothing was sent. An id outside 1..2560 changes nothing.
    platform::Outcome SelectObject(int id);
    const std::string& Label() const { return label_; }

private:
    std::string modeCaption_ = "Found";
    std::string label_ = kNoPreset;
    bool toldOffLine_ = false;  // the off-line choice was told in this opening
};

}  // namespace FXSelectPstIDModel
