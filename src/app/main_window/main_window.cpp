#include "app/main_window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPalette>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

#include "app/banks/bank_button_panel.h"
#include "app/banks/category_button_panel.h"
#include "app/banks/program_bank_panel.h"
#include "app/banks/setup_bank_panel.h"
#include "app/banks/view_panels.h"
#include "app/bars/channel_bar.h"
#include "app/bars/menu_bar_reach.h"
#include "app/bars/mode_bar.h"
#include "app/main_window/qt_menu_bar.h"
#include "app/shell/app_windows.h"
#include "editing/core/instrument/transfer_status.h"
#include "editing/core/instrument_link.h"
#include "model/core/change_hub.h"
#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"
#include "ui/midi_setup/midi_setup_window.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/edit/button_chan.h"
#include "widgets/panels/drawn_labels.h"
#include "widgets/skin/skin.h"
#include "widgets/windows/on_mac.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_keys_everywhere.h"
#include "widgets/windows/window_placement.h"
#include "widgets/windows/window_scrolling.h"

namespace app {

namespace {

constexpr QColor kOpenBackground{19, 19, 22};
constexpr QColor kCaptionColour{218, 218, 218};
constexpr int kTileWidth = 40;
constexpr int kCaptionTop = 3;  // on the bottom bar
constexpr int kCaptionHeight = 15;
constexpr int kCaptionBelow = 2;  // room under the last line of a caption of several
constexpr int kMidiStatusLeft = 600;
constexpr int kStatLeft = 12;  // the bar's first caption
constexpr int kCaptionsRight = 10;  // room right of the MIDI status
constexpr int kTipInset = 12;  // of a message shown over another window, from its bottom left
// The keyboard logo's top-left corner: from the window's right edge, and above the bottom bar (115
// above the window's bottom edge while the bar has one line).
constexpr int kLogoFromRight = 320;
constexpr int kLogoAboveBar = 95;

// The bottom bar's picture tiled every 40 pixels from x = 0 to at least its right edge, stretched
// to the bar's height where the bar has grown to several lines.
void BottomBar_Paint(const QWidget& canvas, QPainter& g) {
    const QImage& tile = Skin::picture("BankBarPicHB", canvas.devicePixelRatioF());
    const QSize natural = Skin::naturalSize(tile);
    const int height = std::max(natural.height(), canvas.height());
    for (int x = 0; x <= canvas.width(); x += kTileWidth) g.drawImage(QRect(x, 0, natural.width(), height), tile);
}

class BottomBarCanvas final : public QWidget {
public:
    // The tiles cover the bar with opaque pixels: nothing under it is painted first.
    explicit BottomBarCanvas(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        BottomBar_Paint(*this, g);
    }
};

StatClass* statusCaption(QWidget* bar, const char* name, int left, int width) {
    auto* caption = new StatClass(bar);
    caption->setObjectName(name);
    caption->setGeometry(left, kCaptionTop, width, kCaptionHeight);
    caption->TextColor = kCaptionColour;
    caption->FontSize = 12;
    return caption;
}

// The message and the MIDI status keep the bottom bar to two lines at most. While the bar is as wide
// as the window opens, the MIDI status stands right of the message and each takes two lines; on a
// bar narrower than that (the part in view of a window that scrolls) each takes one line of the
// bar's width from its left, the MIDI status under the message, or both lines while there is no
// message. A message they cannot show whole goes to the notices (noticeWhatIsCut).
constexpr int kWideLines = 2;
constexpr int kNarrowLines = 1;

bool wideBar(int barWidth) { return barWidth >= MainLayout::kWidth; }

QRect messagePlace(int barWidth, int height) {
    if (wideBar(barWidth)) return {289, kCaptionTop, 293, height};
    return {kStatLeft, kCaptionTop, std::max(0, barWidth - kStatLeft - kCaptionsRight), height};
}

QRect midiStatusPlace(int barWidth, int messageBottom, int height) {
    if (wideBar(barWidth)) {
        return {kMidiStatusLeft, kCaptionTop, barWidth - kMidiStatusLeft - kCaptionsRight, height};
    }
    const int top = messageBottom > 0 ? messageBottom + kCaptionBelow : kCaptionTop;
    return {kStatLeft, top, std::max(0, barWidth - kStatLeft - kCaptionsRight), height};
}

void highlightChannel(ButtonChanClass* button, bool current) {
    if (button == nullptr) return;
    button->Bold = current;
    button->Selected = current;
    button->RC = current ? 31 : 21;
    button->GC = current ? 31 : 21;
    button->BC = current ? 40 : 30;
    button->reDraw(false);
}

// The menu bar keeps the application's colours, not the window's near-black background, so that its
// titles stand out: every role counts as the bar's own, so none comes from the window.
void keepApplicationColours(QMenuBar& bar) {
    QPalette colours = QApplication::palette(&bar);
    colours.setResolveMask(~QPalette::ResolveMask(0));
    bar.setPalette(colours);
}

void place(QWidget* widget, const MainLayout::Place& at) {
    widget->setGeometry(at.left, at.top, at.width, at.height);
    widget->setVisible(at.visible);
}

}  // namespace

// The area under the menu bar: paints the window's background and lays out on every resize. Its
// background is opaque, so the window's own background is not painted under it first.
class MainWindow::Canvas final : public QWidget {
public:
    explicit Canvas(MainWindow& window) : QWidget(&window), window_(window) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        Global_Module::PaintBackground_MAIN(g, width(), height());
    }
    void resizeEvent(QResizeEvent*) override { window_.ResizeMe(); }
    // Once the canvas is put into the window's scroll area, the bottom bar follows the view.
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::ParentChange) window_.followScroll();
    }

