#pragma once
// The setup bank menus: the setup File and MIDI pop-ups of the setup bank view, the pop-up on one
// stored setup, and the handlers that carry out their tags. The handlers are also called directly
// by other windows with fixed tags, so the tags below are part of this interface. The bank menus
// take no bank: the setup bank covers setups 1 to 2560.
//
// Deleting a setup and initialising the setups ask first; "no" changes nothing.

#include <string>
#include <vector>

#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

namespace Menu_Module {

// Tags of the setup File and MIDI pop-ups (HandlerPopUpSetupBank; 3 and 4 of the File pop-up go to
// HandlerPopUpSetupInBank for the current setup).
inline constexpr int kSetupReceiveAll = 2;
inline constexpr int kSetupSendAll = 3;
inline constexpr int kSetupLoadBankFile = 5;
inline constexpr int kSetupSaveBankFile = 6;
inline constexpr int kSetupInitialize = 7;
inline constexpr int kSetupObjectLoader = 8;  // offered by no pop-up

// The File pop-up's entry that empties every setup; also the title of the question it asks first.
inline const std::string kInitializeSetupsText = "Initialize Setup Bank Data";

// Tags of the per-setup pop-up.
inline constexpr int kStpCopy = 1;
inline constexpr int kStpPaste = 2;
inline constexpr int kStpSaveAs = 3;
inline constexpr int kStpLoadFile = 4;
inline constexpr int kStpDelete = 5;
inline constexpr int kStpRename = 6;

std::vector<platform::MenuItem> SetupFileItems();
std::vector<platform::MenuItem> SetupMIDIItems();
std::vector<platform::MenuItem> SetupInBankItems(int id);

// The arrangement items act on the setup current when the menu was built.
[[nodiscard]] platform::Outcome PopUpSetupFile(int x, int y);
[[nodiscard]] platform::Outcome PopUpSetupMIDI(int x, int y);
[[nodiscard]] platform::Outcome PopUpSetupInBank(int id, int x, int y);

platform::Outcome HandlerPopUpSetupBank(int tag);
// `name` is accepted and not used.
platform::Outcome HandlerPopUpSetupInBank(int tag, int id, const std::string& name);

// Empties setups 1 to 2560 and repaints the setup grid once. Nothing is asked here, sent or written.
void InitializeSetupBank();

}  // namespace Menu_Module
