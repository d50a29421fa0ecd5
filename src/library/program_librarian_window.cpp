/*
 * Builds the librarian window's controls, passes their events to the model and applies what the
 * model reports back. The constructor sets up the menus and surface first, then the controls and
 * menu handlers, and only then gives the model its grids and Display callbacks. A user action
 * usually runs from a control's handler through a short forwarding method into the model, which
 * answers through Display with showCategory, showCounts, showBank or a repaint. Event_Open fills a
 * new window and subscribes to library changes; closeEvent ends those subscriptions. The functions
 * at the end hand out the one window and choose between opening it and refreshing its bank.
 */
#include "library/program_librarian_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>

#include <utility>

#include "codec/object_kinds.h"
#include "editing/banks/program_library_upkeep.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/commands/program_page_menus.h"
#include "files/banks/program_library_file.h"
#include "files/records/file_state.h"
#include "library/librarian_pictures.h"
#include "library/librarian_surface.h"
#include "library/program_librarian_layout.h"
#include "library/program_librarian_menu.h"
#include "library/program_library_access.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/program/program_categories.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/rename/rename_container.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_scrolling.h"

namespace Librarian {

namespace L = ProgramLibrarianLayout;
namespace M = ProgramLibrarianMenu;

namespace {

// L::Rect stores left, top, width and height, the order QRect's constructor takes, so no right or
// bottom edge is computed.
QRect rectOf(const L::Rect& r) { return {r.left, r.top, r.width, r.height}; }

using SinglePrg_LIB = Widgets::SingleWindow<Prg_LIB>;

}  // namespace

// Cell texts are asked for by row value and column and come from a static function of the model,
// so the host keeps no state and needs no pointer to the window.
class Prg_LIB::BankGridHost final : public Widgets::GridHost {
public:
    QString GetCaption(int value, int column) override {
        return QString::fromStdString(ProgramLibrarianModel::BankCaption(value, column));
    }
    QString GetDragType() override { return QString::fromUtf8(L::kBankDrag.data(), L::kBankDrag.size()); }
};

// Works like the bank grid's host, but value is a library row counted from 1 instead of a program
// id: row 1 shows entry 0 of the category shown.
class Prg_LIB::LibraryGridHost final : public Widgets::GridHost {
public:
    QString GetCaption(int value, int column) override {
        return QString::fromStdString(ProgramLibrarianModel::LibraryCaption(value, column));
    }
    QString GetDragType() override { return QString::fromUtf8(L::kLibDrag.data(), L::kLibDrag.size()); }
};

// The hosts are made in the initialiser list because makeGrids, called from the body, hands their
// addresses to the grids.
Prg_LIB::Prg_LIB(LibrarianCalls calls)
    : calls_(std::move(calls)), bankHost_(std::make_unique<BankGridHost>()),
      libHost_(std::make_unique<LibraryGridHost>()) {
    // Qt deletes the window once its close is accepted. The model is a member and goes with it, so
    // the copy buffer and the bank shown do not outlast the window.
    setAttribute(Qt::WA_DeleteOnClose);
    // Layout comes first because it makes surface_, the parent of every control CreateControls
    // adds.
    Layout();
    CreateControls();
    AddMenuHandlers();
    // The grids exist from CreateControls on. The model keeps pointers to the grids' own models,
    // which still belong to the widgets.
    model_.setGrids(prgGrid_->model(), libGrid_->model());
    model_.Display.CategoryShown = [this](int c) { showCategory(c); };
    model_.Display.CountsShown = [this] { showCounts(); };
    model_.Display.BankShown = [this] { showBank(); };
    model_.Display.BankRepaint = [this] { prgGrid_->PaintMe(); };
    // The arrow button moves vertically only: its x is kept and the model supplies the top for its
    // current row.
    model_.Display.ArrowMoved = [this] { moveToCat_->move(moveToCat_->x(), model_.ArrowTop()); };
}

// Defined here because deleting the two hosts through unique_ptr needs their complete types, and
// the header only declares them.
Prg_LIB::~Prg_LIB() = default;

void Prg_LIB::Layout() {
    QMenuBar* bar = menuBar();
    for (const M::Menu& menu : M::Menus()) {
        QMenu* heading = bar->addMenu(QString::fromUtf8(menu.text.data(), menu.text.size()));
        heading->setObjectName(QString::fromUtf8(menu.name.data(), menu.name.size()));
        for (const M::Item& item : menu.items) {
            // A separator gets an object name but no entry in items_, so menuItem cannot find it
            // and nothing is connected to it.
            if (item.text == "-") {
                heading->addSeparator()->setObjectName(QString::fromUtf8(item.name.data(), item.name.size()));
                continue;
            }
            QAction* action = heading->addAction(QString::fromUtf8(item.text.data(), item.text.size()));
            action->setObjectName(QString::fromUtf8(item.name.data(), item.name.size()));
            action->setShortcut(QKeySequence(QString::fromStdString(M::PortableShortcut(item.shortcut))));
            // The shortcut works only while this window is active, so the same keys can serve
            // other windows.
            action->setShortcutContext(Qt::WindowShortcut);
            // The lambda keeps its own copy of the name and looks the handler up when the item is
            // chosen. That is why AddMenuHandlers may run after Layout.
            const std::string name(item.name);
            items_[name] = action;
            connect(action, &QAction::triggered, this, [this, name] { chooseMenuItem(name); });
        }
    }
    surface_ = new LibrarianSurface(this);
    setCentralWidget(surface_);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // The layout's heights cover the surface alone, while the window's size includes the menu bar.
    // With a bar 22 pixels high, the minimum, maximum and starting heights each grow by 22.
    const int barHeight = bar->sizeHint().height();
    setMinimumSize(L::kMinWidth, L::kMinHeight + barHeight);
    Widgets::reflowsToItsSize(*this);
    setMaximumSize(L::kMaxWidth, L::kMaxHeight + barHeight);
    resize(L::kWidth, L::kHeight + barHeight);
    setWindowTitle(QString::fromLatin1(L::kTitle));
    surface_->MouseDown = [this](int x, int y) { return Event_MouseDown(x, y); };
    surface_->MouseDrag = [this](int x, int y) { Event_MouseDrag(x, y); };
}

// Qt stacks later siblings above earlier ones, so the marker and the rename overlay, made last,
// lie over the labels and grids.
void Prg_LIB::CreateControls() {
    makeCategoryColumn();
    makeButtons();
    makeGrids();
    catArr_ = new QLabel(surface_);
    catArr_->setGeometry(rectOf(L::kCatArr));
    catArr_->setPixmap(QPixmap::fromImage(LibrarianPicture("Arrowright_Lib.bmp")));
    renameCon_ = new Widgets::RenameContainer(surface_);
    // Parks the overlay wholly outside the surface: it covers x from -306 to -21 and y from -72 to
    // -26. The hover handlers rely on this by reading a negative x as not in use.
    renameCon_->setGeometry(-306, -72, 285, 46);
    renameCon_->model().RenameObj = [this](const std::string& kind, int id, const std::string& name) {
        RenameCon_RenameObj(kind, id, name);
    };
}

// Labels are appended in index order, so position i in catN_ and catNu_ is category i. Each label
// also carries its index, which the shared handlers use to tell the categories apart.
void Prg_LIB::makeCategoryColumn() {
    for (int i = 0; i < L::kCategories; ++i) {
        auto* name = new CategoryLabel(i, surface_);
        name->setGeometry(rectOf(L::CatNRect(i)));
        name->setText(QStringLiteral("-"));
        name->setPointSize(13, i == 0);
        name->setTextColour(L::kCatNColour);
        // Filled by position, so the order must stay that of the handler struct's members: enter,
        // exit, press, drag enter, drag exit, drop.
        name->handlers = {[this](CategoryLabel& l) { CatN_MouseEnter(l); },
                          [this](CategoryLabel& l) { CatN_MouseExit(l); },
                          [this](CategoryLabel& l) { return CatN_MouseDown(l); },
                          [this](CategoryLabel& l) { CatN_DragEnter(l); },
                          [this](CategoryLabel& l) { CatN_DragExit(l); },
                          [this](CategoryLabel& l, const QMimeData& d) { CatN_DropObject(l, d); }};
        catN_.push_back(name);
        auto* count = new CategoryLabel(i, surface_);
        count->setGeometry(rectOf(L::CatNuRect(i)));
        count->setText(QStringLiteral("-"));
        count->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        count->setPointSize(11, false);
        count->setTextColour(L::kCatNuColour);
        // A count label takes drops like the name beside it, but a press on it moves the arrow
        // instead of showing the category.
        count->handlers.MouseDown = [this](CategoryLabel& l) { return CatNu_MouseDown(l); };
        count->handlers.DropObject = [this](CategoryLabel& l, const QMimeData& d) { CatN_DropObject(l, d); };
        catNu_.push_back(count);
    }
}

// The layout table gives place, caption and name; the name decides which member points to the
// button and what a click does. Names are compared exactly here, unlike menu item names.
void Prg_LIB::makeButtons() {
    // Null entries first, so that Libbut returns nullptr for an index the table has no button for.
    // The table's index must stay within 0 to 2, the size set here.
    libbut_.assign(3, nullptr);
    for (const L::Button& b : L::Buttons()) {
        auto* button = Widgets::addCaptionButton(surface_, rectOf(b.rect), QString::fromUtf8(b.caption.data(), b.caption.size()),
                                                 10, 0, [] {});
        button->TextColor = Qt::white;
        button->RC = button->GC = button->BC = 96;
        if (!b.tooltip.empty()) button->setToolTip(QString::fromUtf8(b.tooltip.data(), b.tooltip.size()));
        const std::string name(b.name);
        if (name == "Libbut") {
            libbut_[static_cast<std::size_t>(b.index)] = button;
            button->handlers.Click = [this, index = b.index](Button_Class&) { Libbut_Click(index); };
        } else if (name == "MoveToCatBut") {
            moveToCat_ = button;
            button->handlers.Click = [this](Button_Class&) { MoveToCatBut_Click(); };
        } else if (name == "MoveToLibBut") {
            moveToLib_ = button;
            button->handlers.Click = [this](Button_Class&) { Move_BankToLib(); };
        } else if (name == "MoveToBankBut") {
            moveToBank_ = button;
            button->handlers.Click = [this](Button_Class&) { Move_LibToBank(); };
        } else if (name == "AddCur") {
            addCur_ = button;
            button->handlers.Click = [this](Button_Class&) { AddCur_Click(); };
        } else if (name == "PushEditBut") {
            pushEdit_ = button;
            button->handlers.Click = [this](Button_Class&) { MenuFunctions_Bank(15, 0); };
        } else if (name == "ButBankF") {
            butBankF_ = button;
            button->handlers.Click = [this](Button_Class&) { ButBankF_Click(); };
        }
    }
    // Has to follow the loop, which sets the three pointers copied into this array.
    const std::pair<Button_Class*, const char*> pictures[] = {
        {moveToCat_, "ArrowRedLeft.bmp"}, {moveToLib_, "Arrowright.bmp"}, {moveToBank_, "Arrowleft.bmp"}};
    for (const auto& [button, picture] : pictures) {
        // The handler holds its own string, so it does not depend on the loop's variables after
        // this method returns.
        button->handlers.OpenMe = [picture = std::string(picture)](Button_Class& b) {
            b.Image = LibrarianPicture(picture);
            b.HasPicture = true;
        };
    }
}

// Each pair holds the address of a member pointer and a rectangle, so both grids get the same
// setup and differ only in the lines after the loop.
void Prg_LIB::makeGrids() {
    const std::pair<Widgets::StsGridControl**, L::Rect> grids[] = {{&prgGrid_, L::kPRGGrid}, {&libGrid_, L::kLIBGrid}};
    for (const auto& [slot, at] : grids) {
        auto* grid = new Widgets::StsGridControl(surface_);
        grid->setGeometry(rectOf(at));
        Widgets::GridModel& m = grid->model();
        m.Cols = 3;
        m.RowHeight = L::kGridRowHeight;
        m.HeadHeight = L::kGridHeadHeight;
        m.TextSize = 12;
        m.DisplayType = 2;
        m.MultiSelect = true;
        grid->setFocusPolicy(Qt::StrongFocus);
        // Qt delivers drag and drop events to the grid only if it accepts drops; the event filter
        // then takes them before the grid handles them.
        grid->setAcceptDrops(true);
        grid->installEventFilter(this);
        *slot = grid;
    }
    // The grids get plain pointers; the hosts stay owned by the window's unique_ptrs.
    prgGrid_->setHost(bankHost_.get());
    libGrid_->setHost(libHost_.get());
    // Starting row counts only: Bank_DisplayAll and Libra_DisplayCat put in the real rows when the
    // window opens.
    prgGrid_->setRows(ObjectKinds::kListedLastId);
    libGrid_->setRows(0);
    prgGrid_->Initialize(40, 160, 100, 3);
    libGrid_->Initialize(40, 160, 70, 3);
    prgGrid_->SetCustomColors(1, false);
    libGrid_->SetCustomColors(1, false);
    Widgets::GridModel& bank = prgGrid_->model();
    bank.ValueChanged = [](int value, int /*column*/) {
        // The channel is read at the moment of the click, so a channel change needs no update
        // here. Values of 0 or less select nothing.
        if (value > 0) platform::show(CommandModule::Select_Program(editState().CUR_CHANNEL, value, false));
    };
    bank.PopHeader = [this](int) { PRGGrid_PopHeader(); };
    bank.Pop = [this](int value, int column, int /*x*/, int /*y*/) { PRGGrid_Pop(value, column); };
    bank.Double_Click = [this] { MenuFunctions_Bank(11, 0); };
    Widgets::GridModel& lib = libGrid_->model();
    // A click in the third column ("  SEND") auditions the program.
    lib.ValueChanged = [this](int row, int column) {
        // Grid rows count from 1 and the model's entries from 0, so row 5 is passed on as 4. Only
        // a click in the SEND column asks for the send.
        if (row > 0) Change_LibSelection(row - 1, column == L::kLibrarySendColumn);
    };
    // A press on a selected row starts a drag of the selection, except in the SEND column: there
    // it is the SEND button, which sends every time it is pressed, the same program again too.
    lib.StartDrag = [this, drag = lib.StartDrag](int x, int y) {
        Widgets::GridModel& m = libGrid_->model();
        if (m.GetCurCol(x) != L::kLibrarySendColumn) {
            // drag is the handler that stood in lib.StartDrag before: the capture copied it before
            // the assignment replaced it, so this call does not come back here.
            if (drag) drag(x, y);
            return;
        }
        // The row must be set first, because GetValue below reads the current row. Calling
        // ValueChanged directly makes a press on the row that is already current send again.
        m.setRow(m.GetCurRow(y));
        m.PaintMe();
        if (m.ValueChanged) m.ValueChanged(m.GetValue(), L::kLibrarySendColumn);
    };
    lib.Pop = [this](int value, int column, int /*x*/, int /*y*/) { LIBGrid_Pop(value, column); };
    lib.Double_Click = [this] { MenuFunctions_Lib(11, 0); };
}

// Walks the whole map instead of using find, because the map's keys are ordered with regard to
// letter case and the lookup must ignore it.
QAction* Prg_LIB::menuItem(const std::string& name) const {
    for (const auto& [key, action] : items_) {
        if (M::SameName(key, name)) return action;
    }
    return nullptr;
}

bool Prg_LIB::chooseMenuItem(const std::string& name) {
    // Names match without regard to letter case: the item MIDIMidiSetup finds MIDIMIDISetup.
    for (const auto& [registered, handler] : handlers_) {
        if (M::SameName(registered, name)) {
            handler();
            return true;
        }
    }
    return false;
}

QLabel* Prg_LIB::CatN(int index) const {
    return index >= 0 && index < static_cast<int>(catN_.size()) ? catN_[static_cast<std::size_t>(index)] : nullptr;
}

QLabel* Prg_LIB::CatNu(int index) const {
    return index >= 0 && index < static_cast<int>(catNu_.size()) ? catNu_[static_cast<std::size_t>(index)] : nullptr;
}

Button_Class* Prg_LIB::Libbut(int index) const {
    return index >= 0 && index < static_cast<int>(libbut_.size()) ? libbut_[static_cast<std::size_t>(index)] : nullptr;
}

QWidget* Prg_LIB::surface() const { return surface_; }

// Runs once for a new window, from ShowPrg_LIB. The library is loaded before the subscriptions are
// made, so the counts and the category are then shown by direct calls.
void Prg_LIB::Event_Open() {
    setWindowTitle(QStringLiteral("ZR5N Programs Manager"));
    Bank_DisplayAll(LibCur_Bank);
    for (int i = 0; i < L::kCategories; ++i) catN_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(Program_Banks_Module::CategoryPrg_M(i)));
    // The library is read from its autosave file the first time it is needed; the window is not
    // listening yet, so the read redraws nothing.
    platform::show(ProgramLibraryFile::loadAutosaveWhenNeeded(library()));
    // The subscriptions last as long as these members hold them. A count change redraws all the
    // counts; a category change carries the new category in c.value.
    counts_ = changeHub().subscribe({Subject::LibraryCounts}, [this](const Change&) { Libra_DispNumsInCat(); });
    category_ = changeHub().subscribe({Subject::LibraryCategory},
                                      [this](const Change& c) { Libra_DisplayCat(c.value); });
    Libra_DispNumsInCat();
    // Opens on the category the library has as current, which need not be 0.
    Libra_DisplayCat(library().Cur_LPrgCat);
    ResizeGrids();
    UpdateMenus();
}

