/*
 * Connects two abstract interfaces, TransferWindowViews and Choosers, to the static ShowMe calls
 * of the dialog windows, so that a caller holding only the interface can open them. The adapters
 * keep no state and pass their arguments straight on; each accessor returns the same adapter at
 * every call.
 */
#include "editing/program/pages/program_common_menu.h"
#include "editing/setup/zone/zone_edit_menu.h"
#include "editors/setup/dialogs/setup_chooser_window.h"
#include "editors/setup/dialogs/setup_dialog_openers.h"
#include "editors/setup/dialogs/song_chooser_window.h"
#include "editors/setup/dialogs/zone_copy_dialog_window.h"
#include "model/views/transfer_window_views.h"
#include "params/control/choosers.h"

namespace SetupEditor {

namespace {

class ZoneCopyOpener final : public TransferWindowViews {
public:
    bool ZoneCopyThere() override { return true; }
    void WinCopyZone_ShowMe(const std::string& mode, int zone, int channel) override {
        WinCopyZone::ShowMe(mode, zone, channel);
    }
};

// The song chooser of the program common page, the setup and the master, and the setup chooser.
class ChooserOpener final : public Choosers {
public:
    void SongSelect_ShowMe(const std::string& tag, int channel, int zone) override {
        // The closing zeros are bank and number; the model only stores them, and SelectObject
        // replaces both once a row is chosen.
        SongSelect::ShowMe(tag, channel, zone, 0, 0);
    }
    void SetupSel_ShowMe(const std::string& tag) override { SetupSel::ShowMe(tag); }
};

}  // namespace

TransferWindowViews& zoneCopyOpener() {
    static ZoneCopyOpener zoneCopy;
    return zoneCopy;
}

Choosers& chooserOpener() {
    static ChooserOpener choosers;
    return choosers;
}

}  // namespace SetupEditor
