/*
 * Builds the chooser's widgets and keeps them in step with the model. A click goes to the model
 * first; the window then shows the returned outcome and copies the model's state to the widgets in
 * refresh, or reloads the rows in fillGrid after a category change. The model's visibility flags
 * and gridChanged are the shared state, so a handler that changes the model has to be followed by
 * one of these updates. Hiding the window keeps this state, while closing it deletes the window
 * and the model with it.
 */
#include "editors/program/common/key_map_chooser_window.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>

#include "editing/core/views/library_pane_state.h"
#include "platform/dialogs/problem.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/grid/sample_grid.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_scrolling.h"

namespace ProgramEditor {

namespace {

using SingleKeyMSel = Widgets::SingleWindow<KeyMSel>;

constexpr QRgb kBackground = qRgb(39, 39, 39);
constexpr QRect kCategoryPanel{236, 16, 434, 373};
// Only the position and width last: the constructor ends with ResizeMe, which replaces the height
// by one that fits whole rows.
constexpr QRect kGrid{4, KeyMapChooser::kGridTop, 234, 378};
constexpr QRect kExit{602, 392, 52, 18};
// Lies above the window's top edge, and the button is hidden as well.
constexpr QRect kFound{176, -55, 48, 18};
constexpr QRect kStat{236, 3, 511, 20};
constexpr QRect kLibraryButton{11, 3, 70, 18};
constexpr QRect kEdit{254, 29, 130, 18};
constexpr QColor kButtonFace{35, 35, 35};
constexpr QColor kLibraryText{238, 198, 138};

// A category button's place in window coordinates, its width and whether it is shown.
struct CategoryPlace {
    int left;
    int top;
    // These defaults serve the entries of kPlaces that give a position only. An entry's index also
    // selects its caption and its slot in buttons_, so the table's order has to follow that of the
    // category captions.
    int width = 194;
    bool shown = true;
    bool bright = false;  // the short top row's brighter caption
};

// By button index; the captions come from the key map categories.
constexpr std::array<CategoryPlace, KeyMapCategories::kButtonCount> kPlaces{{
    {254, 73}, {254, 95}, {254, 117}, {254, 140}, {254, 162}, {254, 184}, {254, 206}, {254, 228},
    {254, 250}, {254, 272}, {254, 294}, {254, 316}, {254, 338},
    {460, 52}, {460, 74}, {460, 96}, {460, 118}, {460, 140}, {460, 162}, {460, 184}, {460, 206},
    {460, 228}, {460, 250}, {460, 272}, {460, 294}, {460, 316}, {460, 338},
    {254, 51, 65, true, true},   // "All"
    {384, 51, 64, false, false}, // "User"
    {319, 51, 65, true, true},   // "Found"
    {254, 361},                  // "Other..."
}};

constexpr int kCategoryHeight = 19;

// A drawn button whose face and text the window sets when it opens.
Button_Class* makeButton(QWidget* parent, const QRect& at, const QString& caption, int fontSize, int style,
                         QColor text, QColor face) {
    auto* button = new Button_Class(parent);
    button->setGeometry(at);
    button->Caption = caption;
    button->FontSize = fontSize;
    button->Style = style;
    // The captures are copies because the handler is kept in the button and runs after the
    // arguments of this call are gone.
    button->handlers.OpenMe = [caption, text, face](Button_Class& b) {
        b.Caption = caption;
        b.TextColor = text;
        b.RC = face.red();
        b.GC = face.green();
        b.BC = face.blue();
    };
    return button;
}

}  // namespace

KeyMSel& KeyMSel::instance() {
    // The constructor is private, so the single-window helper cannot call it; this lambda, written
    // inside a member, can.
    return SingleKeyMSel::get([] { return new KeyMSel(); });
}

KeyMSel* KeyMSel::existing() { return SingleKeyMSel::existing(); }

void KeyMSel::ShowMe(int layer, bool organ, int keymap, int /*current*/, int /*left*/, int /*top*/, int channel) {
    KeyMSel& window = instance();
    window.model_.ShowMe(layer, organ, keymap, channel);
    // An existing window may still show the title and label of an earlier layer, so the new ones
    // are copied over before it comes to the front.
    window.refresh();
    Widgets::bringToFront(window);
}

KeyMSel::KeyMSel() : QWidget(nullptr, Qt::Window) {
    // close() destroys the window, so a reference from instance() must not be kept across a close.
    // hide(), used for a double click, leaves the object alive.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setWindowTitle(QString::fromStdString(model_.title));
    setMinimumSize(kWidth, kHeight);
    Widgets::reflowsToItsSize(*this);
    setMaximumSize(kMaxWidth, 32000);
    // The widget is still hidden, so Qt holds the resize event back until the window is shown.
    // resizeEvent calls ResizeMe, which needs grid_ and libraryPane_, and neither exists yet.
    resize(kWidth, kHeight);

    makeCategoryPanel();

    grid_ = new Widgets::SamplesGrid(this);
    grid_->setGeometry(kGrid);
    Widgets::SamplesGridModel& g = grid_->grid();
    g.Initialize(40, 200, 2);
    g.ValueChanged = [this](int row) { SampleG_ValueChanged(row); };
    g.Pop = [this](int row, int column) { SampleG_Pop(row, column); };
    g.Double_Click = [this] { hide(); };

    makeButtons();

    // The rows are loaded into the model first, then copied to the grid. ResizeMe comes last
    // because it uses both the grid and the library pane made in makeButtons.
    model_.Event_Open();
    fillGrid();
    ResizeMe();
}

void KeyMSel::makeCategoryPanel() {
    categories_ = new QWidget(this);
    categories_->setGeometry(kCategoryPanel);
    // Places are in window coordinates but the buttons are children of the panel, so the panel's
    // corner is subtracted: the first button, at (254, 73), lands at (18, 57) inside the panel.
    const QPoint origin = kCategoryPanel.topLeft();
    for (int i = 0; i < KeyMapCategories::kButtonCount; ++i) {
        const CategoryPlace& place = kPlaces[static_cast<std::size_t>(i)];
        const QString caption = QString::fromStdString(std::string(KeyMapCategories::ButtonCaption(i)));
        const QColor text = place.bright ? QColor(251, 251, 251) : QColor(242, 242, 242);
        Button_Class* b =
            makeButton(categories_, QRect(QPoint(place.left, place.top) - origin, QSize(place.width, kCategoryHeight)),
                       caption, 11, 0, text, kButtonFace);
        b->NotCentered = true;
        b->setVisible(place.shown);
        // The caption doubles as the category name passed to the model, so changing a caption's
        // text also changes which category is looked up.
        b->handlers.Click = [this, caption](Button_Class&) { SelectMe(caption.toStdString()); };
        buttons_[static_cast<std::size_t>(i)] = b;
    }
    edit_ = makeButton(categories_, kEdit.translated(-origin), "EDIT KEYMAP", 11, 0, QColor(242, 242, 242),
                       kButtonFace);
    edit_->hide();
}

void KeyMSel::makeButtons() {
    ok_ = makeCloseButton(this, kExit, "OK", [this] {
        // For ToCategories the model has already switched its view kind. Calling Switch_Objects
        // again repeats that with the same value and also moves the panel back into place.
        switch (model_.ExitB_Click()) {
            case KeyMapChooser::ExitAction::Close: close(); break;
            case KeyMapChooser::ExitAction::ToCategories: Switch_Objects(KeyMapChooser::kCategoryView); break;
            case KeyMapChooser::ExitAction::Nothing: break;
        }
    });
    found_ = makeButton(this, kFound, "Found", 10, 0, QColor(242, 242, 242), kButtonFace);
    found_->hide();

    status_ = new QLabel("-", this);
    status_->setGeometry(kStat);
    QFont font = status_->font();
    font.setPixelSize(11);
    status_->setFont(font);
    status_->setStyleSheet("QLabel { color: rgb(218, 188, 84); }");

    libraryPane_ = new QWidget(this);
    // A parking position for the hidden pane; ShowLib gives it the window's full area before
    // showing it.
    libraryPane_->setGeometry(-512, -25, ObjectLibrarian::kPaneWidth, ObjectLibrarian::kPaneHeight);
    libraryPane_->setAutoFillBackground(true);
    libraryPane_->setPalette(QPalette(QColor(kBackground)));
    libraryPane_->hide();

    library_ = makeButton(this, kLibraryButton, "MANAGER", 10, 93, kLibraryText, QColor(96, 96, 96));
    library_->handlers.Click = [this](Button_Class&) {
        const int width = model_.ButLib_Click(this->width());
        // The model may decline to toggle, so its flag is compared with the pane on screen and
        // nothing is done when they agree. The resize precedes ShowLib because that sizes the pane
        // from the window's current size.
        if (model_.libVisible != libraryPane_->isVisible()) {
            resize(width, height());
            ShowLib(model_.libVisible);
        }
    };
}

void KeyMSel::SelectMe(const std::string& category) {
    model_.SelectMe(category);
    fillGrid();
}

void KeyMSel::fillGrid() {
    Widgets::SamplesGridModel& g = grid_->grid();
    // The old rows go first, since AddRow appends. The selection is then cleared so that no row of
    // the new category appears chosen.
    g.setRows(0);
    g.Heading = model_.heading();
    g.setListIndex(-1);
    for (const KeyMapCategories::Row& row : model_.rows()) (void)g.AddRow(row.id, row.name);
    g.TopIndex(0, true);
    // SelectMe in the model raised this flag; the grid has just been loaded, so the next refresh
    // need not redraw it.
    model_.gridChanged = false;
}

void KeyMSel::refresh() {
    setWindowTitle(QString::fromStdString(model_.title));
    status_->setText(QString::fromStdString(model_.stat));
    categories_->setVisible(model_.categoriesVisible);
    // Redraws only on request, as after a paste, and clears the flag so that later refreshes skip
    // the grid.
    if (model_.gridChanged) grid_->reDraw(false);
    model_.gridChanged = false;
}

void KeyMSel::SampleG_ValueChanged(int row) {
    // The outcome is shown before the refresh, and the refresh runs whether or not the choice was
    // accepted.
    platform::show(model_.SampleG_ValueChanged(row));
    refresh();
}

// The pop-up opens at the mouse.
void KeyMSel::SampleG_Pop(int row, int /*column*/) {
    const QPoint at = QCursor::pos();
    platform::show(model_.SampleG_Pop(row, at.x(), at.y()));
    refresh();
}

void KeyMSel::Switch_Objects(int kind) {
    model_.Switch_Objects(kind);
    // Besides being hidden through the model's flag, the panel is moved far to the left. Only the
    // category view brings it back, and other kinds leave its position alone.
    if (kind == KeyMapChooser::kKeyMapView) categories_->move(-5000, categories_->y());
    if (kind == KeyMapChooser::kCategoryView) categories_->move(kCategoryPanel.topLeft());
    refresh();
}

void KeyMSel::ShowLib(bool show) {
    library_->Caption = QString::fromStdString(model_.libCaption);
    library_->reDraw(false);
    categories_->setVisible(model_.categoriesVisible);
    if (show) {
        libraryPane_->setGeometry(0, 0, width(), height());
    } else {
        ResizeMe();
    }
    libraryPane_->setVisible(show);
    if (show) libraryPane_->raise();  // over the chooser's own controls
    // Raised last: the pane covers the whole window, and its button has to stay above it to be
    // clicked again.
    library_->raise();
}

void KeyMSel::ResizeMe() {
    grid_->resize(grid_->width(), KeyMapChooser::KeyMSelModel::gridHeight(height()));
    // A hidden pane is skipped, as ShowLib sizes it on showing.
    if (libraryPane_->isVisible()) libraryPane_->setGeometry(0, 0, width(), height());
}

bool KeyMSel::event(QEvent* event) {
    // The list window helper sees each event before QWidget does, but the return value is
    // QWidget's alone.
    Widgets::onListWindowEvent(*this, *event, true);
    return QWidget::event(event);
}

void KeyMSel::paintEvent(QPaintEvent* /*event*/) { Widgets::fillBackground(*this, kBackground); }

void KeyMSel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeMe();
}

// Escape and the close shortcut close; other keys go to the active control or play notes.
void KeyMSel::keyPressEvent(QKeyEvent* event) { (void)WindowKeyEvents::keyDown(*this, 0, 0, *event); }

}  // namespace ProgramEditor