// This and the next two methods only forward: the model works out the content and calls back
// through Display, so showCategory, showCounts and showBank do the actual drawing.
void Prg_LIB::Libra_DisplayCat(int c) { model_.Libra_DisplayCat(c); }

void Prg_LIB::Libra_DispNumsInCat() { model_.Libra_DispNumsInCat(); }

void Prg_LIB::Bank_DisplayAll(int bank) { model_.Bank_DisplayAll(bank); }

// c is used as an index unchecked; it comes from the model, which ignores categories outside 0 to
// 20.
void Prg_LIB::showCategory(int c) {
    // The previous category is not remembered here, so every label is set back before the new one
    // is emphasised.
    for (CategoryLabel* label : catN_) label->setPointSize(12, false);
    catN_[static_cast<std::size_t>(c)]->setPointSize(13, true);
    catArr_->move(L::kCatArr.left, L::CatArrTop(c));
    catNu_[static_cast<std::size_t>(c)]->setText(QString::fromStdString(ProgramLibrarianModel::CountText(c)));
    libGrid_->PaintMe();
}

void Prg_LIB::showCounts() {
    for (int i = 0; i < L::kCategories; ++i)
        catNu_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(ProgramLibrarianModel::CountText(i)));
}

void Prg_LIB::showBank() {
    const std::string name = model_.BankName();
    butBankF_->Caption = QString::fromStdString(name);
    butBankF_->update();
    // These menu texts contain the bank's name and must be rebuilt with each bank shown. A listed
    // item that the menu lacks is passed over.
    for (std::string_view item : M::BankTitledItems()) {
        if (QAction* action = menuItem(std::string(item))) action->setText(QString::fromStdString(M::BankTitle(item, name)));
    }
    prgGrid_->PaintMe();
}

