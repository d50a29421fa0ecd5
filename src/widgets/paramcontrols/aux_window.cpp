#include "widgets/paramcontrols/aux_window.h"

#include "widgets/windows/answer_status_label.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "params/control/parameter_control.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/multi_state_button.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/paramcontrols/par_control_row.h"
#include "widgets/paramcontrols/send_row.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/window_key_events.h"

namespace ParamControls {

namespace {

using AuxWindow::Buttons;
using AuxWindow::Rect;
using AuxWindow::SendRow;

QRect qrect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

}  // namespace

AuxEffectsWindow::AuxEffectsWindow(const AuxWindow::Design& design) : design_(design), windowModel_(design, model_) {}

AuxEffectsWindow::~AuxEffectsWindow() = default;

void AuxEffectsWindow::makeControls() {
    const AuxWindow::Layout& l = design_.layout;
    parAux2_ = makeRow(SendRow::Aux2);
    makeButtons(Buttons::Aux2Point, parAux2_, {l.aux2Row.left, l.aux2Row.top});
    parAux1_ = makeRow(SendRow::Aux1);
    makeButtons(Buttons::Aux1Point, parAux1_, {l.aux1Row.left, l.aux1Row.top});
    exitC_ = makeCloseButton(this, qrect(l.exit), QString::fromLatin1(design_.exitCaption), [this] { close(); });
    makeButtons(Buttons::OverrideOutput, this, {0, 0});
    st1_ = makeLabel(l.allocateLabel, "Allocate FX per Channel:", 11, false);
    aux1Label_ = makeLabel(l.aux1Label, "AUX 1", 12, true);
    aux2Label_ = makeLabel(l.aux2Label, "AUX 2", 12, true);
    answerStatus_ = new AnswerStatusLabel(this, qrect(l.answerStatus));
}

AnswerWait::Wait& AuxEffectsWindow::answer() { return answerStatus_->wait(); }

void AuxEffectsWindow::finishControls() {
    setTabOrder(parAux2_, parAux1_);
    makeBuffer(width(), height());
}

// A send row: its design, its events to the model, then its start (Initialize raises MakeEraser,
// answered with a picture of the design's colour behind every value text).
ParControlRow* AuxEffectsWindow::makeRow(SendRow which) {
    auto* row = makeSendRow(this, qrect(AuxWindow::rowPlace(design_, which)), AuxWindow::rowDesign(design_, which),
                            design_.rowEraser);
    connect(row, &ParControlRow::ValueChanged, this, [this, which](int i, int v) {
        AuxWindow::RowValueChanged(design_, which, i, v);
        showValue(AuxWindow::rowBase(which) + i);  // a refused edit shows the stored value again
    });
    connect(row, &ParControlRow::Pop_Cnt, this, [this, which](int i) { AuxWindow::RowHover(design_, which, i); });
    connect(row, &ParControlRow::Click_FX, this, [this, which](int i) { AuxWindow::RowClickFX(design_, which, i); });
    row->installEventFilter(this);
    row->Initialize();
    return row;
}

void AuxEffectsWindow::makeButtons(Buttons family, QWidget* parent, QPoint origin) {
    for (const int index : AuxWindow::buttonIndexes(family)) {
        const Rect place = AuxWindow::buttonPlace(design_, family, index);
        const QRect inParent(place.left - origin.x(), place.top - origin.y(), place.width, place.height);
        auto* b = makeStateButton(parent, inParent, AuxWindow::buttonType(family));
        b->handlers.ChangeValue = [this, family, index](ButtonComClass&, int value) {
            AuxWindow::ButtonChanged(design_, family, index, value);
            // A refused edit shows the stored value again; a channel output shows its click until
            // the effect block it asked for arrives.
            if (family != Buttons::ChannelOutput) showValue(AuxWindow::buttonBase(family) + index);
        };
        b->installEventFilter(this);
        buttons_[{family, index}] = b;
        hovered_[b] = {family, index};
    }
}

QLabel* AuxEffectsWindow::makeLabel(const Rect& place, const char* text, int size, bool bold) {
    return makeCaptionLabel(this, qrect(place), text, size, bold, AuxWindow::kLabelColour);
}

ButtonComClass* AuxEffectsWindow::button(Buttons family, int index) const {
    const auto found = buttons_.find({family, index});
    return found != buttons_.end() ? found->second : nullptr;
}

void AuxEffectsWindow::run(const std::vector<AuxWindow::Step>& steps) {
    for (const AuxWindow::Step& step : steps) {
        if (step.kind == AuxWindow::Step::Kind::Value) {
            showValue(step.n);
        } else {
            showVisible(step.n, step.visible);
        }
    }
}

void AuxEffectsWindow::showValue(int n) {
    using By = AuxWindow::Shown::By;
    const AuxWindow::Shown shown = AuxWindow::ShownBy(design_, n);
    const int v = design_.value(n);
    switch (shown.by) {
        case By::Row: (shown.row == SendRow::Aux1 ? parAux1_ : parAux2_)->SetValue(shown.index, v); break;
        case By::Button:
            if (ButtonComClass* b = button(shown.family, shown.index)) b->SetValue(v);
            break;
        case By::Face: redrawValue(design_.entry(n)); break;
        case By::Allocation: allocationSetValue(n); break;
        case By::Nothing: break;
    }
}

void AuxEffectsWindow::showVisible(int n, bool visible) {
    StSVirPRGCont* d = design_.control(n);
    if (d == nullptr) return;
    d->Visible = visible;
    drawOrBlank(design_.entry(n), visible, QImage());
}

// init_BUFF: the face is painted again only when the buffer was made anew for the window's size.
void AuxEffectsWindow::paintBuffer() {
    const int before = gWidth;
    const int beforeHeight = gHeight;
    remakeBufferOnResize();
    if (gWidth != before || gHeight != beforeHeight) PaintBack();
}

// The editor background, the visible own fields, then what the window adds.
void AuxEffectsWindow::PaintBack() {
    {
        QPainter g(&BUFF);
        Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
    }
    drawVisibleControls();
    QPainter g(&BUFF);
    paintFace(g);
}

void AuxEffectsWindow::changeEvent(QEvent* event) {
    ProgramCommonPanels::CommonPanelCanvas::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    activated();
    New_ProgramModule::Cur_Form() = this;
    setFocus();
}

void AuxEffectsWindow::keyPressEvent(QKeyEvent* event) { WindowKeyEvents::keyDown(*this, 0, keyZone(), *event); }

void AuxEffectsWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

// A drag goes on to the field that took the press; a plain move follows the window's own rule.
void AuxEffectsWindow::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) return ProgramCommonPanels::CommonPanelCanvas::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    (void)windowModel_.MouseMove(at.x(), at.y());
}

bool AuxEffectsWindow::eventFilter(QObject* watched, QEvent* event) {
    // A send row with the focus hands its keys to the window's key handler alone, which steps the
    // active control once; the row's own stepping would edit the knob a second time.
    if (event->type() == QEvent::KeyPress && (watched == parAux1_ || watched == parAux2_)) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::Enter) {
        const auto found = hovered_.find(watched);
        if (found != hovered_.end()) AuxWindow::ButtonHover(design_, found->second.first, found->second.second);
    }
    return ProgramCommonPanels::CommonPanelCanvas::eventFilter(watched, event);
}

}  // namespace ParamControls
