/*
 * Assembles the program bank panel from child widgets and passes their events to model_, which
 * decides what happens. The constructor places the LCD in the top bar, then sets up the function
 * bar, the grid, the search box and the frames, and finally opens the grid and fits the sizes. The
 * grid gets its cell texts back through GetCaption, and the model reports search changes through a
 * hook that updates the combo box. The rename field exists only while it is open and hands its
 * text to the model on Return. The bank menus reach it through a shared callback that lives as
 * long as the panel.
 */
#include "app/banks/program_bank_panel.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <array>

#include "app/banks/bank_button_panel.h"
#include "app/banks/bank_menu_windows.h"
#include "app/banks/bank_top_bar.h"
#include "app/banks/category_button_panel.h"
#include "app/banks/function_bars.h"
#include "app/banks/view_panels.h"
#include "app/shell/app_windows.h"
#include "codec/object_kinds.h"
#include "widgets/envelope/glass.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/windows/search_combo_box.h"

namespace app {

namespace {

// The top bar of the bank panels around the panel's LCD display; it fills itself with its colour
// first, so nothing under it is painted.
class TopBar : public QWidget {
public:
    TopBar(QWidget* parent, const QWidget* lcd) : QWidget(parent), lcd_(lcd) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    // The LCD's geometry is read at each paint. It is in the bar's own coordinates because the LCD
    // becomes the bar's child.
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        BankTopBar::BarCan5_Paint(g, rect(), lcd_->geometry(), devicePixelRatioF());
    }

private:
    const QWidget* lcd_;
};

// A caption box in LCD pixels, with its text size, weight and colour. The wide name box fills rows
// 0 to 19; the three small ones start at 21 and end at 36, within the LCD's height of 38.
struct LcdBox {
    int left, top, width, height, size;
    bool bold;
    QRgb colour;
};
constexpr std::array<LcdBox, 4> kLcdBoxes{{{0, 0, 280, 20, 14, true, 0x000000},
                                           {3, 21, 87, 15, 11, false, 0x4A4A4A},
                                           {93, 21, 107, 15, 11, false, 0x4A4A4A},
                                           {206, 21, 81, 15, 11, false, 0x4A4A4A}}};

}  // namespace

