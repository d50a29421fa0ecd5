/*
 * Connects the Qt controls to the setup model and holds no destination or name of its own. The
 * handlers of the list, the id field and Write pass the user's action to model_ and then call
 * sync(), which copies the model's state back into the controls. syncing_ marks the stretches
 * where the code itself changes the list, so that the list's change signal is not taken for a
 * user's choice.
 */
#include "ui/write/write_setup_dialog.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <utility>

#include "codec/object_kinds.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "ui/write/write_dialog_widgets.h"

namespace WriteSTP {

Dialog* openDialog() { return WriteDialogWidgets::OpenDialog<Dialog>::current(); }

// The model's constructor only stores the hooks, so they may capture a window whose controls do
// not exist until build() has run.
Dialog::Dialog(QWidget* parent, std::function<void(int)> selectInGrid)
    : QDialog(parent), model_({[this] { sync(); }, [this] { accept(); }, std::move(selectInGrid)}) {
    WriteDialogWidgets::frame(this, kTitle, [this] { model_.Event_Close(); });
    build();
    connectControls();
}

Dialog::~Dialog() { model_.Event_Close(); }

void Dialog::build() {
    setFixedSize(kWidth, kHeight);
    buildDestination(this, {90, 8, 80, 22});
    QFont bold = DestID->font();
    bold.setBold(true);
    DestID->setFont(bold);
    buildButtons(this);
}

void Dialog::connectControls() {
    connect(BankList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
        if (syncing_) return;
        // A list without a current item gives row -1, which the model ignores: the destination
        // stays as it was.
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
    connect(CancelB, &QPushButton::clicked, this, [this] { CancelB_Action(); });
}

void Dialog::fill(int id, int type, const std::string& name, int category) {
    // The model is filled first because the rows below read its names, id n from names[n - 1].
    model_.ShowMe(id, type, name, category);
    syncing_ = true;
    BankList->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(ObjectKinds::kListedLastId);
    for (int n = 1; n <= ObjectKinds::kListedLastId; ++n) {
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
    platform::execModal(*this);
}

// The flag is cleared at the end, not restored, so fill() calls this only after its own guarded
// stretch.
void Dialog::sync() {
    syncing_ = true;
    showDestination(model_.selectedRow, model_.EFT, model_.NameText(), model_.DestID, model_.writing);
    syncing_ = false;
}

}  // namespace WriteSTP
