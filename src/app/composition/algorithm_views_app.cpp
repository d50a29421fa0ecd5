/*
 * Tells the algorithm listener which windows are open and passes received algorithms on to them.
 * The algorithm window and the write dialog are looked up afresh at each call, so no window
 * pointer is kept here, and a call made while they are closed does nothing. The layer page is
 * reached by a change notice instead of a direct call.
 */
#include "app/composition/algorithm_views_app.h"

#include "editing/layer/layer_page_window.h"
#include "editors/program/algorithm/algorithm_editor_model.h"
#include "editors/program/algorithm/write_algorithm_dialog.h"
#include "model/core/change_hub.h"
#include "model/views/algorithm_view.h"

namespace app {

bool AlgorithmViewsApp::AlgWindowOpen() const { return AlgorithmEditor::OpenWindow() != nullptr; }

void AlgorithmViewsApp::AlgWindowShowLayer(const LayerIntClass& layer) {
    if (AlgorithmEditor::Window* window = AlgorithmEditor::OpenWindow()) window->ShowLayer(layer);
}

void AlgorithmViewsApp::AlgGridRedraw() {
    if (AlgorithmEditor::Window* window = AlgorithmEditor::OpenWindow()) window->RedrawGrid();
}

bool AlgorithmViewsApp::LayerPageOpen() const { return Declaration_Module::LAYR_Win(); }

// The open layer page listens: its DSP panel shows the functions and the diagrams repaint.
void AlgorithmViewsApp::LayerPageShowAlgorithm(int channel, int layer) {
    changeHub().notify({Subject::DspDiagramShown, channel, layer});
}

bool AlgorithmViewsApp::WriteAlgOpen() const { return WriteAlg::openInstance() != nullptr; }

void AlgorithmViewsApp::WriteAlgSetAlg(const platform::ByteBuffer& packed) {
    if (WriteAlg* dialog = WriteAlg::openInstance()) dialog->SetAlg(packed);
}

void attachAlgorithmViews() {
    static AlgorithmViewsApp views;
    changeHub().attach<AlgorithmView>(&views);
    static auto* listening = new AlgorithmListening;  // for the run; never destroyed after the hub
    *listening = Listen(views);
}

}  // namespace app
