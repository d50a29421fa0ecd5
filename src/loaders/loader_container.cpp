/*
 * Builds the loader's child widgets once and then redraws them from a single view state. A user
 * event reaches a handler, the handler lets a model function work on state_, and refresh() copies
 * the state back into the widgets. While refresh() runs, filling_ is set, so that the kind chooser
 * and the object list don't take its changes for the user's. The image lives as long as the widget
 * and is lent by reference to the model functions that read objects from it.
 */
#include "loaders/loader_container.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "editing/arrangement/dependency_rows.h"
#include "files/data_folder/factory_object_set.h"
#include "loaders/arrangement/loader_container_model.h"
#include "loaders/dependency_list_view.h"
#include "loaders/loader_dependency_model.h"
#include "loaders/loader_dependency_tables.h"
#include "loaders/loader_object_list_model.h"
#include "loaders/loader_send_selected.h"
#include "model/objects/store/object_store.h"
#include "platform/data/qt_colour.h"
#include "platform/data/qt_rect.h"
#include "platform/dialogs/dialogs.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/windows/list_cell_colours.h"
#include "widgets/windows/list_cells.h"

namespace {

using namespace LoaderContainer;

using platform::qrect;
using platform::rgb;

// The parent owns the new list. Its vertical bar is kept on at all times, so the viewport width
// that setWidths() works from doesn't jump when rows are added or removed.
QTableWidget* makeList(QWidget* parent, const platform::Rect& at, int columns, int points) {
    auto* list = new QTableWidget(parent);
    list->setGeometry(qrect(at));
    list->setColumnCount(columns);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(LoaderContainer::kRowHeight);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setShowGrid(false);
    QFont font = list->font();
    font.setPixelSize(points);
    list->setFont(font);
    return list;
}

// The widths are worked out from the present viewport, so they hold for one size only and
// ResizeMe() calls this again after each new geometry. The loop stops at the shorter side: columns
// without an entry keep their width.
void setWidths(QTableWidget& list, std::string_view widths) {
    const auto pixels = ColumnPixels(widths, list.viewport()->width());
    for (int c = 0; c < static_cast<int>(pixels.size()) && c < list.columnCount(); ++c) list.setColumnWidth(c, pixels[static_cast<std::size_t>(c)]);
}

// The dependency list's widths: all fixed, none takes what the others leave.
std::array<int, DependencyListView::kColumns> dependPixels() {
    // Uses the design width kDependList.width because buildControls() asks for these widths before
    // the view exists. Columns without an entry stay 0, as the array starts zeroed.
    const std::vector<int> pixels = ColumnPixels(kDependWidths, kDependList.width);
    std::array<int, DependencyListView::kColumns> widths{};
    for (std::size_t c = 0; c < widths.size() && c < pixels.size(); ++c) widths[c] = pixels[c];
    return widths;
}

// The item has no owner yet; the table it is given to through setItem() takes it over.
QTableWidgetItem* tintedTextItem(const std::string& text, int row) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setBackground(rgb(RowTint(row)));
    return item;
}

}  // namespace

ZR5LoadCont::ZR5LoadCont(QWidget* parent) : QWidget(parent), image_(std::make_unique<ZR5Class>()) {
    setObjectName("ZR5PrgC");
    setAttribute(Qt::WA_TranslucentBackground);
    // Qt holds back the resize event of a widget that isn't shown yet, so this call doesn't run
    // ResizeMe() while the list pointers are still null.
    resize(LoaderContainer::kWidth, LoaderContainer::kHeight);
    ROM_Obj_Module::Initialize_ROM_Obj();
    // Has to come before ResizeMe() and refresh(), which use the control pointers without testing
    // them.
    buildControls();
    ResizeMe();
    refresh();
}

// Defined here because the header only declares ZR5Class, and the unique_ptr needs the complete
// type to delete the image.
ZR5LoadCont::~ZR5LoadCont() = default;

