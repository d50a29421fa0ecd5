#include "widgets/controls/drawn_panel_canvas.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "widgets/controls/drawn_control_input.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/skin_painters.h"
#include "widgets/windows/later_updates.h"
#include "widgets/windows/window_keys_everywhere.h"

namespace ProgramCommonPanels {

CommonPanelCanvas::CommonPanelCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::WheelFocus);
    Widgets::drawsItsOwnFocus(*this);  // the control in focus wears the frame
    model_.focusLost = [this] { showFocus(); };
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        windowFocus_ = connect(application, &QApplication::focusChanged, this, &CommonPanelCanvas::followWindowFocus);
    }
}

// The focus moves as the widget goes away: the panel is no longer told.
CommonPanelCanvas::~CommonPanelCanvas() {
    disconnect(windowFocus_);
    model_.ForgetFocus();
}

void CommonPanelCanvas::reDrawRect(int x, int y, int w, int h, bool /*erase*/) {
    Widgets::updateLater(*this, QRect(x, y, w, h));
}

const QImage& CommonPanelCanvas::buffer() const {
    // Drawing what is pending changes no state the panel's users see but these pixels.
    const_cast<CommonPanelCanvas*>(this)->drawPendingValues();
    return BUFF;
}

void CommonPanelCanvas::makeBuffer(int w, int h) {
    BUFF = panelPicture(w, h);
    BUFF.fill(QColor::fromRgb(kPanelColour));
}

QImage CommonPanelCanvas::panelPicture(int w, int h) const {
    return Skin::Painters::blank(std::max(w, 1), std::max(h, 1), devicePixelRatioF());
}

void CommonPanelCanvas::remakeBufferOnResize() {
    if (width() == gWidth && height() == gHeight && BUFF.devicePixelRatio() == devicePixelRatioF()) return;
    makeBuffer(width(), height());
    gWidth = width();
    gHeight = height();
}

QSize CommonPanelCanvas::drawControl(PanelEntry entry) {
    if (BUFF.isNull()) return {};
    QPainter bgh(&BUFF);
    return drawControl(bgh, entry);
}

QSize CommonPanelCanvas::drawControl(QPainter& bgh, PanelEntry entry) {
    StSVirPRGCont* d = controlOf(entry);
    if (!d) return {};
    const int layer = model_.drawnLayer(entry);
    const QImage* image = Widgets::imageOf(d->ImageX(channelOf(entry), layer));
    if (!image) return {};
    bgh.drawImage(d->Left, d->Top, *image);
    ++controlsDrawn_;
    drawnValues_[{entry.table, entry.number}] = {d->nValue, layer};
    return Skin::naturalSize(*image);
}

std::optional<CommonPanelCanvas::DrawnValue> CommonPanelCanvas::drawnValueOf(PanelEntry entry) const {
    const auto at = drawnValues_.find({entry.table, entry.number});
    if (at == drawnValues_.end()) return std::nullopt;
    return at->second;
}

void CommonPanelCanvas::drawVisibleControls() {
    for (const PanelEntry& e : model_.entries()) {
        const StSVirPRGCont* d = controlOf(e);
        if (d && d->Visible) drawControl(e);
    }
}

void CommonPanelCanvas::composeBuffer(const QImage& background) {
    if (BUFF.isNull()) return;
    pendingValues_.clear();  // every visible control is drawn below
    {
        QPainter bgh(&BUFF);
        bgh.drawImage(0, 0, background);
    }
    drawVisibleControls();
}

void CommonPanelCanvas::redrawValue(PanelEntry entry) {
    drawPendingValues();
    const StSVirPRGCont* d = controlOf(entry);
    if (!d || !d->Visible) return;
    const QSize size = drawControl(entry);
    reDrawRect(d->Left, d->Top, size.width(), size.height(), false);
}

// A control's picture is its own width and height (StSVirPRGCont::image).
void CommonPanelCanvas::showValueLater(PanelEntry entry) {
    StSVirPRGCont* d = controlOf(entry);
    if (!d || !d->Visible) return;
    d->TakeStoredValue(channelOf(entry), model_.drawnLayer(entry));
    if (std::find(pendingValues_.begin(), pendingValues_.end(), entry) == pendingValues_.end()) {
        pendingValues_.push_back(entry);
    }
    reDrawRect(d->Left, d->Top, d->width, d->Height, false);
}

// By index, and emptied after: the list keeps its memory for the next edit, and a drawing that
// reads the buffer again (and so draws what is pending) leaves nothing to draw twice.
void CommonPanelCanvas::drawPendingValues() {
    const QImage* under = BUFF.isNull() ? nullptr : pictureUnderControls();
    for (std::size_t i = 0; i < pendingValues_.size(); ++i) {
        const PanelEntry entry = pendingValues_[i];
        const StSVirPRGCont* d = controlOf(entry);
        if (!d || !d->Visible) continue;
        if (under)
            composeArea(QRect(d->Left, d->Top, d->width, d->Height), *under);
        else
            drawControl(entry);
    }
    pendingValues_.clear();
}

// The controls drawn are the ones a whole composition draws there, in its order: a neighbour that
// reaches into the area is drawn again inside it only.
void CommonPanelCanvas::composeArea(const QRect& area, const QImage& under) {
    QPainter bgh(&BUFF);
    bgh.setClipRect(area);
    bgh.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal scale = under.devicePixelRatio();
    bgh.drawImage(QRectF(area), under, QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale));
    bgh.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const PanelEntry& e : model_.entries()) {
        const StSVirPRGCont* d = controlOf(e);
        if (d && d->Visible && area.intersects(QRect(d->Left, d->Top, d->width, d->Height))) drawControl(bgh, e);
    }
}

