#pragma once
// A mixer channel strip as its screen shows it: the value each control's picture was drawn with,
// as it was when a paint last copied the control's place (the part of it no other widget covers)
// to the screen. As with every follower of paints (paint_follower.h), the strip paints first (it
// draws its buffer), then the strip's own record of what it drew (drawnValueOf) is read for each
// control whose place the paint covered. A strip that is not painted again after a value changed
// still shows the earlier picture.

#include <QRegion>

#include <array>
#include <cstddef>
#include <optional>

#include "model_check/paint_follower.h"
#include "widgets/mixer/mix_comp.h"

namespace model_check {

class ShownStripValues final : public PaintFollower<Widgets::Mixer::MixComp> {
public:
    std::array<std::optional<int>, Widgets::Mixer::kStripControls> shown{};

    // The part of a control's place the screen can show: inside the strip and not under another
    // widget.
    QRegion placeOf(int control) const { return widget->visibleRegion().intersected(widget->placeOf(control)); }

protected:
    void painted(const QRegion& region) override {
        for (int control = 0; control < Widgets::Mixer::kStripControls; ++control) {
            if (!covers(region, placeOf(control))) continue;
            if (const auto drawn = widget->drawnValueOf(control)) shown[static_cast<std::size_t>(control)] = *drawn;
        }
    }
    void forgetPainted() override { shown.fill(std::nullopt); }
};

}  // namespace model_check
