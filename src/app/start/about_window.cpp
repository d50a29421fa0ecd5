/*
 * Draws the credits off screen and leaves painting to copy the result: each Timer2 tick renders
 * the lines into pic_ and asks for a repaint, and paintEvent lays that picture over the backdrop.
 * The constructor prepares labels and timers; open() then settles size, places and version text
 * and starts the scrolling, so it runs once on a new window before it is shown. A mouse press
 * closes the window directly, while losing activation goes through TimerClose.
 */
#include "app/start/about_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include "app/start/splash_window.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_placement.h"
#include "widgets/windows/window_scrolling.h"

namespace app {

namespace {

constexpr QColor kPlainBackdrop(0x14, 0x16, 0x18);
constexpr QColor kHeadingColour(0xDB, 0xF3, 0xFB);
constexpr QRect kCredlab(332, 110, 166, 138);

// The parent widget owns the label, so the window's plain label pointers need no delete.
QLabel* label(QWidget* parent, const QRect& place, const QFont& font, const QString& colour) {
    auto* made = new QLabel(parent);
    made->setGeometry(place);
    made->setFont(font);
    made->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    made->setStyleSheet("color: " + colour + "; background: transparent;");
    made->setTextInteractionFlags(Qt::NoTextInteraction);
    made->setAttribute(Qt::WA_TransparentForMouseEvents);  // a press anywhere reaches the window
    return made;
}

// The window's sizes are points of a 72-dpi screen, one pixel each: the texts keep to their boxes
// and the credits to their lines on every screen.
QFont italic(QFont font, int points) {
    font.setPixelSize(points);
    font.setItalic(true);
    return font;
}

}  // namespace

AboutWindow::AboutWindow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      verLab_(label(this, QRect(9, 7, 204, 16), italic(font(), 11), "white")),
      regfff_(label(this, QRect(341, 145, 61, 16), italic(QFont("Arial"), 11), kHeadingColour.name())),
      credlab_(332, 165, 166, 138),
      Timer2(platform::makeTimer()),
      TimerClose(platform::makeTimer()) {
    // The window deletes itself once closed, so a pointer to it must not be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("");
    resize(kDesignWidth, kDesignHeight);
    regfff_->setText("Credits:");
    // The timers get only their period and action here; Timer2 receives its mode in open(),
    // TimerClose when the window stops being active.
    Timer2->setPeriod(kScrollMs);
    Timer2->setAction([this] { Timer2_Action(); });
    TimerClose->setPeriod(kCloseDelayMs);
    TimerClose->setAction([this] { TimerClose_Action(); });
}

void AboutWindow::open(const std::string& longVersion) {
    backdrop_ = splashPicture();
    // Without a picture the design size from the constructor stays. The size is settled before it
    // is fixed and before the window is centred, as both depend on it.
    if (!backdrop_.isNull()) resize(backdrop_.size());
    setFixedSize(size());
    Widgets::centreOnScreen(*this);
    verLab_->setText(QString::fromStdString("Version " + longVersion));
    regfff_->move(341, 90);
    // Moves the credits area up from y 110 + 55 to y 110, below the heading that now ends at 106.
    // It must be set before the timer starts, because each tick takes its picture size from it.
    credlab_ = kCredlab;
    Timer2->setMode(platform::Timer::Mode::Multiple);
}

QFont AboutWindow::CreditsFont() { return italic(QFont("Arial"), 13); }

void AboutWindow::TimerClose_Action() { close(); }

void AboutWindow::Timer2_Action() {
    QImage pic(credlab_.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled first; this colour is what shows when
    // there is no backdrop.
    pic.fill(kPlainBackdrop);
    QPainter painter(&pic);
    // Copies the piece of backdrop that lies under the credits, so that the opaque picture joins
    // up with the window around it.
    if (!backdrop_.isNull()) painter.drawImage(QPoint(0, 0), backdrop_, credlab_);
    painter.setPen(Qt::white);
    const QFont font = CreditsFont();
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const std::vector<std::string>& lines = credits_.NSS();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int index = static_cast<int>(i);
        if (!credits_.Whole(index, metrics.ascent(), metrics.descent(), credlab_.height())) continue;
        painter.drawText(AboutCredits::kTextLeft, credits_.Baseline(index), QString::fromStdString(lines[i]));
    }
    // The painter must let go of the image before the image is moved away.
    painter.end();
    pic_ = std::move(pic);
    // The area as it stands in the window: moved back by the scroll while the window scrolls.
    update(credlab_.translated(-Widgets::scrolledBy(*this)));
    // Moved on only after drawing, so the first picture shows offset 0.
    credits_.Advance();
}

void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Filled before the translation, so the colour covers the whole visible area however far the
    // window is scrolled.
    if (backdrop_.isNull()) painter.fillRect(rect(), kPlainBackdrop);
    painter.translate(-Widgets::scrolledBy(*this));  // the pictures move with the parts over them
    if (!backdrop_.isNull()) {
        painter.drawImage(0, 0, backdrop_);
    }
    // Before the first tick there is no credits picture, and the backdrop shows alone.
    if (!pic_.isNull()) painter.drawImage(credlab_.topLeft(), pic_);
}

// A press closes the window at once and is not taken.
void AboutWindow::mousePressEvent(QMouseEvent* event) {
    event->ignore();
    close();
}

void AboutWindow::keyPressEvent(QKeyEvent* event) { WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void AboutWindow::keyReleaseEvent(QKeyEvent* event) {
    WindowKeyEvents::keyUp(*event);
    QWidget::keyReleaseEvent(event);
}

// Activation takes the focus; deactivation closes the window 100 ms later, even if it is
// activated again meanwhile.
void AboutWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            setFocus();
        } else if (isVisible()) {
            // Started only for a visible window, since a hidden one that loses activation has
            // nothing to close.
            TimerClose->setMode(platform::Timer::Mode::Single);
        }
    }
    QWidget::changeEvent(event);
}

namespace {

using SingleAboutWindow = Widgets::SingleWindow<AboutWindow>;

}  // namespace

void showAboutWindow(const std::string& longVersion) {
    // Read before get(), which makes the instance. A window that is already open keeps its text
    // and scroll position and is only brought to the front.
    const bool fresh = !SingleAboutWindow::exists();
    AboutWindow& window = SingleAboutWindow::get();
    if (fresh) window.open(longVersion);
    window.show();
    window.raise();
    window.activateWindow();
}

AboutWindow* aboutWindow() { return SingleAboutWindow::existing(); }

}  // namespace app