void CommonPanelCanvas::drawOrBlank(PanelEntry entry, bool visible, const QImage& under) {
    drawPendingValues();
    const StSVirPRGCont* d = controlOf(entry);
    if (!d || BUFF.isNull()) return;
    const QRect area(d->Left, d->Top, d->width, d->Height);
    if (visible) {
        drawControl(entry);
    } else {
        QPainter bgh(&BUFF);
        bgh.setCompositionMode(QPainter::CompositionMode_Source);
        if (under.isNull())
            bgh.fillRect(area, QColor::fromRgb(kPanelColour));
        else
            bgh.drawImage(QRectF(area), under, QRectF(area.topLeft() * under.devicePixelRatio(),
                                                      QSizeF(area.size()) * under.devicePixelRatio()));
    }
    repaint(area);
}

void CommonPanelCanvas::paintEvent(QPaintEvent* event) {
    const QRect area = event->rect();
    paintsWhole_ = area.contains(rect());
    paintBuffer();
    paintsWhole_ = true;
    drawPendingValues();
    const qreal scale = BUFF.devicePixelRatio();
    QPainter g(this);
    g.drawImage(QRectF(area), BUFF, QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale));
}

void CommonPanelCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const Press press = model_.MouseDown(at.x(), at.y(), Widgets::isContextualClick(*event));
    pressTaken_ = press.taken;
    showFocus();
    if (!press.redrawNow || BUFF.isNull()) return;
    drawPendingValues();
    // An LED or picture button has redrawn its picture on the press: show it at once.
    const StSVirPRGCont& d = *controlOf(*model_.current());
    if (!d.ImageQ) return;
    const QImage* image = Widgets::imageOf(d.ImageQ.get());
    if (!image) return;
    {
        QPainter bgh(&BUFF);
        bgh.drawImage(d.Left, d.Top, *image);
    }
    drawnValues_[{model_.current()->table, model_.current()->number}] = {d.nValue, model_.drawnLayer(*model_.current())};
    repaint(QRect(QPoint(d.Left, d.Top), Skin::naturalSize(*image)));
}

void CommonPanelCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->buttons() != Qt::NoButton) {
        if (pressTaken_) model_.MouseDrag(at.x(), at.y());
        return;
    }
    model_.MouseMove(at.x(), at.y());
}

void CommonPanelCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressTaken_) return;
    pressTaken_ = false;
    const QPoint at = event->position().toPoint();
    model_.MouseUp(at.x(), at.y());
}

// The wheel acts on the control under the event's own position; the event is taken only when the
// descriptor says so (it never does), so an enclosing view may still use it.
void CommonPanelCanvas::wheelEvent(QWheelEvent* event) {
    const QPoint at = event->position().toPoint();
    event->setAccepted(model_.MouseWheel(at.x(), at.y(), Widgets::controlWheelDelta(*event)));
    showFocus();
}

// Tab walks through the controls; a click or a wheel turn gives the focus to the control it hits
// as it reaches it. The focus coming back any other way (the window active again, a menu gone)
// comes back to the control that holds the keys.
void CommonPanelCanvas::focusInEvent(QFocusEvent* event) {
    switch (event->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason: (void)model_.TabFocus(event->reason() == Qt::TabFocusReason); break;
        case Qt::MouseFocusReason: break;
        default: model_.KeyFocus(); break;
    }
    showFocus();
    QWidget::focusInEvent(event);
}

// The control in focus keeps it while another window or a menu is in front, and while the panel's
// own window has the focus (it hands the keys on to that control).
void CommonPanelCanvas::focusOutEvent(QFocusEvent* event) {
    const bool away = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (!away && QApplication::focusWidget() != window()) model_.LoseFocus();
    showFocus();
    QWidget::focusOutEvent(event);
}

bool CommonPanelCanvas::focusNextPrevChild(bool next) {
    if (!model_.TabFocus(next)) return QWidget::focusNextPrevChild(next);
    showFocus();
    return true;
}

// The window taking the focus (active again, or by a click on it) takes the keys for the control
// they step: that control takes the focus when it is one of the panel's. The focus going on from
// the window to another of its parts takes it from the panel's control.
void CommonPanelCanvas::followWindowFocus(const QWidget* before, const QWidget* now) {
    const QWidget* own = window();
    if (now == own && isVisible()) {
        model_.KeyFocus();
    } else if (before == own && now != nullptr && now != this && now->window() == own) {
        model_.LoseFocus();
    } else {
        return;
    }
    showFocus();
}

void CommonPanelCanvas::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            model_.KeyFocus();
            showFocus();
            break;
        }
        default: break;
    }
    event->ignore();
}

void CommonPanelCanvas::showFocus() {
    const auto now = model_.Focused();
    if (framed_ == now || BUFF.isNull()) return;
    const auto before = std::exchange(framed_, now);
    drawPendingValues();
    if (before && !underFocus_.isNull()) {
        QPainter bgh(&BUFF);
        bgh.setCompositionMode(QPainter::CompositionMode_Source);
        bgh.drawImage(QRectF(focusArea_), underFocus_, QRectF(underFocus_.rect()));
    }
    underFocus_ = QImage();
    if (before) {
        redrawValue(*before);
        update(focusArea_);
    }
    const StSVirPRGCont* d = now ? controlOf(*now) : nullptr;
    if (!d) return;
    focusArea_ = QRect(d->Left, d->Top, d->width, d->Height);
    const qreal scale = BUFF.devicePixelRatio();
    underFocus_ = BUFF.copy(QRectF(QPointF(focusArea_.topLeft()) * scale, QSizeF(focusArea_.size()) * scale).toRect());
    redrawValue(*now);
}

}  // namespace ProgramCommonPanels
