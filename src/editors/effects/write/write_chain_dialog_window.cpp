/*
 * Builds the modal dialog that saves an effect chain and keeps its widgets in step with a
 * WriteChainDialog::Model. User input goes to the model through the connections made in the
 * constructor, and the model answers through the View overrides, which redraw the fields, the
 * status and the bar. The window can serve several openings, so Open first undoes what the last
 * one left, then makes a new model and fills the widgets from it. The free function ShowMe runs
 * Open, then the modal loop, and reads the result from the model afterwards.
 */
#include "editors/effects/write/write_chain_dialog_window.h"

#include <algorithm>

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "codec/object_kinds.h"
#include "editors/effects/write/write_chain_dialog.h"
#include "model/core/shown_name.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "widgets/windows/message_label.h"
#include "widgets/windows/single_window.h"

namespace {

constexpr int kListPoints = 11;
constexpr int kRowHeight = 16;
constexpr int kBarMaximum = 100;
// The status line's first line; a longer status takes more lines, and the bar and the name below
// it move down by as much.
constexpr QRect kStatPlace(361, 2, 222, 13);
constexpr int kBelowStatus = 3;
constexpr int kButtonTop = 170;  // the buttons' place while the name field ends above it
constexpr int kButtonGap = 6;    // below the name field, when a long status pushes the buttons down

using SingleWriteFXWindow = Widgets::SingleWindow<WriteFXWindow>;

// The parent owns the returned label, so the window keeps a plain pointer and does not delete it.
QLabel* label(QWidget* parent, const char* name, const char* text, QRect at) {
    auto* made = new QLabel(QString::fromUtf8(text), parent);
    made->setObjectName(name);
    made->setGeometry(at);
    return made;
}

QPushButton* button(QWidget* parent, const char* name, const char* text, QRect at) {
    auto* made = new QPushButton(QString::fromUtf8(text), parent);
    made->setObjectName(name);
    made->setGeometry(at);
    return made;
}

}  // namespace

// The first model is made while the widget pointers are still null, so its constructor must not
// call back into the view.
WriteFXWindow::WriteFXWindow() : model_(std::make_unique<WriteChainDialog::Model>(*this)) {
    setObjectName("WriteFX");
    setWindowTitle(QString::fromStdString(WriteChainDialog::kTitle));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(WriteChainDialog::kWidth, WriteChainDialog::kHeight);

    DestCap = label(this, "DestCap", "Destination:", {13, 3, 75, 20});
    DestID = label(this, "DestID", "-", {90, 3, 105, 20});
    QFont bold = DestID->font();
    bold.setBold(true);
    DestID->setFont(bold);
    EFT = new QLineEdit(this);
    EFT->setObjectName("EFT");
    EFT->setGeometry(257, 1, 80, 22);

    BankList = new QTreeWidget(this);
    BankList->setObjectName("BankList");
    BankList->setGeometry(13, 28, 324, 162);
    BankList->setColumnCount(4);
    BankList->setHeaderHidden(true);
    BankList->setRootIsDecorated(false);
    // One height for all rows spares the tree from measuring each; the item style below gives them
    // the same height.
    BankList->setUniformRowHeights(true);
    BankList->setSelectionMode(QAbstractItemView::SingleSelection);
    BankList->setColumnWidth(0, 60);
    BankList->setColumnWidth(1, 160);
    BankList->setColumnWidth(2, 100);
    BankList->header()->setStretchLastSection(true);
    QFont listFont = BankList->font();
    listFont.setPointSize(kListPoints);
    BankList->setFont(listFont);
    BankList->setStyleSheet(QString("QTreeWidget::item { height: %1px; }").arg(kRowHeight));

    Stat = new Widgets::MessageLabel(this, kStatPlace);
    Stat->setObjectName("Stat");
    QFont statFont = Stat->font();
    statFont.setPointSize(kListPoints);
    Stat->setFont(statFont);
    Stat->setText("-");
    Stat->hide();
    PBar = new QProgressBar(this);
    PBar->setObjectName("PBar");
    // A provisional place: Open calls placeBelowStatus, which sets the bar's y again before the
    // dialog is shown.
    PBar->setGeometry(kStatPlace.left(), kStatPlace.bottom() + kBelowStatus, kStatPlace.width(), kStatPlace.height());
    PBar->setRange(0, kBarMaximum);
    PBar->setTextVisible(false);
    PBar->hide();
    NameCap = label(this, "NameCap", "Name:", {361, 34, 166, 20});
    NameText = new QLineEdit(this);
    NameText->setObjectName("NameText");
    NameText->setGeometry(361, 54, 222, 22);
    // The limit also cuts text set by code, and Open relies on that when it hands the name back to
    // the model.
    NameText->setMaxLength(ObjectKinds::kNameCharacters);
    CancelB = button(this, "CancelB", "Cancel", {437, kButtonTop, 70, 20});
    WriteB = button(this, "WriteB", "Write", {515, kButtonTop, 70, 20});
    WriteB->setDefault(true);

    // textEdited is emitted for the user's typing but not for setText or clear, so Open and
    // Refresh can write this field without calling the model. The lambdas read model_ when they
    // run, so they need no new connection after Open replaces it.
    connect(EFT, &QLineEdit::textEdited, this, [this](const QString& text) { model_->EFT_TextChange(text.toStdString()); });
    // textChanged is emitted for setText too, which is why Open blocks this field's signals.
    connect(NameText, &QLineEdit::textChanged, this, [this](const QString& text) { model_->NameText_Change(text.toStdString()); });
    connect(BankList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
        // The item is null when the list loses its current row, and filling_ marks a change made
        // by this class and not by the user.
        if (filling_ || item == nullptr) return;
        model_->BankList_Change(BankList->indexOfTopLevelItem(item));
    });
    connect(WriteB, &QPushButton::clicked, this, [this] { model_->WriteB_Action(); });
    connect(CancelB, &QPushButton::clicked, this, [this] { model_->CancelB_Action(); });
}

