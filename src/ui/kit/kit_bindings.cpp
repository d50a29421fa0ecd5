/*
 * Shows the rows of a binding model in a table and passes the user's clicks and edits back to it.
 * A click asks the model what the cell does, which leads to text editing, the parameter chooser or
 * the layer menu; the result goes to the model first, and the row is then drawn again from it.
 * Filling the table raises the same itemChanged signal as a user's edit, so filling_ is set during
 * every fill to keep the table's own writes from reaching the model.
 */
#include "ui/kit/kit_bindings.h"
#include "platform/dialogs/qt_modal_loop.h"

#include <QHeaderView>
#include <QMenu>

namespace TemplateKit {

namespace {

QString cellText(const KitBindingRow& row, int column) {
    switch (column) {
        case kBindNo: return QString::fromStdString(row.No);
        case kBindIndex: return QString::fromStdString(row.Index);
        case kBindParameter: return QString::fromStdString(row.Parameter);
        case kBindLayer: return QString::fromStdString(row.Layer);
        case kBindMin: return QString::fromStdString(row.Min);
        case kBindMax: return QString::fromStdString(row.Max);
        // The Active column ends here too: it shows a check box and has no text.
        default: return {};
    }
}

}  // namespace

KitBindings::KitBindings(QWidget* parent) : QTableWidget(parent) {
    setObjectName("ListP");
    ListP_Open();
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) { (void)ListP_CellClick(row, column); });
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Without this test, showRow() would feed its own writes back into the model and, through
        // ListP_CellTextChange(), call itself again.
        if (filling_ || !item) return;
        if (item->column() == kBindActive) {
            model_.ActiveToggled(item->row(), item->checkState() == Qt::Checked);
            return;
        }
        ListP_CellTextChange(item->row(), item->column());
    });
}

void KitBindings::ListP_Open() {
    setColumnCount(kBindingColumns);
    QStringList headings;
    for (const char* heading : kBindingHeadings) headings << QString::fromLatin1(heading);
    setHorizontalHeaderLabels(headings);
    for (int column = 0; column < kBindingColumns; ++column) {
        setColumnWidth(column, kBindingWidths[static_cast<std::size_t>(column)]);
    }
    // Headings never sort, and a cell is edited only once its click makes it editable.
    setSortingEnabled(false);
    horizontalHeader()->setSortIndicatorShown(false);
    verticalHeader()->setVisible(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void KitBindings::Load(const KitControlDefinition& control) {
    model_.Load(control);
    showRows();
}

void KitBindings::WriteAll() { model_.WriteAll(); }

// When the model refuses a new row, the table is left as it is.
void KitBindings::AddParam() {
    if (!model_.AddParam()) return;
    showRows();
}

// Only the parameter chooser can make this true, by the model's answer; every other action gives
// false.
bool KitBindings::ListP_CellClick(int row, int column) {
    switch (model_.CellClick(row, column)) {
        case KitCellAction::EditText:
            if (QTableWidgetItem* cell = item(row, column)) {
                // Making the cell editable is no change of its text.
                const bool was = filling_;
                filling_ = true;
                cell->setFlags(cell->flags() | Qt::ItemIsEditable);
                filling_ = was;
                // Opened by hand because the edit triggers are off. The finished text comes back
                // through itemChanged.
                editItem(cell);
            }
            return false;
        case KitCellAction::ChooseParameter: {
            const QPoint at = mapToGlobal(QPoint(kChooserOffsetX, 0));
            // Choosing a parameter may delete the row from the model, which shows only in the
            // count: 4 rows before and 3 after means this row went. The table then drops the same
            // row to keep its indexes equal to the model's; otherwise the row is just drawn again.
            const int rowsBefore = model_.rowCount();
            const bool handled = model_.ParameterChosen(row, static_cast<int>(chooser_.PopLayParInx(at.x(), at.y())));
            if (model_.rowCount() < rowsBefore) {
                removeRow(row);
            } else {
                showRow(row);
            }
            return handled;
        }
        case KitCellAction::ChooseLayer:
            // A dismissed menu passes -1 on to the model.
            model_.LayerChosen(row, layerMenuAt(mapToGlobal(QPoint(kLayerMenuOffsetX, 0))));
            showRow(row);
            return false;
        case KitCellAction::Write:
            return false;
    }
    return false;
}

void KitBindings::ListP_CellTextChange(int row, int column) {
    const QTableWidgetItem* cell = item(row, column);
    model_.CellTextChange(row, column, cell ? cell->text().toStdString() : std::string());
    // Redrawn from the model, so the cell shows the text the model holds, even where that differs
    // from what was typed.
    showRow(row);
}

int KitBindings::layerMenuAt(QPoint at) const {
    const std::vector<std::string> entries = layerMenuEntries();
    // When layerMenu is set, it answers in place of the Qt menu and no menu opens.
    if (layerMenu) return layerMenu(entries, at.x(), at.y());
    QMenu menu;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Each action carries its index in entries, which is the number returned: picking the
        // third entry gives 2.
        menu.addAction(QString::fromStdString(entries[i]))->setData(static_cast<int>(i));
    }
    const QAction* chosen = nullptr;
    platform::runModalLoop(menu, [&] { chosen = menu.exec(at); });
    return chosen ? chosen->data().toInt() : -1;
}

void KitBindings::showRows() {
    // The old value is restored, not plain false, because showRow() does the same inside this
    // loop; clearing the flag there would leave the remaining rows unguarded.
    const bool was = filling_;
    filling_ = true;
    setRowCount(model_.rowCount());
    for (int row = 0; row < model_.rowCount(); ++row) showRow(row);
    filling_ = was;
}

void KitBindings::showRow(int row) {
    // The row must exist in both the model and the table, since either may be the shorter one, as
    // after a removal.
    if (row < 0 || row >= model_.rowCount() || row >= rowCount()) return;
    const bool was = filling_;
    filling_ = true;
    const KitBindingRow& cells = model_.rows()[static_cast<std::size_t>(row)];
    for (int column = 0; column < kBindingColumns; ++column) {
        QTableWidgetItem* cell = item(row, column);
        // Cells are made once and then reused. They start without the editable flag, which
        // ListP_CellClick() adds when the model allows text editing.
        if (!cell) {
            cell = new QTableWidgetItem();
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (column == kBindActive) flags |= Qt::ItemIsUserCheckable;
            cell->setFlags(flags);
            setItem(row, column, cell);
        }
        if (column == kBindActive) {
            cell->setCheckState(cells.Active ? Qt::Checked : Qt::Unchecked);
        } else {
            cell->setText(cellText(cells, column));
        }
    }
    filling_ = was;
}

}  // namespace TemplateKit
