/*
 * Fills the shared aux effects window with the master's design and adds the allocation panel.
 * Redraws come from three sources: the MasterFxView calls, the change hub for the programs in
 * edit, and the follower of stored effect chains. Activation asks for the master effects section
 * and starts a wait that UpdateAFX ends. closeEvent cuts off all three sources before the window
 * is deleted.
 */
#include "editors/master/master_fx_window.h"

#include <QCloseEvent>
#include <QPointer>

#include <vector>

#include "codec/object_kinds.h"
#include "editors/master/master_panels.h"
#include "widgets/paramcontrols/par_control_row.h"
#include "widgets/windows/single_window.h"

namespace {

using MasterFx::SendRow;

using SingleMasterFxWindow = Widgets::SingleWindow<MasterFxWindow>;

}  // namespace

MasterFxWindow::MasterFxWindow() : AuxEffectsWindow(MasterFx::kDesign) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowTitle(QString::fromLatin1(MasterFx::kTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(MasterFx::kWidth, MasterFx::kHeight);
    setFocusPolicy(Qt::StrongFocus);

    makeControls();
    // The panel must exist before UpdateAFX runs below, because allocationSetValue uses the
    // pointer unchecked.
    allocation_ = new MasterPanels::CMN_MSTfxallocCon(this);
    const MasterFx::Rect& panel = MasterFx::kLayout.allocationPanel;
    allocation_->setGeometry(panel.left, panel.top, panel.width, panel.height);
    finishControls();

    UpdateAFX();  // the editor's own copy until the section asked for on activation arrives
    attached_ = New_MasterModule::Listen(static_cast<New_MasterModule::MasterFxView&>(*this));
    programChains_.push_back(
        changeHub().subscribe({Subject::ProgramShown}, [this](const Change&) { showProgramChains(); }));
    // Of the common parameters only the two aux chains appear on the strips, so edits of others
    // are passed over.
    programChains_.push_back(changeHub().subscribe({Subject::ProgramCommon}, [this](const Change& c) {
        if (c.parameter == MasterFx::programChainParameter(SendRow::Aux1) ||
            c.parameter == MasterFx::programChainParameter(SendRow::Aux2)) {
            showProgramChains();
        }
    }));
    // A changed chain can alter the names on the strips and in the window's own fields, so both
    // are redrawn. The wait for an answer is left running, since this is not the answer.
    storedChains_ = StoredObjectFollower({ObjectKinds::kKindEffectChain}, [this](const std::vector<StoredObjectId>&) {
        showProgramChains();
        run(MasterFx::WindowModel::UpdateSteps());
    });
}

MasterFxWindow::~MasterFxWindow() = default;

// Each knob's effect strip names the aux chain of the program in edit on its channel.
void MasterFxWindow::showProgramChains() {
    for (ParamControls::ParControlRow* row : {ParAux1(), ParAux2()}) {
        const SendRow which = row == ParAux1() ? SendRow::Aux1 : SendRow::Aux2;
        for (int c = 0; c < MasterFx::kChannels; ++c) {
            // The row keeps its own copy of the chain numbers, so they are written again at each
            // change, and one repaint follows for all channels.
            row->FXVal[static_cast<std::size_t>(c)] = MasterFx::programChain(which, c);
        }
        row->update();
    }
}

void MasterFxWindow::UpdateAFX() {
    // The constructor also comes through here, before any request has been made.
    answer().Arrived();
    showProgramChains();
    run(MasterFx::WindowModel::UpdateSteps());
}

// Only the own fields are shown and hidden here.
void MasterFxWindow::Par_SetVisibleM(int n, bool visible) {
    if (MasterFx::WindowModel::ShownBy(n).by == MasterFx::Shown::By::Face) showVisible(n, visible);
}

void MasterFxWindow::AllocationSetValueM(int n) {
    if (MasterFx::WindowModel::ShownBy(n).by == MasterFx::Shown::By::Allocation) allocation_->Par_SetValueM(n);
}

// Passes n on unchecked, unlike AllocationSetValueM, so the caller must already have picked a
// control of the allocation panel.
void MasterFxWindow::allocationSetValue(int n) { allocation_->Par_SetValueM(n); }

// The answer redraws the window through UpdateAFX, which ends the wait.
void MasterFxWindow::activated() {
    // No wait starts when the request did not go out, as when off line.
    if (MasterFx::WindowModel::Activate()) answer().Expect();
}

void MasterFxWindow::closeEvent(QCloseEvent* event) {
    attached_.reset();
    // The window goes once the event loop deletes it: an opener called before then makes a new one.
    SingleMasterFxWindow::forget(this);
    // These callbacks hold a plain pointer to the window, so they are dropped now and not left
    // until its later deletion; assigning an empty follower does the same for the stored chains.
    programChains_.clear();
    storedChains_ = StoredObjectFollower();
    AuxEffectsWindow::closeEvent(event);
}

MasterFxWindow& Master_AFX() { return SingleMasterFxWindow::get(); }

bool Master_AFX_win() { return New_MasterModule::isOpen<New_MasterModule::MasterFxView>(); }

void ShowMasterFx() {
    MasterFxWindow& window = Master_AFX();
    window.show();
    window.raise();
    window.activateWindow();
}

void releaseMasterFx() { SingleMasterFxWindow::release(); }
