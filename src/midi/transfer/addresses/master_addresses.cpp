/*
 * Sends edits of the master settings by turning a parameter number into a three-part address.
 * Common and MIDI numbers are looked up in the master parameter table, while EQ, compressor and
 * routing numbers get their address from the setup effect description; either way a failed lookup
 * answers false and nothing goes out. Send_NRPN_MstFX skips the lookup, so its caller answers for
 * the address.
 */
#include "midi/transfer/addresses/master_addresses.h"

#include <optional>

#include "midi/protocol/exchange/nrpn_encoder.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup_fields/master_parameter_description.h"

namespace NRPN_Module {

namespace {

constexpr int kMasterChannel = 0;

// The address of a master parameter of one section of the table; none for another number.
std::optional<int> thirdOf(int section, int parameter) {
    const master_parameters::MasterParameter* p = master_parameters::find(parameter);
    // The section test matters because the third part alone is ambiguous: a MIDI parameter passed
    // to the common sender would otherwise go out as whichever common parameter has the same third
    // part.
    if (p == nullptr || p->address.s != section) return std::nullopt;
    return p->address.p;
}

void sendEffects(int a1, int a2, int a3, int value) {
    Send_NRPN_Any(kMasterChannel, kMasterEffectsObject, 0, a1, a2, a3, value);
}

// Sends under the master's own address of an EQ page field; false when it has none.
bool sendEffects(const std::optional<parameter_facts::Address>& address, int value) {
    if (!address) return false;
    sendEffects(address->s, address->i, address->p, value);
    return true;
}

bool sendMaster(int section, int parameter, int value) {
    const std::optional<int> third = thirdOf(section, parameter);
    if (!third) return false;
    // The section serves as the first address part, since thirdOf accepts only a row whose s
    // equals it.
    Send_NRPN_Any(kMasterChannel, kMasterObject, 0, section, 0, *third, value);
    return true;
}

}  // namespace

bool Send_NRPN_MstComm(int parameter, int value) {
    return sendMaster(master_parameters::kCommonSection, parameter, value);
}

bool Send_NRPN_MstMIDI(int parameter, int value) {
    return sendMaster(master_parameters::kMidiSection, parameter, value);
}

bool IsMstParameter(int parameter) { return master_parameters::find(parameter) != nullptr; }

void Send_NRPN_MstFX(int first, int second, int third, int value) { sendEffects(first, second, third, value); }

bool Send_NRPN_MstEQ(int parameter, int value) {
    return sendEffects(setup_effects::masterEqAddress(parameter), value);
}

bool Send_NRPN_MstCOMP(int parameter, int value) {
    return sendEffects(setup_effects::masterCompressorAddress(parameter), value);
}

bool Send_NRPN_MstCERoute(int parameter, int value) {
    return sendEffects(setup_effects::masterBarAddress(parameter), value);
}

}  // namespace NRPN_Module
