#include "midi/transfer/organ_addresses.h"

#include "midi/ports/midi_send.h"
#include "midi/protocol/nrpn_encoder.h"
#include "midi/transfer/transfer_state.h"

namespace NRPN_Module {

namespace {

// Runs of consecutive organ parameters: numbers first..last take first part s and third parts
// p0, p0 + 1, ... The second part is 0 throughout. Numbers in no run have no address.
struct AddressRun {
    int first;
    int last;
    int s;
    int p0;
};

constexpr AddressRun kOrganAddressRuns[] = {
    {1, 25, 0, 0},    // wheels, pre-amp, key click, leakage, maps, volumes (1 gets 0,0,0: no address)
    {28, 29, 0, 25},  // EQ band 1 gain, frequency
    {64, 64, 0, 27},  // EQ band 1 width
    {30, 37, 0, 28},  // EQ bands 2 and 3, band 4 gain and frequency
    {65, 65, 0, 36},  // EQ band 4 width
    {38, 38, 1, 0},
    {40, 63, 1, 1},   // percussion and levels
    {66, 70, 1, 25},  // retrigger, leak mode, speed, vibrato/chorus
    {72, 85, 1, 30},  // drawbars, note attack/release, random, lower transpose
    {87, 87, 1, 44},  // pedal
};

}  // namespace

void Set_QH7_NRPN() {
    transferState().QH7SetNRPN = true;
    for (const AddressRun& run : kOrganAddressRuns) {
        for (int n = run.first; n <= run.last; ++n) {
            transferState().NR_QH7_S[n] = run.s;
            transferState().NR_QH7_I[n] = 0;
            transferState().NR_QH7_P[n] = run.p0 + (n - run.first);
        }
    }
}

bool Send_NRPN_QH7(int channel, int n, int v) {
    if (!transferState().QH7SetNRPN) Set_QH7_NRPN();
    if (n < 0 || n > kOrganLastParameter || channel < 0 || channel > 15) return false;
    if (!MIDI_Module::OnLine()) return false;  // an edit made off line is kept and not sent
    const int s = transferState().NR_QH7_S[n];
    const int i = transferState().NR_QH7_I[n];
    const int p = transferState().NR_QH7_P[n];
    if (s + p == 0) return false;
    const ValueParts parts = SplitValue(v);
    Send_NRPN(channel, kOrganObject, 0, s, i, p, parts.high, parts.low);
    return true;
}

}  // namespace NRPN_Module
