// The editor's side of the JACK algorithm write test (see algorithm_write_jack_session.h): the
// real application (start-up, main window offscreen, MIDI on JACK) receives the simulated
// instrument's program, opens the layer page of its second layer and writes that layer's algorithm
// to a user id through the Edit menu's "Write Alg" and the Write Algorithm dialog. Exits 0 when
// every step passed. With --probe it only tells, by its exit status, whether a JACK server answers.
// Every wait is bounded and says what it waited for.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <string>

#include "algorithm_write_jack_session.h"
#include "app/main_window/app_object.h"
#include "app/main_window/edit_menu_context.h"
#include "editing/core/state/edit_context.h"
#include "editing/program/commands/navigation_commands.h"
#include "editors/program/algorithm/write_algorithm_dialog.h"
#include "editors/program/common/program_common_window.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "jack_app_editor.h"
#include "jack_sent_messages.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "params/parameter_state.h"
#include "widgets/algorithm/alg_grid.h"
#include "widgets/widget_events.h"

using namespace algorithm_write_jack;
using jack_app::check;
using jack_app::runUntil;
using jack_app::SentMessages;

namespace {

constexpr std::size_t at(int n) { return static_cast<std::size_t>(n); }

ZR5ProgClass& editProgram() { return *editState().ZR5EDIT[at(kChannel)]; }

// The algorithm id of the edited layer in the editor's values.
int layerAlgorithmId() { return parameterState().PRG_LAY[at(kChannel)][at(kLayer)][300]; }

bool asked(const SentMessages& sent, int domain, int segment, int instance) {
    return sent.any([&](const platform::ByteBuffer& m) {
        return jack_program::isEditRequest(m, domain, kChannel, segment, instance);
    });
}

bool receivesTheProgram(const SentMessages& sent) {
    const bool handled = app::App().HandleMenu("PROGRAMEDITCommon");
    const bool shown = runUntil([] { return PrgCOMMExists() && PrgCOMM().isVisible(); });
    bool passed = check(handled && shown, "the Edit menu's Common command opens the program common page");
    passed = check(runUntil([&] { return asked(sent, 2, 0, 0); }), "the page asks for the program in edit") && passed;
    const bool received = runUntil([] {
        return editProgram().ProgramName() == kProgramName && editProgram().ProgramLayerNo == 2;
    });
    return check(received, "the program with its two layers is in edit") && passed;
}

bool opensTheLayerPage(const SentMessages& sent) {
    CommandModule::Edit_Layer(kChannel, kLayer, true);
    const QString title = QStringLiteral("Layer %1").arg(kLayer + 1);
    bool passed = check(runUntil([&] { return LAYRExists() && LAYR().isVisible() && LAYR().windowTitle() == title; }),
                        "the layer page of layer 2 shows");
    passed = check(runUntil([&] { return asked(sent, 2, 1, kLayer) && asked(sent, 5, 1, kLayer); }),
                   "the page asks for the layer and its algorithm") && passed;
    const bool arrived =
        runUntil([] { return layerAlgorithmId() == kAlgorithmBefore && !editProgram().Alg_Data[at(kLayer)].empty(); });
    return check(arrived, "the layer, using algorithm 12, and its algorithm arrive") && passed;
}

// What the user does in the dialog, and what it showed.
struct InTheDialog {
    bool opened = false;
    std::string proposed;
    std::string chosen;
};

// Inside the dialog's modal run: the grid is scrolled so that id 1500 is its first row, that row is
// clicked and Write pressed.
void chooseAndWrite(InTheDialog& seen, SentMessages& sent) {
    WriteAlg* dialog = WriteAlg::openInstance();
    if (dialog == nullptr || !dialog->isVisible()) return;
    seen.opened = true;
    seen.proposed = dialog->DestID->text().toStdString();
    dialog->AlgGrid->TopIndex(kWrittenId - 1, true);
    widget_events::press(*dialog->AlgGrid, QPoint(30, 10));
    widget_events::release(*dialog->AlgGrid, QPoint(30, 10));
    seen.chosen = dialog->DestID->text().toStdString();
    sent.messages.clear();
    dialog->WriteB->click();
}

bool writesTheAlgorithm(SentMessages& sent) {
    editState().CUR_LAYER = kLayer;
    app::FRM_FunctionSet(Win_Manage_Module::kContextAlgorithmWindows);
    InTheDialog seen;
    QTimer::singleShot(0, [&] { chooseAndWrite(seen, sent); });
    const bool handled = app::App().HandleMenu("EditWrite");
    bool passed = check(handled && seen.opened, "the Edit menu's Write Alg opens the Write Algorithm dialog");
    passed = check(seen.proposed == "ID# 12", "the dialog proposes the layer's own algorithm id") && passed;
    passed = check(seen.chosen == "ID# 1500", "a click on the grid's row of 1500 chooses that id") && passed;
    passed = check(WriteAlg::openInstance() == nullptr || !WriteAlg::openInstance()->isVisible(),
                   "Write closes the dialog") && passed;
    const std::vector<platform::ByteBuffer> controllers = sent.controllers();
    passed = check(controllers == kWriteChanges, "the write sends the store command and the layer's algorithm id") &&
             passed;
    const bool stored = runUntil([] {
        const ObjAlgClass& written = editState().ZR5OBJ->Alg[kWrittenId];
        return written.DATA == algorithmBytes();
    });
    passed = check(stored, "the store holds the layer's algorithm as algorithm 1500, as the instrument answers it") &&
             passed;
    return check(runUntil([] { return layerAlgorithmId() == kWrittenId; }), "the layer uses algorithm 1500") && passed;
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runOnLine(
        argc, argv, kEditorClient,
        [](SentMessages& sent) { return receivesTheProgram(sent) && opensTheLayerPage(sent) && writesTheAlgorithm(sent); },
        [] {
            delete WriteAlg::openInstance();
            releaseLAYR();
            releasePrgCOMM();
        });
}
