/*
 * Maps a parameter number to the chooser that picks its value and asks the view attached to the
 * change hub to show it. The answer tells whether the number has a chooser: it is true even when
 * no view is attached and nothing opens.
 */
#include "editing/setup/master_menu.h"

#include "editing/setup/pattern_choosers.h"
#include "editing/setup/setup_choosers.h"
#include "model/change_hub.h"

namespace New_MasterModule {

bool MST_ShowMenu(int parameter) {
    auto* choosers = changeHub().view<New_SetupModule::SetupChoosers>();
    switch (parameter) {
        case kControlMulti:
            if (choosers != nullptr) choosers->SetupSel_ShowMe("M");
            return true;
        case kDefaultSequence:
            if (choosers != nullptr) choosers->SongSelect_ShowMe("MSTS", 0, 0);
            return true;
        case kIntonation:
            if (auto* patterns = changeHub().view<New_SetupModule::PatternChoosers>()) {
                patterns->PatternChooser_ShowMe(New_SetupModule::kIntonationType, 0);
            }
            return true;
        default: return false;
    }
}

}  // namespace New_MasterModule
