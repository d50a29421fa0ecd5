#pragma once
// The chooser windows that a parameter's menu request opens in place of a pop-up menu: the
// algorithm bank window and the key map chooser for a layer, the shift-pattern, velocity-pattern
// and intonation-table choosers for the arpeggiator's pattern fields and the master's
// "Intonation", and the object librarian pane those choosers embed: the chooser of the pane's kind
// that is open gets one pane in its LibC place, made on its first showing and kept as long as the
// chooser. A receive of shift patterns, velocity patterns or intonation tables that has ended
// repaints the names of an open chooser of that kind.

#include "editing/core/views/object_librarian_pane.h"
#include "params/control/choosers.h"

namespace app {

class LayerChooserWindows final : public Choosers {
public:
    void AlgBank_ShowMe(int layer) override;
    // The choice goes to the program in edit on the channel current now.
    void KeyMSel_ShowMe(int layer, int parameter, int keyMap, int x, int y) override;
};

class PatternChooserWindows final : public Choosers {
public:
    void PatternChooser_ShowMe(int type, int zone) override;
};

// The panes of the choosers: key maps (KeyMSel), effect chains (FXSelect), songs (SongSelect), shift
// patterns, velocity patterns and intonation tables (PatShiftEdit, PatVelEdit, PatIntEdit). No pane for another kind, or while its chooser is
// not open.
class ObjectLibrarianPanes final : public ObjectLibrarian::LibControl {
public:
    bool InitializeLib(int kind) override;
};

// Attaches the choosers and the librarian's panes to the change hub (start-up).
void attachLayerChooserWindows();

}  // namespace app
