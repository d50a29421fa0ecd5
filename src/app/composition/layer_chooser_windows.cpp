/*
 * Routes chooser requests to the chooser windows and puts the librarian pane inside whichever
 * chooser is open. The two chooser classes turn a request into a ShowMe call on the matching
 * window. InitializeLib works the other way: it asks paneHostOf for the place inside the open
 * window and finds or makes the pane there. attachLayerChooserWindows must run before either path
 * can be reached through the hub or the librarian.
 */
#include "app/composition/layer_chooser_windows.h"

#include <QVBoxLayout>

#include "codec/object_kinds.h"
#include "editing/setup/base/pattern_choosers.h"
#include "editors/effects/box_dialogs/effect_chain_selector_window.h"
#include "editors/patterns/pattern_chooser_window.h"
#include "editors/program/algorithm/algorithm_bank_window.h"
#include "editors/program/common/key_map_chooser_window.h"
#include "editors/setup/dialogs/song_chooser_window.h"
#include "library/object_librarian_pane.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"

namespace app {

void LayerChooserWindows::AlgBank_ShowMe(int layer) { AlgBank::ShowMe(layer); }

void LayerChooserWindows::KeyMSel_ShowMe(int layer, int parameter, int keyMap, int x, int y) {
    // The request carries no channel, so the current one is read from the edit state at the moment
    // of the call.
    ProgramEditor::KeyMSel::ShowMe(layer, false, parameter, keyMap, x, y, editState().CUR_CHANNEL);
}

void PatternChooserWindows::PatternChooser_ShowMe(int type, int zone) {
    switch (type) {
        case New_SetupModule::kShiftPatternType: return Patterns::PatShiftEdit::ShowMe(type, zone);
        case New_SetupModule::kVelocityPatternType: return Patterns::PatVelEdit::ShowMe(type, zone);
        case New_SetupModule::kIntonationType: return Patterns::PatIntEdit::ShowMe(type, zone);
        // A type without a chooser of its own opens nothing and reports nothing.
        default: return;
    }
}

namespace {

// The LibC place of the open chooser of the kind; none when it is not open.
QWidget* paneHostOf(int kind) {
    QWidget* place = nullptr;
    auto take = [&place](auto* window) {
        // A chooser that is not open leaves the place null, which InitializeLib turns into a false
        // result.
        if (window != nullptr) place = &window->LibC();
    };
    switch (kind) {
        case ObjectKinds::kKindKeyMap: take(ProgramEditor::KeyMSel::existing()); break;
        case ObjectKinds::kKindEffectChain: take(existingFXSelect()); break;
        case ObjectKinds::kKindSong: take(SetupEditor::SongSelect::existing()); break;
        case ObjectKinds::kKindShiftPattern: take(Patterns::PatShiftEdit::existing()); break;
        case ObjectKinds::kKindVelocityPattern: take(Patterns::PatVelEdit::existing()); break;
        case ObjectKinds::kKindIntonation: take(Patterns::PatIntEdit::existing()); break;
        default: break;
    }
    return place;
}

}  // namespace

bool ObjectLibrarianPanes::InitializeLib(int kind) {
    QWidget* place = paneHostOf(kind);
    if (place == nullptr) return false;
    // The empty name matches a pane of whatever name; the search stops at direct children, so a
    // LibControl nested deeper is not taken for this one.
    auto* pane = place->findChild<Librarian::LibControl*>(QString(), Qt::FindDirectChildrenOnly);
    if (pane == nullptr) {
        pane = new Librarian::LibControl(place);
        pane->MeColor = place->palette().color(QPalette::Window);
        // A Qt widget holds one layout, so it is made only together with the pane; the place is
        // parent and owner of both.
        auto* fill = new QVBoxLayout(place);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(pane);
    }
    // Reached for a found pane too, so a repeated call passes the kind on again.
    pane->InitializeLib(kind);
    return true;
}

void attachLayerChooserWindows() {
    static LayerChooserWindows layerChoosers;
    static PatternChooserWindows patternChoosers;
    static ObjectLibrarianPanes librarian;
    changeHub().attach<Choosers>(&layerChoosers);
    changeHub().attach<Choosers>(&patternChoosers);
    ObjectLibrarian::installLibControl(&librarian);
}

}  // namespace app
