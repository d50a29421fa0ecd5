#include "devtools/send_timing_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <chrono>

#include "devtools/developer_window_makers.h"

namespace SendTiming {

namespace {

QRect toQRect(const platform::Rect& r) { return {r.left, r.top, r.width, r.height}; }

std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* text, const platform::Rect& place) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(toQRect(place));
    return label;
}

// A drawn label: white text of size 12 on the window, no border, not centred.
QLabel* makeDrawnLabel(QWidget* parent, const char* name, const platform::Rect& place) {
    QLabel* label = makeLabel(parent, name, "", place);
    QFont font = label->font();
    font.setPointSize(kLabelFontSize);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setContentsMargins(kLabelTextLeft, 0, 0, 0);
    label->setStyleSheet(QStringLiteral("color: white; background: #303030;"));
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, const platform::Rect& place) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(toQRect(place));
    return button;
}

}  // namespace

SendTimingWindow::SendTimingWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint),
      model_(&steadyMs) {
    setWindowTitle(QString::fromLatin1(kTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);

    makeLabel(this, "StaticText1", "Number of qpn messages sent: ", kStaticText1);
    numS_ = makeDrawnLabel(this, "NumS", kNumS);
    makeLabel(this, "StaticText2", "Time duration: ", kStaticText2);
    timeS_ = makeDrawnLabel(this, "TimeS", kTimeS);
    start_ = makeButton(this, "PushButton1", "Start", kPushButton1);
    stop_ = makeButton(this, "PushButton2", "Stop", kPushButton2);
    connect(start_, &QPushButton::clicked, this, [this] { (void)model_.PushButton1_Action(); });  // a refusal shows nothing
    connect(stop_, &QPushButton::clicked, this, [this] { model_.PushButton2_Action(); });
    model_.changed = [this] { showLabels(); };
}

void SendTimingWindow::closeEvent(QCloseEvent* event) {
    model_.PushButton2_Action();
    QWidget::closeEvent(event);
}

void SendTimingWindow::showLabels() {
    numS_->setText(QString::fromStdString(model_.NumS));
    timeS_->setText(QString::fromStdString(model_.TimeS));
}

}  // namespace SendTiming

namespace Devtools {

QWidget* makeTestQPN() { return new SendTiming::SendTimingWindow; }

}  // namespace Devtools
