/*
 * Wraps the Qt-free logic in a modal window. Clicks and grid choices go to logic_, which changes
 * its state and calls back Refresh or CloseWindow through the View interface; Refresh then pulls
 * the id text and the preview from logic_. ShowMe runs a whole round: get the instance, fill it,
 * run the modal loop, read the destination. A guarded static pointer holds the one instance and
 * turns null when the dialog is destroyed.
 */
#include "editors/program/algorithm/write_algorithm_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

#include "platform/dialogs/problem.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "widgets/algorithm/alg_grid.h"
#include "widgets/algorithm/algorithm_picture.h"
#include "widgets/windows/window_key_events.h"

namespace {

QPointer<WriteAlg> theDialog;

constexpr QSize kWriteWindowSize(410, 166);
constexpr QPoint kWriteAlgGrid(11, 6);
constexpr QRect kWriteB(313, 127, 70, 20);
constexpr QRect kWriteCancelB(230, 127, 70, 20);
// The caption as wide as its text from right of the grid, the id after it to the window's right
// margin.
constexpr QRect kWriteDestCap(205, 91, 70, 18);
// Top and height stay; placeDestination replaces the left edge and the width.
constexpr QRect kWriteDestID(304, 91, 79, 20);
constexpr int kWriteDestGap = 4;
constexpr int kWriteRightMargin = 10;
constexpr QRect kWriteAlgPic(242, 49, 127, 30);
constexpr int kWriteFontSize = 12;
// One row per id, row r is id r.
constexpr Widgets::AlgGridPlacement kWriteGrid{WriteAlgorithm::kRows, 0, 150};

QFont systemFont(bool bold = false) {
    QFont font;
    font.setPointSize(kWriteFontSize);
    font.setBold(bold);
    return font;
}

// Sets the regular font, so a widget that wants bold must set it after this call.
template <class W>
W* placed(W* widget, QRect at) {
    widget->setGeometry(at);
    widget->setFont(systemFont());
    return widget;
}

}  // namespace

WriteAlg& WriteAlg::instance() {
    if (theDialog.isNull()) theDialog = new WriteAlg();
    return *theDialog;
}

WriteAlg* WriteAlg::openInstance() { return theDialog.data(); }

int WriteAlg::ShowMe(int id, int mode) {
    WriteAlg& dialog = instance();
    dialog.fill(id, mode);
    platform::execModal(dialog);
    // The dialog deletes itself later; its answer is read before that.
    return theDialog.isNull() ? 0 : dialog.logic().algcID_DST();
}

WriteAlg::WriteAlg() : logic_(*this) {
    setWindowTitle(QString::fromStdString(WriteAlgorithm::kTitle));
    setFixedSize(kWriteWindowSize);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    AlgGrid = new Widgets::AlgGridClass(this);
    AlgGrid->place(kWriteGrid);
    AlgGrid->move(kWriteAlgGrid);
    // Without focus on the grid, key presses stay with the dialog's own key handling.
    AlgGrid->setFocusPolicy(Qt::NoFocus);
    WriteB = placed(new QPushButton("Write", this), kWriteB);
    WriteB->setDefault(true);
    CancelB = placed(new QPushButton("Cancel", this), kWriteCancelB);
    // A push button in a dialog is auto-default unless told otherwise; with focus, Cancel would
    // then take Return from Write.
    CancelB->setAutoDefault(false);
    DestCap = placed(new QLabel("Save alg as:", this), kWriteDestCap);
    DestID = placed(new QLabel(this), kWriteDestID);
    DestID->setFont(systemFont(true));
    placeDestination();
    AlgPic = new QLabel(this);
    AlgPic->setGeometry(kWriteAlgPic);
    AlgPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    AlgGrid->ValueChanged = [this](Widgets::AlgGridClass&, int row) { logic_.AlgGrid_ValueChanged(row); };
    connect(WriteB, &QPushButton::clicked, this, [this] { (void)platform::show(logic_.WriteB_Action()); });
    connect(CancelB, &QPushButton::clicked, this, [this] { logic_.CancelB_Action(); });
}

void WriteAlg::placeDestination() {
    DestCap->resize(std::max(kWriteDestCap.width(), DestCap->sizeHint().width()), kWriteDestCap.height());
    // QRect::right() is left + width - 1, hence the + 1. With a caption 70 wide, right() is 274,
    // the id starts at 279 and gets 410 - 10 - 279 = 121 pixels.
    const int left = DestCap->geometry().right() + 1 + kWriteDestGap;
    DestID->setGeometry(left, kWriteDestID.top(), kWriteWindowSize.width() - kWriteRightMargin - left, kWriteDestID.height());
}

void WriteAlg::fill(int id, int mode) {
    logic_.ShowMe(id, mode);
    // The proposed id shows selected, scrolled into view.
    AlgGrid->setListIndex(logic_.SelectedRow());
}

void WriteAlg::Refresh() {
    DestID->setText(QString::fromStdString(logic_.DestID()));
    AlgPic->setVisible(logic_.PreviewShown());
    showPreview();
}

// A temporary control draws the algorithm into its image GG; the pixmap keeps the picture after
// the control is gone.
void WriteAlg::showPreview() {
    AlgSmControl diagram;
    diagram.Constructor();
    diagram.SetMe(logic_.Preview());
    QPixmap picture = QPixmap::fromImage(diagram.GG);
    AlgPic->setPixmap(picture);
}

// Escape cancels through the logic, which also clears the loader's destination. Return and Enter
// reach QDialog, which presses the default button, Write. Arrows are left unaccepted; the rest go
// to the piano keys.
void WriteAlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape: logic_.CancelB_Action(); return;
        case Qt::Key_Return:
        case Qt::Key_Enter: QDialog::keyPressEvent(event); return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: event->ignore(); return;
        default: WindowKeyEvents::toPiano(*event); event->accept(); return;
    }
}

void WriteAlg::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void WriteAlg::closeEvent(QCloseEvent* event) {
    // QDialog::closeEvent calls reject() while the dialog is visible, so Event_Close can run twice
    // in one closing; it only clears a flag.
    logic_.Event_Close();
    QDialog::closeEvent(event);
}

// The close box: as Cancel.
void WriteAlg::reject() {
    // Must not clear the destination: Write in the loader mode also closes through here, with its
    // id already stored. The close box still answers 0, because the logic zeroes the destination
    // at opening.
    logic_.Event_Close();
    QDialog::reject();
}
