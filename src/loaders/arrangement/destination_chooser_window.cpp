/*
 * Shows an application-modal list from which the user picks a destination id, and returns the code
 * its DestinationChooserModel holds at the end. ShowMe builds the window, opens the model, selects
 * the model's row and then blocks in exec. Input from the list or the text field goes to the model
 * first and the labels and field are then refreshed from it, so the model decides what is shown.
 * The four button actions change the model and meet in finish, while the close box goes through
 * closeEvent.
 */
#include "loaders/arrangement/destination_chooser_window.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include "loaders/arrangement/loader_container_model.h"
#include "loaders/destination/destination_chooser_layout.h"
#include "codec/object_kinds.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/stored_object_follower.h"
#include "platform/data/qt_rect.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "widgets/windows/single_window.h"

namespace {

namespace L = DestinationChooserLayout;

using SingleObjSelect = Widgets::SingleWindow<ObjSelect>;

using platform::qrect;

QString qtext(const std::string& text) { return QString::fromStdString(text); }

// Sizes are in pixels, not points, because the controls stand in fixed pixel rectangles. Bold is
// written either way, so a bold font passed in loses it unless the caller asks for it.
QFont pixelFont(QFont font, bool bold = false) {
    font.setPixelSize(L::kTextPixels);
    font.setBold(bold);
    return font;
}

// The object kind code of the family the list shows (none: -1).
int kindCodeOf(DestinationChooserModel::Family family) {
    switch (family) {
        case DestinationChooserModel::Family::Programs: return ObjectKinds::kKindProgram;
        case DestinationChooserModel::Family::Chains: return ObjectKinds::kKindEffectChain;
        case DestinationChooserModel::Family::Algorithms: return ObjectKinds::kKindAlgorithm;
        case DestinationChooserModel::Family::None: break;
    }
    return -1;
}

// The list's cells as the view asks for them: only the rows on show are ever read. The object
// column shows what the store holds, so it is read again after the store's changes of the family.
class DestinationRows final : public QAbstractTableModel {
public:
    DestinationRows(const DestinationChooserModel& model, QObject* parent) : QAbstractTableModel(parent), model_(model) {}

