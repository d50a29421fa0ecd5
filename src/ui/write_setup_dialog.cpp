/*
 * Builds the setup write window control by control and ties it to the model. User actions go to
 * model_, and sync() then brings the controls back in line with it; syncing_ keeps the list's own
 * change signal out of that loop. The dialog also registers itself in theDialog, through which
 * openDialog() finds it.
 */
#include "ui/write_setup_dialog.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <utility>

#include "ui/write_dialog_common.h"
#include "ui/write_dialog_widgets.h"

namespace WriteSTP {

namespace {

// Set by the constructor and cleared by the destructor, so it names the dialog built last for as
// long as that object exists, shown or hidden.
Dialog* theDialog = nullptr;

}  // namespace

Dialog* openDialog() { return theDialog; }

Dialog::Dialog(QWidget* parent, std::function<void(int)> selectInGrid)
    : QDialog(parent), model_({[this] { sync(); }, [this] { accept(); }, std::move(selectInGrid)}) {
    theDialog = this;
    setWindowTitle(QString::fromStdString(kTitle));
    // CustomizeWindowHint drops the default title bar buttons, so just the title and the close
    // button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    build();
    connectControls();
    // QDialog emits finished for accept and reject alike, so Write, Cancel and the close button
    // all end a pending wait here.
    connect(this, &QDialog::finished, this, [this] { model_.Event_Close(); });
}

Dialog::~Dialog() {
    model_.Event_Close();
    // A second dialog may have taken the pointer over: if A is built, then B, destroying A must
    // leave B registered.
    if (theDialog == this) theDialog = nullptr;
}

void Dialog::build() {
    using namespace WriteDialogWidgets;
    setFixedSize(kWidth, kHeight);
    label(this, "Destination:", {10, 10, 80, 20});
    EFT = lineEdit(this, {90, 8, 80, 22}, 0);
    // The list ends at x = 340; the right-hand column runs from 356 to 607, where the name field
    // (356 + 251) and Write (527 + 80) both end.
    BankList = bankList(this, {10, 38, 330, 168});
    DestID = label(this, "-", {356, 10, 251, 20});
    QFont bold = DestID->font();
    bold.setBold(true);
    DestID->setFont(bold);
    label(this, "Name:", {356, 38, 80, 18});
    NameText = lineEdit(this, {356, 58, 251, 22}, WriteDialogCommon::kNameCharacters);
    CancelB = button(this, "Cancel", {440, 178, 80, 26});
    WriteB = button(this, "Write", {527, 178, 80, 26});
    // Enter in the dialog presses Write.
    WriteB->setDefault(true);
}

void Dialog::connectControls() {
    connect(BankList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
        if (syncing_) return;
        model_.BankList_Change(item == nullptr ? -1 : BankList->indexOfTopLevelItem(item));
        sync();
    });
    connect(EFT, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.EFT_TextChange(text.toStdString());
        sync();
    });
    connect(NameText, &QLineEdit::textEdited, this, [this](const QString& text) { model_.NameText_Change(text.toStdString()); });
    connect(WriteB, &QPushButton::clicked, this, [this] {
        model_.WriteB_Action();
        sync();
    });
    connect(CancelB, &QPushButton::clicked, this, [this] { reject(); });
}

void Dialog::fill(int id, int type, const std::string& name, int category) {
    model_.ShowMe(id, type, name, category);
    // Clearing and refilling can move the list's current item; unguarded, that would overwrite the
    // destination ShowMe has just set.
    syncing_ = true;
    BankList->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(kRows);
    for (int n = 1; n <= kRows; ++n) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, QString::number(n));
        item->setText(1, QString::fromStdString(model_.names[static_cast<std::size_t>(n - 1)]));
        rows.append(item);
    }
    BankList->addTopLevelItems(rows);
    syncing_ = false;
    sync();
}

void Dialog::Open(int id, int type, const std::string& name, int category) {
    fill(id, type, name, category);
    show();
}

void Dialog::ShowMe(int id, int type, const std::string& name, int category) {
    fill(id, type, name, category);
    exec();
}

void Dialog::sync() {
    using namespace WriteDialogWidgets;
    // Needed for selectRow. The text fields are connected to textEdited, which Qt does not emit
    // for text set by the program.
    syncing_ = true;
    selectRow(BankList, model_.selectedRow);
    setText(EFT, model_.EFT);
    setText(NameText, model_.NameText);
    DestID->setText(QString::fromStdString(model_.DestID));
    WriteB->setEnabled(!model_.writing);
    syncing_ = false;
}

}  // namespace WriteSTP
