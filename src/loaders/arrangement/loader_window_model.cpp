/*
 * Keeps the loader window's tables and arithmetic apart from its widgets: the menu bar, the
 * container's size, the place of the progress marker, and the functions behind the send commands.
 * An entry name is the link between the parts. IsSend looks it up in the Send Objects menu, and
 * RunSend looks it up in kSends and runs the function found there. A new send therefore needs a
 * row in both tables under the same name.
 */
#include "loaders/arrangement/loader_window_model.h"

#include <algorithm>
#include <array>
#include <string>

#include "codec/object_kinds.h"
#include "editing/core/instrument/walk_progress.h"
#include "editing/core/spool_control.h"
#include "editing/files/dependency_sets.h"
#include "editing/files/range_spooling.h"
#include "editing/files/send_all_data.h"

namespace LoaderWindow {

namespace {

constexpr int kMarkerWidth = 2;

// Every send queues only the objects that differ from the editor's store.
constexpr bool kChangedOnly = true;

// A Send Objects entry: its send, and what it found none of when it queues nothing.
struct Send {
    std::string_view entry;
    const char* what;
    platform::Outcome (*run)(ZR5Class& image, PBarClass& bar);
};

namespace W = Write_Module;
using namespace Loader_declar;

// RunSend compares the first field with the entry name, so both must be the same constant. The
// second is set into "Nothing was sent: no ... differs from the editor's copy.", which is why the
// texts with a "nor" clause end in a comma. Only the two sends with dependents hand the bar on.
const std::array<Send, 7> kSends{{
    {kSendAll, "object of the file", [](ZR5Class& i, PBarClass&) { return W::Spool_ALL(i, kChangedOnly); }},
    {kSendProgramsDeps, "program of the file, nor any FX chain or algorithm it uses,",
     [](ZR5Class& i, PBarClass& bar) { return W::SpoolProgram_ALL_obj(i, bar, kChangedOnly); }},
    {kSendPrograms, "program of the file",
     [](ZR5Class& i, PBarClass&) { return W::SpoolProgram_ALL(i, 1, OBJrange_Prg(), kChangedOnly); }},
    {kSendMultiDeps, "Multi of the file, nor any program, FX chain or algorithm it uses,",
     [](ZR5Class& i, PBarClass& bar) { return W::SpoolSetup_ALL_obj(i, bar, kChangedOnly); }},
    {kSendMulti, "Multi of the file",
     [](ZR5Class& i, PBarClass&) { return W::SpoolSetup_ALL(i, 1, OBJrange_Stp(), kChangedOnly); }},
    {kSendFXChains, "FX chain of the file",
     [](ZR5Class& i, PBarClass&) { return W::SpoolFXChain_ALL(i, 1, OBJrange_Fxc(), kChangedOnly); }},
    {kSendAlgorithms, "algorithm of the file",
     [](ZR5Class& i, PBarClass&) { return W::SpoolAlg_ALL(i, 1, OBJrange_alg(), kChangedOnly); }},
}};

}  // namespace

Size ContainerSize(int w, int h) {
    // A window of 960 by 368 gives 956 by 328: 4 pixels go at the left, 20 above and 20 below.
    // Heights of 40 or less give 0, not a negative size.
    return {std::max(0, w - kZR5PrgC.left), std::max(0, h - kZR5PrgC.top - 20)};
}

int BarValue(int step, int barWidth, int multip) {
    // Without a positive factor the division below has no meaning, so the step is only kept from
    // going negative.
    if (multip <= 0) return std::max(0, step);
    // With the default bar of 335 pixels and factor 1 the last step is 333, so step 400 stays at
    // 333. The lower bound of 0 also keeps the clamp's range valid for a bar narrower than the
    // marker.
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
    // Index 1 is the Send Objects menu, so moving the menus in MenuBarZR5Load changes what counts
    // as a send.
    for (const Entry& e : MenuBarZR5Load()[1].entries) {
        if (!e.separator() && e.name == entry) return true;
    }
    return false;
}

platform::Outcome RunSend(std::string_view entry, ZR5Class& image, PBarClass& bar) {
    for (const Send& send : kSends) {
        if (send.entry != entry) continue;
        platform::Outcome outcome = send.run(image, bar);
        // An empty spool after a walk the user did not cancel: nothing of the image differed.
        if (SpoolControl::Count() == 0 && !bar.Cancelled()) {
            // Added to what the send itself answered, so an earlier message is not replaced.
            outcome += platform::Outcome::failed(std::string("Nothing was sent: no ") + send.what +
                                                 " differs from the editor's copy.");
        }
        return outcome;
    }
    // A name without a row in kSends runs nothing and yields a default outcome.
    return {};
}

}  // namespace LoaderWindow