// grid_ must stay declared before model_ in the class: members are initialised in declaration
// order, and model_ takes a reference from grid_.
ProgBankCon::ProgBankCon(QWidget* parent)
    : QWidget(parent), grid_(new Widgets::StsGridControl(this)), model_(grid_->model()) {
    resize(kWidth, kHeight);
    grid_->model().ListsStoredObjects(ObjectKinds::kKindProgram, nullptr);  // the rows show the store
    setFocusPolicy(Qt::NoFocus);

    // Made without a parent because the top bar's constructor needs its pointer first; setParent
    // below makes it the bar's child, which then owns it.
    lcd_ = new LCDClass(nullptr);
    bar_ = new TopBar(this, lcd_);
    bar_->setGeometry(0, 0, 720, 128);
    statA_ = new QLabel(QStringLiteral("-"), bar_);  // a status label that nothing shows or writes
    statA_->setObjectName("StatA");
    statA_->setGeometry(424, 67, 143, 15);
    QPalette statColours = statA_->palette();
    statColours.setColor(QPalette::WindowText, QColor(0xCE, 0xB1, 0x0F));
    statA_->setPalette(statColours);
    QFont statFont = statA_->font();
    statFont.setPixelSize(11);
    statA_->setFont(statFont);
    statA_->hide();
    lcd_->setParent(bar_);
    lcd_->setGeometry(62, 28, 293, 38);
    LCD_Open();
    // Only a click on index 0 opens the rename field; clicks on other indexes do nothing here.
    lcd_->handlers.Click = [this](LCDClass&, int index) {
        if (index == 0) RenameProgramHere();
    };
    buildFunctionBar();
    // The slot holds a single callback, so it serves one panel at a time.
    bankMenuWindows().renameProgram = [this](int id) { RenameProgram(id); };

    grid_->setGeometry(16, 135, 310, 424);
    // The panel is a GridHost by private inheritance, so this conversion works only inside the
    // class.
    grid_->setHost(this);
    grid_->setFocusPolicy(Qt::StrongFocus);
    // Lets eventFilter see the mouse enter the grid, which the panel itself would not be told.
    grid_->installEventFilter(this);
    grid_->model().Cols = 3;
    grid_->model().RowHeight = 20;
    grid_->model().HeadHeight = 24;
    grid_->model().TextSize = 12;
    grid_->model().DisplayType = 2;
    grid_->model().Rows = ObjectKinds::kListedLastId;
    connect(grid_, &Widgets::StsGridControl::ValueChanged, this,
            [this](int v, int) { model_.PRGGrid_ValueChanged(v); });
    connect(grid_, &Widgets::StsGridControl::Double_Click, this, [this] { model_.PRGGrid_Double_Click(); });
    connect(grid_, &Widgets::StsGridControl::Pop, this, &ProgBankCon::PRGGrid_Pop);
    connect(grid_, &Widgets::StsGridControl::PopHeader, this, [this](int) { model_.PRGGrid_PopHeader(); });

    search_ = new QComboBox(this);
    search_->setGeometry(788, 175, 205, 20);
    search_->hide();
    // Choosing or typing an entry is the box's own search; the panel adds nothing to it.
    BankSearch::bindSearchCombo(*search_, model_.search());
    model_.hooks.searchBoxChanged = [this] { syncSearchBox(); };

    buildFrames();
    // Comes after the grid has its host, columns and connections and the frames are built, so
    // whatever it sets off finds them in place.
    model_.PRGGrid_Open();
    ResizeGrids();
}

void ProgBankCon::LCD_Open() {
    for (const LcdBox& box : kLcdBoxes) {
        lcd_->Add_Label(box.left, box.top, box.width, box.height, false, box.size, box.bold, QColor(box.colour));
    }
}

void ProgBankCon::PRGGrid_Pop(int value, int column, int x, int y) {
    // A click at (10, 30) in the grid, which sits at (16, 135), is at (26, 165) in the panel;
    // mapToGlobal adds the panel's place on the screen.
    const QPoint at = grid_->mapToGlobal(QPoint(x, y));
    model_.PRGGridPop(value, column, at.x(), at.y());
}

void ProgBankCon::PRGGrid_MouseEnter() { model_.HideSearchBox(); }

void ProgBankCon::buildFunctionBar() {
    FunctionBars::ProgramBarHost host;
    host.hideSearchBox = [this] { model_.HideSearchBox(); };
    // The point is already in screen coordinates, so it passes through unchanged, unlike the
    // grid's clicks.
    host.BarButPClick = [this](int n, int x, int y) { model_.BarButPClick(n, x, y); };
    functionBar_ = new FunctionPrgBarControl(bar_, std::move(host));
    functionBar_->setGeometry(16, 94, 406, 18);
}

void ProgBankCon::buildFrames() {
    FrameViewPrgControl::Host view;
    view.allPrograms = [this] {
        model_.HideSearchBox();
        grid_->ChangeMode(0, {0}, ObjectKinds::kStoreLastId, "");
    };
    view.organise = [this](int n) {
        model_.BOrgClick(n);
        // The focus moves after BOrgClick has run, and only for the two search commands, so that
        // the user can type at once.
        if (n == kSearchByName || n == kSearchById) search_->setFocus();
    };
    view.librarian = [] { windows().Show("Prg_LIB"); };
    frameView_ = new FrameViewPrgControl(this, std::move(view));
    // The three frames stack with gaps of 3 pixels: this one ends at 140 + 56 = 196 and the banks
    // start at 199, end at 347, and the categories start at 350. A change of one height has to
    // move those below.
    frameView_->setGeometry(400, 140, 376, 56);

    frameBanks_ = new BankControl(this, &model_);
    frameBanks_->setGeometry(400, 199, 376, 148);
    frameBanks_->Event_Open();

    frameCats_ = new CategoryControl(this, &model_);
    frameCats_->setGeometry(400, 350, 376, 148);
    frameCats_->Event_Open();
}

