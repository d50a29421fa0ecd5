/*
 * Fills a table with dependency rows and turns the user's ticks, clicks and selections into
 * signals. A tick runs from the delegate's mouse handling through the item's check state to
 * itemChanged and out as CellAction. Filling the table changes items as well, so filling_ is
 * raised during showList to keep those changes from going out as user actions. Column widths are
 * worked out again after each fill.
 */
#include "loaders/dependency_list_view.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <numeric>

#include "editing/arrangement/dependency_rows.h"
#include "loaders/arrangement/loader_container_model.h"

namespace {

QColor tint(int row) { return QColor::fromRgb(static_cast<QRgb>(LoaderContainer::RowTint(row))); }

// The Send boxes: a left-button release anywhere in the cell toggles the box, not only on its
// indicator; the press is left to the list, which selects the row. A box at the right edge is laid
// out as the style lays out a right-to-left cell.
class SendBoxDelegate : public QStyledItemDelegate {
public:
    // The list is the delegate's parent and so deletes it; setItemDelegateForColumn takes no
    // ownership.
    explicit SendBoxDelegate(DependencyListView& list) : QStyledItemDelegate(&list), list_(list) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Asked anew for each cell drawn, so a change of side needs only a repaint.
        if (list_.sendBoxRight()) option->direction = Qt::RightToLeft;
    }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        const Qt::ItemFlags flags = model->flags(index);
        const bool checkable = (flags & Qt::ItemIsUserCheckable) && (flags & Qt::ItemIsEnabled);
        if (checkable && event->type() == QEvent::MouseButtonPress) return false;
        if (checkable && event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The release can land outside the cell where the press began, or come from another
            // button; neither toggles the box.
            if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint())) return false;
            const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            // Writing the check state raises itemChanged, and that is how the tick gets out as
            // CellAction.
            return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
        // Other events keep the standard handling, such as the space key toggling the box.
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

private:
    DependencyListView& list_;
};

QTableWidgetItem* textItem(const std::string& text, int row) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    // Leaves out the editable and checkable flags; showList adds the latter for the Send column.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setBackground(tint(row));
    return item;
}

bool centred(int column) {
    using Row = Arrangement::DependencyRow;
    return column == Row::kSourceId || column == Row::kNewId || column == Row::kOrigin;
}

}  // namespace

DependencyListView::DependencyListView(QWidget* parent, const platform::Rect& at, const Design& design)
    : QTableWidget(parent), widths_(design.widths) {
    setGeometry(at.left, at.top, at.width, at.height);
    setColumnCount(kColumns);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);  // a heading press sorts nothing
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    setSortingEnabled(false);
    setDragEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(design.verticalBarAlways ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setShowGrid(design.grid);
    setWordWrap(false);
    // A size of 0 keeps the inherited font. Any change must come before applyWidths, which
    // measures the text in the current font.
    if (design.fontPixels > 0) {
        QFont small = font();
        small.setPixelSize(design.fontPixels);
        setFont(small);
    }
    QStringList headings;
    for (std::string_view h : design.headings) headings << QString::fromUtf8(h.data(), static_cast<int>(h.size()));
    setHorizontalHeaderLabels(headings);
    setItemDelegateForColumn(Arrangement::DependencyRow::kSend, new SendBoxDelegate(*this));
    applyWidths();

    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // The signal carries the new state, not the old one. Changes made during a fill are held
        // back, or each row loaded would look like a tick by the user.
        if (!filling_) emit CellAction(item->row(), item->column(), item->checkState() == Qt::Checked);
    });
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) { emit CellClick(row, column); });
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        // A selection that changes because the list is being refilled is not announced; whoever
        // needs it afterwards has to read it from the list.
        if (filling_) return;
        const auto rows = selectionModel()->selectedRows();
        // Row -1 stands for no selection.
        emit RowSelected(rows.isEmpty() ? -1 : rows.front().row());
    });
}

// Each column at least its design width and as wide as its widest entry and heading; what the
// others grew is taken back from the name column's room to spare, and a list still too wide for
// its place scrolls sideways, so that no entry is cut.
void DependencyListView::applyWidths() {
    // Starts from the design widths, not the current ones, so columns widened for one list shrink
    // again for the next.
    std::array<int, kColumns> widths = widths_;
    std::array<int, kColumns> needed{};
    for (int c = 0; c < kColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        needed[i] = std::max(sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c));
        widths[i] = std::max(widths[i], needed[i]);
    }
    const auto name = static_cast<std::size_t>(Arrangement::DependencyRow::kName);
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    // The growth of all columns over the design. If only one column grows, from 50 to 80, this is
    // 30.
    const int over = total - std::accumulate(widths_.begin(), widths_.end(), 0);
    // Takes back at most what the name column can spare. With a growth of 30, a name column 200
    // wide that needs 120 shrinks to 170; if it needs 180, it stops there and the table ends up 10
    // wider than designed.
    widths[name] -= std::clamp(over, 0, std::max(0, widths[name] - needed[name]));
    for (int c = 0; c < kColumns; ++c) setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
}

void DependencyListView::setSendBoxRight(bool right) {
    if (right == sendRight_) return;
    sendRight_ = right;
    // The box's side is decided while drawing, so the items themselves need no change.
    viewport()->update();
}

void DependencyListView::showList(const Arrangement::DependencyList* list) {
    // Raised before the first change and lowered after the last, as clearing, resizing and setting
    // items can all raise the signals connected in the constructor.
    filling_ = true;
    clearContents();
    // A null list gives no rows, so the loop below never touches the pointer.
    setRowCount(list ? static_cast<int>(list->rows.size()) : 0);
    for (int r = 0; r < rowCount(); ++r) {
        const Arrangement::DependencyRow& row = list->rows[static_cast<std::size_t>(r)];
        auto* send = textItem("", r);
        // Replaces the flags set by textItem; without ItemIsUserCheckable the delegate would not
        // toggle the box.
        send->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        send->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
        setItem(r, 0, send);
        // Column 0 is the tick box made above and shows no text, so the cell texts are read from
        // column 1 on.
        for (int c = 1; c < kColumns; ++c) {
            auto* item = textItem(row.cells[static_cast<std::size_t>(c)], r);
            if (centred(c)) item->setTextAlignment(Qt::AlignCenter);
            if (c == Arrangement::DependencyRow::kName && row.bold) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            setItem(r, c, item);
        }
    }
    // Comes after the items are in place, because the widths are measured from their contents.
    applyWidths();
    filling_ = false;
}
