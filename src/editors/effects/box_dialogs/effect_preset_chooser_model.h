#pragma once
// What the effect preset chooser knows and does apart from drawing: its three lists of the store's
// effect presets (those with data by id, the same by name, every id), the mode button's cycle, and
// the choice of a preset for one box of the chain in edit.
//
// A click chooses at once; a selection moved with the arrow keys is chosen once it has rested for
// kSettleMs, so stepping through the list sends one box change, not one per step. Only ids whose
// preset holds data are sent: choosing an empty id in the list of every id shows an empty name and
// sends nothing, and off line nothing is sent either (the box keeps what it holds). A box change
// that is sent marks the chain as edited (MarkChanged).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Timer;
}

namespace FXSelectPstIDModel {
inline constexpr int kSettleMs = 300;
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
    Chooser();
    ~Chooser();

    int LayerPlus = 0;  // the chain, first address byte of the box change
    int Box_pos = 0;    // the box, second address byte
    int GridMode = 0;   // the list the mode button shows next
    // Told when a choice reaches the instrument: the chain in edit then counts as edited.
    std::function<void()> MarkChanged;
    // Told after every choice, a settled one too: the label text may have changed.
    std::function<void()> Chosen;

    // The dialog opens on box `box` of chain `chain` (LayerPlus, Box_pos) with the label "---": it
    // names an effect only once a preset has been chosen in this opening.
    void Open(int chain, int box);
    // The list of a mode (0 found, 1 or 99 sorted, 2 all); GridMode and the mode button's caption
    // follow. Nothing for any other type.
    std::optional<List> GridShowType(int type);
    const std::string& ModeCaption() const { return modeCaption_; }

    // Chooses preset `id` now: a pending settle is dropped; the label text becomes the preset's
    // algorithm name; an id with data, on line, sends the box change (0x48: the channel, the chain,
    // the box, the id as two 7-bit bytes) and marks the chain as edited. An id outside 1..2560
    // changes nothing.
    void SelectObject(int id);
    // The selection moved by a key to `id`: it is chosen once it rests for kSettleMs.
    void SelectionStepped(int id);
    // A pending settle is chosen now (the dialog closes).
    void Flush();
    const std::string& Label() const { return label_; }

private:
    std::unique_ptr<platform::Timer> settle_;
    int pending_ = 0;
    std::string modeCaption_ = "Found";
    std::string label_ = kNoPreset;
};

}  // namespace FXSelectPstIDModel
