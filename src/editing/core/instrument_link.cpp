/*
 * Forwards the windows' questions about the link, and the start-up and shut-down steps, to the
 * port, identity and receive code; nothing is remembered here.
 */
#include "editing/core/instrument_link.h"

#include "midi/ports/connection_status.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/ports/midi_status.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/transport.h"

namespace InstrumentLink {

bool OnLine() { return MIDI_Module::OnLine(); }

std::string OffLineText(const std::string& consequence) { return MIDI_OSX_Module::offLineText(consequence); }

// Returns no result: a caller learns of the answer later, through OnLine or ConnectionText.
void AskIdentity() { MIDI_Module::POLL(); }

const std::optional<std::string>& ConnectionText() { return Identity_Module::ConnectionText(); }

std::string MidiStatus() { return MIDI_OSX_Module::midiStatus(); }

platform::Outcome OpenMidi() { return MIDI_OSX_Module::Initialize_MIDI_OSX(); }

std::string WriteMidiSettings() { return MIDI_Module::ReadWriteMIDI("W"); }

void ClosePorts() { MIDI_OSX_Module::CloseMIDI_OSX(); }

void ResetMidi() { MIDI_OSX_Module::reset(); }

void EndTransport() { resetTransport(); }

void ResetReceive() { ZR5_MIDI_Declarations_Module::Reset_FIFO(); }

// This goes to ObjectModule, while ResetReceiveObjectMessages goes to the receive declarations; a
// caller has to pick the one its transfer uses.
void ResetObjectMessages() { ObjectModule::Reset_IOI(); }

void ResetReceiveObjectMessages() { ZR5_MIDI_Declarations_Module::Reset_IOI(); }

}  // namespace InstrumentLink
