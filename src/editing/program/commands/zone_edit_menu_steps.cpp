// The program's own steps of the setup zone edit menu (editing/setup/zone/zone_edit_menu.h): they reach
// the progress window of the stored-object copies and the zone removal of the layer paste
// operations, which lie above the setup folder.

#include "editing/core/progress_reads.h"
#include "editing/core/state/copy_buffers.h"
#include "editing/core/views/deferred_step_targets.h"
#include "editing/layer/layer_paste.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/commands/zone_edit_menu_steps.h"
#include "editing/setup/zone/zone_edit_menu.h"
#include "midi/ports/midi_send.h"
#include "model/core/change_hub.h"
#include "model/views/transfer_window_views.h"

namespace Setup_Menu_Module {

namespace {

class ProgramZoneEditSteps final : public ZoneEditSteps {
public:
    // On line the zone is read afresh from the instrument ("Copying Zone..."); off line, or without
    // the progress window, the editor's own copy of the zone goes into the buffer at once.
    void CopyZone(int zone) override {
        if (!ProgressReads::ShowRecR(Win_Manage_Module::kCopyZone, Win_Manage_Module::kCopyZoneKind, 0, zone, 0)) {
            Copy_Module::Copy_Zone_Fun(zone);
        }
    }

    platform::Outcome RemoveZone(int zone) override { return Paste_Module_Layer::Remove_Zone(zone); }

    platform::Outcome ZoneDialogThere() override {
        if (!takenByOne(&TransferWindowViews::ZoneCopyThere)) {
            return platform::Outcome::failed(DeferredSteps::NotThereYet("The zone copy window"));
        }
        return {};
    }

    platform::Outcome ShowZoneDialog(const std::string& mode, int zone, int channel) override {
        if (platform::Outcome there = ZoneDialogThere(); !there) return there;
        callEach(&TransferWindowViews::WinCopyZone_ShowMe, mode, zone, channel);
        return {};
    }
};

}  // namespace

void handOverZoneEditSteps() {
    static ProgramZoneEditSteps own;
    holdOwnZoneEditSteps(own);
}

}  // namespace Setup_Menu_Module
