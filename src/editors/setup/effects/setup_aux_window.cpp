#include "editors/setup/effects/setup_aux_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "editors/setup/effects/setup_aux_show.h"
#include "editors/setup/effects/setup_effect_allocation_panel.h"
#include "model/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/tables/setup_control_table.h"
#include "params/tables/setup_value_array.h"
#include "widgets/current_editor_window.h"
#include "widgets/drawn_button.h"
#include "widgets/multi_state_button.h"
#include "widgets/panel_painting.h"
#include "widgets/paramcontrols/par_control_row.h"
#include "widgets/paramcontrols/send_row.h"
#include "widgets/window_key_events.h"

namespace {

using SetupAux::Buttons;
using SetupAux::Rect;
using SetupAux::SendRow;

constexpr QRgb kLabelText = 0xD7D7D7;
constexpr QRgb kOutText = 0xC0C0C0;
constexpr QRgb kOutFrame = 0x5B5B5B;
constexpr int kOutTextSize = 10;
constexpr int kOutTextBaseline = 27;
constexpr int kOutFrameTop = 17;
constexpr int kOutFrameWidth = 57;
constexpr int kOutFrameHeight = 30;

QPointer<SetupAuxWindow>& instance() {
    static QPointer<SetupAuxWindow> window;
    return window;
}

QRect qrect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

// "Out 1" to "Out 9" and "Out 10" start two pixels further right than the two-digit ones.
int outLabelLeft(int k) { return SetupAux::kPitch * k + (k <= 9 ? 16 : 14); }

}  // namespace

SetupAuxWindow::SetupAuxWindow() : windowModel_(model_) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Setup FX"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(SetupAux::kWidth, SetupAux::kHeight);
    setFocusPolicy(Qt::StrongFocus);

    parAux2_ = makeRow(SendRow::Aux2);
    makeButtons(Buttons::Aux2Point, parAux2_, {SetupAux::kAux2Row.left, SetupAux::kAux2Row.top});
    parAux1_ = makeRow(SendRow::Aux1);
    makeButtons(Buttons::Aux1Point, parAux1_, {SetupAux::kAux1Row.left, SetupAux::kAux1Row.top});
    makeExit();
    makeButtons(Buttons::OverrideOutput, this, {0, 0});
    st1_ = makeLabel(SetupAux::kAllocateLabel, "Allocate FX per Channel:", 11, false);
    st2_ = makeLabel(SetupAux::kAux1Label, "AUX 1", 12, true);
    st21_ = makeLabel(SetupAux::kAux2Label, "AUX 2", 12, true);
    allocation_ = new SetupEffectPanels::CMN_STPfxallocCon(this);
    allocation_->setGeometry(qrect(SetupAux::kAllocationPanel));
    st11_ = makeLabel(SetupAux::kOutputsLabel, "Channel Outputs:", 11, false);
    makeButtons(Buttons::ChannelOutput, this, {0, 0});
    setTabOrder(parAux2_, parAux1_);

    makeBuffer(width(), height());
    listen();
}

SetupAuxWindow::~SetupAuxWindow() = default;

// A send row: its settings, its events to the model, then its start (Initialize raises MakeEraser,
// answered with a picture of the window's colour behind every value text).
ParamControls::ParControlRow* SetupAuxWindow::makeRow(SendRow which) {
    auto* row = ParamControls::makeSendRow(this, qrect(SetupAux::rowPlace(which)), SetupAux::kRowSettings,
                                           SetupAux::kWindowColour);
    connect(row, &ParamControls::ParControlRow::ValueChanged, this, [this, which](int i, int v) {
        SetupAux::WindowModel::RowValueChanged(which, i, v);
        Par_SetValueS(SetupAux::rowBase(which) + i);  // a refused edit shows the stored value again
    });
    connect(row, &ParamControls::ParControlRow::Pop_Cnt, this,
            [which](int i) { SetupAux::WindowModel::RowHover(which, i); });
    connect(row, &ParamControls::ParControlRow::Click_FX, this,
            [which](int i) { SetupAux::WindowModel::RowClickFX(which, i); });
    row->installEventFilter(this);
    row->Initialize();
    return row;
}

// A family's buttons; those inside a send row are placed relative to it.
void SetupAuxWindow::makeButtons(Buttons family, QWidget* parent, QPoint origin) {
    for (const int index : SetupAux::buttonIndexes(family)) {
        const Rect place = SetupAux::buttonPlace(family, index);
        const QRect inParent(place.left - origin.x(), place.top - origin.y(), place.width, place.height);
        auto* b = ParamControls::makeStateButton(parent, inParent, SetupAux::buttonType(family));
        b->handlers.ChangeValue = [this, family, index](ButtonComClass&, int value) {
            SetupAux::WindowModel::ButtonChanged(family, index, value);
            // A refused edit shows the stored value again; a channel output shows its click until
            // the effect block it asked for arrives.
            if (family != Buttons::ChannelOutput) Par_SetValueS(SetupAux::buttonBase(family) + index);
        };
        b->installEventFilter(this);
        buttons_[{family, index}] = b;
        hovered_[b] = {family, index};
    }
}

QLabel* SetupAuxWindow::makeLabel(const Rect& place, const char* text, int size, bool bold) {
    return ParamControls::makeCaptionLabel(this, qrect(place), text, size, bold, kLabelText);
}

void SetupAuxWindow::makeExit() {
    exitC_ = makeCloseButton(this, qrect(SetupAux::kExit), QStringLiteral("OK"), [this] { close(); });
}

