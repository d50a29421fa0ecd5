/*
 * Builds the controls of a write dialog at fixed places and copies the model's state into them.
 * fillCombo, selectRow and setText block a control's signals while they change it, so that showing
 * a state is not taken for a user's edit. buildDestination and buildButtons must both have run
 * before showDestination, which uses the controls they make.
 */
#include "ui/write/write_dialog_widgets.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <utility>

#include "codec/object_kinds.h"
#include "ui/write/write_dialog_common.h"
#include "widgets/windows/window_scrolling.h"

namespace WriteDialogWidgets {

namespace {

constexpr int kColumnWidths[] = {60, 160, 100};
constexpr int kRowHeight = 16;

}  // namespace

QLabel* label(QWidget* parent, const char* text, QRect at) {
    auto* made = new QLabel(QString::fromUtf8(text), parent);
    made->setGeometry(at);
    return made;
}

QLineEdit* lineEdit(QWidget* parent, QRect at) {
    auto* made = new QLineEdit(parent);
    made->setGeometry(at);
    return made;
}

QPushButton* button(QWidget* parent, const char* text, QRect at) {
    auto* made = new QPushButton(QString::fromUtf8(text), parent);
    made->setGeometry(at);
    // Push buttons in a dialog are auto-default, and the focused one would take over Return;
    // switched off, this leaves Return to the button set as default.
    made->setAutoDefault(false);
    return made;
}

QTreeWidget* bankList(QWidget* parent, QRect at) {
    auto* list = new QTreeWidget(parent);
    list->setGeometry(at);
    list->setColumnCount(4);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Always on, so the room left for the columns does not change with the number of rows.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setStyleSheet(QString("QTreeView::item { height: %1px; }").arg(kRowHeight));
    // The fourth column gets no width here: the header stretches its last section over what is
    // left.
    for (int c = 0; c < 3; ++c) list->setColumnWidth(c, kColumnWidths[c]);
    return list;
}

void fillCombo(QComboBox* combo, const std::vector<std::string>& entries, int index) {
    const QSignalBlocker quiet(combo);
    // The counts are compared first, which keeps the index below within entries; the loop stops at
    // the first text that differs.
    bool same = combo->count() == static_cast<int>(entries.size());
    for (int i = 0; same && i < combo->count(); ++i) same = combo->itemText(i).toStdString() == entries[static_cast<std::size_t>(i)];
    if (!same) {
        combo->clear();
        for (const std::string& entry : entries) combo->addItem(QString::fromStdString(entry));
    }
    // Set after the refill, since clearing and adding items changes the current index; it is also
    // set when the entries stayed the same.
    combo->setCurrentIndex(index);
}

void selectRow(QTreeWidget* list, int row) {
    const QSignalBlocker quiet(list);
    // topLevelItem gives nullptr for a row past the end, so row 5 of a 3-row list clears the
    // selection just as -1 does.
    QTreeWidgetItem* item = row >= 0 ? list->topLevelItem(row) : nullptr;
    list->setCurrentItem(item);
    if (item == nullptr) {
        list->clearSelection();
        return;
    }
    list->scrollToItem(item);
}

void setText(QLineEdit* field, const std::string& text) {
    const QString wanted = QString::fromStdString(text);
    // QLineEdit::setText moves the cursor to the end, so writing back the same text while the user
    // types in the middle of it would make the cursor jump.
    if (field->text() == wanted) return;
    const QSignalBlocker quiet(field);
    field->setText(wanted);
}

void frame(QDialog* dialog, const std::string& title, std::function<void()> closed) {
    dialog->setWindowTitle(QString::fromStdString(title));
    // CustomizeWindowHint turns the default title bar hints off, leaving the two named after it.
    // Call this before the dialog is shown, as setWindowFlags hides a visible widget.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // finished comes after accept, reject and done alike, so closed needs no separate call for
    // each way out.
    QObject::connect(dialog, &QDialog::finished, dialog, [closed = std::move(closed)] { closed(); });
}

void DestinationControls::buildDestination(QWidget* parent, QRect eftAt) {
    label(parent, "Destination:", {10, 10, 80, 20});
    EFT = lineEdit(parent, eftAt);
    BankList = bankList(parent, {10, 38, 330, 168});
    DestID = label(parent, "-", {356, 10, 251, 20});
    label(parent, "Name:", {356, 38, 80, 18});
    NameText = lineEdit(parent, {356, 58, 251, 22});
    // Must follow the creation of NameText, which it uses at once.
    NameText_Open();
}

void DestinationControls::NameText_Open() { NameText->setMaxLength(ObjectKinds::kNameCharacters); }

void DestinationControls::buildButtons(QWidget* parent) {
    CancelB = button(parent, "Cancel", {440, 178, 80, 26});
    WriteB = button(parent, "Write", {527, 178, 80, 26});
    WriteB->setDefault(true);
    // On a screen narrower than the dialog they stay in view while the rest scrolls.
    Widgets::keepInView(*parent, {CancelB, WriteB});
}

void DestinationControls::showDestination(int selectedRow, const std::string& typedId, const std::string& name,
                                          const std::string& destId, bool writing) {
    selectRow(BankList, selectedRow);
    setText(EFT, typedId);
    setText(NameText, name);
    DestID->setText(QString::fromStdString(destId));
    // Enabled again by the next call with writing false; until then neither a click nor Return can
    // press Write a second time.
    WriteB->setEnabled(!writing);
}

}  // namespace WriteDialogWidgets
