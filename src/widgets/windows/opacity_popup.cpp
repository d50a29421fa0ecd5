/*
 * Links one slider to the opacity of a target window and to the stored percentage of its index.
 * ShowMe sets the target and index, and from then on each slider change runs Slider1_ValueChanged,
 * which updates the caption, the window and the preference together.
 */
#include "widgets/windows/opacity_popup.h"

#include <QEvent>
#include <QLabel>
#include <QSlider>

#include <cstddef>

#include "editing/preferences/preference_settings.h"
#include "model/objects/edit_state.h"
#include "widgets/windows/single_window.h"

namespace Widgets {

namespace {

constexpr int kLowest = 10;  // a window never becomes fully transparent
constexpr int kHighest = 100;
constexpr int kWidth = 160;
constexpr int kHeight = 35;

}  // namespace

TransWin& TransWin::instance() {
    return Widgets::SingleWindow<TransWin>::get([] { return new TransWin(); });
}

TransWin::TransWin() : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint) {
    setFixedSize(kWidth, kHeight);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setGeometry(9, 6, 100, 23);
    slider_->setRange(kLowest, kHighest);
    slider_->setSingleStep(1);
    slider_->setPageStep(20);
    slider_->setTracking(true);
    // Set before the signal is connected, so this starting value is neither applied to a window
    // nor stored.
    slider_->setValue(kHighest);
    label_ = new QLabel("0", this);
    label_->setGeometry(121, 6, 34, 20);
    label_->setAlignment(Qt::AlignCenter);
    connect(slider_, &QSlider::valueChanged, this, [this](int v) { Slider1_ValueChanged(v); });
}

void TransWin::ShowMe(QWidget* target, int index) {
    if (index < 0 || index > kLastIndex) return;
    // Target and index must be in place before the slider moves, because its signal applies and
    // stores the value through them at once.
    FFF = target;
    PIndex = index;
    const int stored = editState().TransPar[static_cast<std::size_t>(index)];
    if (stored > 0) {
        if (slider_->value() == stored) {
            Slider1_ValueChanged(stored);  // the slider does not signal an unchanged value
        } else {
            slider_->setValue(stored);
        }
    }
    // Needed when nothing is stored: the slider has not signalled then, and the caption could
    // still read "0".
    showValue(slider_->value());
    show();
    raise();
    activateWindow();
}

void TransWin::Slider1_ValueChanged(int value) {
    showValue(value);
    // A value of 35 becomes 0.35; the 100.0 keeps the division from being done in integers. The
    // preference is stored even if the target has closed.
    if (FFF) FFF->setWindowOpacity(value / 100.0);
    PreferenceSettings::SetOpacity(PIndex, value);
}

void TransWin::showValue(int value) { label_->setText(QString::number(value) + " %"); }

bool TransWin::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) hide();
    return QWidget::event(event);
}

}  // namespace Widgets
