#pragma once
// The layer mixer's logic without a screen: the codes of its active cell, the columns a new window
// starts with, the scroll range, the favourites menu and list, and the road of a cell's edit to the
// layer parameter's descriptor. The row rules (range, value, visibility, look of a column) are
// LayerRows (editing/layer/layer_row_rules.h), shared with the layer table.
//
// Codes: 100 + r key map 1 of row r, 200 + r key map 2, 300 + r stereo, 400 + c the header of
// column c, 1000 * (c + 1) + r the value cell of column c in row r; 0 no cell.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/layer/layer_mixer_favourites.h"
#include "editing/layer/layer_row_rules.h"

namespace LayerMixer {
inline constexpr int kColumns = LayerMixerFavourites::kColumns;
inline constexpr int kRowPitch = 90;  // Spacer_Q
using Columns = LayerMixerFavourites::Columns;
// XPose, KeyTrack, Vel Track, Alt Method, Timbre Shift.
inline constexpr Columns kStartColumns{2, 3, 4, 5, 7};

enum class CellKind { None, KeyMap1, KeyMap2, Stereo, Header, Value };
struct ActiveCell {
    CellKind kind = CellKind::None;
    int row = 0;     // the layer; unused for a header
    int column = 0;  // headers and value cells
    friend bool operator==(const ActiveCell&, const ActiveCell&) = default;
};
int CodeOf(ActiveCell cell);
ActiveCell CellOf(int code);

// The columns a window opens with: editState().PARAMLAY, set to kStartColumns first when its
// column 0 is 0 (no choice made yet).
Columns StartColumns();

// The scroll bar's maximum: the channel's last layer, 0 for a program with no layer.
int ScrollMaximum(int channel);

// The caption of a favourite in the menu: its five parameter names joined by " | ".
std::string FavouriteCaption(const Columns& columns);

// The favourites of one window: read from the file at the first press of "Favorites", written back
// at closing when they were read. A file that could not be read whole is told once and never
// written over.
class Favourites {
public:
    using List = LayerMixerFavourites::ColStrClass;
    static constexpr int kAddTag = 1;
    static constexpr int kOrganizeTag = 2;
    static constexpr int kFirstFavouriteTag = 100;

    // What the menu's choice asks of the window.
    struct Choice {
        std::optional<Columns> favourite;  // to apply to the columns
        bool organize = false;             // "Organize": open the organiser on list()
        std::string problem;               // the file's, on its first read
    };
    // PopLayFav: the menu ("Add current configuration", "Organize", a separator, one item per
    // favourite). "Add current configuration" adds the current columns at the end of the list.
    Choice Pop();
    // The organiser's "OK": the list from now on.
    void Replace(const List& list);
    // Event_Close: writes the list when there is one; empty, or why the write failed.
    [[nodiscard]] std::string Close() const;
    bool isRead() const { return list_.has_value(); }
    const List& list() const;

private:
    std::optional<List> list_;
    bool keepFile_ = false;  // the file was not read whole
};

// Hands an edit of a row's cell to the layer parameter's descriptor for the current channel (which
// stores, announces and sends it); XPose, Pitch Coarse and the aux sends first take the bounds of
// the row's layer, so the descriptor checks the range the cell offers. Nothing for a number with no
// descriptor.
void Send(int row, int parameter, int value);

// Whether a value cell's edit is sent (never "Alg Alt Input"; ASR 2 and LFO 2 not while the
// program's globals are on) and whether the other columns follow it (not after "Alg ID#").
bool SendsValueEdit(int parameter);
bool UpdatesOtherColumns(int parameter);

// The parameters after whose edit other columns of the row change: Timbre Shift (their XPose and
// Pitch Coarse ranges) and Layer FX Mode (which effect cells show).
bool OthersDependOn(int parameter);

}  // namespace LayerMixer
