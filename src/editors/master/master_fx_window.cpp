#include "editors/master/master_fx_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "editors/master/master_panels.h"
#include "params/control/parameter_control.h"
#include "params/tables/master_parameter_table.h"
#include "widgets/current_editor_window.h"
#include "widgets/drawn_button.h"
#include "widgets/multi_state_button.h"
#include "widgets/panel_painting.h"
#include "widgets/paramcontrols/par_control_row.h"
#include "widgets/paramcontrols/send_row.h"
#include "widgets/window_key_events.h"

namespace {

using MasterFx::Buttons;
using MasterFx::Rect;
using MasterFx::SendRow;
using ProgramCommonPanels::masterEntry;

constexpr QRgb kBackground = 0x141618;  // the editor background, behind the send rows' value texts

QPointer<MasterFxWindow>& instance() {
    static QPointer<MasterFxWindow> window;
    return window;
}

QRect qrect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

}  // namespace

MasterFxWindow::MasterFxWindow() : windowModel_(model_) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowTitle(QString::fromLatin1(MasterFx::kTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(MasterFx::kWidth, MasterFx::kHeight);
    setFocusPolicy(Qt::StrongFocus);

    parAux2_ = makeRow(SendRow::Aux2);
    makeButtons(Buttons::Aux2Point, parAux2_, {MasterFx::kAux2Row.left, MasterFx::kAux2Row.top});
    parAux1_ = makeRow(SendRow::Aux1);
    makeButtons(Buttons::Aux1Point, parAux1_, {MasterFx::kAux1Row.left, MasterFx::kAux1Row.top});
    exitC_ = makeCloseButton(this, qrect(MasterFx::kExit), QStringLiteral("Close"), [this] { close(); });
    makeButtons(Buttons::OverrideOutput, this, {0, 0});
    st1_ = makeLabel(MasterFx::kAllocateLabel, "Allocate FX per Channel:", 11, false);
    aux1Cap_ = makeLabel(MasterFx::kAux1Label, "AUX 1", 12, true);
    aux2Cap_ = makeLabel(MasterFx::kAux2Label, "AUX 2", 12, true);
    allocation_ = new MasterPanels::CMN_MSTfxallocCon(this);
    allocation_->setGeometry(qrect(MasterFx::kAllocationPanel));
    setTabOrder(parAux2_, parAux1_);

    makeBuffer(width(), height());
    UpdateAFX();  // the editor's own copy until the section asked for on activation arrives
    attached_ = std::make_unique<ScopedView<New_MasterModule::MasterFxView>>(this);
    programChains_.push_back(
        changeHub().subscribe({Subject::ProgramShown}, [this](const Change&) { showProgramChains(); }));
    programChains_.push_back(changeHub().subscribe({Subject::ProgramCommon}, [this](const Change& c) {
        if (c.parameter == MasterFx::programChainParameter(SendRow::Aux1) ||
            c.parameter == MasterFx::programChainParameter(SendRow::Aux2)) {
            showProgramChains();
        }
    }));
}

MasterFxWindow::~MasterFxWindow() = default;

// A send row: the shared design with its knobs' range, its events to the model, then its start
// (Initialize raises MakeEraser, answered with the editor colour behind every value text).
ParamControls::ParControlRow* MasterFxWindow::makeRow(SendRow which) {
    auto* row = ParamControls::makeSendRow(this, qrect(MasterFx::rowPlace(which)), MasterFx::rowDesign(which),
                                           kBackground);
    connect(row, &ParamControls::ParControlRow::ValueChanged, this, [this, which](int i, int v) {
        MasterFx::WindowModel::RowValueChanged(which, i, v);
        Par_SetValueM(MasterFx::rowBase(which) + i);  // a refused edit shows the stored value again
    });
    connect(row, &ParamControls::ParControlRow::Pop_Cnt, this,
            [which](int i) { MasterFx::WindowModel::RowHover(which, i); });
    connect(row, &ParamControls::ParControlRow::Click_FX, this,
            [which](int i) { MasterFx::WindowModel::RowClickFX(which, i); });
    row->installEventFilter(this);
    row->Initialize();
    return row;
}

// A family's buttons; those inside a send row are placed relative to it.
void MasterFxWindow::makeButtons(Buttons family, QWidget* parent, QPoint origin) {
    for (const int index : MasterFx::buttonIndexes(family)) {
        const Rect place = MasterFx::buttonPlace(family, index);
        const QRect inParent(place.left - origin.x(), place.top - origin.y(), place.width, place.height);
        auto* b = ParamControls::makeStateButton(parent, inParent, MasterFx::buttonType(family));
        b->handlers.ChangeValue = [this, family, index](ButtonComClass&, int value) {
            MasterFx::WindowModel::ButtonChanged(family, index, value);
            Par_SetValueM(MasterFx::buttonBase(family) + index);  // a refused edit shows the stored value again
        };
        b->installEventFilter(this);
        buttons_[{family, index}] = b;
        hovered_[b] = {family, index};
    }
}

QLabel* MasterFxWindow::makeLabel(const Rect& place, const char* text, int size, bool bold) {
    return ParamControls::makeCaptionLabel(this, qrect(place), text, size, bold, MasterFx::kLabelColour);
}

ButtonComClass* MasterFxWindow::button(Buttons family, int index) const {
    const auto found = buttons_.find({family, index});
    return found != buttons_.end() ? found->second : nullptr;
}

// Each knob's effect strip names the aux chain of the program in edit on its channel.
void MasterFxWindow::showProgramChains() {
    for (ParamControls::ParControlRow* row : {parAux1_, parAux2_}) {
        const SendRow which = row == parAux1_ ? SendRow::Aux1 : SendRow::Aux2;
        for (int c = 0; c < MasterFx::kChannels; ++c) {
            row->FXVal[static_cast<std::size_t>(c)] = MasterFx::programChain(which, c);
        }
        row->update();
    }
}

void MasterFxWindow::run(const std::vector<MasterFx::Step>& steps) {
    for (const MasterFx::Step& step : steps) {
        if (step.kind == MasterFx::Step::Kind::Value) {
            Par_SetValueM(step.n);
        } else {
            Par_SetVisibleM(step.n, step.visible);
        }
    }
}

void MasterFxWindow::UpdateAFX() {
    showProgramChains();
    run(MasterFx::UpdateSteps());
}

void MasterFxWindow::Par_SetValueM(int n) {
    using By = MasterFx::Shown::By;
    const MasterFx::Shown shown = MasterFx::ShownBy(n);
    const int v = static_cast<int>(New_MasterModule::masterValue(n).value_or(0));
    switch (shown.by) {
        case By::Row: (shown.row == SendRow::Aux1 ? parAux1_ : parAux2_)->SetValue(shown.index, v); break;
        case By::Button:
            if (ButtonComClass* b = button(shown.family, shown.index)) b->SetValue(v);
            break;
        case By::Face: redrawValue(masterEntry(n)); break;
        case By::Allocation: allocation_->Par_SetValueM(n); break;
        case By::Nothing: break;
    }
}

// Only the own fields are shown and hidden here.
void MasterFxWindow::Par_SetVisibleM(int n, bool visible) {
    if (MasterFx::ShownBy(n).by != MasterFx::Shown::By::Face) return;
    StSVirPRGCont* d = New_MasterModule::masterControl(n);
    if (d == nullptr) return;
    d->Visible = visible;
    drawOrBlank(masterEntry(n), visible, QImage());
}

void MasterFxWindow::AllocationSetValueM(int n) {
    if (MasterFx::ShownBy(n).by == MasterFx::Shown::By::Allocation) allocation_->Par_SetValueM(n);
}

// init_BUFF: the face is painted again only when the buffer was made anew for the window's size.
void MasterFxWindow::paintBuffer() {
    const int before = gWidth;
    const int beforeHeight = gHeight;
    remakeBufferOnResize();
    if (gWidth != before || gHeight != beforeHeight) PaintBack();
}

// The editor background, then the visible own fields.
void MasterFxWindow::PaintBack() {
    {
        QPainter g(&BUFF);
        Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
    }
    drawVisibleControls();
}

void MasterFxWindow::changeEvent(QEvent* event) {
    ProgramCommonPanels::CommonPanelCanvas::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    (void)MasterFx::WindowModel::Activate();  // the answer redraws the window through UpdateAFX
    New_ProgramModule::Cur_Form() = this;
    setFocus();
}

void MasterFxWindow::closeEvent(QCloseEvent* event) {
    attached_.reset();
    // The window goes once the event loop deletes it: an opener called before then makes a new one.
    if (instance() == this) instance() = nullptr;
    programChains_.clear();
    ProgramCommonPanels::CommonPanelCanvas::closeEvent(event);
}

void MasterFxWindow::keyPressEvent(QKeyEvent* event) { WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void MasterFxWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

// A drag goes on to the field that took the press; a plain move follows the window's own rule.
void MasterFxWindow::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) return ProgramCommonPanels::CommonPanelCanvas::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    (void)windowModel_.MouseMove(at.x(), at.y());
}

bool MasterFxWindow::eventFilter(QObject* watched, QEvent* event) {
    // A send row with the focus hands its keys to the window's key handler alone, which steps the
    // active control once; the row's own stepping would edit the knob a second time.
    if (event->type() == QEvent::KeyPress && (watched == parAux1_ || watched == parAux2_)) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::Enter) {
        const auto found = hovered_.find(watched);
        if (found != hovered_.end()) MasterFx::WindowModel::ButtonHover(found->second.first, found->second.second);
    }
    return ProgramCommonPanels::CommonPanelCanvas::eventFilter(watched, event);
}

MasterFxWindow& Master_AFX() {
    QPointer<MasterFxWindow>& window = instance();
    if (window.isNull()) window = new MasterFxWindow;
    return *window;
}

bool Master_AFX_win() { return changeHub().view<New_MasterModule::MasterFxView>() != nullptr; }

void ShowMasterFx() {
    MasterFxWindow& window = Master_AFX();
    window.show();
    window.raise();
    window.activateWindow();
}

void releaseMasterFx() { delete instance().data(); }
