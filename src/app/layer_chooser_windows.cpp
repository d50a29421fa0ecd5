/*
 * Connects chooser, librarian and receive requests to the windows that answer them. Each of the
 * four interfaces has its own static object, and attachLayerChooserWindows registers them all in
 * one call. The objects hold no state: what a request needs comes from its arguments or, for the
 * key map chooser's channel, from the edit state.
 */
#include "app/layer_chooser_windows.h"

#include "app/status_line.h"
#include "editors/patterns/pattern_chooser_window.h"
#include "editors/program/algorithm/algorithm_bank_window.h"
#include "editors/program/key_map_chooser_window.h"
#include "files/record_readers.h"
#include "model/change_hub.h"
#include "model/edit_state.h"

namespace app {

void LayerChooserWindows::AlgBank_ShowMe(int layer) { AlgBank::ShowMe(layer); }

void LayerChooserWindows::KeyMSel_ShowMe(int layer, int parameter, int keyMap, int x, int y) {
    // The channel is read when the chooser opens, so it is the one current at that moment and not
    // one stored with the request.
    ProgramEditor::KeyMSel::ShowMe(layer, false, parameter, keyMap, x, y, editState().CUR_CHANNEL);
}

void PatternChooserWindows::PatternChooser_ShowMe(int type, int zone) {
    // The type both picks the window and is passed on to it; a type outside these three opens
    // nothing.
    switch (type) {
        case New_SetupModule::kShiftPatternType: return Patterns::PatShiftEdit::ShowMe(type, zone);
        case New_SetupModule::kVelocityPatternType: return Patterns::PatVelEdit::ShowMe(type, zone);
        case New_SetupModule::kIntonationType: return Patterns::PatIntEdit::ShowMe(type, zone);
        default: return;
    }
}

// Whatever the kind, the user gets a status message and the caller gets false, so callers must be
// ready to go on without a librarian.
bool ObjectLibrarianStandIn::InitializeLib(int /*kind*/) {
    tellNotThereYet("The object librarian");
    return false;
}

void ReceivedKindRepaint::KindReceived(int objectKind) { Load_Obj_from_File_Module::RepaintBankGrid(objectKind); }

void attachLayerChooserWindows() {
    // Statics, because the hub receives their addresses and uses them long after this function has
    // returned.
    static LayerChooserWindows layerChoosers;
    static PatternChooserWindows patternChoosers;
    static ObjectLibrarianStandIn librarian;
    static ReceivedKindRepaint received;
    changeHub().attach<New_ProgramModule::LayerChoosers>(&layerChoosers);
    changeHub().attach<New_SetupModule::PatternChoosers>(&patternChoosers);
    changeHub().attach<ObjectLibrarian::LibControl>(&librarian);
    changeHub().attach<RangeReceive::ReceivedKindView>(&received);
}

}  // namespace app
