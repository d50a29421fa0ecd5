/*
 * Keeps a picture of the modulation rows in BUFF and shows it in a modal window that follows the
 * chain in edit while it is open. A changed cell is drawn into BUFF and its rectangle marked for
 * repaint; the paint then draws the visible cells again and copies BUFF to the screen. Mouse and
 * wheel events go to the panel's model, which picks the control. The window listens from attach to
 * detach, and both may be called repeatedly. Opening attaches first and then requests the chain,
 * whose arrival leads to UpdateMeFM.
 */
#include "editors/effects/box_dialogs/effect_modulation_window.h"

#include <QFocusEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "model/objects/edit_state.h"
#include "model/parameters/effect_parameter_description.h"
#include "params/control/control_focus.h"
#include "params/control/parameter_control.h"
#include "params/effects/effect_model_tables.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/drawn_control_input.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/skin/skin_painters.h"
#include "widgets/windows/single_window.h"

namespace {

// The widget is smaller than the 711 x 405 picture, so it shows the left 702 by the top 373 and
// cuts off the rest.
constexpr QRect kModulationPanel(0, 0, 702, 373);
constexpr QRect kModulationExit(623, 385, 52, 18);
constexpr int kModulationWidth = 702;
constexpr int kModulationHeight = 415;

using SingleFXMODWindow = Widgets::SingleWindow<FXMODWindow>;

StSVirPRGCont* cellControl(int index) { return New_FXModule::modulationControl(index); }

}  // namespace

FXMODCon::FXMODCon(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::WheelFocus);
    // Without tracking, Qt reports moves only while a button is held, and the model would get no
    // hover position for the wheel to act on.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The model passes its own address to ControlFocus as the owner of the focus, so that address is
// withdrawn before model_ is destroyed.
FXMODCon::~FXMODCon() { ControlFocus::forget(&model_); }

// The cell pressed or turned has the focus (see the model); leaving the panel takes it away.
void FXMODCon::focusOutEvent(QFocusEvent* event) {
    ControlFocus::release(&model_);
    QWidget::focusOutEvent(event);
}

void FXMODCon::PaintBack(QImage& picture) const {
    QPainter g(&picture);
    Global_Module::PaintBackground_EDIT(g, 0, 0, FXMODModel::kPanelWidth, FXMODModel::kPanelHeight);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(FXMODModel::kCaptionPoints);
    g.setFont(font);
    g.setPen(QColor::fromRgb(FXMODModel::kCaptionColour));
    for (const FXMODModel::Caption& c : FXMODModel::kCaptions) {
        g.drawText(c.x, FXMODModel::kCaptionBaseline, QString::fromUtf8(c.text));
    }
}

void FXMODCon::Initialize() {
    // Keeps the existing picture on later calls, such as the one in each paint; painting the
    // background again would wipe the cells drawn so far.
    if (!BUFF.isNull()) return;
    BUFF = Skin::Painters::blank(FXMODModel::kPanelWidth, FXMODModel::kPanelHeight, devicePixelRatioF());
    PaintBack(BUFF);
}

// Draws into BUFF only; the caller has to mark the rectangle for repaint, unless it is the paint
// itself.
void FXMODCon::drawCell(int index) {
    StSVirPRGCont* d = cellControl(index);
    if (!d || BUFF.isNull()) return;
    const QImage* image = Widgets::imageOf(d->ImageX(0, 0));
    if (!image) return;
    QPainter bgh(&BUFF);
    bgh.drawImage(d->Left, d->Top, *image);
    ++controlsDrawn_;
}

void FXMODCon::Par_SetValueF(int index) {
    StSVirPRGCont* d = cellControl(index);
    // A hidden cell's place holds plain background, and drawing a new value there would make the
    // cell appear while Visible is still false.
    if (!d || !d->Visible || BUFF.isNull()) return;
    drawCell(index);
    reDrawRect(d->Left, d->Top, d->width, d->Height, false);
}

void FXMODCon::Par_SetVisibleF(int index, bool visible) {
    StSVirPRGCont* d = cellControl(index);
    if (!d) return;
    // Set before the check for BUFF, so the state is kept even without a picture and the first
    // paint follows it.
    d->Visible = visible;
    if (BUFF.isNull()) return;
    if (visible) {
        drawCell(index);
    } else {
        QPainter bgh(&BUFF);
        // The paint only adds visible cells and erases nothing, so a hidden cell's old picture has
        // to be covered with background here.
        Global_Module::PaintBackground_EDIT(bgh, d->Left, d->Top, d->width, d->Height);
    }
    reDrawRect(d->Left, d->Top, d->width, d->Height, false);
}

