/*
 * Copies the organ parameter description's addresses into three parallel tables in the shared
 * transfer state, then looks a parameter number up there to send its value as one parameter
 * change. The first send fills the tables.
 */
#include "midi/transfer/spool/organ_addresses.h"

#include <cstddef>

#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transfer/spool/transfer_state.h"
#include "model/parameters/organ_parameter_description.h"

namespace NRPN_Module {

// Set_QH7_NRPN indexes the tables by row number without a range check, so this bound keeps its
// writes inside them.
static_assert(organ_parameters::rows::kLastNumber <= kOrganLastParameter);

// The addresses are those of the organ parameter description; a number without one keeps 0, 0, 0.
void Set_QH7_NRPN() {
    transferState().QH7SetNRPN = true;
    for (const organ_parameters::OrganParameter& p : organ_parameters::kOrganParameters) {
        if (!p.address.exists()) continue;
        const auto n = static_cast<std::size_t>(p.number);
        transferState().NR_QH7_S[n] = p.address.s;
        transferState().NR_QH7_I[n] = p.address.i;
        transferState().NR_QH7_P[n] = p.address.p;
    }
}

bool Send_NRPN_QH7(int channel, int n, int v) {
    if (!transferState().QH7SetNRPN) Set_QH7_NRPN();
    // Must come before the lookups below, which use n directly as an index.
    if (n < 0 || n > kOrganLastParameter || channel < 0 || channel > 15) return false;
    if (!MIDI_Module::OnLine()) return false;  // an edit made off line is kept and not sent
    const int s = transferState().NR_QH7_S[n];
    const int i = transferState().NR_QH7_I[n];
    const int p = transferState().NR_QH7_P[n];
    if (s + p == 0) return false;
    // For example, v = 0 is offset to 8192, which splits into high 64 and low 0.
    const ValueParts parts = SplitValue(v);
    Send_NRPN(channel, kOrganObject, 0, s, i, p, parts.high, parts.low);
    return true;
}

}  // namespace NRPN_Module
