/*
 * Keeps the allocation cells in step with the setup by redrawing one cell for an announced edit
 * and all of them for a whole effect block.
 */
#include "editors/setup/effects/setup_effect_allocation_panel.h"

#include "editing/setup/pages/setup_page_handlers.h"

namespace SetupEffectPanels {

CMN_STPfxallocCon::CMN_STPfxallocCon(QWidget* parent) : SetupPanelCanvas(kAllocationForm, kAllocationList, parent) {
    heard_.push_back(changeHub().subscribe({Subject::SetupInEditEffectValue}, [this](const Change& c) {
        const int n = New_SetupModule::EffectControlAt(c.parameter);
        // Edits of other effect parameters arrive here too and are filtered out.
        if (listsNumber(n)) Par_SetValueS(n);
    }));
    heard_.push_back(changeHub().subscribe({Subject::SetupInEditEffects}, [this](const Change&) { UpdateAll(); }));
}

void CMN_STPfxallocCon::UpdateAll() {
    for (const int n : kAllocationList) Par_SetValueS(n);
}

}  // namespace SetupEffectPanels