void ProgBankCon::syncSearchBox() { BankSearch::syncSearchCombo(*search_, model_.search()); }

QString ProgBankCon::GetCaption(int value, int column) {
    return QString::fromStdString(model_.PRGGrid_GetCaption(value, column));
}

void ProgBankCon::ResizeGrids() {
    bar_->resize(width(), bar_->height());
    // At the opening height the grid gets 577 - 135 - 5 = 437, which replaces the 424 set in the
    // constructor; its width stays the same. The 5 keeps a margin at the bottom.
    grid_->ResizeMe(height() - grid_->y() - 5, grid_->width());
}

// The callback captured this, so it must go before the panel does; a bank menu's Rename would
// otherwise call into a destroyed object.
ProgBankCon::~ProgBankCon() { bankMenuWindows().renameProgram = nullptr; }

// The model turns the name shown on the LCD into an offer, the id and the text to start from;
// RenameProgram gets its offer by id instead.
void ProgBankCon::RenameProgramHere() { openRename(model_.RenameProgramHere(lcd_->nameCap.toStdString())); }

void ProgBankCon::RenameProgram(int id) { openRename(model_.RenameOfferFor(id)); }

void ProgBankCon::openRename(const RenameOffer& offer) {
    // One field at most is open: a second request discards the first with its unsaved text. With
    // none open this deletes nullptr, which does nothing.
    delete rename_;
    rename_ = new QLineEdit(this);
    // The LCD's position is relative to the bar, so it is mapped to the panel, the field's parent.
    // With the bar at (0, 0) the field lands at (62, 28), 293 wide and 25 high.
    rename_->setGeometry(QRect(bar_->mapTo(this, lcd_->pos()), QSize(lcd_->width(), 25)));
    rename_->setMaxLength(ObjectKinds::kNameCharacters);
    rename_->setText(QString::fromStdString(offer.name));
    rename_->setStyleSheet(QStringLiteral("background:#94B4CD;color:#000000;font-size:13px;"));
    // Copied into the handler, so Return renames the program the field was opened for even if the
    // selection has changed since.
    const int id = offer.id;
    connect(rename_, &QLineEdit::returnPressed, this, [this, id] {
        model_.CommitRename(id, rename_->text().toStdString());
        // The field is sending this signal, so it may not be deleted before the handler returns.
        // Clearing rename_ at once makes the editingFinished that follows Return find nullptr and
        // do nothing.
        rename_->deleteLater();
        rename_ = nullptr;
        grid_->update();
    });
    // QLineEdit also sends this when it loses the focus. The field then closes without a call to
    // CommitRename, so leaving it drops the typed name.
    connect(rename_, &QLineEdit::editingFinished, this, [this] {
        if (rename_ != nullptr && !rename_->hasFocus()) {
            rename_->deleteLater();
            rename_ = nullptr;
        }
    });
    rename_->show();
    rename_->setFocus();
}

void ProgBankCon::paintEvent(QPaintEvent* /*event*/) {
    if (!paintBackground) return;
    QPainter g(this);
    paintBackground(g);
}

void ProgBankCon::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeGrids();
}

// Gets presses on the panel's bare area and those a child widget ignores.
void ProgBankCon::mousePressEvent(QMouseEvent* event) {
    model_.HideSearchBox();
    QWidget::mousePressEvent(event);
}

// The filter only watches: the base class returns false, so the grid still receives the event.
bool ProgBankCon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::Enter) PRGGrid_MouseEnter();
    return QWidget::eventFilter(watched, event);
}

}  // namespace app