void ZR5LoadCont::buildControls() {
    selectObj_ = new QComboBox(this);
    selectObj_->setObjectName("SelectObj");
    selectObj_->setGeometry(qrect(kSelectObj));
    // The captions go in before the signal is connected: the first addItem() moves the current
    // index from -1 to 0, which would otherwise already call SelectObj_Change(). Their order
    // matters too, since the chooser's row is used directly as the kind in ModeP.
    for (const char* caption : LoaderView::kKindCaptions) selectObj_->addItem(caption);
    connect(selectObj_, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (!filling_) SelectObj_Change(row);
    });

    listObj_ = makeList(this, kListObj, 3, kListObjPoints);
    listObj_->setObjectName("ListObj");
    listObj_->horizontalHeader()->hide();
    // selectedRows() reports only rows that are selected across all columns, so ListObj_Change()
    // and ButtonC_Click() depend on whole-row selection.
    listObj_->setSelectionBehavior(QAbstractItemView::SelectRows);
    listObj_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(listObj_, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!filling_) ListObj_Change();
    });

    lcds_ = new LCDClass(this);
    lcds_->setObjectName("LCDs");
    lcds_->setGeometry(qrect(kLCDs));
    lcds_->Add_Label(0, 0, 280, 20, true, 13, false, QColor(0, 0, 0));
    lcdp_ = new LCDClass(this);
    lcdp_->setObjectName("LCDp");
    lcdp_->setGeometry(qrect(kLCDp));
    // The four labels of this display match the four texts that Internal_Load_PROGRAM puts into
    // the state; the display above needs one, for the Multi's name.
    lcdp_->Add_Label(0, 0, 280, 20, true, 14, false, QColor(0, 0, 0));
    lcdp_->Add_Label(3, 21, 87, 15, false, 11, false, rgb(0x4A4A4A));
    lcdp_->Add_Label(93, 21, 107, 15, false, 11, false, rgb(0x4A4A4A));
    lcdp_->Add_Label(206, 21, 81, 15, false, 11, false, rgb(0x4A4A4A));

    buttonC_ = Widgets::addCaptionButton(this, qrect(kButtonC), kButtonCCaption, WindowSizes::kButtonFontSize, 0, [this] { ButtonC_Click(); });
    buttonC_->setObjectName("ButtonC");
    buttonO_ = Widgets::addCaptionButton(this, qrect(kButtonO), kButtonOCaption, WindowSizes::kButtonFontSize, 0, [this] { ButtonO_Click(); });
    buttonO_->setObjectName("ButtonO");

    setLab_ = new QLabel(kSetLabText, this);
    setLab_->setObjectName("SetLab");
    setLab_->setGeometry(qrect(kSetLab));
    QFont labFont = setLab_->font();
    labFont.setPixelSize(kSetLabPoints);
    setLab_->setFont(labFont);
    setLab_->setStyleSheet(QStringLiteral("color: #E6E6E6"));

    DependencyListView::Design design{.widths = dependPixels(), .headings = kDependHeadings, .fontPixels = kListPoints,
                                      .verticalBarAlways = true, .grid = false};
    dependList_ = new DependencyListView(this, kDependList, design);
    dependList_->setObjectName("DependList");
    connect(dependList_, &DependencyListView::CellAction, this,
            [this](int row, int column, bool checked) { DependList_CellAction(row, column, checked); });

    disList_ = makeList(this, kDisList, LoaderView::DependencyTable::kColumns, kListPoints);
    disList_->setObjectName("DisList");
    // The table's columns have fixed pixel widths that don't follow the window: they add up to 755
    // for the programs table and 890 for the Multi table, so the user may have to scroll sideways.
    disList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QStringList tableHeadings;
    // A string_view need not end in a null character, so its length is passed along.
    for (auto h : LoaderDependencyTables::kHeadings) tableHeadings << QString::fromUtf8(h.data(), static_cast<int>(h.size()));
    disList_->setHorizontalHeaderLabels(tableHeadings);
}

void ZR5LoadCont::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeMe();
}

void ZR5LoadCont::ResizeMe() {
    const Lists lists = LoaderContainer::ResizeMe(width(), height());
    listObj_->setGeometry(qrect(lists.ListObj));
    dependList_->setGeometry(qrect(lists.DependList));
    disList_->setGeometry(qrect(lists.DisList));
    // Must follow setGeometry(), because the widths come from the viewport's new width. The other
    // two lists get only a new rectangle here, no new column widths.
    setWidths(*listObj_, kListObjWidths);
}

