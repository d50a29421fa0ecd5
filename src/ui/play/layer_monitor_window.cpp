/*
 * Draws the monitor's state over a picture prepared once, and ties the window's life to its
 * PlayedNote subscription. The constructor builds the background and subscribes; an announced note
 * then goes through SetKeyNoteSm to the model, whose changed callback asks for a repaint. Closing
 * drops the subscription and stops the timer. WhatPlayOpen tests for that same subscription, so it
 * also decides whether ShowWhatPlay may reuse the instance.
 */
#include "ui/play/layer_monitor_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "model/core/change_hub.h"
#include "widgets/skin/skin.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_scrolling.h"

namespace LayerMonitor {

namespace {

using SingleWhatPlay = Widgets::SingleWindow<WhatPlay>;

QRect toQRect(const platform::Rect& r) { return {r.left, r.top, r.width, r.height}; }
// fromRgb ignores the top byte, so a 0xRRGGBB value comes out opaque.
QColor colour(Rgb rgb) { return QColor::fromRgb(rgb); }

// The parts that never change while the window is open: the keyboard, the numbers, the outlines.
QImage background() {
    const qreal scale = Skin::screenScale();
    // The image is sized in device pixels while the painter works in window units: at scale 2 it
    // holds 540 x 480 pixels and still draws as 270 x 240.
    QImage image(QSize(kWidth, kHeight) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(colour(kBackground));
    QPainter g(&image);
    g.drawImage(QPointF(kKeyboardLeft, kKeyboardTop), Skin::picture(kKeyboardPicture, scale));
    QFont font = g.font();
    font.setPixelSize(kNumberSize);
    g.setFont(font);
    g.setPen(colour(kNumberColour));
    for (int j = 0; j < kBars; ++j) {
        const TextAt number = Number(j);
        g.drawText(number.x, number.baseline, QString::fromStdString(number.text));
    }
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(colour(kOutlineColour), 1));
    g.setBrush(Qt::NoBrush);
    for (int k = 0; k < kBars; ++k) {
        // Moving the edges in by half a pixel puts the one-pixel pen on pixel centres: the 100 x 8
        // outline becomes a 99 x 7 path whose stroke fills 100 x 8.
        const QRectF outline = QRectF(toQRect(Outline(k))).adjusted(0.5, 0.5, -0.5, -0.5);
        g.drawRoundedRect(outline, kOutlineRadius, kOutlineRadius);
    }
    return image;
}

}  // namespace

WhatPlay::WhatPlay()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    model_.changed = [this] { update(); };
    Event_Open();
}

// Deleting the window directly sends no close event, so the destructor closes up as well.
WhatPlay::~WhatPlay() { Event_Close(); }

void WhatPlay::Event_Open() {
    ggg_ = background();
    played_ = changeHub().subscribe({Subject::PlayedNote},
                                    [this](const Change& c) { SetKeyNoteSm(c.channel, c.parameter); });
    open_ = true;
}

void WhatPlay::Event_Close() {
    // Both closeEvent and the destructor come here; the second call finds open_ false and does
    // nothing.
    if (!open_) return;
    played_.reset();
    model_.TimerNT().setMode(platform::Timer::Mode::Off);
    open_ = false;
}

void WhatPlay::SetKeyNoteSm(int channel, int note) { model_.SetKeyNoteSm(channel, note); }

void WhatPlay::reDraw(bool /*erase*/) { update(); }

void WhatPlay::closeEvent(QCloseEvent* event) {
    Event_Close();
    QWidget::closeEvent(event);
}

void WhatPlay::keyPressEvent(QKeyEvent* event) { WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void WhatPlay::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void WhatPlay::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), colour(kBackground));
    g.translate(-Widgets::scrolledBy(*this));  // the drawing moves with the parts over it
    g.drawImage(QPointF(0, 0), ggg_);
    // The strip covers rows 0 to 5 and must be filled before the ticks, which stand in rows 0 to 4
    // and would be painted over.
    if (model_.stripColour != kBackground) g.fillRect(toQRect(kStrip), colour(model_.stripColour));
    for (const int note : model_.ticks) g.fillRect(toQRect(Tick(note)), colour(kTickColour));
    for (int i = 0; i < kBars; ++i) g.fillRect(toQRect(Bar(i)), colour(model_.barColour[static_cast<std::size_t>(i)]));
}

WhatPlay& ShowWhatPlay() {
    // A closed window is deleted only on a later turn of the event loop: it is not shown again.
    WhatPlay& window = SingleWhatPlay::get([] { return new WhatPlay; }, [](const WhatPlay&) { return WhatPlayOpen(); });
    window.show();
    window.raise();
    return window;
}

bool WhatPlayOpen() { return changeHub().isSubscribed(Subject::PlayedNote); }

void CloseWhatPlay() {
    // A window that is closed but not yet deleted has given up its subscription, so it is not
    // closed a second time.
    if (SingleWhatPlay::exists() && WhatPlayOpen()) SingleWhatPlay::existing()->close();
}

void releaseWhatPlay() { SingleWhatPlay::release(); }

}  // namespace LayerMonitor
