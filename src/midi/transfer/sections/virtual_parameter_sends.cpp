#include "midi/transfer/sections/virtual_parameter_sends.h"

#include <cstddef>

#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transfer/addresses/program_common_addresses.h"

namespace VP_Module {

namespace {

using NRPN_Module::kProgramCommonObject;
constexpr int kEntryAddress = 9;

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

// Whether `value` is one that `field` can carry: a value past the range would reach the instrument
// as another entry value than the one the control shows (or as a controller number that is none).
bool carries(int field, int value) {
    switch (field) {
    case kEntryValue: return inRange(value, kNoEntryValue, kHighestDataValue);
    case kEntryController: return inRange(value, 0, kHighestDataValue);
    default: return false;
    }
}

}  // namespace

void Send_NRPN_VPT(const VPTClass& holder, int channel, int control, int value, int field) {
    if (!carries(field, value)) return;
    const int entry = control - kFirstEntryControl;
    const std::optional<int> subsystem = holder.vp_subsystem(entry);
    if (!subsystem) return;
    NRPN_Module::Send_NRPN_Any(channel, kProgramCommonObject, *subsystem, kEntryAddress, entry, field, value);
}

void Send_VP_CC(int channel, std::optional<int> controller, int value, int flag) {
    if (flag != 1 || !controller || !inRange(*controller, 1, kHighestDataValue)) return;
    if (!inRange(value, 0, kHighestDataValue) || !inRange(channel, 0, 15)) return;
    if (!MIDI_Module::OnLine()) return;
    MIDI_Module::Send_CC(true, 0xB0 + channel, *controller, value);
}

std::optional<int> vp_midi_cc(const VPTClass& holder, int entry) {
    if (!holder.vp_subsystem(entry)) return std::nullopt;
    return holder.vp_midi_cc[static_cast<std::size_t>(entry)];
}

void Send_VP_CC(const VPTClass& holder, int channel, int control, int value, int flag) {
    Send_VP_CC(channel, vp_midi_cc(holder, control - kFirstEntryControl), value, flag);
}

}  // namespace VP_Module