// A kind outside the valid range, such as the -1 Qt reports for no current row, leaves the state
// alone; refresh() then sets the chooser back to ModeP.
void ZR5LoadCont::DisplayObj(int kind) {
    LoaderObjectList::DisplayObj(state_, *image_, kind);
    refresh();
}

void ZR5LoadCont::SelectObj_Change(int row) { DisplayObj(row); }

void ZR5LoadCont::ListObj_Change() {
    const auto selected = listObj_->selectionModel()->selectedRows();
    // Clearing the selection doesn't close anything: the object opened last stays on view.
    if (selected.isEmpty()) return;
    int first = selected.front().row();
    // Qt doesn't promise the order of the selected rows, so the topmost is searched for: with rows
    // 7, 3 and 5 selected, row 3 is opened.
    for (const auto& index : selected) first = std::min(first, index.row());
    // The widget's row is used as an index into the state's list. The state can be changed through
    // state() before refresh() brings the widget into line, so the row is checked first.
    if (first >= static_cast<int>(state_.ListObj.size())) return;
    const auto id = LoaderObjectList::RowId(state_.ListObj[static_cast<std::size_t>(first)]);
    if (!id) return;
    LoaderDependencies::LoadObject(state_, *image_, *id);
    refresh();
    // Opening an object doesn't change the list's rows, so showObjectList() returned early inside
    // refresh() without tinting. The text colour depends on the current row and needs this
    // separate call.
    tintObjectList();
}

void ZR5LoadCont::DependList_CellAction(int row, int column, bool checked) {
    LoaderContainer::DependList_CellAction(state_, row, column, checked);
}

void ZR5LoadCont::ButtonC_Click() {
    std::vector<int> rows;
    for (const auto& index : listObj_->selectionModel()->selectedRows()) rows.push_back(index.row());
    // SendSelected gets row numbers, not ids, and gets them in list order however the user picked
    // them.
    std::sort(rows.begin(), rows.end());
    if (!sendHost) {
        platform::show(platform::Outcome::failed("The loader cannot send: no write dialogs are attached."));
        return;
    }
    platform::show(LoaderSendSelected::SendSelected(state_, *image_, rows, *sendHost));
    refresh();
}

// An empty answer isn't caught here but handed to RunOption as it is, and the view is redrawn in
// either case.
void ZR5LoadCont::ButtonO_Click() {
    const std::optional<int> tag = chooseOption ? chooseOption() : platform::dialogs().popupMenu(OptionsMenu());
    LoaderContainer::RunOption(state_, tag);
    refresh();
}

// The outcome is told to the user here, whether or not anything was saved, so a caller only has to
// act on the returned flag.
bool ZR5LoadCont::Save_Setup_Arrangements(bool showDialog, const std::string& path) {
    const SaveResult result = LoaderContainer::Save_Setup_Arrangements(state_, showDialog, path);
    platform::show(result.outcome);
    return result.saved;
}

void ZR5LoadCont::refresh() {
    // Without this flag, setCurrentIndex() below would reach SelectObj_Change() and then
    // DisplayObj(), which hides the displays and lists of the object just opened. It is a plain
    // flag and not a counter: a nested refresh() would clear it too early, so nothing called from
    // here may start one.
    filling_ = true;
    if (selectObj_->currentIndex() != state_.ModeP) selectObj_->setCurrentIndex(state_.ModeP);
    showObjectList();
    showDisplays();
    showDependList();
    showDisList();
    filling_ = false;
}

