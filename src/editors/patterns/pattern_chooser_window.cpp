/*
 * Builds the three chooser windows: a Qt shell lays out the grid, buttons, optional pattern panel
 * and library pane around a ChooserModel, and a template ties each editor view type to one window.
 * Input goes from a signal or button to the model, its outcome goes to platform::show, and refresh
 * then copies title, caption and rows back to the widgets. Code elsewhere reaches an open window
 * through its Door, which forwards to the same methods as the user's clicks. The window is
 * announced to WindowViews when built and withdrawn as soon as it closes.
 */
#include "editors/patterns/pattern_chooser_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "editing/core/views/pattern_editor_views.h"
#include "editors/patterns/step_pattern_panel.h"
#include "model/core/window_views.h"
#include "platform/dialogs/problem.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_scrolling.h"

namespace Patterns {

namespace {

using PatternChooser::Design;

constexpr QRgb kBackground = qRgb(50, 52, 56);
constexpr int kGridTop = 22;
constexpr int kGridWidth = 193;
constexpr QRect kModeButton{131, 2, 62, 18};
constexpr QRect kLibraryButton{10, 2, 70, 18};
constexpr int kSelectNoneWidth = 95;
using WindowSizes::kButtonHeight;
// The grid covers x 0 to 192, so the panel starts 4 pixels to the right of it.
constexpr QPoint kPanelAt{197, 2};
constexpr int kPanelWidth = 1039;
constexpr QColor kLibraryText{238, 198, 138};
constexpr QColor kLightText{239, 239, 239};

// The face and text of a drawn button, applied when it opens (after its style's colour set).
void setLook(Button_Class& button, QColor text, QColor face) {
    // The colours are captured by value because the handler runs after setLook has returned.
    button.handlers.OpenMe = [text, face](Button_Class& b) {
        b.TextColor = text;
        b.RC = face.red();
        b.GC = face.green();
        b.BC = face.blue();
    };
}

}  // namespace

// The adapter wraps the grid's model and model_ keeps a reference to the adapter, so the three
// must be built in this order. model_ also keeps a reference to the design, which therefore has to
// outlive the window.
PatternChooserWindow::PatternChooserWindow(const Design& design)
    : QWidget(nullptr, Qt::Window), grid_(new Widgets::StsGridControl(this)), adapter_(grid_->model()),
      model_(design, adapter_) {
    // Closing destroys the window together with its model, so the next opening starts again with
    // the found list.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);  // movable and modal; ShowMe still returns at once
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(design.title);
    setMinimumSize(PatternChooser::kMinWidth, design.minHeight);
    Widgets::reflowsToItsSize(*this);
    setMaximumSize(PatternChooser::kMaxSize, PatternChooser::kMaxSize);
    resize(design.width, design.height);

    Widgets::placeListGrid(*grid_, this, QRect(0, kGridTop, kGridWidth, design.gridHeight));
    grid_->Initialize(40, 130, 0, 2);
    grid_->SetCustomColors(9, false);
    connect(grid_, &Widgets::StsGridControl::ValueChanged, this, &PatternChooserWindow::SnGrid_ValueChanged);
    connect(grid_, &Widgets::StsGridControl::Pop, this, &PatternChooserWindow::SnGrid_Pop);
    connect(grid_, &Widgets::StsGridControl::Double_Click, this, [this] { close(); });

    if (design.panelType != 0) {
        auto* panel = new PattShiftControl(this);
        panel->setGeometry(QRect(kPanelAt, QSize(kPanelWidth, design.panelHeight)));
        // The panel is a child widget, which Qt deletes in the QWidget base destructor, after
        // model_ is gone. The captured pointer therefore stays valid for as long as the model can
        // call it, provided nothing deletes the panel earlier.
        model_.loadPanel = [panel](const PatternChooser::PanelLoad& load) {
            panel->SetPattern(load.id, load.body, load.name);
        };
        panel_ = panel;
    }
    libraryPane_ = new QWidget(this);
    // Parked beyond the left edge while hidden; ResizeMe spreads it over the window once it is
    // visible.
    libraryPane_->setGeometry(-PatternChooser::kLibraryWidth, 0, PatternChooser::kLibraryWidth,
                              PatternChooser::kLibraryHeight);
    libraryPane_->setAutoFillBackground(true);
    libraryPane_->setPalette(QPalette(QColor(kBackground)));
    libraryPane_->hide();
    makeButtons(design);

    // Runs when stored objects of this kind change. On line, a deleted object leaves the store
    // only after the pop-up has returned, so the note that SnGrid_Pop could not yet give comes out
    // here.
    storeShown_ = StoredObjectFollower({design.kind}, [this](const std::vector<StoredObjectId>& changed) {
        grid_->model().PaintRowsOf(changed);
        tellDeletedChoice();
    });

    model_.Event_Open();
    // ResizeMe moves the buttons and asks the pane for its state without null checks, so it has to
    // follow makeButtons and the creation of the pane.
    ResizeMe();
    if (auto* panel = qobject_cast<PattShiftControl*>(panel_)) panel->SetPatType(design.panelType);
}

PatternChooserWindow::~PatternChooserWindow() = default;

void PatternChooserWindow::makeButtons(const Design& design) {
    // GridMode already holds the mode to show next. Event_Open leaves it at 1, so the first click
    // brings the sorted list.
    mode_ = Widgets::addCaptionButton(this, kModeButton, "Found", 10, 92,
                                      [this] { GridShowType(model_.GridMode); });
    setLook(*mode_, Qt::white, QColor(96, 96, 96));

    library_ = Widgets::addCaptionButton(this, kLibraryButton, "MANAGER", 10, 93, [this] {
        const int width = model_.ButLib_Click(this->width());
        // A kind without a pane leaves both sides equal, and the click then changes nothing.
        // Otherwise the window takes its new width first, so that the layout in ShowLib works with
        // the final size.
        if (model_.libVisible != libraryPane_->isVisible()) {
            resize(width, height());
            ShowLib(model_.libVisible);
        }
    });
    setLook(*library_, kLibraryText, QColor(96, 96, 96));

    selectNone_ = Widgets::addCaptionButton(this, QRect(design.selectNoneLeft, 0, kSelectNoneWidth, kButtonHeight),
                                            "SELECT NONE ", 11, 95, [this] {
                                                // 0 takes the same path as a row's id, range check
                                                // included, and the window closes whether or not it
                                                // was accepted.
                                                SelectObject(0);
                                                close();
                                            });
    selectNone_->Bold = design.boldCaptions;
    setLook(*selectNone_, kLightText, QColor(80, 20, 60));

    ok_ = makeCloseButton(this, QRect(0, 0, Button_Class::kCloseWidth, kButtonHeight), "OK", [this] { close(); });
    ok_->Bold = design.boldCaptions;
    library_->raise();  // stays on top of the library pane
}

// An open window is reused, so a second call points it at another zone. The model must have its
// title before refresh reads it.
void PatternChooserWindow::show(int type, int zone) {
    model_.ShowMe(type, zone);
    refresh();
    Widgets::bringToFront(*this);
}

QString PatternChooserWindow::GetCaption(int value, int column) {
    return QString::fromStdString(model_.SnGrid_GetCaption(value, column));
}

void PatternChooserWindow::refresh() {
    // The model has no title until its ShowMe has run, so the design's title is used up to then.
    Widgets::showTitleAndMode(*this, *mode_, model_.title.empty() ? model_.design().title : model_.title,
                              model_.modeCaption);
    // The redraw that follows covers whatever the flag was asking for, so it is cleared here.
    model_.gridChanged = false;
    grid_->reDraw(false);
}

void PatternChooserWindow::GridShowType(int mode) {
    model_.GridShowType(mode);
    refresh();
}

void PatternChooserWindow::SelectObject(int id) {
    platform::show(model_.SelectObject(id));
    refresh();
}

void PatternChooserWindow::SnGrid_ValueChanged(int value, int /*column*/) {
    platform::show(model_.SnGrid_ValueChanged(value));
    refresh();
}

// The pop-up opens at the mouse, in screen coordinates.
void PatternChooserWindow::SnGrid_Pop(int /*value*/, int /*column*/, int x, int y) {
    const QPoint at = grid_->mapToGlobal(QPoint(x, y));
    platform::show(model_.SnGrid_Pop(at.x(), at.y()));
    refresh();
    tellDeletedChoice();
}

// A deleted object that the parameter still names is said once.
void PatternChooserWindow::tellDeletedChoice() {
    const std::string note = model_.TakeDeletedChoiceNote();
    if (!note.empty()) platform::show(platform::Outcome::failed(note));
}

void PatternChooserWindow::ShowLib(bool show) {
    // The library button is missing from this list because it is the way back from the pane.
    // panel_ may be null, for the chooser without a panel.
    for (QWidget* w : {static_cast<QWidget*>(grid_), static_cast<QWidget*>(mode_),
                       static_cast<QWidget*>(selectNone_), static_cast<QWidget*>(ok_), panel_}) {
        if (w != nullptr) w->setVisible(!show);
    }
    library_->Caption = QString::fromStdString(model_.libCaption);
    library_->TextColor = show ? QColor(Qt::white) : kLibraryText;
    library_->reDraw(false);
    libraryPane_->setVisible(show);
    // The pane is raised first and the button after it; the other way round the pane would cover
    // the button.
    if (show) libraryPane_->raise();  // over the chooser's own controls
    library_->raise();
    // Must come after setVisible, because ResizeMe fits the pane to the window only while the pane
    // is visible.
    ResizeMe();
}

// Keeps the grid down to the bottom edge and the two lower buttons on one line. At the intonation
// chooser's 384 x 400 the grid, which starts at y 22, is asked for a height of 378 and OK goes to
// 324, 360.
void PatternChooserWindow::ResizeMe() {
    grid_->ResizeMe(height() - grid_->y(), grid_->width());
    ok_->move(width() - 60, height() - 40);
    selectNone_->move(selectNone_->x(), ok_->y());
    if (libraryPane_->isVisible()) libraryPane_->setGeometry(0, 0, width(), height());
}

bool PatternChooserWindow::event(QEvent* event) {
    // The helper sees each event before QWidget does, and its handling does not stop the normal
    // processing.
    Widgets::onListWindowEvent(*this, *event, true);
    return QWidget::event(event);
}

void PatternChooserWindow::paintEvent(QPaintEvent* /*event*/) { Widgets::fillBackground(*this, kBackground); }

void PatternChooserWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeMe();
}

