/*
 * Passes each incoming unit to the installed route.
 */
#include "midi/ports/inbound_entry.h"

#include "midi/ports/port_state.h"

namespace ZR5_MIDI_Module {

void SysexFilter(const platform::ByteBuffer& data) {
    // Calls a copy, which stays valid if handling the unit replaces the stored route.
    if (const auto route = portState().routeInbound) route(data);
}

}  // namespace ZR5_MIDI_Module
