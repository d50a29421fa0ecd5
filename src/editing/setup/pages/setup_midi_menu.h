#pragma once
// The setup editor's MIDI menu: "Receive Current Setup" reads the whole setup in edit from the
// instrument in the progress window (its base, then, answer by answer, its effects and its zones).
// A dismissed pop-up or an entry tagged 0 does nothing.

#include <vector>

#include "platform/dialogs/dialogs.h"

namespace Setup_Menu_Module {

inline constexpr int kReceiveSetup = 1;
// The progress window's operation and transaction that read the setup in edit.
inline constexpr int kReceiveSetupOperation = 4010;
inline constexpr int kReceiveSetupTransaction = 10;

std::vector<platform::MenuItem> MidiItems();

// Code 1 opens the progress window on the setup read; any other code does nothing. The zone plays
// no part.
void HandlerPopUpMIDI(int zone, int code);

void PopUpMIDI(int zone, int x, int y);

}  // namespace Setup_Menu_Module
