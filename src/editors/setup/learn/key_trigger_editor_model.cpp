/*
 * Moves key-trigger data between the stored setup and the view. Loading runs through SetCont,
 * which reads the destination and value of one key and pushes them to the view; edits run the
 * other way and are shown once the store has accepted them. Both directions share CurRow, while
 * the zone is looked up anew at each call, so no copy of it can go stale.
 */
#include "editors/setup/learn/key_trigger_editor_model.h"

#include <algorithm>

#include "codec/midi_codec.h"
#include "editing/setup/zone/zone_key_triggers.h"
#include "model/objects/edit_state.h"
#include "params/labels/menus/controller_destination_menu.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "params/text/control_source_lists.h"
#include "params/text/key_names.h"

namespace KeyTriggerEditor {

namespace {

std::string destinationText(int destination) { return ZR5_Labels_Module::SEP_ModDest(destination); }

}  // namespace

Model::Model(View& view)
    : view_(view),
      zoneChosen_(changeHub().subscribe({Subject::CurrentZone}, [this](const Change&) { reload(); })),
      zoneShown_(changeHub().subscribe({Subject::SetupInEditZone}, [this](const Change& c) {
          // The change names its zone in layer; one for a zone other than the current one is not
          // on the controls and is passed over.
          if (c.layer == zone()) reload();
      })) {}

int Model::zone() { return editState().CUR_Zone; }

void Model::SetCont(int key) {
    // Out-of-range keys are pulled to the nearest end, so -1 loads key 0 and 200 loads key 127.
    // CurRow is set first because the reads below use it.
    CurRow = std::clamp(key, 0, MIDI_codec_Module::kNotes - 1);
    view_.ShowKeyCaption(Key_Piano_Module::KEYLIST(CurRow));
    const int d = ZoneKeyTriggers::Destination(zone(), CurRow);
    view_.ShowDestination(d, destinationText(d));
    view_.ShowValue(ZoneKeyTriggers::Value(zone(), CurRow));
}

void Model::reload() {
    SetCont(CurRow);
    view_.RepaintList();
}

std::string Model::GetCaption(int row, int column) const {
    if (row < 1 || row > MIDI_codec_Module::kNotes) return {};
    const int key = row - 1;
    switch (column) {
        case 0: return Key_Piano_Module::KEYLIST(key);
        case 1: return destinationText(ZoneKeyTriggers::Destination(zone(), key));
        case 2: return std::to_string(ZoneKeyTriggers::Value(zone(), key));
        default: return {};
    }
}

void Model::GridKT_ValueChanged(int row) {
    // Rows outside the list are dropped here; SetCont would clamp row 0 to the first key instead.
    if (row >= 1 && row <= MIDI_codec_Module::kNotes) SetCont(row - 1);
}

void Model::ParKTD_ShowMenu(int x, int y) {
    const int chosen = Setup_Module::PopMenuWheelDes(x, y);
    if (chosen != Setup_Module::kNothingChosen) (void)ParKTD_ValueChanged(chosen);
}

bool Model::ParKTD_ValueChanged(int destination) {
    // A refused edit leaves before the view is touched, so box and list keep showing the stored
    // destination.
    if (!ZoneKeyTriggers::SetDestination(zone(), CurRow, destination)) return false;
    view_.ShowDestination(destination, destinationText(destination));
    view_.RepaintList();
    return true;
}

bool Model::ParVal_ValueChanged(int value) {
    if (!ZoneKeyTriggers::SetValue(zone(), CurRow, value)) return false;
    view_.ShowValue(value);
    view_.RepaintList();
    return true;
}

}  // namespace KeyTriggerEditor