private:
    MainWindow& window_;
};

MainWindow::MainWindow() : menuPress_(new MenuBarPress(*this, [this] { events_.Event_WorkIn(); })) {
    setWindowTitle("ZR5 Editor");
    canvas_ = new Canvas(*this);
    setCentralWidget(canvas_);
    setMinimumSize(MainLayout::kMinWidth, MainLayout::kMinHeight);
    // Escape leaves full screen here, and closing this window ends the program.
    Widgets::keepCloseKeys(*this);

    auto* programs = new ProgBankCon(canvas_);
    programs->setObjectName("BANKSPRG");
    programs->model().hooks.showChannelBar = [this] { channelBar_->ShowMe(); };
    // The logo stands at a place of the window's canvas, whichever panel shows it.
    programs->paintBackground = [this, programs](QPainter& g) {
        g.translate(-programs->pos());
        PaintLogo(g);
    };
    programPanel_ = programs;
    modeBar_ = new MainBarCon(canvas_);
    auto* setups = new SetupBankCon(canvas_);
    setups->paintBackground = [this, setups](QPainter& g) {
        g.translate(-setups->pos());
        PaintLogo(g);
    };
    setupPanel_ = setups;
    setupViews_ = std::make_unique<SetupBrowserViews>(*setups);
    bankGridRows_ = std::make_unique<BankGridRowsDoor>(*programs, *setups);
    bottomBar_ = new BottomBarCanvas(canvas_);
    bottomBar_->setObjectName("BottomBar");
    statC_ = statusCaption(bottomBar_, "StatC", 160, 56);
    stat_ = statusCaption(bottomBar_, "Stat", kStatLeft, 136);
    statP_ = statusCaption(bottomBar_, "StatP", 222, 55);
    statO_ = statusCaption(bottomBar_, "StatO", 289, 293);
    midiStat_ = statusCaption(bottomBar_, "MidiStat", kMidiStatusLeft, 0);
    statO_->Wrap = true;
    midiStat_->Wrap = true;
    channelBar_ = new ChannelCon(canvas_, [this](bool on) { setProgramFramesEnabled(on); });
    applyPlaces();
    resize(MainLayout::kWidth, MainLayout::kHeight);

    WindowViews<MainWindow>::opened(*this);
    statusCleared_ = changeHub().subscribe({Subject::MainStatusCleared}, [this](const Change&) { ClearStatus(); });
    connectionShown_ = changeHub().subscribe({Subject::Connection}, [this](const Change&) {
        const auto& text = InstrumentLink::ConnectionText();
        text ? SetOnLine(*text) : SetOffLine();
    });
    instrumentAnswered_ = changeHub().subscribe({Subject::SysexReceived}, [this](const Change&) { dropStaleNoAnswer(); });
    midiStatusShown_ = changeHub().subscribe({Subject::MidiStatus}, [this](const Change&) { showMidiStatus(); });
    channelChange_ = changeHub().subscribe(
        {Subject::CurrentChannel}, [this](const Change& change) { ShowChannelChange(change.value, change.channel); });
    channelCaptions_ = changeHub().subscribe({Subject::ChannelCaption}, [this](const Change& change) {
        if (ButtonChanClass* button = channelBar_->ChanBut(change.channel))
            button->setCaption(editState().ChanCaption[static_cast<std::size_t>(change.channel)]);
    });
}

