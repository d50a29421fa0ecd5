#include "midi/transfer/spool/layer_addresses.h"

#include <array>
#include <cstddef>

#include "midi/transfer/spool/transfer_state.h"
#include "model/parameters/layer_parameter_description.h"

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

// The DSP blocks' slots, which are no layer parameters: the numbers are the layer description's
// sends of each block (layer_parameters::kDspBlockSends); block b's addresses have first part 11 and
// second part b + 1, its value slots 0..10 third parts from 1, its output 12 and its function choice
// 0. Every layer parameter's address is its own row's (layer_parameter_description.h).
constexpr int kDspFirstPart = 11;
constexpr int kDspFirstValuePart = 1;
constexpr int kDspOutputPart = 12;
constexpr int kDspFunctionPart = 0;
constexpr int kRunsPerBlock = 3;

constexpr std::array<AddressRun, layer_parameters::kDspBlockCount * kRunsPerBlock> dspBlockAddressRuns() {
    std::array<AddressRun, layer_parameters::kDspBlockCount * kRunsPerBlock> runs{};
    for (int b = 0; b < layer_parameters::kDspBlockCount; ++b) {
        const layer_parameters::DspBlockSends& sends = layer_parameters::kDspBlockSends[b];
        const auto at = static_cast<std::size_t>(b * kRunsPerBlock);
        runs[at] = {sends.firstValue, layer_parameters::kDspValueSlots, kDspFirstPart, b + 1, kDspFirstValuePart};
        runs[at + 1] = {sends.output, 1, kDspFirstPart, b + 1, kDspOutputPart};
        runs[at + 2] = {sends.function, 1, kDspFirstPart, b + 1, kDspFunctionPart};
    }
    return runs;
}
constexpr auto kDspBlockAddressRuns = dspBlockAddressRuns();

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