    // The table is flat: a valid parent is a cell, which has no children, so it answers 0 here and
    // in columnCount.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : model_.rowCount(); }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : DestinationChooserModel::kColumns;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const int row = index.row();
        // Columns 0 and 1 leave this null, which also keeps the italic font below to column 2. A
        // row without a destination shows an empty cell there.
        const DestinationChooserModel::Destination* destination =
            index.column() == 2 ? model_.DestinationAt(row) : nullptr;
        switch (role) {
            case Qt::DisplayRole:
                if (index.column() == 0) return qtext(model_.IdText(row));
                if (index.column() == 1) return qtext(model_.ObjectText(row));
                return destination ? qtext(destination->name) : QString();
            case Qt::FontRole:
                if (destination && destination->italic) {
                    QFont italic = pixelFont(QFont());
                    italic.setItalic(true);
                    return italic;
                }
                return {};
            // Row 0 gets 0xF1F6FE and row 1 gets 0xFFFFFF. The tints carry no alpha bits, but
            // fromRgb ignores alpha and gives an opaque colour.
            case Qt::BackgroundRole: return QColor::fromRgb(LoaderContainer::RowTint(row));
            default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        if (section < 0 || section >= DestinationChooserModel::kColumns) return {};
        return QString::fromUtf8(DestinationChooserModel::kHeadings[section]);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    const DestinationChooserModel& model_;
    // Must stay declared after model_: members are initialized in declaration order and this
    // initializer calls model_.family(). The kind is read once, so the model has to know its
    // family when the rows are constructed.
    StoredObjectFollower stored_{{kindCodeOf(model_.family())}, [this](const std::vector<StoredObjectId>&) {
        const int rows = model_.rowCount();
        // With no rows, rows - 1 would be -1 and give an invalid index, hence the test. Just
        // column 1 is announced, as the ids and destination names do not come from the store
        // change.
        if (rows > 0) emit dataChanged(index(0, 1), index(rows - 1, 1));
    }};
};

QPushButton* makeButton(QWidget* parent, const L::Button& b) {
    auto* button = new QPushButton(QString::fromUtf8(b.caption), parent);
    button->setObjectName(b.name);
    button->setGeometry(qrect(b.rect));
    button->setFont(pixelFont(button->font()));
    // A QDialog lets a focused auto-default button take Enter. With that off, Enter goes to the
    // one default button, selP_, wherever the focus is among the buttons.
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const platform::Rect& rect, bool bold) {
    auto* label = new QLabel(QString::fromUtf8(DestinationChooserModel::kNoSelection), parent);
    label->setObjectName(name);
    label->setGeometry(qrect(rect));
    label->setFont(pixelFont(label->font(), bold));
    // Object names are shown literally; with automatic format detection a name that looks like
    // markup would be rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

ObjSelect::ObjSelect(const ZR5Class* store, const SetupArrangeClass& record, std::string_view tag)
    : model_(store, record, tag) {
    setObjectName("ObjSelect");
    setWindowTitle(L::kTitle);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(L::kWidth, L::kHeight);
    setWindowModality(Qt::ApplicationModal);

    newD_ = makeLabel(this, "NewD", L::kNewD, true);
    curD2_ = makeLabel(this, "CurD2", L::kCurD2, false);
    curD2_->setText(L::kCurD2Text);
    curD2_->setAlignment(Qt::AlignCenter);
    eft_ = new QLineEdit(this);
    eft_->setObjectName("EFT");
    eft_->setGeometry(qrect(L::kEFT));
    eft_->setFont(pixelFont(eft_->font()));
    // textEdited fires for the user's typing but not for setText, so showModel can rewrite the
    // field without coming back into EFT_TextChange.
    connect(eft_, &QLineEdit::textEdited, this, &ObjSelect::EFT_TextChange);
    curD_ = makeLabel(this, "CurD", L::kCurD, true);
    makeList();

    seqUU_ = makeButton(this, L::kSeqUU);
    seqP_ = makeButton(this, L::kSeqP);
    canP_ = makeButton(this, L::kCanP);
    selP_ = makeButton(this, L::kSelP);
    selP_->setDefault(true);
    connect(seqUU_, &QPushButton::clicked, this, &ObjSelect::SeqUU_Action);
    connect(seqP_, &QPushButton::clicked, this, &ObjSelect::SeqP_Action);
    connect(canP_, &QPushButton::clicked, this, &ObjSelect::CanP_Action);
    connect(selP_, &QPushButton::clicked, this, &ObjSelect::SelP_Action);
}

// model_ is a member and is destroyed before the QDialog base deletes its child objects, listB_
// and rows_ among them.
ObjSelect::~ObjSelect() {
    // The view goes after the model it reads: let it read nothing meanwhile.
    listB_->setModel(nullptr);
}

void ObjSelect::makeList() {
    rows_ = new DestinationRows(model_, this);
    listB_ = new QTableView(this);
    listB_->setObjectName("ListB");
    listB_->setGeometry(qrect(L::kListB));
    listB_->setFont(pixelFont(listB_->font()));
    // This call creates the selection model, so the selectionChanged connection below has to come
    // after it; setting another model later would leave that connection on the old one.
    listB_->setModel(rows_);
    listB_->setSelectionMode(QAbstractItemView::SingleSelection);
    listB_->setSelectionBehavior(QAbstractItemView::SelectRows);
    listB_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listB_->setSortingEnabled(false);
    listB_->setShowGrid(false);
    listB_->setWordWrap(false);
    listB_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listB_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listB_->verticalHeader()->hide();
    listB_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    listB_->verticalHeader()->setDefaultSectionSize(L::kRowHeight);
    QHeaderView* header = listB_->horizontalHeader();
    header->setFont(pixelFont(header->font()));
    header->setSectionsClickable(false);  // a press on a heading neither sorts nor selects
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    listB_->setColumnWidth(0, L::kIdColumnWidth);
    listB_->setColumnWidth(1, L::kObjectColumnWidth);
    connect(listB_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ObjSelect::ListB_Change);
    // The first press of a double click has already selected the row and passed it to the model
    // through ListB_Change, so the action takes the row clicked.
    connect(listB_, &QTableView::doubleClicked, this, &ObjSelect::SelP_Action);
}

int ObjSelect::ShowMe(const SetupArrangeClass& record, std::string_view tag, int currentId,
                      const std::string& objectText) {
    platform::ModalDialog<ObjSelect> dialog(platform::adoptDialog, new ObjSelect(editState().ZR5OBJ, record, tag));
    // Open comes first because the two calls after it copy the model's selection and texts into
    // the widgets.
    dialog->model_.Open(currentId, objectText);
    dialog->selectModelRow();
    dialog->showModel();
    if (const auto row = dialog->model_.SelectedRow())
        dialog->listB_->scrollTo(dialog->rows_->index(*row, 0), QAbstractItemView::PositionAtCenter);
    SingleObjSelect::adopt(dialog.get());
    // A false result is the window closed without a button. All four buttons, Cancel included, end
    // in accept(), so their answers are read from NewDest() below.
    if (!dialog.exec()) return Arrangement::DestinationChooser::kCancelled;
    return dialog->model_.NewDest();
}

ObjSelect* ObjSelect::shown() { return SingleObjSelect::existing(); }

void ObjSelect::ListB_Change() {
    // selectRow in selectModelRow emits selectionChanged at once; without this test the model's
    // own row would be fed back to it as a user's choice.
    if (selecting_) return;
    const QModelIndexList selected = listB_->selectionModel()->selectedRows();
    model_.ListB_Change(selected.isEmpty() ? std::nullopt : std::optional<int>(selected.first().row()));
    showModel();
}

void ObjSelect::EFT_TextChange(const QString& text) {
    model_.EFT_TextChange(text.toStdString());
    // The typed text may have moved the model's selection, so the list follows before the labels
    // and the field are rewritten.
    selectModelRow();
    showModel();
}

void ObjSelect::showModel() {
    newD_->setText(qtext(model_.NewD()));
    curD_->setText(qtext(model_.CurD()));
    const QString field = qtext(model_.EFT());
    // setText moves the cursor to the end, which would disturb typing in the middle of the field,
    // so it is called just when the model's text differs.
    if (eft_->text() != field) eft_->setText(field);
}

void ObjSelect::selectModelRow() {
    const std::optional<int> row = model_.SelectedRow();
    // When the model has no row, the list keeps the selection it shows.
    if (!row) return;
    const QModelIndexList shownRows = listB_->selectionModel()->selectedRows();
    // A row already selected is neither selected again nor scrolled to, so the user's scroll
    // position stays.
    if (!shownRows.isEmpty() && shownRows.first().row() == *row) return;
    selecting_ = true;
    listB_->selectRow(*row);
    listB_->scrollTo(rows_->index(*row, 0));
    selecting_ = false;
}

void ObjSelect::SelP_Action() {
    model_.SelP_Action();
    finish();
}

void ObjSelect::CanP_Action() {
    model_.CanP_Action();
    finish();
}

void ObjSelect::SeqP_Action() {
    model_.SeqP_Action();
    finish();
}

void ObjSelect::SeqUU_Action() {
    model_.SeqUU_Action();
    finish();
}

void ObjSelect::finish() {
    // Set before accept(), so that a close event arriving afterwards does not call CloseBox over
    // the answer a button gave.
    answered_ = true;
    accept();
}

void ObjSelect::closeEvent(QCloseEvent* event) {
    // The close box cancels: the id selected is not taken.
    if (!answered_) model_.CloseBox();
    QDialog::closeEvent(event);
}

void ObjSelect::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handler would reject the dialog on Escape. Other keys go on to it, which is
    // how Enter reaches the default button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();  // no button answers Escape: the chooser stays open
        return;
    }
    QDialog::keyPressEvent(event);
}

int ObjSelectChooser::ShowMe(const SetupArrangeClass& record, std::string_view tag, int currentId,
                             const std::string& objectText) {
    return ObjSelect::ShowMe(record, tag, currentId, objectText);
}
