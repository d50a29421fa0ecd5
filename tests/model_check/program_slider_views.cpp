// The controls window (the controller sliders) as the user keeps it open, and the agreement that
// reads what it shows: its panel's controls, as its screen was last painted (model_check/
// shown_panel_values.h), show the values the store holds for the current channel. The window
// redraws a control on the announcement of its common key alone, so a value changed beside that
// announcement, or a control it does not draw again, stays stale on it and shows.

#include <QCoreApplication>

#include <memory>
#include <optional>
#include <string>

#include "editors/program/common/common_sliders_panel.h"
#include "editors/program/common/controller_slider_window.h"
#include "model/objects/edit_state.h"
#include "model_check/program_world.h"
#include "model_check/shown_panel_values.h"

namespace model_check {

struct SlidersShown {
    ShownPanelValues panel;
    bool shown() const { return panel.widget != nullptr && panel.widget->isVisible(); }
};

std::shared_ptr<SlidersShown> makeSlidersShown() { return std::make_shared<SlidersShown>(); }

void openSliders(SlidersShown& shown) {
    shown.panel.follow(*SlidWin().CMN_Slid());
    QCoreApplication::processEvents();  // the window paints
}

void closeSliders(SlidersShown& shown) {
    shown.panel.forget();
    releaseSlidWin();
}

void stopSlidersRedrawing(SlidersShown& shown) {
    if (shown.shown()) SlidWin().CMN_Slid()->setUpdatesEnabled(false);
}

Agreement slidersAgreement(const ProgramBench& bench) {
    return {"the controls window shows the store's controller values",
            [shown = bench.sliders]() -> std::optional<std::string> {
                if (!shown->shown()) return std::nullopt;
                QCoreApplication::processEvents();  // the window paints what it was asked to
                return firstShownOtherwise(shown->panel,
                                           "the controls window, channel " + std::to_string(editState().CUR_CHANNEL),
                                           "layer");
            }};
}

}  // namespace model_check
