/*
 * Builds and runs the program bank panel: a top bar with the LCD and function buttons, the program
 * grid, a search box and three frames of buttons that change what the grid lists. The constructor
 * makes the widgets and wires their signals; from then on user input goes to model_ or, for a few
 * buttons, straight to the grid. The model supplies the grid's cell texts through GetCaption and
 * reports search changes through a hook that refills the box. Renaming lays a line editor over the
 * LCD.
 */
#include "app/program_bank_panel.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QCursor>
#include <QPainter>

#include <array>

#include "app/bank_top_bar.h"
#include "app/main_bar_actions.h"
#include "editing/object_lists.h"
#include "model/program_banks.h"
#include "model/program_categories.h"
#include "widgets/drawn_button.h"
#include "widgets/glass.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/lcd_display.h"

namespace app {

namespace {

// The top bar of the bank panels around the panel's LCD display.
class TopBar : public QWidget {
public:
    // Only the pointer is kept, so the LCD may still lack a parent here. Its geometry is read at
    // each paint and has to be in this bar's coordinates, which holds once the LCD is a child of
    // the bar.
    TopBar(QWidget* parent, const QWidget* lcd) : QWidget(parent), lcd_(lcd) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        BankTopBar::paint(g, rect(), lcd_->geometry(), devicePixelRatioF());
    }

private:
    const QWidget* lcd_;
};

struct LcdBox {
    int left, top, width, height, size;
    bool bold;
    QRgb colour;
};
// The colours carry no alpha byte; QColor ignores alpha when made from a QRgb, so they come out
// opaque.
constexpr std::array<LcdBox, 4> kLcdBoxes{{{0, 0, 280, 20, 14, true, 0x000000},
                                           {3, 21, 87, 15, 11, false, 0x4A4A4A},
                                           {93, 21, 107, 15, 11, false, 0x4A4A4A},
                                           {206, 21, 81, 15, 11, false, 0x4A4A4A}}};

constexpr int kWriteProgram = 3;  // the channel bar's write command

// The position in this list decides the button's cell, the value is the bank passed to the model.
// Entry 20, bank 25, lands in column 20 % 4 = 0 and row 20 / 4 = 5, so at x 4 and y 4 + 5 * 23 =
// 119.
constexpr std::array<int, 24> kBanks{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                     12, 13, 14, 15, 16, 17, 18, 19, 25, 28, 32, 33};

QString bankCaption(int bank) {
    switch (bank) {
        case 25: return QStringLiteral("VESK 32");
        case 28: return QStringLiteral("Opal Pak");
        case 32: return QStringLiteral("GM Bank");
        case 33: return QStringLiteral("GM Drum Kits");
        default: return QString::fromStdString(Program_Banks_Module::BankNameLG(bank));
    }
}

}  // namespace

// model_ is built from the grid's own model, so grid_ must be declared ahead of it in the class:
// members are initialised in declaration order.
ProgramBankPanel::ProgramBankPanel(QWidget* parent)
    : QWidget(parent), grid_(new Widgets::StsGridControl(this)), model_(grid_->model()) {
    resize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus);

    // The bar needs the LCD's pointer and is itself to become the LCD's parent, so the LCD starts
    // without one; from setParent on, the bar owns it.
    lcd_ = new LCDClass(nullptr);
    bar_ = new TopBar(this, lcd_);
    bar_->setGeometry(0, 0, 720, 128);
    statA_ = new QLabel(QStringLiteral("-"), bar_);  // a status label that nothing shows or writes
    statA_->setObjectName("StatA");
    statA_->setGeometry(424, 67, 143, 15);
    statA_->setStyleSheet(QStringLiteral("color:#CEB10F;font-size:11px;"));
    statA_->hide();
    lcd_->setParent(bar_);
    lcd_->setGeometry(62, 28, 293, 38);
    for (const LcdBox& box : kLcdBoxes) {
        lcd_->Add_Label(box.left, box.top, box.width, box.height, false, box.size, box.bold, QColor(box.colour));
    }
    lcd_->handlers.Click = [this](LCDClass&, int index) {
        if (index == 0) RenameProgramHere();
    };
    buildFunctionBar();

    grid_->setGeometry(16, 135, 310, 424);
    grid_->setHost(this);
    grid_->setFocusPolicy(Qt::StrongFocus);
    grid_->installEventFilter(this);
    grid_->model().Cols = 3;
    grid_->model().RowHeight = 20;
    grid_->model().HeadHeight = 24;
    grid_->model().TextSize = 12;
    grid_->model().DisplayType = 2;
    grid_->model().Rows = kPlainRows;
    connect(grid_, &Widgets::StsGridControl::ValueChanged, this, [this](int v, int) { model_.ValueChanged(v); });
    connect(grid_, &Widgets::StsGridControl::Double_Click, this, [this] { model_.DoubleClick(); });
    connect(grid_, &Widgets::StsGridControl::Pop, this, [this](int v, int c, int x, int y) {
        // The grid reports the position in its own coordinates; the model is given screen
        // coordinates.
        const QPoint at = grid_->mapToGlobal(QPoint(x, y));
        model_.PRGGridPop(v, c, at.x(), at.y());
    });
    connect(grid_, &Widgets::StsGridControl::PopHeader, this, [this](int) { model_.PopHeader(); });

    search_ = new QComboBox(this);
    search_->setEditable(true);
    search_->setInsertPolicy(QComboBox::NoInsert);  // typed text never becomes an entry
    search_->setGeometry(788, 175, 205, 20);
    search_->hide();
    // activated fires only when the user chooses an entry, so refilling the box in code selects
    // nothing. The entry's id travels as item data.
    connect(search_, &QComboBox::activated, this, [this](int index) {
        model_.ChooseSearchEntry(search_->itemData(index).toInt());
    });
    model_.hooks.searchBoxChanged = [this] { syncSearchBox(); };

    buildFrames();
    // Runs after the hook and the signals are connected, so a change the model reports from here
    // on reaches the widgets.
    model_.OpenGrid();
    ResizeGrids();
}

