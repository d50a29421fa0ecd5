#include "editors/setup/dialogs/setup_dialog_openers.h"

#include "editing/program/pages/program_common_menu.h"
#include "editing/setup/base/setup_choosers.h"
#include "editing/setup/zone/zone_edit_menu.h"
#include "editors/setup/dialogs/setup_chooser_window.h"
#include "editors/setup/dialogs/song_chooser_window.h"
#include "editors/setup/dialogs/zone_copy_dialog_window.h"
#include "model/core/change_hub.h"

namespace SetupEditor {

namespace {

class ZoneCopyOpener final : public Setup_Menu_Module::ZoneCopyDialog {
public:
    void ShowMe(const std::string& mode, int zone, int channel) override { WinCopyZone::ShowMe(mode, zone, channel); }
};

class ProgramSongOpener final : public New_ProgramModule::SongChooser {
public:
    void SongSelect_ShowMe(const char* purpose, int channel) override { SongSelect::ShowMe(purpose, channel, 0, 0, 0); }
};

class ChooserOpener final : public New_SetupModule::SetupChoosers {
public:
    void SongSelect_ShowMe(const std::string& tag, int channel, int zone) override {
        SongSelect::ShowMe(tag, channel, zone, 0, 0);
    }
    void SetupSel_ShowMe(const std::string& tag) override { SetupSel::ShowMe(tag); }
};

}  // namespace

void attachSetupDialogs() {
    static ZoneCopyOpener zoneCopy;
    static ProgramSongOpener programSong;
    static ChooserOpener choosers;
    changeHub().attach<Setup_Menu_Module::ZoneCopyDialog>(&zoneCopy);
    changeHub().attach<New_ProgramModule::SongChooser>(&programSong);
    changeHub().attach<New_SetupModule::SetupChoosers>(&choosers);
}

}  // namespace SetupEditor
