#include "editing/setup/zone/setup_zone_editing.h"

#include "codec/object_kinds.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/transfer/sections/setup_in_edit_sends.h"
#include "model/core/change_hub.h"
#include "model/core/value_write_keys.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"

// Holds the key to the setup in edit's blocks (model/core/value_write_keys.h): a zone inserted or
// deleted, sent and announced here.
class value_writers::SetupZoneEditing {
public:
    static value_write_keys::SetupBlocks key() { return {}; }
};

namespace SetupZoneEditing {

namespace {

using ObjectKinds::kEditBuffer;

ZR5SetupClass& setup() { return editState().ZR5SET; }

// Asks the instrument for a zone of the edit buffer; off line there is none to ask.
void askZone(int zone) {
    if (!MIDI_Module::OnLine()) return;
    (void)DumpReq_Module::ASK_SETUP_ZONE(kEditBuffer, zone);  // the frame sent is not needed again
}

}  // namespace

void MakeZoneCurrent(int zone) {
    editState().CUR_Zone = zone;
    changeHub().notify({Subject::CurrentZone, kAny, kAny, kAny, zone});
}

void Edit_Zone(int zone) {
    MakeZoneCurrent(zone);
    askZone(zone);
}

platform::Outcome Insert_Zone(const platform::ByteBuffer& block) {
    const int zone = setup().NoOfZones;
    if (platform::Outcome appended = setup().AppendZone(value_writers::SetupZoneEditing::key(), block, editState().MSC_channel); !appended) return appended;
    SetupInEditSends::Send_Edit_SetupZone(zone, SetupInEditSends::kStatusEdit);
    SetupInEditSends::Send_Edit_SetupBase();
    editState().SetupHasChanged = 1;
    Edit_Zone(zone);
    return {};
}

platform::Outcome Delete_Zone(int zone) {
    const int count = setup().NoOfZones;
    if (platform::Outcome removed = setup().RemoveZone(value_writers::SetupZoneEditing::key(), zone); !removed) return removed;
    editState().SetupHasChanged = 1;
    for (int j = zone; j < count - 1; ++j) SetupInEditSends::Send_Edit_SetupZone(j, SetupInEditSends::kStatusStored);
    SetupInEditSends::Send_Edit_SetupBase();
    const int current = editState().CUR_Zone;
    if (current > count - 2) {
        Edit_Zone(count - 2);
    } else {
        askZone(current);
    }
    changeHub().notify({Subject::SetupZoneDeleted, kAny, zone});
    return {};
}

}  // namespace SetupZoneEditing
