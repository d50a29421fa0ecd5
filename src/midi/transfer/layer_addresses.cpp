#include "midi/transfer/layer_addresses.h"

#include "midi/transfer/transfer_state.h"
#include "model/layer_parameter_description.h"

namespace NRPN_Module {

namespace {

// A run of `count` consecutive numbers from n0; the k-th of them (from 0) has the address
// (s, i, p0 + k).
struct AddressRun {
    int n0;
    int count;
    int s;
    int i;
    int p0;
};

// One number with one address.
constexpr AddressRun one(int n, int s, int i, int p) { return {n, 1, s, i, p}; }
// Consecutive numbers with second part i and third parts counting up from p0.
constexpr AddressRun consecutive(int n0, int count, int s, int i, int p0) { return {n0, count, s, i, p0}; }

// The DSP blocks' slots, which are no layer parameters: first part 11, second part k = 1..4 (block
// k), parameters 0..10, 13 and the function choice. Every layer parameter's address is its own row's
// (layer_parameter_description.h).
constexpr AddressRun kDspBlockAddressRuns[] = {
    consecutive(164, 11, 11, 1, 1),
    one(177, 11, 1, 12),
    one(334, 11, 1, 0),
    consecutive(186, 11, 11, 2, 1),
    one(199, 11, 2, 12),
    one(354, 11, 2, 0),
    consecutive(230, 11, 11, 3, 1),
    one(243, 11, 3, 12),
    one(374, 11, 3, 0),
    consecutive(252, 11, 11, 4, 1),
    one(265, 11, 4, 12),
    one(394, 11, 4, 0),
};

// The table has room for every layer parameter, and no DSP slot takes a layer parameter's entry.
constexpr bool dspRunsLeaveTheLayerParametersAlone() {
    for (const AddressRun& run : kDspBlockAddressRuns) {
        for (int k = 0; k < run.count; ++k) {
            const int n = run.n0 + k;
            if (n > kLayerTableLast || layer_parameters::isParameter(n)) return false;
        }
    }
    return layer_parameters::rows::kLastNumber <= kLayerTableLast;
}
static_assert(dspRunsLeaveTheLayerParametersAlone());

}  // namespace

void Set_Layer_NRPN() {
    transferState().LayerSetNRPN = true;
    for (const auto& p : layer_parameters::kLayerParameters) {
        if (!p.address.exists()) continue;
        const auto n = static_cast<std::size_t>(p.number);
        transferState().NR_LAY_S[n] = p.address.s;
        transferState().NR_LAY_I[n] = p.address.i;
        transferState().NR_LAY_P[n] = p.address.p;
    }
    for (const AddressRun& run : kDspBlockAddressRuns) {
        for (int k = 0; k < run.count; ++k) {
            const auto n = static_cast<std::size_t>(run.n0 + k);
            transferState().NR_LAY_S[n] = run.s;
            transferState().NR_LAY_I[n] = run.i;
            transferState().NR_LAY_P[n] = run.p0 + k;
        }
    }
}

bool HasLayerAddress(int n) {
    if (!transferState().LayerSetNRPN) Set_Layer_NRPN();
    if (n < 0 || n > kLayerTableLast) return false;
    const auto i = static_cast<std::size_t>(n);
    return transferState().NR_LAY_S[i] + transferState().NR_LAY_P[i] != 0;
}

}  // namespace NRPN_Module