void ZR5LoadCont::showObjectList() {
    // Rows are compared by id and name, and one difference is enough to rebuild the whole list.
    // Two empty lists count as equal.
    if (listObj_->rowCount() == static_cast<int>(state_.ListObj.size())) {
        bool same = true;
        for (int r = 0; same && r < listObj_->rowCount(); ++r) {
            // Columns 0 and 1 are filled together, so an item found in column 0 means that column
            // 1 has one as well.
            same = listObj_->item(r, 0) && listObj_->item(r, 0)->text().toStdString() == state_.ListObj[static_cast<std::size_t>(r)].id &&
                   listObj_->item(r, 1)->text().toStdString() == state_.ListObj[static_cast<std::size_t>(r)].name;
        }
        if (same) return;  // keeps the selection of an object opened from the list
    }
    listObj_->clearContents();
    listObj_->setRowCount(static_cast<int>(state_.ListObj.size()));
    for (int r = 0; r < listObj_->rowCount(); ++r) {
        const auto& row = state_.ListObj[static_cast<std::size_t>(r)];
        listObj_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(row.id)));
        listObj_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(row.name)));
        // The third column shows no text but still gets an item, because tintObjectList() skips
        // cells without one and the row's colour would stop short.
        listObj_->setItem(r, 2, new QTableWidgetItem());
    }
    tintObjectList();
}

// The object list's cells in the loading lists' colours of the appearance: which row is selected
// changes the text colour.
void ZR5LoadCont::tintObjectList() {
    const bool dark = Migration_Module::DarkAppearance();
    // With several rows selected, the current one alone counts as selected for the colours. It is
    // -1 when there is none, which matches no row.
    const int selected = listObj_->currentRow();
    const auto back = Migration_Module::ListCellBackColour(dark);
    for (int r = 0; r < listObj_->rowCount(); ++r) {
        for (int c = 0; c < listObj_->columnCount(); ++c) {
            QTableWidgetItem* item = listObj_->item(r, c);
            if (!item) continue;
            // Both colours are optional: where the appearance supplies none, the cell keeps the
            // colour it has.
            if (back) item->setBackground(rgb(*back));
            if (const auto text = Migration_Module::ListCellTextColour(dark, r, selected, c)) item->setForeground(rgb(*text));
        }
    }
}

void ZR5LoadCont::showDisplays() {
    // Hiding a display in the state leaves its texts there, so the captions are copied whether it
    // is visible or not.
    lcds_->setVisible(state_.LCDs.visible);
    lcds_->nameCap = QString::fromStdString(state_.LCDs.caption);
    std::vector<QString> s;
    for (const auto& label : state_.LCDs.labels) s.push_back(QString::fromStdString(label));
    lcds_->SetCaptions(s);
    lcdp_->setVisible(state_.LCDp.visible);
    lcdp_->nameCap = QString::fromStdString(state_.LCDp.caption);
    std::vector<QString> p;
    for (const auto& label : state_.LCDp.labels) p.push_back(QString::fromStdString(label));
    lcdp_->SetCaptions(p);
    buttonC_->setVisible(state_.ButtonC);
    // The dependency build puts "Send Selected" where its kind has it; until then it stays put.
    if (state_.ButtonC) buttonC_->move(state_.ButtonCAt.left, state_.ButtonCAt.top);
    buttonO_->setVisible(state_.ButtonO);
    setLab_->setVisible(state_.SetLab);
}

void ZR5LoadCont::showDependList() {
    dependList_->setVisible(state_.DependListShown());
    // The pointer leads into the arrangement, which is freed when the next Multi or program is
    // opened. The refresh() after each build therefore has to hand over the new list.
    dependList_->showList(state_.SAX ? &state_.SAX->DepList : nullptr);
}

void ZR5LoadCont::showDisList() {
    const LoaderView::DependencyTable& table = state_.DisList;
    disList_->setVisible(table.visible);
    disList_->clearContents();
    disList_->setRowCount(static_cast<int>(table.rows.size()));
    for (int r = 0; r < disList_->rowCount(); ++r) {
        for (int c = 0; c < LoaderView::DependencyTable::kColumns; ++c) {
            // Empty cells get an item too, so the row's tint runs across the full width.
            disList_->setItem(r, c,
                              tintedTextItem(table.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], r));
        }
    }
    // Widths travel in the state with the rows because the two tables differ in them. An empty
    // widths list leaves the columns as they are.
    for (int c = 0; c < static_cast<int>(table.widths.size()) && c < disList_->columnCount(); ++c) {
        disList_->setColumnWidth(c, table.widths[static_cast<std::size_t>(c)]);
    }
}
