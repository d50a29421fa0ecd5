/*
 * Shows the setup in edit on the setup panel: its name and lines on the LCD, its zones in the
 * strips' summaries, with the grid repainted on request.
 */
#include "app/setup_browser_views.h"

#include <vector>

#include "app/setup_bank_panel.h"
#include "model/edit_state.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/zone_summary.h"

namespace app {

SetupBrowserViews::SetupBrowserViews(::SetupBankCon& panel) : panel_(panel), lcd_(*panel.LCD()) {}

void SetupBrowserViews::ShowBase() {
    lcd_.setNameCap(editState().ZR5SET.SetupName());
    lcd_.SetCaptions(SetupDisplay::SetupInEditLines());
}

void SetupBrowserViews::PaintMe() { panel_.SpGrid()->update(); }

void SetupBrowserViews::SetZone(int strip, const std::array<int, 5>& values) {
    // A strip without a zone summary is skipped here and in setVisible.
    if (ZoneSumClass* s = panel_.ZoneSum(strip)) s->SetZone(std::vector<int>(values.begin(), values.end()));
}

std::string SetupBrowserViews::mProgName(int strip) const {
    const ZoneSumClass* s = panel_.ZoneSum(strip);
    // A strip without a summary gives an empty name, the same answer as a summary whose name is
    // empty.
    return s != nullptr ? s->mProgName.toStdString() : std::string();
}

void SetupBrowserViews::setVisible(int strip, bool visible) {
    if (ZoneSumClass* s = panel_.ZoneSum(strip)) s->setVisible(visible);
}

}  // namespace app
