/*
 * Shows the single "Program Select" window and connects its widgets to ProgSelectModel, which
 * holds the choice logic. Grid clicks and search rows go to the model, and its status text is
 * copied back to the label after each. The view buttons and the bank and category panels relist
 * through the same model, whose adapter writes into this window's grid. At the end, an
 * implementation of Choosers lets other code open this window and two further choosers through an
 * interface.
 */
#include "app/panels/program_chooser_window.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <utility>

#include "access/vims_module.h"
#include "app/banks/bank_button_panel.h"
#include "app/banks/category_button_panel.h"
#include "app/shell/app_windows.h"
#include "app/shell/status_line.h"
#include "codec/object_kinds.h"
#include "editing/files/object_lists.h"
#include "editors/effects/box_dialogs/effect_chain_selector_window.h"
#include "params/control/choosers.h"
#include "platform/dialogs/problem.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_scrolling.h"

namespace app {

namespace {

// Written as 0xRRGGBB with no alpha part; QColor built from a QRgb ignores alpha, so the colours
// come out opaque.
constexpr QRgb kBackground = 0x323438;
constexpr QRgb kFrameLine = 0x4A4E60;
constexpr QRgb kFrameText = 0xCECECE;
constexpr QRgb kButtonText = 0xE1E1E1;
constexpr int kGridWidth = 310;

using SingleProgSelect = Widgets::SingleWindow<ProgSelect>;

// The view frame behind the view buttons: a rounded outline and "View:".
void FrameView_Paint(const QWidget& frame, QPainter& g) {
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QColor(kFrameLine));
    // The half-pixel offset centres the one-pixel outline on whole pixels; without it antialiasing
    // would spread the line over two.
    g.drawRoundedRect(QRectF(0.5, 0.5, frame.width() - 1, frame.height() - 1), 8, 8);
    g.setPen(QColor(kFrameText));
    QFont font("Arial");
    font.setPixelSize(11);
    g.setFont(font);
    g.drawText(14, 21, "View:");
}

class ViewFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        FrameView_Paint(*this, g);
    }
};

}  // namespace

ProgSelect& ProgSelect::instance() {
    return SingleProgSelect::get([] { return new ProgSelect(); });
}

ProgSelect* ProgSelect::existing() { return SingleProgSelect::existing(); }

void ProgSelect::ShowMe(const std::string& kind, int channel, int programId) {
    ProgSelect& window = instance();
    // When the window is already open it is given the new caller, so later choices go to that
    // caller's channel or zone and no longer to the earlier one.
    window.model_.ShowMe(kind, channel, programId);
    Widgets::bringToFront(window);
    window.grid_->PaintMe();
}

