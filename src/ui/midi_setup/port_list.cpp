/*
 * Builds a table whose empty-state text is a label laid over the viewport instead of a row. The
 * model's row signals switch the label on and off and the viewport's resize events size it, so
 * code that fills the list only adds or removes rows.
 */
#include "ui/midi_setup/port_list.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>

namespace MidiSetup {

namespace {

constexpr int kWordMargin = 6;

}  // namespace

PortList::PortList(const QString& emptyText, QWidget* parent) : QTableWidget(0, 2, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    setColumnWidth(0, 20);
    setColumnWidth(1, kNameColumnWidth);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setShowGrid(false);
    setStyleSheet("QTableWidget { background: black; } QTableWidget::item:selected { background: #cde2fc; }");

    emptyWord_ = new QLabel(emptyText, viewport());
    emptyWord_->setObjectName(QStringLiteral("noPorts"));
    emptyWord_->setWordWrap(true);
    emptyWord_->setAlignment(Qt::AlignCenter);
    emptyWord_->setStyleSheet(
        QStringLiteral("color: rgb(%1, %2, %3); background: transparent;")
            .arg(kRowText.red())
            .arg(kRowText.green())
            .arg(kRowText.blue()));
    // A click on the words reaches the empty view, where it chooses nothing.
    emptyWord_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A changed row count arrives as one of these three signals, so setRowCount(0) brings the
    // words back without a further call.
    connect(model(), &QAbstractItemModel::rowsInserted, this, &PortList::showWordWhenEmpty);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &PortList::showWordWhenEmpty);
    connect(model(), &QAbstractItemModel::modelReset, this, &PortList::showWordWhenEmpty);
    // The table starts with 0 rows before any signal has fired, so the first state is set by hand.
    showWordWhenEmpty();
}

// The table's own destruction removes its rows, after this part of it has gone.
PortList::~PortList() { model()->disconnect(this); }

bool PortList::viewportEvent(QEvent* event) {
    // No layout holds the label, so it is fitted here: a viewport of 322 x 100 gives it 310 x 88
    // at (6, 6).
    if (event->type() == QEvent::Resize)
        emptyWord_->setGeometry(viewport()->rect().adjusted(kWordMargin, kWordMargin, -kWordMargin, -kWordMargin));
    return QTableWidget::viewportEvent(event);
}

void PortList::showWordWhenEmpty() { emptyWord_->setVisible(rowCount() == 0); }

}  // namespace MidiSetup
