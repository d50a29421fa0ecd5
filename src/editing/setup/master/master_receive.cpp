/*
 * Turns the section held by the master in edit into master values, then redraws the open windows
 * from them; a redraw before the decoding would show the old values.
 */
#include "editing/setup/master/master_decoders.h"
#include "editing/setup/master/master_receive.h"
#include "editing/setup/master/master_views.h"
#include "model/objects/edit_state.h"
#include "model/setup_fields/master_object.h"
#include "platform/notices/notices.h"

namespace New_MasterModule {

namespace {

void tell(const platform::Outcome& decoded) {
    if (!decoded) platform::notices().add(decoded.text());
}

}  // namespace

void MasterMidiSectionTaken() {
    const MasterClass* master = editState().ZR5MASTER;
    if (master == nullptr) return;
    // A short section is reported, and the redraw still follows for the fields it held.
    tell(APL_Master(master->DAT_M));
    RedrawMasterMidiSection();
}

void MasterEffectsSectionTaken() {
    const MasterClass* master = editState().ZR5MASTER;
    if (master == nullptr) return;
    tell(APL_MasterEQCOMP(master->DAT_F));
    RedrawMasterEffectsSection();
}

}  // namespace New_MasterModule
