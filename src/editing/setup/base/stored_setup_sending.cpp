/*
 * Carries edits of a setup object to the instrument. A base or effects edit is stored in the setup
 * first, and the value the setup answers is then announced through the change hub and sent; a
 * refused edit stops before both. A zone edit is only sent.
 */
#include "editing/setup/base/stored_setup_sending.h"

#include <optional>

#include "codec/sysex_frame.h"
#include "midi/protocol/requests/dump_send.h"
#include "midi/transfer/addresses/setup_addresses.h"
#include "model/core/change_hub.h"
#include "model/setup/setup_parameter_fields.h"
#include "model/setup/stored_setup.h"

namespace ObjSetupEditing {

namespace {

namespace fields = setup_parameter_fields;

constexpr int kEffectsSection = 1;

// The gathered EQ and compressor edits go out as the setup's effect block, to the instrument's
// setup in edit, where its single parameter messages go as well.
void sendEffectBlock(const ObjSetupClass& setup) {
    const platform::ByteBuffer packed = setup.PACK_FX();
    // An empty pack sends nothing.
    if (packed.empty()) return;
    Model_Module::Dump_Send(0, DumpFrame::kDomainSetup, 0, kEffectsSection, 0, packed, DumpFrame::kStatusEdit);
}

}  // namespace

bool PAR_SET_BASE(ObjSetupClass& setup, int parameter, int value) {
    const std::optional<int> stored = setup.SetBaseParameter(parameter, value);
    if (!stored) return false;
    // Dereferenced without a test, so each number SetBaseParameter takes must have a field
    // description.
    const fields::BaseField field = *fields::baseField(parameter);
    changeHub().notify({Subject::SetupBase, kAny, kAny, parameter, *stored});
    NRPN_Module::Send_NRPN_SetB(field.address.first, field.address.second, field.address.third, *stored);
    return true;
}

bool PAR_SET_FX(ObjSetupClass& setup, int parameter, int value) {
    const std::optional<int> stored = setup.SetFXParameter(parameter, value);
    if (!stored) return false;
    const fields::EffectField field = *fields::effectField(parameter);
    changeHub().notify({Subject::SetupEffects, kAny, kAny, parameter, *stored});
    // A field with its own address goes out at once; one without restarts the setup's timer.
    if (field.address) {
        NRPN_Module::Send_NRPN_SetFX(field.address->first, field.address->second, field.address->third, *stored);
    } else {
        // The callback holds the setup by reference, so the setup must still exist when it runs.
        // It packs the block then, so the block carries every edit stored by that time.
        setup.EQSend().restart([&setup] { sendEffectBlock(setup); });
    }
    return true;
}

// Stores and announces nothing; the answer is the sender's own.
bool PAR_SET_Zone(const ObjSetupClass& /*setup*/, int zone, int parameter, int value) {
    return NRPN_Module::Send_NRPN_Setup_Zone(NRPN_Module::kSetupChannel, zone, parameter, value);
}

}  // namespace ObjSetupEditing
