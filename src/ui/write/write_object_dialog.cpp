/*
 * Builds the window for writing one object and wires its controls to logic_, which holds the
 * state. A user's action calls a method of logic_, which changes its state and may call Refresh
 * back through the View interface; Refresh then copies that state into the controls. Signal
 * blockers keep such copies from returning as user actions. The list rows come from fillRows and
 * not from Refresh, so fill has to run it before a selection can be shown.
 */
#include "ui/write/write_object_dialog.h"
#include "platform/dialogs/qt_modal_loop.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// Becomes null by itself when the closed dialog is deleted, so a null pointer means that no dialog
// exists. A plain pointer would dangle after the first close.
QPointer<WriteObj> theDialog;

constexpr QSize kWindowSize(603, 202);
constexpr int kRowHeight = 16;
constexpr int kColumnWidths[] = {60, 160, 100};
const QColor kDestinationColour(0, 0, 64);

// Places, left half then right half.
constexpr QRect kDestCap(10, 10, 80, 20);
constexpr QRect kDestID(90, 10, 130, 20);
constexpr QRect kEFT(225, 10, 70, 20);
constexpr QRect kBankList(10, 38, 285, 154);
constexpr QRect kNameCap(310, 10, 283, 20);
constexpr QRect kNameText(310, 32, 283, 22);
constexpr QRect kCancelB(413, 166, 85, 26);
constexpr QRect kWriteB(508, 166, 85, 26);

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

WriteObj& WriteObj::instance() {
    if (theDialog.isNull()) theDialog = new WriteObj();
    return *theDialog;
}

WriteObj* WriteObj::openInstance() { return theDialog.data(); }

void WriteObj::ShowMe(int id, int kind, int target, const platform::ByteBuffer& data, const std::string& name) {
    WriteObj& dialog = instance();
    dialog.fill(id, kind, target, data, name);
    platform::execModal(dialog);
}

WriteObj::WriteObj() : logic_(*this) {
    setFixedSize(kWindowSize);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    DestCap = new QLabel("Destination:", this);
    DestCap->setGeometry(kDestCap);
    DestID = new QLabel("-", this);
    DestID->setGeometry(kDestID);
    QFont bold = DestID->font();
    bold.setBold(true);
    DestID->setFont(bold);
    QPalette palette = DestID->palette();
    palette.setColor(QPalette::WindowText, kDestinationColour);
    DestID->setPalette(palette);
    EFT = new QLineEdit(this);
    EFT->setGeometry(kEFT);

    BankList = new QTreeWidget(this);
    BankList->setGeometry(kBankList);
    BankList->setColumnCount(4);
    BankList->setHeaderHidden(true);
    BankList->setRootIsDecorated(false);
    BankList->setUniformRowHeights(true);
    BankList->setSelectionMode(QAbstractItemView::SingleSelection);
    BankList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BankList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The three widths add up to 320, more than the list's 285 pixels, so the fourth column starts
    // out of view. fillRows leaves the third and fourth columns blank.
    for (int column = 0; column < 3; ++column) BankList->setColumnWidth(column, kColumnWidths[column]);

    NameCap = new QLabel("Name:", this);
    NameCap->setGeometry(kNameCap);
    NameText = new QLineEdit(this);
    NameText->setGeometry(kNameText);
    CancelB = new QPushButton("Cancel", this);
    CancelB->setGeometry(kCancelB);
    // A focused auto-default button takes over Return, so Cancel gives this up and Return stays
    // with Write.
    CancelB->setAutoDefault(false);
    WriteB = new QPushButton("Write", this);
    WriteB->setGeometry(kWriteB);
    WriteB->setDefault(true);

    connect(WriteB, &QPushButton::clicked, this, [this] { logic_.WriteBut(); });
    connect(CancelB, &QPushButton::clicked, this, [this] { CancelB_Action(); });
    // textChanged also fires on setText, which is why fill blocks NameText. The typed-id field
    // uses textEdited, which fires on the user's typing alone.
    connect(NameText, &QLineEdit::textChanged, this, [this](const QString& text) {
        logic_.NameText_Change(text.toStdString());
    });
    connect(EFT, &QLineEdit::textEdited, this, [this](const QString& text) {
        logic_.EFT_TextChange(text.toStdString());
    });
    connect(BankList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
        logic_.BankList_Change(item == nullptr ? -1 : BankList->indexOfTopLevelItem(item));
    });
}

void WriteObj::fill(int id, int kind, int target, const platform::ByteBuffer& data, const std::string& name) {
    {
        const QSignalBlocker blockName(NameText);
        NameText->setText(qt(name));
    }
    logic_.ShowMe(id, kind, target, data, name);
    // The rows are read from the names that logic_.ShowMe has just gathered. That call already ran
    // Refresh, but on the old rows, hence the second Refresh below.
    fillRows();
    Refresh();
}

void WriteObj::fillRows() {
    // Clearing and refilling can change the current item, which would otherwise reach logic_ as a
    // choice of destination.
    const QSignalBlocker block(BankList);
    BankList->clear();
    QList<QTreeWidgetItem*> rows;
    const auto& names = logic_.RowNames();
    rows.reserve(static_cast<qsizetype>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* row = new QTreeWidgetItem({QString::number(static_cast<int>(i) + 1), qt(names[i]), QString(), QString()});
        row->setSizeHint(0, QSize(kColumnWidths[0], kRowHeight));
        rows.append(row);
    }
    BankList->addTopLevelItems(rows);
}

void WriteObj::Refresh() {
    setWindowTitle(qt(logic_.WindowTitle()));
    DestID->setText(qt(logic_.DestID()));
    // setText moves the cursor to the end, so the field is left alone while it already shows the
    // text, as it does during typing.
    if (EFT->text() != qt(logic_.EFT())) {
        const QSignalBlocker block(EFT);
        EFT->setText(qt(logic_.EFT()));
    }
    const QSignalBlocker block(BankList);
    const auto row = logic_.SelectedRow();
    // With no selected row the item is nullptr, and setCurrentItem(nullptr) clears the choice.
    QTreeWidgetItem* item = row ? BankList->topLevelItem(*row) : nullptr;
    if (item != BankList->currentItem()) {
        BankList->setCurrentItem(item);
        if (item != nullptr) BankList->scrollToItem(item);
    }
}
