#pragma once
// The layer table's logic without a screen: the codes of its active cell (the cell the keys act on)
// and what a key does.
//
// Codes: 100 + r key map 1 of row r, 200 + r key map 2, 300 + r stereo, 400 the column chooser,
// 1000 + r the value cell; 0 no cell. A cell sets its code when the pointer enters it and clears it
// when the pointer leaves it, so the keys never act on a cell the user no longer points at.

namespace LayerTable {

enum class CellKind { None, KeyMap1, KeyMap2, Stereo, Chooser, Value };

struct ActiveCell {
    CellKind kind = CellKind::None;
    int row = 0;
    friend bool operator==(const ActiveCell&, const ActiveCell&) = default;
};
inline constexpr int kChooserCode = 400;

// The code of a cell; 0 for None.
int CodeOf(ActiveCell cell);
// The cell of a code; None for a code that names no cell.
ActiveCell CellOf(int code);

// What a key does, by its first byte: Return or Enter open the active cell's picker (the key is not
// taken), Escape closes the window, the arrows step the active cell (left and down -1, right and up
// +1; the key is taken), every other key goes to the shared window key handler.
enum class KeyAction { OpenPicker, Close, Step, Pass };
struct KeyDecision {
    KeyAction action = KeyAction::Pass;
    int step = 0;
    friend bool operator==(const KeyDecision&, const KeyDecision&) = default;
};
KeyDecision DecideKey(int firstByte);

// The pages of the window.
inline constexpr int kKeymapsPage = 0;
inline constexpr int kControlsPage = 1;

// The column parameter a new window starts with: Level.
inline constexpr int kStartParameter = 76;

}  // namespace LayerTable
