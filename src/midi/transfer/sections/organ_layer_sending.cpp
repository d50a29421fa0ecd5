/*
 * Sends one layer edit of an organ-mode program by reusing the standard layer fold and then
 * replacing the values that organ mode encodes differently. The sender checks its arguments,
 * folds, lets OrganLayerValue choose the final number, and sends it under the address the fold
 * named. It reads the edit buffer, so the edit must be stored there before the call.
 */
#include "midi/transfer/sections/organ_layer_sending.h"

#include <cstddef>

#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transfer/sections/layer_sending.h"
#include "midi/transfer/spool/layer_addresses.h"
#include "midi/transfer/spool/transfer_state.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/parameters/layer_parameter_description.h"

namespace NRPN_Module {

namespace {

using layer_parameters::kEnableMax;
using layer_parameters::kEnableMin;
using layer_parameters::kPitchCoarse;
using layer_parameters::kTimbreShift;

// Enable Min's stored encoding: -128..-64 to 63..127 (191, not 192), -63..63 to 129..255,
// 64..127 to 0..63.
int shiftedEnableMin(int stored, int v) {
    // The row is picked by the stored value but the offset is added to v, so the two must agree.
    // At the seam, -64 gives 127 and -63 gives 129; 128 is never produced from matching values.
    if (stored >= -128 && stored <= -64) return v + 191;
    if (stored >= -63 && stored <= 63) return v + 192;
    if (stored >= 64 && stored <= 127) return v - 64;
    return v;
}

// Enable Max's stored encoding, rows in this order: 0..126 to 129..255, 127 to 0, -127..-1 to
// 1..127.
int shiftedEnableMax(int stored, int v) {
    // Worked ends: 0 gives 129, 126 gives 255, -127 gives 1. A stored -128 fits no row and v goes
    // out unchanged.
    if (stored >= 0 && stored <= 126) return v + 129;
    if (stored == 127) return 0;
    if (stored >= -127 && stored <= 1) return v + 128;
    return v;
}

}  // namespace

int OrganLayerValue(int n, int v, int timbreShift, int enableMin, int enableMax, int pitchCoarse, int standardFold) {
    switch (n) {
        // Ignores v and uses the buffer: pitch 5 with shift 3 sends 8.
        case kPitchCoarse: return pitchCoarse + timbreShift;
        case kEnableMin: return shiftedEnableMin(enableMin, v);
        case kEnableMax: return shiftedEnableMax(enableMax, v);
        default: return standardFold;
    }
}

bool Send_NRPN_LayerSTQH7(int channel, int layer, int n, int v) {
    if (!transferState().LayerSetNRPN) Set_Layer_NRPN();
    if (channel < 0 || channel > 15 || layer < 0 || layer >= LayerIntClass::kLayerCount) return false;
    if (n < 0 || n > kLayerTableLast) return false;
    const auto& program = editState().ZR5EDIT[static_cast<std::size_t>(channel)];
    if (!program) return false;
    const LayerIntClass& edited = *program->LAY_X[static_cast<std::size_t>(layer)];
    const auto D = [&](int k) { return edited.DAT_L[static_cast<std::size_t>(k)]; };
    // The standard fold with the wraps to negative left out: a wrapped parameter sends v itself.
    LayerFold fold = FoldLayerValue(edited, n, v);
    // For v = 200 the standard fold gives -56; here 200 is sent.
    if (WrapsToNegative(n)) fold.value = v;
    const int value = OrganLayerValue(n, v, D(kTimbreShift), D(kEnableMin), D(kEnableMax), D(kPitchCoarse), fold.value);
    // Tested on the fold's address, not on n, because a grouped parameter travels under its
    // group's number; this must precede the table lookups below.
    if (!HasLayerAddress(fold.addressOf)) return false;
    const auto a = static_cast<std::size_t>(fold.addressOf);
    const ValueParts parts = SplitValue(value);
    Send_NRPN(channel, kLayerObject, layer, transferState().NR_LAY_S[a], transferState().NR_LAY_I[a], transferState().NR_LAY_P[a],
              parts.high, parts.low);
    return true;
}

}  // namespace NRPN_Module
