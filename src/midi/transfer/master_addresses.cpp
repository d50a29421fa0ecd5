#include "midi/transfer/master_addresses.h"

#include <optional>

#include "midi/protocol/nrpn_encoder.h"
#include "model/master_parameter_description.h"
#include "model/setup_effect_description.h"

namespace NRPN_Module {

namespace {

constexpr int kMasterChannel = 0;
constexpr int kEqSection = 3;
constexpr int kFirstEqThird = 3;
constexpr int kFirstCompressor = 225;  // third part 0
constexpr int kLastCompressor = setup_effects::kLastSignedField;

// The address of a master parameter of one section of the table; none for another number.
std::optional<int> thirdOf(int section, int parameter) {
    const master_parameters::MasterParameter* p = master_parameters::find(parameter);
    if (p == nullptr || p->address.s != section) return std::nullopt;
    return p->address.p;
}

void sendEffects(int a1, int a2, int a3, int value) {
    Send_NRPN_Any(kMasterChannel, kMasterEffectsObject, 0, a1, a2, a3, value);
}

bool sendMaster(int section, int parameter, int value) {
    const std::optional<int> third = thirdOf(section, parameter);
    if (!third) return false;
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
    // The EQ's fields are the first signed fields of the effects block, addressed from 3 on.
    const setup_effects::EffectParameter* row = setup_effects::find(setup_effects::kEqCells + parameter);
    if (row == nullptr || row->panel != setup_effects::Panel::Eq) return false;
    sendEffects(kEqSection, 0, (parameter - setup_effects::kFirstSignedField) / 2 + kFirstEqThird, value);
    return true;
}

bool Send_NRPN_MstCOMP(int parameter, int value) {
    // Below 225 the third part would be negative; an even number shares the odd one's address.
    if (parameter < kFirstCompressor || parameter > kLastCompressor) return false;
    sendEffects(5, 0, (parameter - kFirstCompressor) / 2, value);
    return true;
}

bool Send_NRPN_MstCERoute(int parameter, int value) {
    // "Mode" (284) has no address of its own: (0, 0, 0) would change another parameter.
    if (parameter != 282 && parameter != 283) return false;
    sendEffects(0, 0, parameter == 282 ? 8 : 9, value);
    return true;
}

}  // namespace NRPN_Module