void ProgramBankPanel::buildFunctionBar() {
    functionBar_ = new QWidget(bar_);
    functionBar_->setGeometry(16, 94, 406, 18);
    struct Item {
        const char* caption;
        int code;
    };
    const std::array<Item, 6> items{{{"EDIT", kBarEdit}, {"Channel", kBarChannel}, {"File", kBarFile},
                                     {"MIDI", kBarMidi}, {"Write", 0}, {"INFO", kBarInfo}}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each handler captures its own copy, since the local array is gone by the time a button
        // is clicked.
        const Item item = items[i];
        Button_Class* b = addButton(functionBar_, QRect(static_cast<int>(i) * 68, 0, 64, 18), item.caption, [this, item] {
            model_.HideSearchBox();
            // Code 0 marks Write, which goes straight to the channel bar's command; the other
            // codes go to the model with the pointer's screen position.
            if (item.code == 0) {
                ChannelBarActions::BarButClick(kWriteProgram);
                return;
            }
            const QPoint at = QCursor::pos();
            model_.BarButPClick(item.code, at.x(), at.y());
        });
        b->FontSize = 10;
    }
}

void ProgramBankPanel::buildFrames() {
    frameView_ = makeFrame(QRect(400, 140, 376, 56));
    frameView_->setObjectName("FrameView");
    const std::array<const char*, 4> org{"A...Z", "Found", "Search by Name", "Search by ID#"};
    for (int i = 0; i < 4; ++i) {
        // Button i = 2, "Search by Name", sits at x 4 and y 4 + 1 * 25 = 29 and reports choice 3,
        // as the choices count from 1.
        addButton(frameView_, QRect(4 + (i % 2) * 124, 4 + (i / 2) * 25, 120, 22), org[static_cast<std::size_t>(i)],
                  [this, i] {
                      model_.BOrgClick(i + 1);
                      // Only the two search buttons move the keyboard focus, and only after the
                      // model has handled the click.
                      if (i >= 2) search_->setFocus();
                  });
    }
    addButton(frameView_, QRect(252, 4, 120, 22), "All Programs", [this] {
        model_.HideSearchBox();
        grid_->ChangeMode(0, {0}, 5120, "");
        grid_->update();
    });

    frameBanks_ = makeFrame(QRect(400, 199, 376, 148));
    frameBanks_->setObjectName("FrameBanks");
    for (std::size_t i = 0; i < kBanks.size(); ++i) {
        const int bank = kBanks[i];
        const int col = static_cast<int>(i) % 4;
        const int row = static_cast<int>(i) / 4;
        addButton(frameBanks_, QRect(4 + col * 92, 4 + row * 23, 88, 21), bankCaption(bank), [this, bank] {
            model_.BBankClick(bank);
            grid_->update();
        });
    }

    frameCats_ = makeFrame(QRect(400, 350, 376, 148));
    frameCats_->setObjectName("FrameCats");
    for (int k = 0; k < 21; ++k) {
        // k is both the category and the cell: k = 20 gives column 2 and row 6, so x 250 and y
        // 124.
        addButton(frameCats_, QRect(4 + (k % 3) * 123, 4 + (k / 3) * 20, 119, 18),
                  QString::fromStdString(Program_Banks_Module::CategoryPrg_M(k)), [this, k] {
                      model_.HideSearchBox();
                      CommandModule::FillList_Category(k, model_.Grid());
                      grid_->update();
                  });
    }
}