void FXMODCon::Par_ShowLaterF(int index, bool visible) {
    StSVirPRGCont* d = cellControl(index);
    if (!d || d->Visible == visible) return;
    // Hiding cannot wait for the paint, which skips hidden cells and would leave the old picture
    // standing.
    if (!visible) return Par_SetVisibleF(index, false);
    d->Visible = true;
    reDrawRect(d->Left, d->Top, d->width, d->Height, false);  // the paint draws every visible cell
}

// update() only schedules a paint, and Qt merges several calls into one, so a run of cell changes
// does not repaint the screen for each.
void FXMODCon::reDrawRect(int x, int y, int width, int height, bool /*erase*/) { update(x, y, width, height); }

void FXMODCon::paintEvent(QPaintEvent*) {
    Initialize();
    // Draws each visible cell from its current value, whichever rectangle asked for the paint.
    // This is what lets Par_ShowLaterF set the flag and leave the drawing to this loop.
    for (const int index : FXMODModel::CellList()) {
        if (const StSVirPRGCont* d = cellControl(index); d && d->Visible) drawCell(index);
    }
    QPainter g(this);
    g.drawImage(0, 0, BUFF);
}

void FXMODCon::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    (void)model_.MouseDown(at.x(), at.y(), Widgets::isContextualClick(*event));
}

void FXMODCon::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // With a button held the move belongs to the pressed cell, even outside its borders; only a
    // free move goes through the hit test.
    if (event->buttons() != Qt::NoButton) return model_.MouseDrag(at.x(), at.y());
    model_.MouseMove(at.x(), at.y());
}

void FXMODCon::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    model_.MouseUp(at.x(), at.y());
}

void FXMODCon::wheelEvent(QWheelEvent* event) {
    // A turn that no control takes stays unaccepted, and Qt then offers it to the parent widget.
    event->setAccepted(model_.MouseWheel(Widgets::controlWheelDelta(*event)));
}

FXMODWindow::FXMODWindow() : EffectEditorDialog(QStringLiteral("FX Mods"), kModulationWidth, kModulationHeight) {
    panel_ = new FXMODCon(this);
    panel_->setObjectName(QStringLiteral("FXMOD"));
    panel_->setGeometry(kModulationPanel);
    panel_->Initialize();
    exit_ = makeCloseButton(this, kModulationExit, QStringLiteral("OK"), [this] { close(); });
}

// Once this destructor has run, a hide done by a base class no longer reaches this class's
// hideEvent, so the listening is ended here.
FXMODWindow::~FXMODWindow() { detach(); }

FXMODWindow& FXMODWin() {
    return SingleFXMODWindow::get([] { return new FXMODWindow(); });
}

FXMODWindow* openFXMODWin() { return SingleFXMODWindow::existing(); }

void releaseFXMODWin() { SingleFXMODWindow::release(); }

void FXMODWindow::attach() {
    // OpenMe attaches and the showEvent that follows calls again; the flag keeps the window from
    // being registered twice.
    if (attached_) return;
    attached_ = true;
    heard_.push_back(EffectWindowSends::Listen(static_cast<EffectWindowSends::ModulationWindow&>(*this)));
    viewsOpened(*this);
}

void FXMODWindow::detach() {
    if (!attached_) return;
    attached_ = false;
    heard_.clear();
    viewsClosed();
}

void FXMODWindow::OpenMe() {
    // Comes before the request, so that the window is already listening when the chain arrives;
    // waiting for showEvent would attach only after the request had gone out.
    attach();
    EffectWindowSends::RequestChainInEdit();
    showRaised();
}

void FXMODWindow::ShowMe() {
    OpenMe();
    platform::execModal(*this);
}

void FXMODWindow::UpdateMeFM() {
    using Kind = FXMODModel::Step::Kind;
    // FillRows has gone through all the rows before the first step is carried out, so each cell is
    // drawn with every row's target already set. The order of the steps matters, since a redraw of
    // a cell not yet shown does nothing.
    for (const FXMODModel::Step& step : FXMODModel::FillRows()) {
        if (step.kind == Kind::Redraw) {
            panel_->Par_SetValueF(step.cell);
        } else {
            panel_->Par_SetVisibleF(step.cell, step.kind == Kind::Show);
        }
    }
    // The chain asked for after a box change has arrived and is shown: the transfer status window
    // that asked for it has nothing more to wait for.
    EffectWindowSends::EndChainReRead();
}

void FXMODWindow::showEvent(QShowEvent* event) {
    // Covers a window shown by another way than OpenMe.
    attach();
    EffectEditorDialog::showEvent(event);
}

void FXMODWindow::hideEvent(QHideEvent* event) {
    detach();
    EffectEditorDialog::hideEvent(event);
}
