/*
 * Shows a ByteViewerModel in a fixed-size Qt window with two lists, a status label and a scroll
 * bar. Dumps and scroll bar moves go to the model first, and refresh then copies the model's state
 * into the widgets. The widgets hold no state of their own that the model reads back, so a change
 * to the model becomes visible at the next refresh.
 */
#include "devtools/byte_viewer_windows.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

#include "devtools/developer_window_makers.h"
#include "widgets/buttons/window_sizes.h"

namespace Devtools {

namespace {

constexpr int kHeight = 558;
constexpr int kStatLeft = 10;
constexpr int kStatHeight = 20;
constexpr int kStatPoints = 14;
constexpr int kListsTop = 22;
constexpr int kListWidth = 100;
constexpr int kListHeight = 534;
using WindowSizes::kScrollWidth;
constexpr int kScrollHeight = 100;
constexpr int kPageStep = 20;

QListWidget* makeList(QWidget* parent, int index, int left) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString("ListB%1").arg(index));
    list->setGeometry(left, kListsTop, kListWidth, kListHeight);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}

}  // namespace

ByteViewerWindow::ByteViewerWindow(const ByteViewerLook& look)
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint), model_(look.title) {
    // Closing deletes the window, so a plain pointer to it dangles afterwards; a holder needs a
    // QPointer or similar.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(look.width, kHeight);
    stat_ = new QLabel(this);
    stat_->setObjectName("stat");
    stat_->setGeometry(kStatLeft, 0, look.statWidth, kStatHeight);
    QFont font = stat_->font();
    font.setPointSize(kStatPoints);
    stat_->setFont(font);
    stat_->setTextInteractionFlags(Qt::NoTextInteraction);
    lists_[0] = makeList(this, 0, 0);
    lists_[1] = makeList(this, 1, look.rightListLeft);
    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setObjectName("ScrollBar1");
    scrollBar_->setGeometry(look.scrollBarLeft, kListsTop, kScrollWidth, kScrollHeight);
    // The range is set before valueChanged is connected, so setting it up cannot select a row.
    scrollBar_->setRange(0, model_.scrollMaximum);
    scrollBar_->setSingleStep(1);
    scrollBar_->setPageStep(kPageStep);
    // Without tracking, dragging the slider reports its value once, on release, and not at each
    // step on the way.
    scrollBar_->setTracking(false);
    scrollBar_->installEventFilter(this);
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        model_.ScrollBar1_ValueChanged(value);
        refresh();
    });
    refresh();
}

void ByteViewerWindow::ShowMB(const platform::ByteBuffer& block) {
    model_.ShowMB(block);
    refresh();
}

void ByteViewerWindow::ShowBT(const std::vector<std::int64_t>& values) {
    model_.ShowBT(values);
    if (model_.showWanted) {
        // Taking the flag back makes it a single request: a later refresh or ShowMB does not bring
        // the window forward.
        model_.showWanted = false;
        show();
        raise();
    }
    refresh();
}

// Before the scroll bar tracks a press, its range becomes the rows of the left list.
bool ByteViewerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrollBar_ && event->type() == QEvent::MouseButtonPress) {
        model_.ScrollBar1_MouseDown();
        // Lowering the maximum can pull the current value down and emit valueChanged, which would
        // change the selection before the press has been handled; the blocker holds that back.
        const QSignalBlocker block(scrollBar_);
        scrollBar_->setMaximum(model_.scrollMaximum);
    }
    // The press is passed on, not consumed, so the scroll bar handles it with the new maximum
    // already in place.
    return QWidget::eventFilter(watched, event);
}

// Safe to call at any time after the constructor has made the widgets; it reads the model and
// changes nothing in it.
void ByteViewerWindow::refresh() {
    setWindowTitle(QString::fromStdString(model_.title));
    stat_->setText(QString::fromStdString(model_.stat));
    for (std::size_t index = 0; index < lists_.size(); ++index) {
        QListWidget* list = lists_[index];
        const ByteViewerList& rows = model_.ListB[index];
        // Keeps the list from emitting its selection signals while it is rebuilt; the display
        // still updates.
        const QSignalBlocker block(list);
        // A list is filled again only when its slot has a new dump.
        if (shownFill_[index] != rows.filled) {
            // Both counts start at 0, so the first refresh adds no rows. After that a selection
            // change alone skips the rebuild.
            shownFill_[index] = rows.filled;
            list->clear();
            for (const std::string& row : rows.rows) list->addItem(QString::fromStdString(row));
        }
        // Cleared first because the model may have no selected row for this list, and the old
        // highlight would otherwise remain.
        list->clearSelection();
        if (rows.selected) {
            // The row exists in the list: the model checks it against the same rows, and a new
            // dump resets the selection of its slot.
            list->setCurrentRow(*rows.selected);
            list->scrollToItem(list->item(*rows.selected));
        }
    }
}

QWidget* makeDebMst() { return new ByteViewerWindow(kDebMstLook); }
QWidget* makeDebFX() { return new ByteViewerWindow(kDebFXLook); }

}  // namespace Devtools
