/*
 * Turns the page's events into edits of the current zone and pushes stored values back to the
 * View. A bar edit goes through put to the control's PutValue; the view is redrawn when the change
 * hub reports an edited zone value to zoneValueEdited. Key-trigger edits go to ZoneKeyTriggers
 * instead and redraw their boxes directly. The only page state kept here is the selected key,
 * ParKT.
 */
#include "editors/setup/zone/setup_zone_page_model.h"

#include <algorithm>

#include "codec/object_kinds.h"
#include "editing/core/active_control.h"
#include "editing/core/views/navigation_views.h"
#include "editing/program/display/channel_selection.h"
#include "editing/setup/zone/zone_key_triggers.h"
#include "editors/setup/frame/setup_page_host.h"
#include "editors/setup/zone/setup_zone_page_calls.h"
#include "model/core/shown_name.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "params/control/choosers.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/labels/menus/controller_destination_menu.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/text/control_source_lists.h"
#include "params/text/key_names.h"

namespace SetupZonePage {

namespace {

using ObjectKinds::kChannels;

int value(int zone, int n) { return New_SetupModule::SetupValue(zone, n); }

}  // namespace

// Membership is tested before the lookup, so an id without a stored program, or a missing store,
// gives an empty name.
std::string ProgramName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->Program.contains(id)) return {};
    return ShownName::of(store->Program[id].Name());
}

// ZoneProgramLines returns five lines and the LCD has four labels, so the fifth is dropped, as in
// ShowZoneProgram.
std::array<std::string, 4> LcdCaptions(int id) {
    const std::array<std::string, 5> lines = Setup_Menu_Module::ZoneProgramLines(id, true);
    return {lines[0], lines[1], lines[2], lines[3]};
}

// Both registrations lead back to this very object, one by reference and one by the captured
// pointer. A copied or moved Model would not be the one they call, hence the deleted copy
// operations.
Model::Model(View& view, SetupEditor::PageHost* pages)
    : view_(view),
      pages_(pages),
      display_(Setup_Menu_Module::Listen(static_cast<Setup_Menu_Module::ZoneProgramDisplay&>(*this))),
      edited_(changeHub().subscribe({Subject::SetupInEditZoneValue},
                                    [this](const Change& c) { zoneValueEdited(c.layer, c.parameter); })) {}

int Model::zone() { return editState().CUR_Zone; }

// Call it with the current zone. LCD and bars read zone z, but Par_SetValueS and showKeyTrigger
// read CUR_Zone, so another z would mix the values of two zones on one page.
void Model::UpdateZN(int z) {
    const int id = value(z, kProgram);
    view_.ShowLcd(ProgramName(id), LcdCaptions(id));
    view_.ShowKeyZone(value(z, kKeyLow), value(z, kKeyHigh));
    view_.ShowVelocityZone(value(z, kVelocityLow), value(z, kVelocityHigh));
    showArp(z);
    for (const int n : CntP()) view_.Par_SetValueS(n);
    showKeyTrigger();
}

// With the arpeggiator off, its page is hidden along with the button that opens it.
void Model::showArp(int z) {
    const bool on = value(z, kArpeggiator) != 0;
    view_.ShowArpButton(on);
    if (!on && pages_ != nullptr) pages_->HidePage(kArpPage);
}

// After an edit of a zone value: the page redraws it when it is one of its own controls of the
// current zone (the values of the other pages' controls share the zone's row), and the bar or
// button that shows it follows.
void Model::zoneValueEdited(int z, int n) {
    // An edit in zone 3 while zone 2 is current is skipped here; UpdateZN reads the stored value
    // once zone 3 is shown.
    if (z != zone() || std::find(CntP().begin(), CntP().end(), n) == CntP().end()) return;
    view_.Par_SetValueS(n);
    // The bar takes both ends together, so the unchanged end is read again too.
    if (n == kKeyLow || n == kKeyHigh) view_.ShowKeyZone(value(z, kKeyLow), value(z, kKeyHigh));
    if (n == kVelocityLow || n == kVelocityHigh) view_.ShowVelocityZone(value(z, kVelocityLow), value(z, kVelocityHigh));
    if (n == kArpeggiator) view_.ShowArpButton(value(z, kArpeggiator) != 0);
}

