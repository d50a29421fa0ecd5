#include "midi/transfer/addresses/program_common_addresses.h"

#include <cstddef>

#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_common_block.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/program_common_description.h"

namespace NRPN_Module {

namespace {

namespace pc = program_common_parameters;

struct Fold {
    int value;
    int number;
};

// A switch's bit as the block stores it: an inverted switch sends 1 while it is 0.
int storedBit(const pc::ProgramCommonParameter& p, int value) {
    if (p.block.encoding != pc::Encoding::InvertedField) return value;
    return value == 0 ? 1 : 0;
}

// The value an edit of n sends and the number it is sent under, as the description's row says:
// the value itself, negated, the whole byte built from the edit buffer, or the switch's bit.
Fold fold(const ZR5ProgClass& program, int n, int v) {
    const pc::ProgramCommonParameter* p = pc::find(n);
    if (!p) return {v, n};
    const int own = program.CMN_E[static_cast<std::size_t>(n)];
    switch (p->send) {
        case pc::Send::Value: return {v, n};
        case pc::Send::Negated: return {-v, n};
        case pc::Send::WholeByte:
            return {ProgramCommonBlock::ComposedByte(program.DAT_C, program.CMN_E, p->block.byte), p->block.byte};
        case pc::Send::BitUnderByte: return {storedBit(*p, own), p->block.byte};
        case pc::Send::Redirected: return {storedBit(*p, own), pc::kRedirectOffset + n};
    }
    return {v, n};
}

}  // namespace

std::array<int, 3> Get_Prog_NRPN(int n) {
    if (n >= pc::kRedirectOffset) {
        for (const pc::RedirectedAddress& r : pc::kRedirectedAddresses) {
            if (r.number == n - pc::kRedirectOffset) return {r.address.s, r.address.i, r.address.p};
        }
        return {0, 0, 0};
    }
    const pc::ProgramCommonParameter* p = pc::find(n);
    if (!p) return {0, 0, 0};
    return {p->address.s, p->address.i, p->address.p};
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
    if ((n == pc::kMonophonic || n == pc::kPortamento) && MIDI_Module::OnLine()) {
        changeHub().notify({Subject::CommonReRequest});
    }
    return true;
}

}  // namespace NRPN_Module
