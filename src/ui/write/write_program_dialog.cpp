/*
 * Lays out the program-writing window and keeps its controls in step with model_. A control's
 * signal goes through the wrapper in connectControls to a model method, after which sync copies
 * the model's state back into the controls. The model can start the same copy, or close the
 * window, through the two hooks it gets at construction. While sync runs, syncing_ makes the
 * wrapped handlers drop the signals that its own changes raise.
 */
#include "ui/write/write_program_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/dialogs/qt_modal_loop.h"
#include "ui/write/write_dialog_widgets.h"

namespace WritePRG {

Dialog* openDialog() { return WriteDialogWidgets::OpenDialog<Dialog>::current(); }

Dialog::Dialog(QWidget* parent)
    : QDialog(parent), model_({[this] { sync(); }, [this] { accept(); }}) {
    WriteDialogWidgets::frame(this, kTitle, [this] { model_.Event_Close(); });
    build();
    connectControls();
}

// Runs before the members are destroyed, so the model drops its wait and its subscription while
// the controls its hooks reach still exist.
Dialog::~Dialog() { model_.Event_Close(); }

void Dialog::build() {
    using namespace WriteDialogWidgets;
    setFixedSize(kWidth, kHeight);
    BankMenu = new QComboBox(this);
    BankMenu->setGeometry(90, 8, 170, 22);
    buildDestination(this, {268, 8, 72, 22});
    label(this, "Category:", {356, 88, 80, 18});
    CatMainMenu = new QComboBox(this);
    CatMainMenu->setGeometry(356, 108, 251, 22);
    MoreB = button(this, "Usage", {356, 178, 76, 26});
    buildButtons(this);
    // The controls from here down lie below the 214-pixel window and come into sight when sync
    // applies the larger height.
    pbAR = new QProgressBar(this);
    pbAR->setGeometry(46, 222, 525, 6);
    pbAR->setTextVisible(false);
    label(this, "Used in Setups:", {10, 234, 200, 18});
    EditF = new QPlainTextEdit(this);
    EditF->setGeometry(10, 254, 597, 190);
    EditF->setReadOnly(true);
    EditF->setStyleSheet("background-color: #e0e0e0;");
    RefreshB = button(this, "Refresh", {527, 452, 80, 26});
    MoreB->hide();
    RefreshB->hide();
}

void Dialog::connectControls() {
    // Wraps a model call so that it is ignored during sync and followed by sync otherwise. Model
    // methods called this way need not announce their changes. The final sync also runs after an
    // action that closed the window, so the dialog must outlive that call.
    const auto handle = [this](auto action) {
        return [this, action](auto&&... args) {
            if (syncing_) return;
            action(args...);
            sync();
        };
    };
    connect(BankMenu, &QComboBox::currentIndexChanged, this, handle([this](int i) { model_.BankMenu_Change(i); }));
    connect(BankList, &QTreeWidget::currentItemChanged, this, handle([this](QTreeWidgetItem* item, QTreeWidgetItem*) {
                model_.BankList_Change(item == nullptr ? -1 : BankList->indexOfTopLevelItem(item));
            }));
    connect(EFT, &QLineEdit::textEdited, this,
            handle([this](const QString& text) { model_.EFT_TextChange(text.toStdString()); }));
    connect(NameText, &QLineEdit::textEdited, this,
            handle([this](const QString& text) { model_.NameText_Change(text.toStdString()); }));
    connect(CatMainMenu, &QComboBox::currentIndexChanged, this, handle([this](int i) { model_.CatMainMenu_Change(i); }));
    connect(MoreB, &QPushButton::clicked, this, handle([this](bool) { model_.MoreB_Action(); }));
    connect(RefreshB, &QPushButton::clicked, this, handle([this](bool) { model_.RefreshB_Action(); }));
    connect(WriteB, &QPushButton::clicked, this, handle([this](bool) { model_.WriteB_Action(); }));
    // Not wrapped: Cancel changes nothing in the model that would have to be shown.
    connect(CancelB, &QPushButton::clicked, this, [this] { CancelB_Action(); });
}

void Dialog::fill(int id, int type, const std::string& name, int category) {
    model_.ShowMe(id, type, name, category);
    MoreB->show();
    RefreshB->show();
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

void Dialog::fillList() {
    BankList->clear();
    for (const Row& row : model_.BankList) {
        // Passing the tree as parent both appends the item and gives the tree its ownership.
        auto* item = new QTreeWidgetItem(BankList);
        for (int c = 0; c < 4; ++c) item->setText(c, QString::fromStdString(row.cells[c]));
    }
    shownRows_ = model_.rowsVersion;
}

void Dialog::sync() {
    using namespace WriteDialogWidgets;
    syncing_ = true;
    fillCombo(BankMenu, model_.BankMenu, model_.bankIndex);
    fillCombo(CatMainMenu, model_.CatMainMenu, model_.catIndex);
    // Rebuilding the list on every sync would lose its scroll position at each keystroke, so it is
    // refilled only when the version differs.
    if (shownRows_ != model_.rowsVersion) fillList();
    showDestination(model_.selectedRow, model_.EFT, model_.NameText(), model_.DestID, model_.writing);
    EditF->setPlainText(QString::fromStdString(model_.EditF));
    // A maximum of 0 would turn the bar into a busy indicator, so 0 of 0 is shown as 0 of 1.
    // QProgressBar ignores a value above its maximum, hence the clamp: 12 of 10 shows as 10.
    pbAR->setMaximum(std::max(model_.barMaximum, 1));
    pbAR->setValue(std::min(model_.barValue, pbAR->maximum()));
    if (height() != model_.height) setFixedSize(kWidth, model_.height);
    syncing_ = false;
}

}  // namespace WritePRG
