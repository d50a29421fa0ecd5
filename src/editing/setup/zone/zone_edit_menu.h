#pragma once
// The zone edit menu of the setup editor's Edit button: copy the zone into the zone copy buffer,
// paste the buffer over it or as an extra zone, fetch a zone from another stored setup, add a new
// zone, remove the zone and return it to its initial contents (zone 0 of the initial setup, stored
// setup 128). A setup keeps 1 to 16 zones. The menu is built afresh on every call from the copy
// buffer as it is then; zones are 0-based and shown counted from 1 ("Zone 3" is index 2).
//
// The handler answers the problem a command meets (a refusal, an empty initial setup, a window that
// is not there), for the caller to show once. The setup is marked changed only when a command has
// changed it or started the window that will. Off line a change goes into the editor's copy and
// nothing is sent.

#include <string>
#include <vector>

#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

namespace Setup_Menu_Module {

// Command codes: the tags of the menu's items (the spoken list interface's zone menu passes them
// to the handler too). kNoCommand marks the disabled "Paste"; any code without a command does nothing.
inline constexpr int kNoCommand = 0;
inline constexpr int kCopyZone = 1;
inline constexpr int kPasteZone = 2;
inline constexpr int kInitializeZone = 3;
inline constexpr int kRemoveZone = 4;
inline constexpr int kAddNewZone = 5;
inline constexpr int kPasteAddZone = 6;
inline constexpr int kImportZone = 8;
inline constexpr int kPasteFromOtherSetup = 9;

// The stored setup whose zone 0 is the initial zone.
inline constexpr int kInitialSetupId = 128;

// The steps of the commands that open windows or reach the layers above the setup: reading the
// zone from the instrument into the copy buffer ("Copying Zone..."), removing a zone ("Removing
// Zone..."), and the zone dialog. Tests install a fake; without one the program's own steps run
// (zoneEditSteps()), which the program hands over at start-up.
class ZoneEditSteps {
public:
    virtual ~ZoneEditSteps() = default;
    virtual void CopyZone(int zone) = 0;
    [[nodiscard]] virtual platform::Outcome RemoveZone(int zone) = 0;
    // The zone dialog's problem when it cannot open (not there): asked before a zone is added for it.
    [[nodiscard]] virtual platform::Outcome ZoneDialogThere() = 0;
    [[nodiscard]] virtual platform::Outcome ShowZoneDialog(const std::string& mode, int zone, int channel) = 0;
};

// The steps from now on in place of the program's own (nullptr: the program's own again).
void installZoneEditSteps(ZoneEditSteps* steps);
// The installed steps, else the program's own: the copy through the progress window on line (else
// at once from the editor's copy), the removal of Paste_Module_Layer::Remove_Zone (the last zone
// refused), the attached zone copy dialog (a TransferWindowViews; "The zone copy window is not there
// yet." without one).
ZoneEditSteps& zoneEditSteps();
// The program's own steps (editing/program/commands/zone_edit_menu_steps.h), handed over at start-up.
void holdOwnZoneEditSteps(ZoneEditSteps& steps);

// The menu for zone `zone` as data: "Copy Zone n"; "Paste Zone " + the buffer's 20-byte name field
// and "Paste-Add Zone ", or a disabled "Paste" with an empty buffer; "-"; "Paste Zone From Other
// Setup"; "Import Zone"; "Add New Zone "; "-"; "Remove Zone n"; "-"; "Initialize Zone n".
std::vector<platform::MenuItem> EditItems(int zone);

// Runs one command for zone `zone` (the current zone of the setup in edit):
//   kCopyZone: the zone into the zone copy buffer;
//   kPasteZone: the buffer's zone over the zone, which keeps its own MIDI channel, and is sent;
//   kInitializeZone: the initial zone (its channel too) over the zone, and it is sent;
//   kRemoveZone: the zone is removed ("Zone n cannot be removed!" for the last one);
//   kAddNewZone, kPasteAddZone: the initial zone, or the buffer's zone, appended as a new last zone
//     that becomes current ("Cannot insert more zones!" at 16);
//   kImportZone: "Cannot insert more zones!" at 16, or the dialog's problem when it is not there;
//     else the initial zone is appended and the zone dialog opens in mode "A" on it with the channel
//     of the new current zone;
//   kPasteFromOtherSetup: the zone dialog in mode "P" on the zone with its channel.
// While a flag of the spoken interface is set (editState().V_M, V_V), import and paste from open the
// spoken interface's paste window in place of the zone dialog (WindowOpeners::WinCopyROZ_ShowMeS),
// once for each flag set, on the zone appended or the zone; the zone dialog is then not asked for.
// A command that needs the initial setup while it holds no data, or the buffer while it is empty,
// changes nothing and says so. editState().SetupHasChanged is set when the command went through.
[[nodiscard]] platform::Outcome HandlerPopUpEdit(int zone, int code);

// The Edit button: pops the menu for zone `zone` at the pointer (the caller passes the point below
// the button, (x, y)) and runs the item chosen. Dismissing the menu does nothing.
[[nodiscard]] platform::Outcome PopUpEdit(int zone, int x, int y);

}  // namespace Setup_Menu_Module