// Each of the last three members is built from the one before: the adapter takes the grid's model
// and the chooser model takes the adapter. Members are initialised in the order of their
// declaration, so the class must declare them in this order.
ProgSelect::ProgSelect()
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      grid_(new Widgets::StsGridControl(this)),
      adapter_(grid_->model()),
      model_(adapter_) {
    // Closing destroys the window together with its model, so the listing, search rows and status
    // start afresh next time. Do not keep a pointer to the window across close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Program Select");
    resize(kWidth, kHeight);
    setMinimumSize(320, 64);
    Widgets::reflowsToItsSize(*this);
    setMaximumSize(kWidth, 32000);

    buildView();
    Widgets::placeListGrid(*grid_, this, QRect(3, 27, kGridWidth, 390));
    Widgets::GridModel& grid = grid_->model();
    // Set directly on the grid and not through the model's ListingGrid, which does not record it.
    // The two agree because ListingGrid also starts in plain mode.
    grid.ModeX = ProgramChooser::kPlainMode;
    grid.Rows = ObjectKinds::kListedLastId;
    PRGSGrid_Open();
    connect(grid_, &Widgets::StsGridControl::ValueChanged, this, &ProgSelect::PRGSGrid_ValueChanged);
    connect(grid_, &Widgets::StsGridControl::Double_Click, this, &ProgSelect::PRGSGrid_Double_Click);

    search_ = new QComboBox(this);
    search_->setEditable(true);
    // Otherwise Return on typed text would add a row that has no program id in the model.
    search_->setInsertPolicy(QComboBox::NoInsert);
    // The completer exists only once the box is editable, so this must come after
    // setEditable(true).
    search_->completer()->setCompletionMode(QCompleter::InlineCompletion);
    search_->setGeometry(479, 51, 200, 20);
    search_->hide();
    search_->installEventFilter(this);
    // Box rows are filled from searchRows() in order, so the index can serve as the model's row
    // number. Choosing a row applies the program at once.
    connect(search_, &QComboBox::currentIndexChanged, this, [this](int row) {
        model_.SearC_Change(row);
        stat_->setText(QString::fromStdString(model_.status()));
    });

    stat_ = new QLabel("-", this);
    stat_->setGeometry(13, 6, 389, 20);
    stat_->setStyleSheet("color: #00FFFF;");

    ok_ = addButton(this, QRect(627, 392, 52, 18), "OK", 11, 0xEFEFEF, [this] { ButOK_Click(); });
    ok_->Style = Button_Class::kCloseStyle;

    buildPanels();
    ResizeMe();
}

Button_Class* ProgSelect::addButton(QWidget* parent, const QRect& at, const QString& caption, int fontSize,
                                    QRgb text, std::function<void()> click) {
    auto* button = new Button_Class(parent);
    button->setGeometry(at);
    button->Caption = caption;
    button->FontSize = fontSize;
    // The colour set of the style replaces the text colour at open; the window's colour goes on top.
    button->handlers.OpenMe = [caption, text](Button_Class& b) {
        b.Caption = caption;
        b.TextColor = QColor(text);
    };
    button->handlers.Click = [click = std::move(click)](Button_Class&) { click(); };
    return button;
}

void ProgSelect::buildView() {
    frameView_ = new ViewFrame(this);
    frameView_->setGeometry(327, 21, 375, 56);
    // The view buttons lie on the frame; their places are given in window coordinates.
    const auto place = [](int left, int top, int width) { return QRect(left - 327, top - 21, width, 18); };
    // Window position 479, 51 becomes 152, 30 inside the frame, whose corner is at 327, 21.
    lib_ = addButton(frameView_, place(479, 51, 88), "LIBRARIAN", 10, 0xE9B465, [this] { BLib_Click(); });
    all_ = addButton(frameView_, place(339, 51, 88), "All Programs", 10, kButtonText, [this] {
        model_.BBank3_Click();
        refreshGrid();
    });
    const std::array<std::pair<QRect, const char*>, 3> org{{{place(427, 29, 47), "A...Z"},
                                                           {place(427, 51, 47), "Found"},
                                                           {place(479, 29, 47), "Search"}}};
    for (int i = 0; i < 3; ++i) {
        const auto& [at, caption] = org[static_cast<std::size_t>(i)];
        // `i` is captured by value, and i + 1 is the button number BOrg_Click() expects: 1 for
        // "A...Z", 2 for "Found", 3 for "Search".
        org_[static_cast<std::size_t>(i)] = addButton(frameView_, at, caption, 11, kButtonText, [this, i] {
            model_.BOrg_Click(i + 1);
            if (i + 1 == 3) {
                // Search changes only the search rows and their visibility, so the grid needs no
                // redraw.
                syncSearchBox();
            } else {
                refreshGrid();
            }
        });
    }
}

void ProgSelect::buildPanels() {
    // The panels ask the model where they sit; it answers the chooser, so they list into its grid.
    frameBanks_ = new BankControl(this, &model_);
    frameBanks_->setGeometry(324, 83, 376, 148);
    frameBanks_->Event_Open();
    frameCats_ = new CategoryControl(this, &model_);
    frameCats_->setGeometry(324, 235, 376, 148);
    frameCats_->Event_Open();
}

