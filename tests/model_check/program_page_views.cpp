// The program common page as the user keeps it open, and the agreement that reads what it shows:
// its parameter panel's controls, as its screen was last painted (model_check/shown_panel_values.h),
// show the values the store holds for the current channel. A control the page does not paint again
// after its value changed shows.

#include <QCoreApplication>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editors/program/common/common_params_panel.h"
#include "editors/program/common/program_common_window.h"
#include "model/objects/edit_state.h"
#include "model_check/shown_panel_values.h"
#include "model_check/program_world.h"
#include "params/control/parameter_control.h"

namespace model_check {

struct CommonPageShown {
    ShownPanelValues common;
    bool shown() const { return common.widget != nullptr && common.widget->isVisible(); }
};

std::shared_ptr<CommonPageShown> makeCommonPageShown() { return std::make_shared<CommonPageShown>(); }

void openCommonPage(CommonPageShown& shown) {
    ProgCommonWindow& page = PrgCOMM();
    page.show();
    shown.common.follow(*page.CMN_Com());
    QCoreApplication::processEvents();  // the page paints
}

void closeCommonPage(CommonPageShown& shown) {
    shown.common.forget();
    releasePrgCOMM();
}

void stopCommonPageRedrawing(CommonPageShown& shown) {
    if (shown.shown()) PrgCOMM().CMN_Com()->setUpdatesEnabled(false);
}

std::vector<int> commonPageNumbers(const CommonPageShown& shown) {
    std::vector<int> out;
    if (!shown.shown()) return out;
    for (const ProgramCommonPanels::PanelEntry& entry : PrgCOMM().CMN_Com()->model().entries()) {
        const StSVirPRGCont* d = ProgramCommonPanels::controlOf(entry);
        if (d != nullptr && d->Visible) out.push_back(entry.number);
    }
    return out;
}

Agreement commonPageAgreement(const ProgramBench& bench) {
    return {"the program common page shows the store's common values",
            [page = bench.commonPage]() -> std::optional<std::string> {
                if (!page->shown()) return std::nullopt;
                QCoreApplication::processEvents();  // the page paints what it was asked to
                return firstShownOtherwise(page->common,
                                           "the program common page, channel " + std::to_string(editState().CUR_CHANNEL),
                                           "layer");
            }};
}

}  // namespace model_check