// Nothing is redrawn here: changes to the counts or the category come back through the
// subscriptions made in Event_Open.
void Prg_LIB::Libbut_Click(int index) {
    switch (index) {
        case 0: platform::show(LibraryUpkeep::Libra_NewLibrary()); break;
        case 1: platform::show(LibraryUpkeep::F_Load_Library_As()); break;
        case 2: platform::show(LibraryUpkeep::F_Save_Library_As({}).outcome); break;
        default: return;
    }
}

void Prg_LIB::AddCur_Click() {
    platform::show(LibraryUpkeep::Libra_AddCurrent([](int channel) {
        openWindows(&WindowOpeners::AddToLibrary, channel);
    }));
}

// Display has no callback for the copy buffer, so the Paste items show its state as of the last
// call. Code that fills or empties LIB_COPY has to call this afterwards.
void Prg_LIB::UpdateMenus() {
    for (std::string_view item : M::PasteItems()) {
        if (QAction* action = menuItem(std::string(item))) action->setEnabled(M::PasteEnabled(LIB_COPY_COUNT()));
    }
}

// Both grids are offered the same height, worked out from the surface's present height.
void Prg_LIB::ResizeGrids() {
    const int h = L::GridOffer(surface_->height());
    prgGrid_->ResizeMe(h, prgGrid_->width());
    libGrid_->ResizeMe(h, prgGrid_->width());
}