void ProgSelect::PRGSGrid_Open() {
    grid_->Initialize(40, 160, 100, 3);
    grid_->model().ListsStoredObjects(ObjectKinds::kKindProgram, nullptr);  // the rows show the store
    grid_->SetCustomColors(1, false);
}

void ProgSelect::PRGSGrid_ValueChanged(int value, int /*column*/) {
    // The value is the program id of the row. For a click on an empty part, -1, the model does
    // nothing and the label keeps its text.
    model_.SelectPRG(value);
    stat_->setText(QString::fromStdString(model_.status()));
}

// The first click of the double click has applied its row already.
void ProgSelect::PRGSGrid_Double_Click() { close(); }

void ProgSelect::ButOK_Click() { close(); }

void ProgSelect::BLib_Click() { windows().Show("Prg_LIB"); }

// Return or Enter applies the search row chosen; the box then takes the key as usual.
void ProgSelect::SearC_KeyDown(int key) {
    // With no row chosen the index is -1, for which the model returns an empty outcome.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) platform::show(model_.SearC_Return(search_->currentIndex()));
}

void ProgSelect::refreshGrid() { grid_->reDraw(false); }

void ProgSelect::syncSearchBox() {
    // Adding the first item to an empty combo box makes it current and signals the change.
    // Unblocked, opening the search would therefore apply the first program to the caller.
    const QSignalBlocker quiet(search_);
    search_->clear();
    for (const std::string& name : model_.searchRows()) search_->addItem(QString::fromStdString(name));
    // Leaves no row chosen, so that picking even the first one counts as a change and is applied.
    search_->setCurrentIndex(-1);
    search_->setVisible(model_.searchShown());
    if (model_.searchShown()) {
        // The box shares its place with the LIBRARIAN button and covers it while shown, so it must
        // lie above the view frame.
        search_->raise();
        search_->setFocus();
    } else {
        setFocus();
    }
}

QString ProgSelect::GetCaption(int value, int column) {
    return QString::fromStdString(model_.PRGSGrid_GetCaption(value, column));
}

void ProgSelect::ResizeMe() {
    const int rows = ProgramChooser::gridRowsFor(height());
    // The 20 must stay equal to the row height used by gridRowsFor(). At the minimum window height
    // of 64 there are (64 - 57) / 20 = 0 rows, and the grid is 24 pixels high.
    grid_->ResizeMe(rows * 20 + 24, kGridWidth);
}

void ProgSelect::paintEvent(QPaintEvent*) { Widgets::fillBackground(*this, kBackground); }

void ProgSelect::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeMe();
}

void ProgSelect::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ProgSelect::event(QEvent* event) {
    Widgets::onListWindowEvent(*this, *event, true);
    return QWidget::event(event);
}

bool ProgSelect::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        // The filter sees the key before the box does, so the index read is the one from before
        // the box handles Return.
        SearC_KeyDown(static_cast<QKeyEvent*>(event)->key());
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace app

namespace app {

namespace {

// Callers that hold only a Choosers reference reach the windows through this class, which keeps no
// state of its own.
class ProgramChooserOpener : public Choosers {
public:
    void ProgSelect_ShowMe(const std::string& purpose, int target, int program) override {
        ProgSelect::ShowMe(purpose, target, program);
    }
    void FXSelect_ShowMe(int kind, int channel, int layer, int chain) override {
        FXSelect().ShowMe(kind, channel, layer, chain);
    }
    void SpokenValueChooser_ShowMe(StSVirPRGCont& control, bool combo, int channel, int layer, int value) override {
        ROZValueChoosers::ShowMe(control, combo, channel, layer, value);
    }
};

}  // namespace

Choosers& programChooserOpener() {
    // Created on the first call and kept until the program ends, so the returned reference can be
    // stored.
    static ProgramChooserOpener opener;
    return opener;
}

}  // namespace app
