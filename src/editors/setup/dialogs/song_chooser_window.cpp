/*
 * Puts the song chooser on the screen and keeps it in step with its model. Grid and button events
 * go to the model first, and refresh then copies the title, captions and status back and redraws
 * the grid. The grid in turn asks GetCaption for the text of its cells, which the model supplies.
 * ShowMe reuses an open window, so a second call only changes its target. Choices are written as
 * they are made, so closing has nothing left to save.
 */
#include "editors/setup/dialogs/song_chooser_window.h"

#include <QKeyEvent>
#include <QLabel>

#include "platform/dialogs/problem.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/window_colours.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_scrolling.h"

namespace SetupEditor {

namespace {
constexpr int kGridTop = 22;

using SingleSongSelect = Widgets::SingleWindow<SongSelect>;

}  // namespace

SongSelect& SongSelect::instance() {
    return SingleSongSelect::get([] { return new SongSelect(); });
}

SongSelect* SongSelect::existing() { return SingleSongSelect::existing(); }

void SongSelect::ShowMe(const std::string& tag, int channel, int zone, int bank, int number) {
    SongSelect& window = instance();
    // The model takes the new target before refresh, which reads the title from it; the window
    // comes to the front with the right text.
    window.model_.ShowMe(tag, channel, zone, bank, number);
    window.refresh();
    Widgets::bringToFront(window);
}

// The order of the members matters here: the adapter is built on the grid's model, and the
// chooser's model keeps a reference to the adapter. C++ initialises members as they are declared,
// so grid_, adapter_ and model_ must stay declared in that order.
SongSelect::SongSelect()
    : QWidget(nullptr, Qt::Window), grid_(new Widgets::StsGridControl(this)), adapter_(grid_->model()), model_(adapter_) {
    // Qt deletes the window after it closes, so a pointer or reference to it must not be kept past
    // that point.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(model_.title));
    setWindowModality(Qt::ApplicationModal);  // movable and modal; ShowMe still returns at once
    setMinimumSize(kWidth, kHeight);
    Widgets::reflowsToItsSize(*this);
    // The width stops at 600, the height is in practice left free.
    setMaximumSize(kMaxWidth, 32000);
    resize(kWidth, kHeight);

    Widgets::placeListGrid(*grid_, this, QRect(0, kGridTop, 230, 424));
    grid_->Initialize(40, 165, 44, 2);
    grid_->SetCustomColors(8, false);
    connect(grid_, &Widgets::StsGridControl::ValueChanged, this, &SongSelect::SnGrid_ValueChanged);
    connect(grid_, &Widgets::StsGridControl::Pop, this, &SongSelect::SnGrid_Pop);
    connect(grid_, &Widgets::StsGridControl::Double_Click, this, [this] { close(); });

    ok_ = new Button_Class(this);
    ok_->setGeometry(376, 428, 52, 18);
    ok_->Caption = "OK";
    ok_->Style = Button_Class::kCloseStyle;
    ok_->FontSize = 11;
    ok_->TextColor = QColor(0xEF, 0xEF, 0xEF);
    ok_->handlers.OpenMe = [](Button_Class& b) { b.Caption = "OK"; };
    // Just closes: the target already took the id when ValueChanged reported the row.
    ok_->handlers.Click = [this](Button_Class&) { close(); };

    mode_ = new Button_Class(this);
    mode_->setGeometry(168, 2, 62, 18);
    mode_->Caption = "Found";
    mode_->Style = 92;
    mode_->FontSize = 10;
    mode_->handlers.OpenMe = [](Button_Class& b) { b.TextColor = QColor(0xFF, 0xFF, 0xFF); };
    mode_->handlers.Click = [this](Button_Class&) {
        // GridMode already names the next view, so handing it back moves one step on through the
        // cycle.
        model_.GridShowType(model_.GridMode);
        refresh();
    };

    status_ = new QLabel("-", this);
    status_->setGeometry(234, kGridTop, 243, 16);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = status_->font();
    font.setPixelSize(11);
    status_->setFont(font);
    status_->setStyleSheet("QLabel { color: #00FFFF; }");

    libraryPane_ = new QWidget(this);
    libraryPane_->setAutoFillBackground(true);
    libraryPane_->setPalette(QPalette(QColor(WindowColours::kChooserBackground)));
    libraryPane_->hide();
    library_ = new Button_Class(this);
    library_->setGeometry(10, 2, 70, 18);
    library_->Caption = "MANAGER";
    library_->Style = 93;
    library_->FontSize = 10;
    library_->handlers.OpenMe = [](Button_Class& b) { b.TextColor = QColor(238, 198, 138); };
    library_->handlers.Click = [this](Button_Class&) {
        // The pane state may refuse the toggle; then neither size nor visibility changes.
        if (!library_state_.paneToggles(SongChooser::kSongKind)) return;
        const int width = library_state_.ShowLib(!library_state_.libVisible, this->width());
        // The window takes its new width before ShowLib, which measures the pane by the window's
        // current size.
        resize(width, height());
        ShowLib(library_state_.libVisible);
    };

    // When songs in the store change, just the rows of those objects are repainted; the list
    // itself is not rebuilt.
    storeShown_ = StoredObjectFollower({SongChooser::kSongKind},
                                       [this](const std::vector<StoredObjectId>& changed) { grid_->model().PaintRowsOf(changed); });

    // Fills the grid with the found songs, as GridMode starts at 0, and moves the button caption
    // on to "A...Z"; refresh has to follow to show that caption.
    model_.Event_Open();
    refresh();
}

QString SongSelect::GetCaption(int value, int column) {
    return QString::fromStdString(model_.SnGrid_GetCaption(value, column));
}

void SongSelect::refresh() {
    Widgets::showTitleAndMode(*this, *mode_, model_.title, model_.modeCaption);
    status_->setText(QString::fromStdString(model_.status));
    // The redraw below covers any names that changed, so the request is cleared here.
    model_.gridChanged = false;
    grid_->reDraw(false);
}

void SongSelect::SnGrid_ValueChanged(int value, int /*column*/) {
    model_.SnGrid_ValueChanged(value);
    refresh();
}

// The pop-up opens at the mouse, in screen coordinates.
void SongSelect::SnGrid_Pop(int /*value*/, int /*column*/, int x, int y) {
    const QPoint at = grid_->mapToGlobal(QPoint(x, y));
    // Shows the problem the pop-up reported, if there is one; the refresh after it brings in a
    // pasted name or a shortened list.
    platform::show(model_.SnGrid_Pop(at.x(), at.y()));
    refresh();
}

void SongSelect::ResizeMe() {
    // The grid keeps its width and reaches to the lower edge, and "OK" keeps its distance from the
    // lower right corner. At 440 x 464 the grid is 442 high and the button stands at (380, 424).
    grid_->ResizeMe(height() - grid_->y(), grid_->width());
    ok_->move(width() - 60, height() - 40);
    // A hidden pane is left alone, since ShowLib sizes it again whenever it is shown.
    if (libraryPane_ != nullptr && libraryPane_->isVisible()) libraryPane_->setGeometry(0, 0, width(), height());
}

void SongSelect::ShowLib(bool show) {
    library_->Caption = QString::fromStdString(library_state_.libCaption);
    library_->TextColor = show ? QColor(Qt::white) : QColor(238, 198, 138);
    library_->reDraw(false);
    if (show) libraryPane_->setGeometry(0, 0, width(), height());
    libraryPane_->setVisible(show);
    if (show) libraryPane_->raise();  // over the chooser's own controls
    // Raised after the pane, which would otherwise cover the button and leave no way to hide the
    // pane again.
    library_->raise();
}

bool SongSelect::event(QEvent* event) {
    Widgets::onListWindowEvent(*this, *event, true);
    return QWidget::event(event);
}

void SongSelect::paintEvent(QPaintEvent* /*event*/) {
    Widgets::fillBackground(*this, WindowColours::kChooserBackground);
}

void SongSelect::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeMe();
}

// Escape and the close shortcut close; other keys go to the active control or play notes.
void SongSelect::keyPressEvent(QKeyEvent* event) { (void)WindowKeyEvents::keyDown(*this, 0, 0, *event); }

}  // namespace SetupEditor