MainWindow::~MainWindow() {
    WindowViews<MainWindow>::closed(*this);
    statusCleared_.reset();
}

void MainWindow::showMe() {
    if (isVisible()) {
        raise();
    } else {
        show();
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!opened_) Event_Open();
    Widgets::keepOnScreen(*this);
}

// The window's first showing: title, the edition's menu bar in place of none, the canvas at the
// window's size, then what the window tells the instrument.
void MainWindow::Event_Open() {
    opened_ = true;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kOpenBackground);
    setPalette(colours);
    keepApplicationColours(*menuBar());
    setWindowTitle(" ZR5N Editor");
    if (appExists()) new QtMenuBar(App().MenuBar(), *menuBar(), &chooseMenuItem);
    // On the Mac the bar stands over every window already.
    if (!Widgets::kOnMac) new SharedMenuShortcuts(*menuBar());
    resize(leastSize());
    // Made smaller than it opens, the window scrolls: narrower, its panels would cut their parts.
    Widgets::setLaidOutSize(*this, size());
    showMidiStatus();
    events_.Event_Open();
    // The search for the instrument's ports runs once, a second after the window opened.
    MidiSetup::MIDI_IO_model().SearchForIF().setMode(platform::Timer::Mode::Single);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow()) {
        events_.Event_Deactivate();
        menuPress_->Watch(false);
        return;
    }
    setFocus();
    if (menuPress_->PointerOnBar()) {
        events_.Event_ActivateFromMenuBar();
        menuPress_->Watch(events_.ActivationWaits());
    } else {
        events_.Event_Activate();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (events_.Event_CancelClose()) {
        event->ignore();
        return;
    }
    event->accept();
    windows().Quit(0);
}

// Escape leaves full screen; then every key, Escape too, goes to the computer-keyboard piano and
// on to Qt (it is not consumed). Letting a key go ends the note it played.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isFullScreen()) showNormal();
    WindowKeyEvents::toPiano(*event);
    QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    WindowKeyEvents::keyUp(*event);
    QMainWindow::keyReleaseEvent(event);
}

std::optional<bool> MainWindow::HandleMenuItem(const std::string& name) {
    if (QString::fromStdString(name).compare("ViewFullScreen", Qt::CaseInsensitive) == 0) {
        return _ViewFullScreen_Action();
    }
    return std::nullopt;
}

bool MainWindow::_ViewFullScreen_Action() {
    if (isFullScreen()) {
        showNormal();
    } else {
        showFullScreen();
    }
    return true;
}

void MainWindow::ResizeMe() {
    readChannelBar();
    MainLayout::ResizeMe(panels_, canvas_->width(), canvas_->height(), editState().ZR5_Mode);
    applyPlaces();
}

// Setup mode hides an open channel bar; the frames and the mode bar it disabled take clicks again,
// or the mode bar would stay dead until the channel bar was opened and closed once more.
void MainWindow::placeForMode(int mode) {
    readChannelBar();
    const bool channelBarOpen = panels_.SETCH.visible;
    MainLayout::placeForMode(panels_, mode, canvas_->width(), canvas_->height());
    applyPlaces();
    if (channelBarOpen && !panels_.SETCH.visible) setProgramFramesEnabled(true);
}

