#include "loaders/arrangement/loader_window_model.h"

#include <algorithm>

#include "codec/object_kinds.h"
#include "editing/files/dependency_sets.h"
#include "editing/files/range_spooling.h"
#include "editing/files/send_all_data.h"

namespace LoaderWindow {

namespace {

constexpr int kMarkerWidth = 2;

}  // namespace

Size ContainerSize(int w, int h) {
    return {std::max(0, w - kZR5PrgC.left), std::max(0, h - kZR5PrgC.top - 20)};
}

int BarValue(int step, int barWidth, int multip) {
    if (multip <= 0) return std::max(0, step);
    const int last = std::max(0, (barWidth - kMarkerWidth) / multip);
    return std::clamp(step, 0, last);
}

const std::vector<Menu>& MenuBarZR5Load() {
    static const std::vector<Menu> menus{
        {"FileMenu",
         "&File",
         {
             {kLoad, "Load Brisa Data File", "Ctrl+L"},
             {kSave, "Save Brisa All Data As... ", "Ctrl+S"},
             {"UntitledSeparator", "-", ""},
             {kQuit, "Close", ""},
         }},
        {"SetupsMenu",
         "Send Objects",
         {
             {kSendAll, "Send All User Data", ""},
             {"UntitledSeparator0", "-", ""},
             {kSendProgramsDeps, "Send Programs with Dependent Objects", ""},
             {kSendPrograms, "Send Programs", ""},
             {"UntitledSeparator1", "-", ""},
             {kSendMultiDeps, "Send Multi with Dependent Objects", ""},
             {kSendMulti, "Send Multi", ""},
             {"UntitledSeparator2", "-", ""},
             {kSendFXChains, "Send FX Chains", ""},
             {"UntitledSeparator4", "-", ""},
             {kSendAlgorithms, "Send Algorithms", ""},
         }},
        {"DisplayMenu",
         "Display Dependencies",
         {
             {kShowMultiDeps, "Multi Dependencies", ""},
             {kShowProgramDeps, "Programs Dependencies", ""},
         }},
    };
    return menus;
}

bool IsSend(std::string_view entry) {
    for (const Entry& e : MenuBarZR5Load()[1].entries) {
        if (!e.separator() && e.name == entry) return true;
    }
    return false;
}

platform::Outcome RunSend(std::string_view entry, ZR5Class& image, PBarClass& bar) {
    // The editor's store only says what the editor last sent, not what the instrument holds now:
    // every send puts all of the file's user objects on the instrument, however often it is chosen.
    constexpr bool kChangedOnly = false;
    if (entry == kSendAll) return Write_Module::Spool_ALL(image, kChangedOnly);
    if (entry == kSendProgramsDeps) return Write_Module::SpoolProgram_ALL_obj(image, bar, kChangedOnly);
    if (entry == kSendPrograms) {
        return Write_Module::SpoolProgram_ALL(image, 1, Loader_declar::OBJrange_Prg(), kChangedOnly);
    }
    if (entry == kSendMultiDeps) return Write_Module::SpoolSetup_ALL_obj(image, bar, kChangedOnly);
    if (entry == kSendMulti) return Write_Module::SpoolSetup_ALL(image, 1, Loader_declar::OBJrange_Stp(), kChangedOnly);
    if (entry == kSendFXChains) {
        return Write_Module::SpoolFXChain_ALL(image, 1, Loader_declar::OBJrange_Fxc(), kChangedOnly);
    }
    if (entry == kSendAlgorithms) return Write_Module::SpoolAlg_ALL(image, 1, Loader_declar::OBJrange_alg(), kChangedOnly);
    return {};
}

}  // namespace LoaderWindow
