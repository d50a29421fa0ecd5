#include "midi/transfer/program_common_addresses.h"

#include <cstddef>

#include "midi/ports/midi_send.h"
#include "midi/protocol/nrpn_encoder.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/program_in_edit.h"

namespace NRPN_Module {

namespace {

// Runs of consecutive numbers first..last with address (s, i, p0 + n - first).
struct AddressRun {
    int first;
    int last;
    int s;
    int i;
    int p0;
};

constexpr AddressRun kCommonAddressRuns[] = {
    {6, 6, 0, 0, 1},        {8, 9, 0, 0, 2},        {34, 53, 1, 0, 0},      {55, 55, 1, 0, 20},
    {56, 56, 1, 0, 0},      {57, 59, 1, 0, 21},     {1102, 1102, 1, 0, 24}, {1104, 1104, 1, 0, 25},
    {1105, 1105, 1, 0, 26}, {1103, 1103, 1, 0, 27}, {1199, 1199, 1, 0, 28}, {61, 65, 2, 0, 0},
    {67, 68, 3, 0, 0},      {77, 79, 3, 1, 0},      {71, 75, 4, 0, 0},
    // The three effect groups: the first number, then two numbers sharing one part, then the rest.
    {83, 83, 5, 0, 0},   {84, 84, 5, 0, 1},   {85, 85, 5, 0, 1},   {86, 91, 5, 0, 2},
    {95, 95, 5, 1, 0},   {96, 96, 5, 1, 1},   {97, 97, 5, 1, 1},   {98, 103, 5, 1, 2},
    {107, 107, 5, 2, 0}, {108, 108, 5, 2, 1}, {109, 109, 5, 2, 1}, {110, 115, 5, 2, 2},
};

// The numbers whose edits arm the re-request of the common section.
constexpr int kMonophonic = 102;
constexpr int kPortamento = 104;

struct Fold {
    int value;
    int number;
};

// The value an edit of n sends and the number it is sent under; every row but the first builds
// the value from the edit buffer.
Fold fold(const ZR5ProgClass& program, int n, int v) {
    const auto E = [&](int k) { return program.CMN_E[static_cast<std::size_t>(k)]; };
    const auto B = [&](int k) {
        const auto at = static_cast<std::size_t>(k);
        return at < program.DAT_C.size() ? program.DAT_C.u8(at) : 0;
    };
    const auto flipped = [&](int k) { return E(k) == 0 ? 1 : 0; };
    switch (n) {
        case 53: return {-v, 53};
        case 83: case 176: case 177: return {E(83) + 2 * E(176) + 4 * E(177), 83};
        case 86: case 186: return {E(86) + 128 * E(186), 86};
        case 87: case 187: return {E(87) + 128 * E(187), 87};
        case 95: return {(B(95) / 2) * 2 + E(95), 95};
        case 107: return {(B(107) / 2) * 2 + E(107), 107};
        case 100: return {E(100), 36};
        case 102: return {E(102), 1102};
        case 103: return {flipped(103), 1103};
        case 104: return {E(104), 1104};
        case 105: return {flipped(105), 1105};
        case 199: return {E(199), 1199};
        default: return {v, n};
    }
}

}  // namespace

std::array<int, 3> Get_Prog_NRPN(int n) {
    for (const AddressRun& run : kCommonAddressRuns) {
        if (n >= run.first && n <= run.last) return {run.s, run.i, run.p0 + (n - run.first)};
    }
    return {0, 0, 0};
}

bool Send_NRPN_Prg(int channel, int sub, int n, int v) {
    if (channel < 0 || channel > 15 || n < 0 || n >= ZR5ProgClass::kCommonElements) return false;
    const auto& program = editState().ZR5EDIT[static_cast<std::size_t>(channel)];
    if (!program) return false;
    const Fold f = fold(*program, n, v);
    const std::array<int, 3> a = Get_Prog_NRPN(f.number);
    if (a[0] + a[2] == 0) return false;
    const ValueParts parts = SplitValue(f.value);
    Send_NRPN(channel, kProgramCommonObject, sub, a[0], a[1], a[2], parts.high, parts.low);
    if ((n == kMonophonic || n == kPortamento) && MIDI_Module::OnLine()) {
        if (CommonReRequest* reRequest = changeHub().view<CommonReRequest>()) reRequest->ArmReRequest();
    }
    return true;
}

}  // namespace NRPN_Module
