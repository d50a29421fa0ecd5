/*
 * Offers a one-entry menu whose choice opens the progress window with the operation and
 * transaction fixed in the header; both handlers return void, so the caller learns nothing of the
 * result.
 */
#include "editing/setup/pages/setup_midi_menu.h"

#include <optional>

#include "midi/protocol/exchange/windows/transfer_windows.h"

namespace Setup_Menu_Module {

std::vector<platform::MenuItem> MidiItems() { return {{"Receive Current Setup", kReceiveSetup}}; }

void HandlerPopUpMIDI(int, int code) {
    if (code != kReceiveSetup) return;
    TransferWindows::view().ShowRecR(kReceiveSetupOperation, kReceiveSetupTransaction, 0, 0, 0);
}

void PopUpMIDI(int zone, int, int) {
    const std::optional<int> code = platform::dialogs().popupMenu(MidiItems());
    if (!code || *code == 0) return;
    HandlerPopUpMIDI(zone, *code);
}

}  // namespace Setup_Menu_Module