void MainWindow::PaintLogo(QPainter& g) const {
    const QImage& logo = Skin::picture("zr5n_kbd_logo", g.device() != nullptr ? g.device()->devicePixelRatioF() : 1.0);
    g.drawImage(logoPlace().topLeft(), logo);
}

QRect MainWindow::logoPlace() const {
    const QSize size = Skin::naturalSize(Skin::picture("zr5n_kbd_logo", 1.0));
    return {QPoint(canvas_->width() - kLogoFromRight, panels_.BottomBar.top - kLogoAboveBar), size};
}

void MainWindow::ShowStatus(const std::string& text) {
    statO_->setCaption(QString::fromStdString(text));
    fitBottomBar();
    showWhole(text);
}

std::string MainWindow::ShownStatus() const { return statO_->Caption().toStdString(); }

// Where the user looks: with another window of the program in front (an editor page, a dialog)
// the bottom bar may be hidden behind it, so the message shows whole over that window.
void MainWindow::showWhole(const std::string& text) {
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != window() && !text.empty()) {
        QToolTip::showText(active->mapToGlobal(QPoint(kTipInset, active->height() - kTipInset)),
                           QString::fromStdString(text), active);
        keepTipInside(*active);
    } else {
        QToolTip::hideText();
    }
}

// The tip shows below and right of the point it is given: it is moved up so that its bottom edge
// lies inside the window, over the window's bottom left.
void MainWindow::keepTipInside(const QWidget& active) {
    for (QWidget* tip : QApplication::topLevelWidgets()) {
        if (!tip->inherits("QTipLabel") || !tip->isVisible()) continue;
        const int top = std::max(0, active.height() - kTipInset - tip->height());
        tip->move(active.mapToGlobal(QPoint(kTipInset, top)));
    }
}

// The captions take the lines their texts need at their widths, up to the bar's lines (the MIDI
// status placed for the bar's width, under the message where it goes under it), and the bar grows to
// hold the lowest (a bar of one line keeps its own height); the panels above keep their least height.
void MainWindow::fitBottomBar() {
    const int barWidth = bottomBar_->width();
    const int lines = wideBar(barWidth) ? kWideLines : kNarrowLines;
    int needed = MainLayout::kBottomBarHeight;
    const bool noMessage = statO_->Caption().isEmpty();
    for (StatClass* caption : {statO_, midiStat_}) {
        caption->MaxLines = lines;
        if (caption == statO_) {
            statO_->setGeometry(messagePlace(barWidth, statO_->height()));
        } else {
            // Under the message, or in its place while there is none, with the message's line too.
            const int messageBottom = noMessage ? 0 : statO_->geometry().bottom() + 1;
            if (noMessage && !wideBar(barWidth)) midiStat_->MaxLines = kWideLines;
            midiStat_->setGeometry(midiStatusPlace(barWidth, messageBottom, midiStat_->height()));
        }
        const int height = std::max(kCaptionHeight, caption->neededHeight());
        caption->resize(caption->width(), height);
        needed = std::max(needed, caption->y() + height + kCaptionBelow);
    }
    noticeWhatIsCut();
    if (needed == panels_.BottomBar.height) return;
    panels_.BottomBar.height = needed;
    ResizeMe();
    if (opened_) makeRoomForBottomBar();
}

// A message the bar shows cut short is told whole on the notice channel, once for each text, and
// whole in the caption's tooltip. The MIDI status is not: it changes a few times as the program
// starts and finds its ports, and its tooltip always holds its whole text.
void MainWindow::noticeWhatIsCut() {
    const QString message = statO_->Caption();
    const bool whole = statO_->ShowsWhole();
    statO_->setToolTip(whole ? QString() : message);
    if (whole || message == noticedMessage_) return;
    noticedMessage_ = message;
    platform::notices().add(message.toStdString());
}

