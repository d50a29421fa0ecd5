#pragma once
// Who is on the other end of the chosen ports: the MIDI universal identity request, and the
// recognition of the model and software version in the identity reply.
//
// A supported model puts the editor on line and its name and version become the connection status
// of the MIDI set-up window. Three models of the family are refused: the application is handed the
// refusal (that this version will not work correctly with that model) through the hook it installs,
// tells the user and quits; the core shows nothing and never ends the process itself. Any other model code is shown as
// an unknown device and leaves the editor off line. A reply from another maker changes nothing.
//
// A reply is acted on only while the request is outstanding: from POLL until a reply of the
// family's maker has been acted on, or until RequestTransaction::kAnswerTimeoutMs has passed.
// Replies nobody asked for (another device answering someone else's request, or a second reply
// to one request) change nothing.

#include <optional>
#include <string>

#include "midi/ports/connection_status.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace MIDI_Module {

// The set-up window shows "Not Connected", the connection flag goes off, and the identity request
// F0 7E 7F 06 01 F7 is sent (with the copy to the virtual output asked for); the request is
// outstanding from now. The connection checks of the ports ask again through the ports' state
// (PortState::askIdentity) when a port of the instrument comes back.
void POLL();

}  // namespace MIDI_Module

namespace Identity_Module {

inline const platform::ByteBuffer kIdentityRequest{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
inline const std::string kUnknownDevice = "Connected - Device Unknown";

enum class Outcome { Accepted, Refused, Unknown };

// What a reply says: its model code (byte 9), the outcome for that code, the status text (the
// model's text followed by the version; kUnknownDevice for an unknown code) and, for a refused
// model, the text the user is shown.
struct Recognition {
    int code = 0;
    Outcome outcome = Outcome::Unknown;
    std::string status;
    std::string refusal;
};

// The recognition of an identity reply of the family's maker; nothing for a reply shorter than 15
// bytes or from another maker.
[[nodiscard]] std::optional<Recognition> Recognise(const platform::ByteBuffer& reply);

// An identity reply has arrived (the receive dispatcher hands over every one of the maker's). It is
// acted on only while the request is outstanding, which it then ends.
void DeviceInq(const platform::ByteBuffer& reply);
// The request outstanding, if any, is owed no answer any more (the instrument's port went away):
// a reply to it still on its way puts nothing on line.
void ForgetRequest();

// The connection text the windows show: ports/connection_status.h.

}  // namespace Identity_Module
