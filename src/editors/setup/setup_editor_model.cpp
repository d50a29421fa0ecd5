/*
 * Runs the setup editor window without drawing it: window events, menu and zone clicks come in,
 * and results go out through targets_ and pages_. On line, activation asks the instrument for the
 * base and the current zone, and Display_Base and Display_Zone show the data; off line the local
 * setup is shown at once. base_ and zone_ track the two waits: Expect starts one, Arrived ends it,
 * Cancel drops it. Setup_Win is 1 from open to close.
 */
#include "editors/setup/setup_editor_model.h"

#include <algorithm>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/core/section_requests.h"
#include "editing/core/state/edit_context.h"
#include "editing/core/state/received_notes.h"
#include "editing/layer/layer_paste.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/setup/base/setup_display.h"
#include "editing/setup/pages/setup_file_menu.h"
#include "editing/setup/pages/setup_midi_menu.h"
#include "editing/setup/zone/setup_zone_editing.h"
#include "editing/setup/zone/zone_edit_menu.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "platform/dialogs/problem.h"

namespace SetupEditor {

namespace {

using ObjectKinds::kEditBuffer;

const ZR5SetupClass& setup() { return editState().ZR5SET; }

void tell(const platform::Outcome& outcome) { (void)platform::show(outcome); }

}  // namespace

// The number is padded to four places, so the name starts in the same column for short and long
// numbers.
std::string LcdLine() {
    return DecimalText::padded(editState().CUR_SetNo, 4) + "   " + ShownName::of(setup().SetupName());
}

void EditorModel::Event_Open() {
    Setup_Win = 1;
    // Opening starts at zone 0, and its button is pressed to match.
    SetupZoneEditing::MakeZoneCurrent(0);
    targets_.SetZoneButtonPressed(0, true);
}

void EditorModel::ActivateMe() {
    targets_.TakeFocus();
    InstrumentSends::SendFullAddressNext();
    // A zone removal in progress fetches the setup itself.
    const bool held = Paste_Module_Layer::TakeSetupWindowHold();
    // There are three cases: held does neither requests nor a redraw, on line asks the instrument,
    // and off line shows the local copy.
    if (!held && InstrumentLink::OnLine()) {
        base_.Expect();  // before the requests, so that however fast the replies come they end the waits
        zone_.Expect();
        (void)SectionRequests::AskSetupBase(kEditBuffer);  // the replies fill the window
        (void)SectionRequests::AskSetupZone(kEditBuffer, editState().CUR_Zone);
    } else if (!held) {
        showLocalSetup();
    }
    ReceivedNotes::SetNoteDisplay(ReceivedNotes::kNotesOnZonePanel);
    targets_.SetZoneChooserValue(editState().CUR_Zone);
    Win_Manage_Module::setEditContext(Win_Manage_Module::kContextSetupEditor);
}

// Display_Base also ends the base wait; the zone goes through showZone, which leaves the zone wait
// alone.
void EditorModel::showLocalSetup() {
    Display_Base();
    showZone(editState().CUR_Zone);
}

// Unlike closing, this leaves the waits running, so replies still due can be taken while the
// window is inactive.
void EditorModel::Event_Deactivate() {
    if (InstrumentLink::OnLine()) (void)SectionRequests::AskSetupSummary(kEditBuffer);  // its reply is shown
    ReceivedNotes::SetNoteDisplay(ReceivedNotes::kNotesNowhere);
}

void EditorModel::Event_Close() {
    Setup_Win = 0;
    // Both waits are dropped, since a closed window has no use for the replies.
    base_.Cancel();
    zone_.Cancel();
    ReceivedNotes::SetNoteDisplay(ReceivedNotes::kNotesNowhere);
}

void EditorModel::ButtM_Click(int index, int x, int y) {
    const int zone = editState().CUR_Zone;
    switch (index) {
        case kMenuFile: return tell(Setup_Menu_Module::PopUpFile(zone, x, y));
        case kMenuEdit: return tell(Setup_Menu_Module::PopUpEdit(zone, x, y));
        case kMenuMidi: return Setup_Menu_Module::PopUpMIDI(zone, x, y);
        case kMenuWrite:
            // Writing works on the whole setup, so it takes the setup number where the other menus
            // take the zone.
            return tell(Win_Manage_Module::Editor_ROM_Functions(Win_Manage_Module::kKindSetup,
                                                                Win_Manage_Module::kOpWrite, editState().CUR_SetNo));
        default: return;
    }
}

// Buttons and chooser share one command and change no display here; the pressed state is set in
// Select_Zone.
void EditorModel::ButZ_Click(int index) { CommandModule::Edit_Zone(index); }

void EditorModel::SwZones_ValueChanged(int zone) { CommandModule::Edit_Zone(zone); }

void EditorModel::SetNoofZones(int count) {
    for (int i = 0; i < kZoneButtons; ++i) targets_.SetZoneButtonVisible(i, i < count);
    // Zones count from 0: five zones give the range 0 to 4, and max keeps a setup with no zones at
    // 0 to 0 instead of 0 to -1.
    targets_.SetZoneChooserRange(0, std::max(0, setup().NoOfZones - 1));
    targets_.SetZoneChooserValue(editState().CUR_Zone);  // the chooser holds its value to its range
}

void EditorModel::Select_Zone(int zone) {
    for (int i = 0; i < kZoneButtons; ++i) {
        // Only buttons that are down are released, so the others get no needless call.
        if (i != zone && targets_.ZoneButtonPressed(i)) targets_.SetZoneButtonPressed(i, false);
    }
    const int current = editState().CUR_Zone;
    // A current zone beyond the row of buttons presses none; the chooser still shows it.
    if (current >= 0 && current < kZoneButtons) targets_.SetZoneButtonPressed(current, true);
    // The window shows the editor's own copy of the new zone at once, never the zone shown before
    // under the new number; the block asked for (off line none comes) shows it again.
    SetupDisplay::TakeOwnZone(current);
    zone_.Expect();
    pages_.Select_Zone(zone);
    targets_.SetZoneChooserValue(current);
    // showZone is used here because Display_Zone would call Arrived and end the wait begun just
    // above.
    showZone(current);
}

void EditorModel::Display_Base() {
    // The wait ends before anything is shown, and the zone count is set before the pages refresh.
    base_.Arrived();
    targets_.ShowLcd(ShownName::of(setup().SetupName()), LcdLine());
    SetNoofZones(setup().NoOfZones);
    // The lambda lets PagesAfterBase ask which pages are showing while it picks the updates; they
    // are then refreshed in the order given.
    const auto showing = [this](SetupDisplay::SetupPage page) { return pages_.showing(page); };
    for (const SetupDisplay::PageUpdate& update : SetupDisplay::PagesAfterBase(showing)) pages_.Refresh(update);
}

void EditorModel::Display_Zone(int zone) {
    // A block for another zone does not end the wait for the current one, but it is still passed
    // on to the pages.
    if (zone == editState().CUR_Zone) zone_.Arrived();
    showZone(zone);
}

void EditorModel::showZone(int zone) {
    const auto showing = [this](SetupDisplay::SetupPage page) { return pages_.showing(page); };
    for (const SetupDisplay::PageUpdate& update : SetupDisplay::PagesAfterZone(zone, showing)) pages_.Refresh(update);
}

}  // namespace SetupEditor
