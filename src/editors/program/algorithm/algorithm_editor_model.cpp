/*
 * Turns the editor's control events into changes of the shared algorithm state and messages to the
 * instrument. A count or connection edit stores the value, redraws, sends the change and then asks
 * for the algorithm again, so the display answers at once and the reply follows. Channel and layer
 * are read from the edit state at each call. Opening and closing are paired through Enter and
 * Leave, and closing also cancels a reply still awaited.
 */
#include "editors/program/algorithm/algorithm_editor_model.h"

#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/state/edit_context.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/pages/algorithm_edit_sends.h"
#include "model/core/change_hub.h"
#include "model/core/resource_texts.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"

namespace AlgorithmEditor {

namespace {

// With the offset, the second input of column 2 is connection 7, while its first input is
// connection 2.
constexpr int kSecondInputs = 5;  // connection numbers of the second inputs start here

int channel() { return editState().CUR_CHANNEL; }
int layer() { return editState().CUR_LAYER; }
// Returns a reference, so writing through it changes the algorithm held in the shared edit state.
Alg_Fun_Module::AlgControl& model() { return editState().AlgCnt; }

// Columns take in the output row, which has inputs but no output count; stages leave it out.
bool column(int index) { return index >= 0 && index < kColumns; }
bool stage(int index) { return index >= 0 && index < kStages; }

// The sources stage `s` adds for the stages after it: two with two outputs, else one.
int sourcesOf(const Alg_Fun_Module::AlgControl& m, int s) { return m.NoOuts[static_cast<std::size_t>(s)] != 0 ? 2 : 1; }

}  // namespace

Window* OpenWindow() { return changeHub().view<Window>(); }

// Each column's slider maximum is taken before its own outputs are added, so a stage is offered
// only sources that come before it. With one output on stage 0, two on stage 1 and stage 2 hidden,
// the maxima of columns 0 to 3 are 1, 2, 4 and 4: a hidden stage adds no source.
StageControls StageControlsFor(const Alg_Fun_Module::AlgControl& m, bool a, bool b, bool c) {
    StageControls out;
    out.stageShown = {true, a, b, c};
    out.secondShown[0] = m.NoIns[0] != 0;
    for (std::size_t i = 1; i < kStages; ++i) out.secondShown[i] = out.stageShown[i] && m.NoIns[i] != 0;
    out.secondShown[kOutputRow] = m.NoIns[kOutputRow] != 0;
    out.sliderMax[0] = 1;
    int sources = 1 + sourcesOf(m, 0);
    for (int i = 1; i < kColumns; ++i) {
        out.sliderMax[static_cast<std::size_t>(i)] = sources;
        if (i < kStages && out.stageShown[static_cast<std::size_t>(i)]) sources += sourcesOf(m, i);
    }
    return out;
}

void EditorModel::redraw() {
    if (DisplayAlg) DisplayAlg();
}

void EditorModel::requestAlgorithm() {
    answer_.Expect();  // on line, before the request, so that however fast the reply comes it ends the wait
    AlgorithmEditSends::RequestAlgorithm(channel(), layer());
}

void EditorModel::Event_Open() { AlgorithmEditSends::Enter(channel(), layer()); }

void EditorModel::Event_Activate() {
    InstrumentSends::SendFullAddressNext();
    requestAlgorithm();
    Win_Manage_Module::setEditContext(Win_Manage_Module::kContextAlgorithmWindows);
}

void EditorModel::INNO_ChangeValue(int index, int value) {
    if (!column(index)) return;
    Edited = true;
    model().NoIns[static_cast<std::size_t>(index)] = value;
    redraw();
    // The output row's value travels as the output mode, not as an input count.
    if (index == kOutputRow) {
        AlgorithmEditSends::OutputMode(channel(), layer(), value);
    } else {
        AlgorithmEditSends::InputCount(channel(), layer(), index, value);
    }
    requestAlgorithm();
}

void EditorModel::OUTNO_ChangeValue(int index, int value) {
    if (!stage(index)) return;
    model().NoOuts[static_cast<std::size_t>(index)] = value;
    redraw();
    AlgorithmEditSends::OutputCount(channel(), layer(), index, value);
    requestAlgorithm();
}

void EditorModel::CSS_ValueChanged(int index, bool second, int value) {
    if (!column(index)) return;
    if (!second) Edited = true;
    int& source = model().ConnectIN[static_cast<std::size_t>(index)][second ? 1 : 0];
    // The old source must be read before the reference is overwritten, because the send takes both
    // ends of the change. Moving the second input of column 1 from 2 to 4 sends connection 6, old
    // 2, new 4.
    const int old = source;
    source = value;
    redraw();
    // While GON is set, a slider change is stored and drawn but not sent, so that filling the
    // controls does not echo their values to the instrument.
    if (GON) return;
    const int n = second ? index + kSecondInputs : index;
    AlgorithmEditSends::ConnectionSteps(channel(), layer(), n, old, value);
    requestAlgorithm();
}

// GON is still set on return, so connection changes stay local until it is cleared.
StageControls EditorModel::BeginSetEvent(bool a, bool b, bool c) {
    GON = true;
    return StageControlsFor(model(), a, b, c);
}

void EditorModel::AlgB_MouseDown() {
    Edited = true;
    bDown = true;
}

// The button state is cleared first, wherever the release happens. A release on the edge counts,
// so x equal to w is accepted and w + 1 is not; outside, or with an unknown structure, nothing is
// sent and a default outcome is returned. The output row's input setting selects which set of
// templates the index refers to.
platform::Outcome EditorModel::AlgB_MouseUp(int index, int x, int y, int w, int h) {
    bDown = false;
    if (x < 0 || x > w || y < 0 || y > h) return {};
    if (index < 0 || index >= kStructures) return {};
    const bool sSet = model().NoIns[kOutputRow] != 0;
    return AlgorithmEditSends::SendTemplate(channel(), layer(), Resource_Texts::AlgTemplate(sSet, index));
}

void EditorModel::GETdump() {
    // The wait starts before the request here too, so a quick reply cannot arrive unexpected.
    answer_.Expect();
    AlgorithmEditSends::RequestLayerAndAlgorithm(channel(), layer());
}

// Opens the write window only if Edited is set; otherwise closing needs no question.
void EditorModel::Event_CancelClose() {
    if (!Edited) return;
    openWindows(&WindowOpeners::WriteAlg_ShowMe, Win_Manage_Module::kWriteAlgToInstrument);
}

void EditorModel::Event_Close() {
    answer_.Cancel();
    AlgorithmEditSends::Leave(channel(), layer());
}

}  // namespace AlgorithmEditor