void Model::ShowZoneProgram(const std::string& name, const std::array<std::string, 5>& lines) {
    view_.ShowLcd(name, {lines[0], lines[1], lines[2], lines[3]});
}

// Without a control for n the edit is dropped silently.
void Model::put(int n, int v) const {
    if (StSVirPRGCont* d = New_SetupModule::setupControl(n)) d->PutValue(0, zone(), v);
}

void Model::makeActive(int n) {
    StSVirPRGCont* d = New_SetupModule::setupControl(n);
    if (d == nullptr) return;
    ActiveControl::Take(d);
}

void Model::ButK_Release(int low, int high) const { ShowKeyRangeLearn(kLearnTag, 0, zone(), low, high); }

void Model::ButV_Release(int low, int high) const { ShowVelocityLearn(kLearnTag, 0, zone(), low, high); }

void Model::ButA_Click() const {
    if (pages_ != nullptr) pages_->DisplayCon(kArpPage);
}

// The stored channel counts from 1, the program editor's from 0: 1 becomes 0 and 16 becomes 15,
// while 0 or 17 returns before anything is touched. The channel is taken before the editor window
// opens.
bool Model::ButP_Click() const {
    const int channel = value(zone(), kChannel);
    if (channel < 1 || channel > kChannels) return false;
    ZR5_Program_Setup_Module::TakeChannel(channel - 1);
    openWindows(&WindowOpeners::ShowEditor, EditorWindowKind::ProgramCommon, channel - 1, 0);
    return true;
}

void Model::ButKT_Click() const { ShowKeyTriggerEditor(zone(), ParKT); }

void Model::LCD_Click(int label) const {
    if (label != 0) return;
    callEach(&Choosers::ProgSelect_ShowMe, kLearnTag, zone(), value(zone(), kProgram));
}

// Only selects which trigger is shown; no zone data changes. A key out of range leaves the
// selection as it was.
void Model::ParKT_ValueChanged(int key) {
    if (key < 0 || key >= New_SetupModule::kKeyTriggerKeys) return;
    ParKT = key;
    showKeyTrigger();
}

KeyTriggerShown KeyTriggerOf(int z, int key) {
    KeyTriggerShown shown;
    shown.key = key;
    shown.keyText = Key_Piano_Module::KEYLIST(key);
    // For a key without a trigger the destination is replaced by kNoKeyTrigger, but the value is
    // read all the same.
    shown.destination = New_SetupModule::Stp_Key_Trig(z, key) ? ZoneKeyTriggers::Destination(z, key)
                                                               : New_SetupModule::kNoKeyTrigger;
    shown.destinationText = ZR5_Labels_Module::SEP_ModDest(shown.destination);
    shown.value = ZoneKeyTriggers::Value(z, key);
    shown.valueText = std::to_string(shown.value);
    return shown;
}

void Model::showKeyTrigger() { view_.ShowKeyTrigger(KeyTriggerOf(zone(), ParKT)); }

int Model::ParKTD_Menu(int x, int y) const { return Setup_Module::PopMenuWheelDes(x, y); }

// The boxes are redrawn whether or not the edit was taken: after success they get the new text,
// after a refusal the stored value returns.
bool Model::ParKTD_ValueChanged(int destination) {
    const bool taken = ZoneKeyTriggers::SetDestination(zone(), ParKT, destination);
    showKeyTrigger();
    return taken;
}

bool Model::ParKTV_ValueChanged(int v) {
    const bool taken = ZoneKeyTriggers::SetValue(zone(), ParKT, v);
    showKeyTrigger();
    return taken;
}

}  // namespace SetupZonePage