void Prg_LIB::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A resize event may arrive before makeGrids has run, when there are no grids to fit.
    if (prgGrid_ != nullptr) ResizeGrids();
}

void Prg_LIB::keyPressEvent(QKeyEvent* event) { (void)WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void Prg_LIB::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void Prg_LIB::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Qt sends ActivationChange on losing activation too, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) setFocus();
}

// The subscriptions end before the base class handles the close. The window is deleted later, from
// the event loop, and a library change in between would otherwise redraw a closed window.
void Prg_LIB::closeEvent(QCloseEvent* event) {
    counts_.reset();
    category_.reset();
    QMainWindow::closeEvent(event);
}

// Hover colouring is off while the rename overlay is in use, that is visible with x at 0 or more.
// In its parked place at x -306 it does not count, even if visible.
void Prg_LIB::CatN_MouseEnter(CategoryLabel& label) {
    if (!renameCon_->isVisible() || renameCon_->x() < 0) label.setTextColour(L::kCatNHoverColour);
}

void Prg_LIB::CatN_MouseExit(CategoryLabel& label) {
    if (!renameCon_->isVisible() || renameCon_->x() < 0) label.setTextColour(L::kCatNColour);
}

bool Prg_LIB::CatN_MouseDown(CategoryLabel& label) {
    Libra_DisplayCat(label.index());
    return true;
}

