#pragma once
// A mixer channel strip as its screen shows it: the value each control's picture was drawn with,
// as it was when a paint last copied the control's place (the part of it no other widget covers)
// to the screen. As with the drawn panels (shown_panel_values.h), the paint event is let through to
// the strip first (it draws its buffer), then the strip's own record of what it drew
// (drawnValueOf) is read for each control whose place the paint covered. A strip that is not
// painted again after a value changed still shows the earlier picture.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>

#include <array>
#include <optional>

#include "widgets/mixer/mix_comp.h"

namespace model_check {

class ShownStripValues final : public QObject {
public:
    QPointer<Widgets::Mixer::MixComp> strip;
    std::array<std::optional<int>, Widgets::Mixer::kStripControls> shown{};

    // The part of a control's place the screen can show: inside the strip and not under another
    // widget.
    QRegion placeOf(int control) const { return strip->visibleRegion().intersected(strip->placeOf(control)); }

    // Follows the strip's paints from now; the strip is asked to paint whole.
    void follow(Widgets::Mixer::MixComp& canvas) {
        forget();
        strip = &canvas;
        canvas.installEventFilter(this);
        canvas.update();
    }
    void forget() {
        if (strip != nullptr) strip->removeEventFilter(this);
        strip = nullptr;
        shown.fill(std::nullopt);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != strip || event->type() != QEvent::Paint) return false;
        const QRegion region = static_cast<QPaintEvent&>(*event).region();
        static_cast<QObject*>(strip.data())->event(event);  // the strip paints first
        for (int control = 0; control < Widgets::Mixer::kStripControls; ++control) {
            const QRegion place = placeOf(control);
            if (place.isEmpty() || region.intersected(place) != place) continue;
            if (const auto drawn = strip->drawnValueOf(control)) shown[static_cast<std::size_t>(control)] = *drawn;
        }
        return true;
    }
};

}  // namespace model_check
