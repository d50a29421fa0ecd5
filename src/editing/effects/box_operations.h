#pragma once
// The box menu of the effect chain editor's box panels and the box operations behind it: copying a
// box into the box clipboard, pasting the clipboard or a box of another stored chain over a box,
// inserting a box before or after it, removing it, and moving it one place up or down. Every
// operation acts on the chain in edit on the instrument (editState().Cur_Chain) and hands the
// waiting to the box transfer status dialog (box_transfer.h); the chain model changes only when the
// instrument's replies arrive.
//
// Off line (MIDI_Module::OnLine() false) nothing is sent: a copy takes the box from the chain model,
// a paste puts the clipboard's box into the chain model, and the operations only the instrument can
// carry out (insert, remove, move) change nothing and answer why.

#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

namespace FX_menu_Module {

// Item codes of the box menu.
inline constexpr int kInsertBefore = 1;
inline constexpr int kRemove = 2;
inline constexpr int kCopy = 3;
inline constexpr int kPaste = 4;
inline constexpr int kInsertAfter = 5;
inline constexpr int kPasteFromOther = 35;
inline constexpr int kMoveUp = 40;
inline constexpr int kMoveDown = 41;

// What became of an operation refused off line, told after the off-line text; NotConnectedText()
// is the whole message.
inline const std::string kChainNotChanged = "The chain was not changed.";
[[nodiscard]] std::string NotConnectedText();

// The box menu of box `box` (from 0) as data, for a chain of `boxCount` boxes: `name` is the text
// the captions show for the box, `clipboardName` the name of the box clipboard's box (nothing while
// the clipboard does not exist).
std::vector<platform::MenuItem> BoxMenu(const std::string& name, int box, int boxCount,
                                        const std::optional<std::string>& clipboardName);

// Builds the box menu for box `box` of the chain in edit (its box count as last received), pops
// it up and carries out the chosen item. `chain` is handed on to the copy and the paste from other
// chains. The menu pops up at the mouse, which stands on the panel's button; x and y are kept for
// the callers' sake. Answers why an operation could not run (off line), for the caller to show.
[[nodiscard]] platform::Outcome PopUpFXChainBev(const std::string& name, int chain, int box, int x, int y);

// Carries out item `code` of the box menu on box `box`; an unknown code does nothing.
[[nodiscard]] platform::Outcome RunBoxMenuItem(int code, int chain, int box);

// Inserts a box at `position` (0..15) of the chain in edit; the chain is asked for again once the
// instrument has acknowledged the insert.
void InsertFX(int position);
// Removes box `position` of the chain in edit; the chain is asked for again once the instrument
// has acknowledged the removal (as after an insert), so the reply never shows it before.
void RemoveFX(int position);
// Opens the box transfer status dialog in `mode` for boxes a and b (box_transfer.h); it returns
// when the dialog has closed. With no dialog installed nothing happens.
void ReceiveFX(int mode, int a, int b);

// The mode of the box transfer status dialog while it is shown; nothing while it is not.
std::optional<int> ShownMode();

}  // namespace FX_menu_Module