// Chooses the target of the move-to-category button without changing the category shown.
bool Prg_LIB::CatNu_MouseDown(CategoryLabel& label) {
    model_.PlaceArrow(label.index());
    return true;
}

// Dragging uses the hover colour to mark the target, whether or not the rename overlay is in use.
void Prg_LIB::CatN_DragEnter(CategoryLabel& label) { label.setTextColour(L::kCatNHoverColour); }
void Prg_LIB::CatN_DragExit(CategoryLabel& label) { label.setTextColour(L::kCatNColour); }

namespace {
// Data without the grid's own format gives an empty string, so the drop methods always have a
// payload to pass on and the model decides what it means.
std::string dragText(const QMimeData& data) {
    return QString::fromUtf8(data.data(QString::fromLatin1(Widgets::StsGridControl::kDragMimeType))).toStdString();
}
}  // namespace

// Serves name and count labels alike; only the label's index reaches the model.
void Prg_LIB::CatN_DropObject(CategoryLabel& label, const QMimeData& data) {
    model_.DropOnCategory(label.index(), dragText(data));
}

void Prg_LIB::PRGGrid_DropObject(const QMimeData& data) { model_.DropOnBankGrid(dragText(data)); }

void Prg_LIB::LIBGrid_DropObject(const QMimeData& data) { model_.DropOnLibraryGrid(dragText(data)); }