// Escape and the close shortcut close; other keys go to the active control or play notes.
void PatternChooserWindow::keyPressEvent(QKeyEvent* event) { (void)WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void PatternChooserWindow::closeEvent(QCloseEvent* event) {
    // Detached at once, because with WA_DeleteOnClose Qt deletes the window later, from the event
    // loop. Until then a write or delete could still reach a window that is already closed.
    detachDoor();
    QWidget::closeEvent(event);
}

// ---- one window per kind ----

namespace {

// Declared without a body, so a view type that has no specialisation below fails the build instead
// of getting a wrong design.
template <class EditorView>
const Design& designOf();
template <>
const Design& designOf<PatternEditors::PatShiftEdit>() {
    return PatternChooser::kShiftDesign;
}
template <>
const Design& designOf<PatternEditors::PatVelEdit>() {
    return PatternChooser::kVelocityDesign;
}
template <>
const Design& designOf<PatternEditors::PatIntEdit>() {
    return PatternChooser::kIntonationDesign;
}

}  // namespace

// What a write or a delete asks of the open window.
template <class EditorView>
class ChooserWindow<EditorView>::Door final : public EditorView {
public:
    explicit Door(PatternChooserWindow& window) : window_(window) {}
    // Calls go to the window and not to its model, so that the refresh and the message about a
    // refused id follow as they do after a click.
    void GridShowType(int view) override { window_.GridShowType(view); }
    void SelectObject(int id) override { window_.SelectObject(id); }

private:
    PatternChooserWindow& window_;
};

template <class EditorView>
ChooserWindow<EditorView>& ChooserWindow<EditorView>::instance() {
    return Widgets::SingleWindow<ChooserWindow>::get([] { return new ChooserWindow(); });
}

template <class EditorView>
ChooserWindow<EditorView>* ChooserWindow<EditorView>::existing() {
    return Widgets::SingleWindow<ChooserWindow>::existing();
}

template <class EditorView>
void ChooserWindow<EditorView>::ShowMe(int type, int zone) {
    instance().show(type, zone);
}

template <class EditorView>
ChooserWindow<EditorView>::ChooserWindow()
    : PatternChooserWindow(designOf<EditorView>()), door_(std::make_unique<Door>(*this)) {
    // Comes last, when door_ exists: from here on other code can find the window, and door()
    // dereferences door_ without a check.
    WindowViews<ChooserWindow>::opened(*this);
}

template <class EditorView>
ChooserWindow<EditorView>::~ChooserWindow() {
    // Covers a window destroyed without a close event. After an ordinary close this is the second
    // call for the same window, so detaching must bear being repeated. It belongs in this
    // destructor because the base destructor can no longer reach this class's detachDoor.
    detachDoor();
}

template <class EditorView>
void ChooserWindow<EditorView>::detachDoor() {
    WindowViews<ChooserWindow>::closed(*this);
}

template <class EditorView>
EditorView& ChooserWindow<EditorView>::door() {
    return *door_;
}

// The template's members are defined in this source file, so other sources can link only to the
// kinds instantiated here. A further kind needs a line here and its own designOf specialisation.
template class ChooserWindow<PatternEditors::PatShiftEdit>;
template class ChooserWindow<PatternEditors::PatVelEdit>;
template class ChooserWindow<PatternEditors::PatIntEdit>;

}  // namespace Patterns
