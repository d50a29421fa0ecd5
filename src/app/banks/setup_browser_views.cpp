/*
 * Redraws the setup bank panel on announcements: a shown edit base refreshes the LCD name and
 * captions, and changed setups repaint their grid rows.
 */
#include "app/banks/setup_browser_views.h"

#include "app/banks/setup_bank_panel.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "widgets/grid/sts_grid_control.h"

namespace app {

// The subscriptions are declared after panel_ and lcd_, so both are set before a callback can use
// them.
SetupBrowserViews::SetupBrowserViews(::SetupBankCon& panel) : panel_(panel), lcd_(*panel.LCD()) {}

void SetupBrowserViews::ShowBase() {
    lcd_.setNameCap(ShownName::of(editState().ZR5SET.SetupName()));
    lcd_.SetCaptions(SetupDisplay::SetupInEditLines());
}

void SetupBrowserViews::PaintMe() { panel_.SpGrid()->update(); }

void SetupBrowserViews::PaintRows(const std::vector<StoredObjectId>& changed) { panel_.SpGrid()->model().PaintRowsOf(changed); }

}  // namespace app
