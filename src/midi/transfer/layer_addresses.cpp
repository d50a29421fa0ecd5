#include "midi/transfer/layer_addresses.h"
#include "midi/transfer/transfer_state.h"

namespace NRPN_Module {

namespace {

// A run of layer parameters: `count` numbers from n0 in steps of nStep; the k-th of them (from 0)
// has the address (s, i0 + k * iStep, p0 + k * pStep).
struct AddressRun {
    int n0;
    int count;
    int nStep;
    int s;
    int i0;
    int iStep;
    int p0;
    int pStep;
};

// One number with one address.
constexpr AddressRun one(int n, int s, int i, int p) { return {n, 1, 1, s, i, 0, p, 0}; }
// Consecutive numbers with second part i and third parts counting up from p0.
constexpr AddressRun consecutive(int n0, int count, int s, int i, int p0) { return {n0, count, 1, s, i, 0, p0, 1}; }

constexpr AddressRun kLayerAddressRuns[] = {
    // First part 10: key maps, transpose, tracking, alternates, timbre shift, playback, pitch,
    // algorithm.
    one(0, 10, 0, 10),                // Key Map 1
    one(1, 10, 0, 7),                 // Key Map 2
    one(2, 10, 0, 1),                 // XPose
    one(3, 10, 0, 3),                 // KeyTrack
    one(4, 10, 0, 4),                 // Vel Track
    one(5, 10, 0, 9),                 // Alt Method
    one(7, 10, 0, 13),                // Timbre Shift
    one(8, 10, 0, 25),                // Playback Mode
    one(9, 10, 0, 12),                // Alt Control
    consecutive(218, 10, 10, 0, 15),  // Pitch Coarse .. Pitch Source 2
    one(228, 10, 0, 27),              // Pitch Hz
    one(300, 10, 0, 26),              // Alg ID#
    one(301, 10, 0, 0),               // Alg Alt Input

    // First part 1: flags, velocity window, delay, enable, pedals, cross fade.
    one(6, 1, 0, 8),                // Stereo (carries the whole flag group)
    {10, 2, 1, 1, 0, 0, 5, 0},      // Hi Velocity, Low Velocity: one shared address
    consecutive(14, 3, 1, 0, 11),   // Dly Control, Min Delay, Max Delay
    one(17, 1, 0, 6),               // Enable
    one(19, 1, 0, 0),               // Enable Min
    one(20, 1, 0, 10),              // Enable Max
    one(22, 1, 0, 7),               // Sus Pedal (carries the whole pedal group)
    one(83, 1, 0, 14),              // Cross Fade
    consecutive(106, 2, 1, 0, 3),   // 106, 107

    // First part 2: the pan table.
    one(84, 2, 0, 0),

    // First part 3: ASR a (second part a): Trigger, Mode, Delay, Attack, Release.
    consecutive(86, 5, 3, 0, 0),
    consecutive(91, 5, 3, 1, 0),

    // First part 4: functions f = 0..3 (second part f).
    {112, 4, 1, 4, 0, 1, 1, 0},  // Input a
    {116, 4, 1, 4, 0, 1, 2, 0},  // Input b
    {120, 4, 1, 4, 0, 1, 0, 0},  // Function

    // First part 5: LFO l = 0, 1 (second part l, numbers 5 apart).
    {96, 2, 5, 5, 0, 1, 1, 0},   // Min Rate
    {97, 2, 5, 5, 0, 1, 2, 0},   // Max Rate
    {98, 2, 5, 5, 0, 1, 0, 0},   // Rate Control
    {99, 2, 5, 5, 0, 1, 4, 0},   // Shape
    {100, 2, 5, 5, 0, 1, 3, 0},  // Phase

    // First parts 6 and 7: envelope control, rows Adjust, Key Track, Velocity Track, Source, Depth
    // (numbers 4 apart) by column. The velocity-track row of Decay and Release (133, 134) has no
    // address.
    one(41, 6, 0, 0),             // AMP Env Mode
    {124, 5, 4, 6, 0, 0, 1, 1},   // Attack: 124, 128, 132, 136, 140
    {125, 2, 4, 6, 0, 0, 6, 1},   // Decay Adjust, Key Track
    {137, 2, 4, 6, 0, 0, 8, 1},   // Decay Source, Depth
    {126, 2, 4, 6, 0, 0, 10, 1},  // Release Adjust, Key Track
    {138, 2, 4, 6, 0, 0, 12, 1},  // Release Source, Depth
    {127, 5, 4, 7, 0, 0, 0, 1},   // Impact: 127, 131, 135, 139, 143

    // First part 9: envelopes e = 0 (AMP, from 28), 1 (Env 2, from 44), 2 (Env 3, from 60):
    // seven times on the even third parts, the levels on the odd ones, loop and loop extent sharing 0.
    {28, 7, 1, 9, 0, 0, 2, 2},
    {35, 6, 1, 9, 0, 0, 1, 2},
    one(144, 9, 0, 13),  // the seventh AMP level
    {42, 2, 1, 9, 0, 0, 0, 0},
    {44, 7, 1, 9, 1, 0, 2, 2},
    {51, 7, 1, 9, 1, 0, 1, 2},
    {58, 2, 1, 9, 1, 0, 0, 0},
    {60, 7, 1, 9, 2, 0, 2, 2},
    {67, 7, 1, 9, 2, 0, 1, 2},
    {74, 2, 1, 9, 2, 0, 0, 0},

    // First part 11, second part 0: output stage.
    one(76, 11, 0, 1),               // Level
    one(80, 11, 0, 2),               // Pan 2
    one(77, 11, 0, 3),               // alias of 210
    one(78, 11, 0, 4),               // alias of 211
    consecutive(210, 8, 11, 0, 3),   // Level Key Track .. Level Source 2
    one(323, 11, 0, 13),             // Out Gain
    one(325, 11, 0, 14),             // Out Pan Mode
    one(326, 11, 0, 15),             // Out Pan
    one(79, 11, 0, 17),              // Pan 1
    one(320, 11, 0, 18),             // Pan Mode

    // First part 11, second part k = 1..4: DSP block k, parameters 0..10, 13 and the function choice.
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

    // First part 12: layer effects.
    one(275, 12, 0, 0),               // aux types (carries 290 and 291)
    consecutive(277, 7, 12, 0, 1),    // Insert Chain, Aux 1/2 Send, Layer FX Mode, Use FX From Layer,
                                      // Aux 1/2 Mod
};

}  // namespace

void Set_Layer_NRPN() {
    transferState().LayerSetNRPN = true;
    for (const AddressRun& run : kLayerAddressRuns) {
        for (int k = 0; k < run.count; ++k) {
            const auto n = static_cast<std::size_t>(run.n0 + k * run.nStep);
            transferState().NR_LAY_S[n] = run.s;
            transferState().NR_LAY_I[n] = run.i0 + k * run.iStep;
            transferState().NR_LAY_P[n] = run.p0 + k * run.pStep;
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