// Handles drag and drop for the two grids on the window's behalf; other objects and events go to
// the base class.
bool Prg_LIB::eventFilter(QObject* watched, QEvent* event) {
    const bool bankGrid = watched == prgGrid_;
    if (!bankGrid && watched != libGrid_) return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData()->hasFormat(QString::fromLatin1(Widgets::StsGridControl::kDragMimeType))) drag->acceptProposedAction();
        // Consumed even when the format does not match: the event is then left without
        // acceptProposedAction, and the grid does not see it.
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (bankGrid)
            PRGGrid_DropObject(*drop->mimeData());
        else
            LIBGrid_DropObject(*drop->mimeData());
        drop->acceptProposedAction();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The column's left edge and width are read from the button at each press, so they follow its
// actual geometry.
bool Prg_LIB::Event_MouseDown(int x, int y) { return model_.ArrowPress(x, y, moveToCat_->x(), moveToCat_->width()); }

// Only y matters, as the arrow moves between category rows and stays in its column.
void Prg_LIB::Event_MouseDrag(int /*x*/, int y) { model_.ArrowDrag(y); }

void Prg_LIB::MoveToCatBut_Click() { Move_LibToCat(Cur_MoveTo); }

void Prg_LIB::showBankChooser(int last) {
    std::vector<platform::MenuItem> items;
    for (const L::ChooserItem& item : L::BankChooser(last, [](int b) { return Program_Banks_Module::BankNameLG(b); }))
        items.push_back({item.text, item.tag});
    // Chooser tags count from 1 and banks from 0, so tag 3 shows bank 2. A menu closed without a
    // choice gives no tag and the bank stays as it is.
    if (std::optional<int> tag = platform::dialogs().popupMenu(items)) Bank_DisplayAll(*tag - 1);
}

void Prg_LIB::ButBankF_Click() { showBankChooser(L::kButtonChooserLast); }

// calls is used only when the window is made; for a window already open the argument has no
// effect. Capturing it by reference is enough because the factory runs within this call.
Prg_LIB& Prg_LIB_Instance(LibrarianCalls calls) {
    return SinglePrg_LIB::get([&calls] { return new Prg_LIB(std::move(calls)); });
}

Prg_LIB* Prg_LIB_Existing() { return SinglePrg_LIB::existing(); }

void ShowPrg_LIB(LibrarianCalls calls) {
    // Must be asked before Prg_LIB_Instance, which makes the window; afterwards one would always
    // exist and Event_Open would never run.
    const bool fresh = !SinglePrg_LIB::exists();
    Prg_LIB& window = Prg_LIB_Instance(std::move(calls));
    Widgets::bringToFront(window);
    // Made now: it opens; already open: it shows its bank again, as the store may have changed.
    if (fresh) {
        window.Event_Open();
    } else {
        window.Bank_DisplayAll(window.LibCur_Bank);
    }
}

}  // namespace Librarian
