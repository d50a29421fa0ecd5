/*
 * Puts a block into one zone of the setup in edit under a given MIDI channel, marks the setup
 * changed and passes the zone to the setup sends. ArmZoneChannel is a separate step that leaves a
 * zone and channel in the shared protocol state for the acknowledgement continuation. Zones count
 * from 0 here, and only the refusal text counts from 1.
 */
#include "editing/setup/zone/zone_paste.h"

#include <cstdint>
#include <string>

#include "editing/core/state/paste_block.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/transfer/sections/setup_in_edit_sends.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "model/core/value_write_keys.h"

class value_writers::ZonePaste {
public:
    static value_write_keys::SetupBlocks key() { return {}; }
};

namespace Paste_Module_Zone {

namespace {

using setup_parameters::kChannelByte;

}  // namespace

platform::Outcome Paste_Zone_Fun_One(int zone, int /*unused*/, int channel, const platform::ByteBuffer& block) {
    if (block.size() < Paste_Module_Layer::kLeastBlock) return {};
    ZR5SetupClass& setup = editState().ZR5SET;
    if (zone < 0 || zone >= setup.NoOfZones) {
        return platform::Outcome::failed("Zone " + std::to_string(zone + 1) + " does not exist!");
    }
    // The channel byte is written into a copy because the block is the caller's; the length check
    // above ensures that byte exists.
    platform::ByteBuffer copy = block;
    copy.setU8(kChannelByte, static_cast<std::uint8_t>(channel & 0xFF));
    // This must come before the changed flag and the send: a refused block returns here with
    // neither done.
    if (platform::Outcome taken = setup.Set_Zone(value_writers::ZonePaste::key(), zone, copy); !taken) return taken;
    editState().SetupHasChanged = 1;
    SetupInEditSends::Send_Edit_SetupZone(zone, SetupInEditSends::kStatusEdit);
    return {};
}

void ArmZoneChannel(int zone, int channel) {
    if (!MIDI_Module::OnLine()) return;
    ProtocolState& p = protocolState();
    p.ACK_OPCODE = Opcode_Module::kZoneChannel;
    p.ACK_VALUE[0] = zone;
    p.ACK_VALUE[1] = channel;
}

}  // namespace Paste_Module_Zone