WriteFXWindow::~WriteFXWindow() = default;

void WriteFXWindow::Open(int id, int kind, int layer, const std::string& name,
                         const std::optional<WriteChainDialog::SlotContext>& slot) {
    Stat->hide();
    // A long status in the previous opening may have left the label tall and the window grown; the
    // label must be back at one line before the layout is worked out from it.
    Stat->resize(kStatPlace.size());
    placeBelowStatus();
    PBar->hide();
    PBar->setValue(0);
    // The old model is destroyed here, so a reference taken earlier from model() is no longer
    // valid.
    model_ = std::make_unique<WriteChainDialog::Model>(*this);
    model_->ShowMe(id, kind, layer, name, slot);
    fillList();
    // With the signals blocked, the model gets the name once, by the direct call below. That call
    // is needed in any case: when the field already holds the same text, setText emits nothing and
    // the new model would not be told.
    const QSignalBlocker blocker(NameText);
    NameText->setText(QString::fromStdString(model_->NameText));
    model_->NameText_Change(NameText->text().toStdString());  // the field's own limit holds
    EFT->clear();
    Refresh();
}

void WriteFXWindow::fillList() {
    // clear and setCurrentItem can emit currentItemChanged, which would otherwise reach the model
    // as a choice by the user.
    filling_ = true;
    BankList->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<int>(model_->BankList.size()));
    // Rows keep the order of the model's BankList, so a top-level index is also the model's row
    // index; the selection handler and Refresh both depend on this.
    for (const WriteChainDialog::Row& row : model_->BankList) {
        const QString name = QString::fromStdString(ShownName::of(row.name));
        rows.append(new QTreeWidgetItem(QStringList{QString::number(row.id), name}));
    }
    BankList->addTopLevelItems(rows);
    BankList->setCurrentItem(nullptr);
    BankList->clearSelection();
    filling_ = false;
}

void WriteFXWindow::Refresh() {
    DestID->setText(QString::fromStdString(model_->DestID));
    // Writing the same text again would move the cursor to the end while the user is typing, so
    // only a different value is set.
    if (EFT->text().toStdString() != model_->EFT) EFT->setText(QString::fromStdString(model_->EFT));
    if (model_->selectedRow) {
        filling_ = true;
        // An index outside the list gives null, which leaves no current row.
        QTreeWidgetItem* item = BankList->topLevelItem(*model_->selectedRow);
        BankList->setCurrentItem(item);
        if (item != nullptr) BankList->scrollToItem(item);
        filling_ = false;
    }
    Stat->setVisible(model_->statusShown);
    PBar->setVisible(model_->statusShown);
}

void WriteFXWindow::SetStatusText(const std::string& text) {
    // The label must take the text first, since placeBelowStatus reads its bottom edge.
    Stat->setMessage(QString::fromStdString(text));
    placeBelowStatus();
}

// A status of many lines moves the bar and the name down; when the name would reach the buttons,
// they move below it and the window grows by as much, so that every line and the name stay whole.
void WriteFXWindow::placeBelowStatus() {
    // QRect::bottom() is the last row inside the rectangle, so the 1 added in these steps reaches
    // the first free row.
    PBar->move(PBar->x(), Stat->grownBottom() + 1 + kBelowStatus);
    NameCap->move(NameCap->x(), PBar->geometry().bottom() + 1 + kBelowStatus);
    NameText->move(NameText->x(), NameCap->geometry().bottom() + 1);
    // With a grownBottom() of 14 the bar stands at 18, the caption at 34 and the field at 54 to
    // 75; 75 + 1 + 6 is 82, so the buttons stay at 170. With 114 the field ends at 175, the
    // buttons go to 182 and the window grows by 12.
    const int buttonTop = std::max(kButtonTop, NameText->geometry().bottom() + 1 + kButtonGap);
    CancelB->move(CancelB->x(), buttonTop);
    WriteB->move(WriteB->x(), buttonTop);
    const int grown = buttonTop - kButtonTop;
    setFixedSize(WriteChainDialog::kWidth, WriteChainDialog::kHeight + grown);
}

// A range of 0 to 0 would turn the bar into Qt's busy indicator, so zero or less falls back to
// 100.
void WriteFXWindow::SetBarMaximum(int maximum) { PBar->setMaximum(maximum > 0 ? maximum : kBarMaximum); }

void WriteFXWindow::SetBarValue(int value) { PBar->setValue(value); }

// The code given to done carries no outcome: ShowMe ignores it and asks the model.
void WriteFXWindow::CloseWindow() { done(QDialog::Accepted); }

// The close box and Escape: the dialog ends as by Cancel.
void WriteFXWindow::reject() { model_->CancelB_Action(); }

namespace WriteChainDialog {

Result ShowMe(int id, int kind, int layer, const std::string& name, const std::optional<SlotContext>& slot) {
    // The dialog may be gone when its loop ends: the pointer then clears.
    QPointer<WriteFXWindow> window = &SingleWriteFXWindow::get([] { return new WriteFXWindow; });
    window->Open(id, kind, layer, name, slot);
    platform::execModal(*window);
    // The model went with the window, so a default Result is returned.
    if (window.isNull()) return {};
    return window->model().result();
}

void release() { SingleWriteFXWindow::release(); }

}  // namespace WriteChainDialog