QSize MainWindow::leastSize() const {
    return {MainLayout::kWidth, MainLayout::leastHeight(panels_) + menuBar()->sizeHint().height()};
}

// The window grows by what the bar needs, as far as the screen has room, and scrolls over the rest;
// a maximized or full-screen window keeps its size and scrolls.
void MainWindow::makeRoomForBottomBar() {
    const QSize least = leastSize();
    const bool keepsItsSize = (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
    if (isVisible() && !keepsItsSize && height() < least.height()) {
        resize(width(), least.height());
        Widgets::keepOnScreen(*this);
    }
    Widgets::setLaidOutSize(*this, least);
}

void MainWindow::showMidiStatus() {
    const QString status = connection_.trimmed() + "\n" + QString::fromStdString(InstrumentLink::MidiStatus());
    midiStat_->setToolTip(status);
    midiStat_->setCaption(QString(status).replace('\n', "  ·  "));
    fitBottomBar();
}

void MainWindow::SetOffLine() {
    connection_ = "Not Connected";
    showMidiStatus();
    dropStaleNoAnswer();
}

// "No answer from the instrument" tells the state of the link only until the instrument answers
// something or the link goes: then the bar shows the state as it is (the MIDI status says off line).
void MainWindow::dropStaleNoAnswer() {
    if (ShownStatus() == TransferStatus::NoAnswerText()) ClearStatus();
}

void MainWindow::SetOnLine(const std::string& text) {
    connection_ = QString::fromStdString(text);
    showMidiStatus();
}

// The channel bar moves its highlight; the program bank panel's "Channel: " caption is the
// panel's own.
void MainWindow::ShowChannelChange(int previous, int channel) {
    highlightChannel(channelBar_->ChanBut(previous), false);
    highlightChannel(channelBar_->ChanBut(channel), true);
}

void MainWindow::setProgramFramesEnabled(bool on) {
    auto* programs = static_cast<ProgBankCon*>(programPanel_);
    programs->FrameBanks().SetEnable(on);
    programs->FrameCats().SetEnable(on);
    programs->FrameView().SetEnable(on);
    modeBar_->SetEnable(on);
}

void MainWindow::readChannelBar() {
    const QRect at = channelBar_->geometry();
    panels_.SETCH = {at.x(), at.y(), at.width(), at.height(), !channelBar_->isHidden()};
}

void MainWindow::applyPlaces() {
    place(programPanel_, panels_.BANKSPRG);
    place(modeBar_, panels_.MainBar);
    place(setupPanel_, panels_.SetupBank);
    place(channelBar_, panels_.SETCH);
    placeBottomBar();
    channelBar_->raise();
}

void MainWindow::placeBottomBar() {
    const QRect view = canvasInView();
    const MainLayout::View shown{view.x(), view.y(), view.width(), view.height()};
    place(bottomBar_, MainLayout::bottomBarInView(panels_.BottomBar, shown));
    fitBottomBar();
}

QRect MainWindow::canvasInView() const {
    const QScrollArea* scroll = Widgets::windowScroll(*this);
    if (scroll == nullptr || scroll->widget() != canvas_) return canvas_->rect();
    return QRect(canvas_->mapFrom(scroll->viewport(), QPoint(0, 0)), scroll->viewport()->size()) & canvas_->rect();
}

// The view moves as the user scrolls, and changes size with the window (the scroll bars' ranges
// change then).
void MainWindow::followScroll() {
    const QScrollArea* scroll = Widgets::windowScroll(*this);
    if (scroll == nullptr || scroll == followedScroll_) return;
    followedScroll_ = scroll;
    for (const QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] { placeBottomBar(); });
        connect(bar, &QScrollBar::rangeChanged, this, [this] { placeBottomBar(); });
    }
}

namespace {

using SingleMainWindow = Widgets::SingleWindow<MainWindow>;

}  // namespace

MainWindow& VMAIN() { return SingleMainWindow::get(); }

void releaseVMAIN() { SingleMainWindow::release(); }

}  // namespace app
