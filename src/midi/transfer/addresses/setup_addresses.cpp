/*
 * Sends setup edits as parameter-change messages: base and effect edits go out under the address
 * the caller gives, while a zone edit is checked first and takes its address from the described
 * control.
 */
#include "midi/transfer/addresses/setup_addresses.h"

#include "codec/object_kinds.h"
#include "midi/protocol/exchange/nrpn_encoder.h"

namespace NRPN_Module {

namespace {

constexpr int kZonesInUse = ObjectKinds::kZones;

}  // namespace

void Send_NRPN_SetB(int first, int second, int third, int value) {
    Send_NRPN_Any(kSetupChannel, kSetupBaseObject, 0, first, second, third, value);
}

void Send_NRPN_SetFX(int first, int second, int third, int value) {
    Send_NRPN_Any(kSetupChannel, kSetupEffectsObject, 0, first, second, third, value);
}

bool Send_NRPN_Setup_Zone(int channel, int zone, int parameter, int value) {
    if (zone < 0 || zone >= kZonesInUse) return false;
    if (channel < 0 || channel > 15) return false;
    // A created control that no table has described has no address: its zeros would reach the
    // zone's Status (0, 0, 0).
    const StSVirPRGCont* d = New_SetupModule::describedSetupControl(parameter);
    if (!d) return false;
    // Only the riff tempo is unscaled, and before the send: 12000 goes out as 120, while other
    // parameters keep their value as given.
    if (parameter == kRiffTempoParameter) value = setup_parameters::riffTempoUnscaled(value);
    Send_NRPN_Any(channel, kSetupZoneObject, zone, d->NRPN_s, d->NRPN_i, d->NRPN_p, value);
    return true;
}

}  // namespace NRPN_Module
