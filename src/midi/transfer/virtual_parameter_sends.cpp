/*
 * Turns an entry control into an entry number and sends the change under the subsystem the table
 * currently gives that entry.
 */
#include "midi/transfer/virtual_parameter_sends.h"

#include <optional>

#include "midi/protocol/nrpn_encoder.h"

namespace VP_Module {

namespace {

constexpr int kProgramCommonObject = 1;
constexpr int kEntryAddress = 9;

}  // namespace

void Send_NRPN_VPT(const VPTClass& holder, int channel, int control, int value, int field) {
    // Control 203 is entry 3; a control below 200 gives a negative entry, which is left to
    // vp_subsystem() to judge.
    const int entry = control - kFirstEntryControl;
    const std::optional<int> subsystem = holder.vp_subsystem(entry);
    if (!subsystem) return;
    NRPN_Module::Send_NRPN_Any(channel, kProgramCommonObject, *subsystem, kEntryAddress, entry, field, value);
}

}  // namespace VP_Module
