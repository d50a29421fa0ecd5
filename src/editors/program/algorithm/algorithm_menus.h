#pragma once
// The algorithm bank's pop-up menus (no Qt): File saves the whole algorithm bank to a file or
// loads one into the store (the load redraws the open algorithm grids and offers to transmit),
// MIDI opens the receive dialog for algorithms (factory or user bank) or the transmit dialog.
// Both open at the mouse; the channel, layer and point of the caller are not used. A menu
// dismissed changes nothing; a file that could not be saved or loaded is told.

#include <vector>

#include "platform/dialogs/dialogs.h"

namespace Alg_Menu_Module {

// Item tags.
inline constexpr int kSaveBank = 3;
inline constexpr int kLoadBank = 4;
inline constexpr int kReceiveFactory = 1;
inline constexpr int kReceiveUser = 2;
inline constexpr int kSendBank = 3;

// The transfer dialogs' code for algorithms and the banks of the two receive items.
inline constexpr int kAlgorithmDialog = 200;
inline constexpr int kFactoryBank = 0;
inline constexpr int kUserBank = 8;

std::vector<platform::MenuItem> AlgFileItems();
std::vector<platform::MenuItem> AlgMidiItems();

void PopAlgFile(int channel, int layer, int x, int y);
void PopAlgMidi(int channel, int layer, int x, int y);

}  // namespace Alg_Menu_Module
