// The program common page as the user keeps it open, and the agreement that reads what it shows:
// its parameter panel, as its screen was last painted (model_check/painted_panel.h), draws each
// control from the value the store holds for the current channel. A control the page does not
// paint again after its value changed shows.

#include <QCoreApplication>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editors/program/common/common_params_panel.h"
#include "editors/program/common/program_common_window.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model_check/painted_panel.h"
#include "model_check/program_world.h"
#include "params/control/parameter_control.h"

namespace model_check {

struct CommonPageShown {
    PaintedPanel common;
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
    if (shown.common.shown()) PrgCOMM().CMN_Com()->setUpdatesEnabled(false);
}

std::vector<int> commonPageNumbers(const CommonPageShown& shown) {
    std::vector<int> out;
    if (!shown.common.shown()) return out;
    for (const ProgramCommonPanels::PanelEntry& entry : PrgCOMM().CMN_Com()->model().entries()) {
        const StSVirPRGCont* d = ProgramCommonPanels::controlOf(entry);
        if (d != nullptr && d->Visible) out.push_back(entry.number);
    }
    return out;
}

Agreement commonPageAgreement(const ProgramBench& bench) {
    return {"the program common page shows the store's common values",
            [page = bench.commonPage]() -> std::optional<std::string> {
                QCoreApplication::processEvents();  // the page paints what it was asked to
                const std::optional<ProgramCommonPanels::PanelEntry> stale = page->common.staleControl();
                if (!stale) return std::nullopt;
                const int channel = editState().CUR_CHANNEL;
                const std::optional<int> held =
                    parameter_store::parameterStore().value(parameter_keys::commonKey(channel, stale->number));
                return "channel " + std::to_string(channel) + ", common " + std::to_string(stale->number) +
                       ": the page's panel shows another picture than the value its key holds (" +
                       (held ? std::to_string(*held) : std::string("none")) + ") draws";
            }};
}

}  // namespace model_check
