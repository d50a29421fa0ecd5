/*
 * Connects the grid model to Qt: events go in as plain coordinates and flags, and the model
 * answers through callbacks set in the constructor, which become repaints, signals or a drag.
 * event() copies the widget's size into the model before any handler runs, so hit tests and
 * scrolling use the present geometry. The answer to a press decides whether later moves with a
 * button down reach the model. Painting is left to GridPainting, which reads the model and the
 * host.
 */
#include "widgets/grid/sts_grid_control.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "model/speech/speech_module.h"
#include "params/control/control_keys.h"
#include "widgets/controls/drawn_control_input.h"
#include "widgets/grid/grid_painting.h"
#include "widgets/skin/skin.h"

namespace Widgets {

namespace {

// The arrow keys as the grid counts them; 0 for any other key.
int arrowCode(int key) {
    switch (key) {
    case Qt::Key_Left: return ControlKeys::kLeft;
    case Qt::Key_Right: return ControlKeys::kRight;
    case Qt::Key_Up: return ControlKeys::kUp;
    case Qt::Key_Down: return ControlKeys::kDown;
    default: return 0;
    }
}

}  // namespace

StsGridControl::StsGridControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is down, and the hover branch of
    // mouseMoveEvent would not run.
    setMouseTracking(true);
    model_.ThumbHeight = Skin::naturalSize(Skin::picture(GridPainting::kThumbPicture)).height();
    model_.PaintRequest = [this] { update(); };
    // A row slot's rectangle as the row area paints it, its lines below it included.
    model_.RowPaintRequest = [this](int slot) {
        const QRect rows = GridPainting::rowAreaRect(model_);
        // The extra pixel takes in the line under the row: with HeadHeight 20 and RowHeight 18,
        // slot 2 covers y 56 to 74.
        update(QRect(0, model_.HeadHeight + slot * model_.RowHeight, rows.width(), model_.RowHeight + 1));
    };
    model_.ValueChanged = [this](int value, int column) { emit ValueChanged(value, column); };
    model_.Pop = [this](int value, int column, int x, int y) { emit Pop(value, column, x, y); };
    model_.PopHeader = [this](int row) { emit PopHeader(row); };
    model_.Double_Click = [this] { emit Double_Click(); };
    model_.StartDrag = [this](int x, int y) { startDrag(x, y); };
    runDrag = [](QDrag& drag) { drag.exec(Qt::CopyAction | Qt::MoveAction); };
}

void StsGridControl::ResizeMe(int h, int w) {
    syncSize();
    // w goes to the model only; the widget keeps its width and takes the height that the model
    // returns.
    resize(width(), model_.ResizeMe(h, w));
}

void StsGridControl::reDraw(bool /*erase*/) {
    // The canvas is transparent: every repaint starts from what lies behind it, so there is nothing
    // to erase first.
    update();
}

void StsGridControl::PaintRow(QPainter& g, int value) { GridPainting::PaintRow(g, model_, host_, value); }

QMimeData* StsGridControl::makeDragData() const {
    auto* data = new QMimeData;
    const QString text = host_ != nullptr ? host_->GetDragType() : QString();
    // Without a host the type is still present, with empty data. The caller owns the object until
    // a QDrag takes it over.
    data->setData(QString::fromLatin1(kDragMimeType), text.toUtf8());
    return data;
}

void StsGridControl::startDrag(int /*x*/, int /*y*/) {
    auto* drag = new QDrag(this);
    drag->setMimeData(makeDragData());
    if (runDrag) runDrag(*drag);
    // The drag is a child of this control and would otherwise stay until the control goes, also
    // when runDrag is empty and never starts it.
    drag->deleteLater();
}

void StsGridControl::paintEvent(QPaintEvent* event) {
    QPainter g(this);
    GridPainting::DrawMe(g, model_, host_, event->rect());
}

void StsGridControl::syncSize() {
    model_.Width = width();
    model_.Height = height();
}

bool StsGridControl::event(QEvent* event) {
    syncSize();
    return QWidget::event(event);
}

void StsGridControl::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const GridModel::Press press{at.x(), at.y(), isContextualClick(*event),
                                 event->modifiers().testFlag(Qt::ShiftModifier)};
    gestureOwned_ = model_.MouseDown(press);
    event->accept();
}

void StsGridControl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->buttons() != Qt::NoButton) {
        // When the model declined the press, a move with the button held counts neither as a drag
        // nor as a hover.
        if (gestureOwned_) model_.MouseDrag(at.x(), at.y(), event->modifiers().testFlag(Qt::ShiftModifier));
    } else {
        model_.MouseMove(at.x());
    }
    event->accept();
}

void StsGridControl::mouseReleaseEvent(QMouseEvent* event) {
    gestureOwned_ = false;
    event->accept();
}

void StsGridControl::wheelEvent(QWheelEvent* event) {
    // A wheel event left unaccepted passes on to the parent widget.
    event->setAccepted(model_.MouseWheel(controlWheelDelta(*event)));
}

void StsGridControl::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    if (model_.KeyDown(arrowCode(event->key()), shift)) {
        event->accept();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void StsGridControl::focusInEvent(QFocusEvent* event) {
    Speech_Module::Talk(model_.iTalk);
    QWidget::focusInEvent(event);
}

}  // namespace Widgets
