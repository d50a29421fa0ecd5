/*
 * Joins the frame builder to the MIDI output: the arguments reach Dump_Print unchanged and its
 * result goes straight to Send_sysex.
 */
#include "midi/protocol/requests/dump_send.h"

#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"

namespace Model_Module {

void Dump_Send(int id, int domain, int mode, int segment, int instance, const platform::ByteBuffer& payload,
               int function) {
    MIDI_Module::Send_sysex(true, Dump_Print(id, domain, mode, segment, instance, payload, function));
}

}  // namespace Model_Module
