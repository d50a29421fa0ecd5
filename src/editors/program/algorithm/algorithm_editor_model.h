#pragma once
// AlgWin's logic without Qt: the edits of the algorithm of the current layer of the current
// channel's program in edit. Each edit changes the shared algorithm model (editState().AlgCnt)
// first, has the window repaint its diagram (which reconfigures the stage controls), sends the
// change to the instrument and asks for the layer's algorithm again: the reply rebuilds the model
// and the window shows what the instrument holds. A structure button sends a whole algorithm
// from its template instead, taken at once as if received.
//
// The stage controls follow the structure: StageControlsFor gives which columns and second
// connection sliders show and how many sources each column's sliders offer.
//
// On line every request of the layer's algorithm is awaited (editing/core/instrument/answer_wait.h): one not
// answered within the time-out is told in the window's status place (answerStatus) until a
// received algorithm of the layer is shown (AlgorithmShown).
//
// While the window is open it is attached as AlgorithmEditor::Window, through which a received
// algorithm of the current layer refreshes its toggles and diagram and a loaded algorithm bank
// redraws its grid.

#include <array>
#include <functional>

#include "editing/core/instrument/answer_wait.h"
#include "model/algorithm/algorithm_connections.h"
#include "model/algorithm/algorithm_model.h"
#include "model/views/transaction_views.h"
#include "platform/dialogs/problem.h"

class LayerIntClass;

namespace AlgorithmEditor {

using algorithm_connections::kStages;
inline constexpr int kColumns = 5;     // the stages and the output column (4)
inline constexpr int kOutputRow = 4;   // NoIns(4) is the output mode; ConnectIN(4, k) the output's sources
inline constexpr int kStructures = 8;  // structure buttons 0..7

// The open algorithm window as other code reaches it.
class Window {
public:
    virtual ~Window() = default;
    // A received algorithm of the current layer: the input, output and output-mode toggles show
    // the layer's counts, then the diagram repaints.
    virtual void ShowLayer(const LayerIntClass& layer) = 0;
    // The grid of stored algorithms repaints.
    virtual void RedrawGrid() = 0;
};

// The open window, or nullptr.
Window* OpenWindow();

// What the stage controls show for the model and the three stage flags (stages 1, 2, 3 present).
struct StageControls {
    std::array<bool, kStages> stageShown{};    // the toggles, captions and first sliders of column i
    std::array<bool, kColumns> secondShown{};  // the second connection slider of column i
    std::array<int, kColumns> sliderMax{};     // the highest source the sliders of column i offer
};

// Stage 0 and the output column always show. A column's sliders offer the sources 0..N, where N
// is 1 plus one source for each earlier present stage with one output and two for each with two;
// column 0 keeps 0..1. A second slider shows for a present stage that takes a second input, and
// for the output while the output mode is on.
StageControls StageControlsFor(const Alg_Fun_Module::AlgControl& model, bool a, bool b, bool c);

class EditorModel {
public:
    bool Edited = false;  // an input, output-mode, first-connection or structure edit was made
    bool GON = false;     // the stage controls are being reconfigured: slider changes send nothing
    bool bDown = false;   // a structure button is held down

    // The window's diagram repaint; it reconfigures the stage controls (AlgC_SetEvent).
    std::function<void()> DisplayAlg;
    // Where the window says that the algorithm asked for did not come.
    StatusLabel* answerStatus = nullptr;

    // Opening: algorithm editing of the current layer starts.
    void Event_Open();
    // Each activation: the next change carries its full address, the layer's algorithm is asked
    // for, and the Edit menu acts on algorithms.
    void Event_Activate();
    // Stage toggles 0..3 (second input) and the output-mode toggle 4.
    void INNO_ChangeValue(int index, int value);
    // Stage toggles 0..3 (two outputs).
    void OUTNO_ChangeValue(int index, int value);
    // Connection slider of column `index` (0..4): second = false for the first input (CSS0), true
    // for the second (CSS1).
    void CSS_ValueChanged(int index, bool second, int value);
    // The stage controls reconfigure between Begin and End (GON).
    StageControls BeginSetEvent(bool a, bool b, bool c);
    void EndSetEvent() { GON = false; }
    // Structure button `index` pressed, and released at (x, y) of a w x h button (edges inside):
    // the template of the button for the present output mode is sent. A template that cannot be
    // read sends nothing and answers why.
    void AlgB_MouseDown();
    [[nodiscard]] platform::Outcome AlgB_MouseUp(int index, int x, int y, int w, int h);
    // After the DSP function menu of a stage closed, chosen or not.
    void GETdump();
    // Closing: after an edit, the write-algorithm dialog opens first.
    void Event_CancelClose();
    // Closed: algorithm editing of the layer ends.
    void Event_Close();
    // A received algorithm of the layer is shown: the wait for it ends.
    void AlgorithmShown() { answer_.Arrived(); }

private:
    void redraw();
    void requestAlgorithm();

    AnswerWait::LatePlace place_{[this] { return answerStatus; }};
    AnswerWait::Wait answer_{place_};
};

}  // namespace AlgorithmEditor
