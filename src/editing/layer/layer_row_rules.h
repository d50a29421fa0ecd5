#pragma once
// The rules by which a whole-program layer view (the layer table, later the layer mixer) sets up a
// value cell of one layer parameter for one layer of the current channel's program in edit: the
// look of a column for a parameter, the range, the stored value and whether the cell is shown.
//
// A cell shows only a value that is stored: the layer's own value of the parameter, never one left
// from an earlier column; a number that names no layer parameter gives a hidden cell. XPose, Pitch
// Coarse and the algorithm id take the range the layer edit path accepts (Layer_Module::EditRange),
// so a cell never offers a value the edit would refuse, and the layer page's bounds agree.

#include <optional>

namespace LayerRows {

// The look of a column of value cells: control type (0 value field, 1 LED, 5 drag field), bevel,
// width of the value text.
struct ColumnLook {
    int CTM = 0;
    bool HB = false;
    int LW = 0;
    friend bool operator==(const ColumnLook&, const ColumnLook&) = default;
};

// The look a column takes for a parameter; nothing for a number that has no look of its own.
std::optional<ColumnLook> LookOf(int parameter);
// SetParLayControl: the look of `parameter`, or `previous` when it has none.
ColumnLook SetParLayControl(const ColumnLook& previous, int parameter);

struct CellRange {
    int min = 0;
    int max = 0;
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// What a value cell of one row shows.
struct RowCell {
    int parameter = 0;
    CellRange range;
    std::optional<int> value;  // the stored value; none: nothing to show
    bool visible = false;
};

// The layers of the channel's program in edit, 0..32: 0 without a program in edit.
int LayerCount(int channel);

// The stored value of a layer parameter (DAT_L of the layer of the channel's program in edit);
// nothing for indices outside the arrays or a channel without a program in edit.
std::optional<int> StoredValue(int channel, int layer, int parameter);

// PrepareMix: row `row` (layer `row`) of the channel's program in edit set up for `parameter`.
// The cell is shown only for a row below the current channel's layer count, with a value, and
// where the layer's "Layer FX Mode" lets the parameter show: its own effect settings with mode 1
// (not 0 or 2), the aux sends only with mode 1 (range 0..120 for a dB send, 0..100 for a percent
// send), "Use FX From Layer" only with mode 2 (not 0 or 1).
RowCell PrepareMix(int channel, int row, int parameter);

// Whether an edit of layer parameter `edited` changes a value cell of the same row set up for
// `shown` (PrepareMix): the cell's own parameter, or one that its range or its showing follows
// (Timbre Shift, Layer FX Mode, the aux types). A row redraws only the cells an edit changes.
bool CellFollowsEdit(int shown, int edited);

// ASR 2 and LFO 2 (91..95, 101..105): the program's own while its globals switch is on.
bool ProgramWideWhenGlobalsOn(int parameter);
bool GlobalsOn(int channel);

// Whether a value edit of a cell is handed to the edit path: never for "Alg Alt Input" (301), not
// for ASR 2 and LFO 2 while the program's globals are on.
bool SendsCellEdit(int channel, int parameter);

// Hands a cell's edit of layer `row` to the parameter's descriptor, which hands it to the store:
// the store checks it against the range of that layer's key (XPose, Pitch Coarse and the aux sends
// the bounds of that layer, as they are drawn for it), stores, sends and notifies.
void EditCell(int channel, int row, int parameter, int value);

// Whether the second key map of a row shows: a row shown for a stereo layer.
bool ShowsKeyMap2(int channel, int row, bool rowShown);

// The index of the last row to show for a count asked for: no more than the channel's layers and
// the rows; -1 when none is asked for or the program has no layer.
int LastRow(int channel, int count);

}  // namespace LayerRows