QWidget* ProgramBankPanel::makeFrame(const QRect& at) {
    auto* frame = new QWidget(this);
    frame->setGeometry(at);
    // A child widget lets its parent's painting show through unless it fills its background, so
    // the palette colour below depends on this.
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x36));
    frame->setPalette(palette);
    return frame;
}

// Caption, size and handler are set before Event_Open. The frame owns the button; the returned
// pointer lets buildFunctionBar lower the font size to 10 afterwards.
Button_Class* ProgramBankPanel::addButton(QWidget* frame, const QRect& at, const QString& caption,
                                          std::function<void()> click) {
    auto* button = new Button_Class(frame);
    button->setGeometry(at);
    button->Caption = caption;
    button->FontSize = 11;
    button->handlers.Click = [click = std::move(click)](Button_Class&) { click(); };
    button->Event_Open();
    return button;
}

void ProgramBankPanel::syncSearchBox() {
    search_->clear();
    for (const SearchEntry& entry : model_.searchEntries()) {
        search_->addItem(QString::fromStdString(entry.text), entry.id);
    }
    // Adding the first entry to an empty combo box selects it; -1 takes that back.
    search_->setCurrentIndex(-1);
    search_->setVisible(model_.searchVisible());
    if (model_.searchVisible()) search_->raise();
}

QString ProgramBankPanel::GetCaption(int value, int column) {
    return QString::fromStdString(model_.Caption(value, column));
}

void ProgramBankPanel::ResizeGrids() {
    bar_->resize(width(), bar_->height());
    // Keeps 5 pixels free below the grid: with the grid at y 135, a panel 600 high offers it 600 -
    // 135 - 5 = 460.
    grid_->ResizeMe(height() - grid_->y() - 5, grid_->width());
}

// Replaces an editor that is still open, whose text is dropped.
void ProgramBankPanel::RenameProgramHere() {
    const RenameOffer offer = model_.RenameProgramHere(lcd_->nameCap.toStdString());
    delete rename_;
    rename_ = new QLineEdit(this);
    // The LCD is a child of the bar but the editor is a child of the panel, so the position is
    // mapped to panel coordinates.
    rename_->setGeometry(QRect(bar_->mapTo(this, lcd_->pos()), QSize(lcd_->width(), 25)));
    rename_->setMaxLength(16);
    rename_->setText(QString::fromStdString(offer.name));
    rename_->setStyleSheet(QStringLiteral("background:#94B4CD;color:#000000;font-size:13px;"));
    // Fixed when the editor opens, so the new name goes to this program even if another is
    // selected meanwhile.
    const int id = offer.id;
    connect(rename_, &QLineEdit::returnPressed, this, [this, id] {
        model_.CommitRename(id, rename_->text().toStdString());
        // The editor is still emitting this signal, so its deletion is deferred. QLineEdit emits
        // editingFinished right after returnPressed; the null pointer makes that handler do
        // nothing.
        rename_->deleteLater();
        rename_ = nullptr;
        grid_->update();
    });
    connect(rename_, &QLineEdit::editingFinished, this, [this] {
        // Reached when the editor loses the focus: it closes without committing the text.
        if (rename_ != nullptr && !rename_->hasFocus()) {
            rename_->deleteLater();
            rename_ = nullptr;
        }
    });
    rename_->show();
    rename_->setFocus();
}

void ProgramBankPanel::paintEvent(QPaintEvent* /*event*/) {
    if (!paintBackground) return;
    QPainter g(this);
    paintBackground(g);
}

void ProgramBankPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeGrids();
}

void ProgramBankPanel::mousePressEvent(QMouseEvent* event) {
    model_.HideSearchBox();
    QWidget::mousePressEvent(event);
}

bool ProgramBankPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::Enter) model_.HideSearchBox();
    // The event is only observed, not consumed, so the grid still receives it.
    return QWidget::eventFilter(watched, event);
}

}  // namespace app