ButtonComClass* SetupAuxWindow::button(Buttons family, int index) const {
    const auto found = buttons_.find({family, index});
    return found != buttons_.end() ? found->second : nullptr;
}

void SetupAuxWindow::listen() {
    ChangeHub& hub = changeHub();
    listening_.push_back(hub.subscribe({Subject::SetupInEditEffects}, [this](const Change&) { UpdateAFX(); }));
    listening_.push_back(hub.subscribe({Subject::SetupInEditEffectValue}, [this](const Change& c) {
        run(SetupAux::StepsAfterEdit(c.parameter));
    }));
}

void SetupAuxWindow::run(const std::vector<SetupAux::Step>& steps) {
    for (const SetupAux::Step& step : steps) {
        if (step.kind == SetupAux::Step::Kind::Value) {
            Par_SetValueS(step.parameter);
        } else {
            Par_SetVisibleS(step.parameter, step.visible);
        }
    }
}

void SetupAuxWindow::UpdateAFX() { run(SetupAux::UpdateSteps()); }

void SetupAuxWindow::Par_SetValueS(int n) {
    using By = SetupAux::Shown::By;
    const SetupAux::Shown shown = SetupAux::ShownBy(n);
    const int v = New_SetupModule::SetupValue(0, n);
    switch (shown.by) {
        case By::Row: {
            ParamControls::ParControlRow* row = shown.row == SendRow::Aux1 ? parAux1_ : parAux2_;
            row->SetValue(shown.index, v);
            break;
        }
        case By::Button:
            if (ButtonComClass* b = button(shown.family, shown.index)) b->SetValue(v);
            break;
        case By::Face: redrawValue(ProgramCommonPanels::setupEntry(n)); break;
        case By::Allocation: allocation_->Par_SetValueS(n); break;
        case By::Nothing: break;
    }
}

void SetupAuxWindow::Par_SetVisibleS(int n, bool visible) {
    StSVirPRGCont* d = New_SetupModule::setupControl(n);
    if (d == nullptr) return;
    d->Visible = visible;
    drawOrBlank(ProgramCommonPanels::setupEntry(n), visible, QImage());
}

// init_BUFF: the face is painted again only when the buffer was made anew for the window's size.
void SetupAuxWindow::paintBuffer() {
    const int before = gWidth;
    const int beforeHeight = gHeight;
    remakeBufferOnResize();
    if (gWidth != before || gHeight != beforeHeight) PaintBack();
}

// The editor background, the visible override controls, then the 16 framed "Out n" boxes.
void SetupAuxWindow::PaintBack() {
    {
        QPainter g(&BUFF);
        Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
    }
    drawVisibleControls();
    QPainter g(&BUFF);
    QFont font = g.font();
    font.setPixelSize(kOutTextSize);
    g.setFont(font);
    g.setPen(QColor::fromRgb(kOutText));
    for (int k = 0; k < SetupAux::kChannels; ++k) {
        g.drawText(outLabelLeft(k), kOutTextBaseline, QStringLiteral("Out %1").arg(k + 1));
    }
    g.setPen(QColor::fromRgb(kOutFrame));
    g.setBrush(Qt::NoBrush);
    for (int k = 0; k < SetupAux::kChannels; ++k) {
        g.drawRect(SetupAux::kPitch * k + 4, kOutFrameTop, kOutFrameWidth - 1, kOutFrameHeight - 1);
    }
}

void SetupAuxWindow::changeEvent(QEvent* event) {
    ProgramCommonPanels::CommonPanelCanvas::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    SetupAux::WindowModel::Activate();
    setFocus();
    New_ProgramModule::Cur_Form() = this;
}

void SetupAuxWindow::closeEvent(QCloseEvent* event) {
    listening_.clear();
    ProgramCommonPanels::CommonPanelCanvas::closeEvent(event);
}

void SetupAuxWindow::keyPressEvent(QKeyEvent* event) {
    WindowKeyEvents::keyDown(*this, 0, editState().CUR_Zone, *event);
}

void SetupAuxWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

// A drag goes on to the control that took the press; a plain move follows the window's own rule.
void SetupAuxWindow::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) return ProgramCommonPanels::CommonPanelCanvas::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    (void)windowModel_.MouseMove(at.x(), at.y());  // what the pointer is over changes nothing more here
}

bool SetupAuxWindow::eventFilter(QObject* watched, QEvent* event) {
    // A send row with the focus hands its keys to the window's key handler alone, which steps the
    // active control once; the row's own stepping would edit the knob a second time.
    if (event->type() == QEvent::KeyPress && (watched == parAux1_ || watched == parAux2_)) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::Enter) {
        const auto found = hovered_.find(watched);
        if (found != hovered_.end()) SetupAux::WindowModel::ButtonHover(found->second.first, found->second.second);
    }
    return ProgramCommonPanels::CommonPanelCanvas::eventFilter(watched, event);
}

SetupAuxWindow& Setup_AFX() {
    QPointer<SetupAuxWindow>& window = instance();
    if (window.isNull()) window = new SetupAuxWindow;
    return *window;
}

bool Setup_AFX_win() { return !instance().isNull() && instance()->isVisible(); }

void ShowSetupAuxEffects() {
    SetupAuxWindow& window = Setup_AFX();
    window.show();
    window.raise();
    window.activateWindow();
}

void releaseSetupAuxWindow() { delete instance().data(); }
