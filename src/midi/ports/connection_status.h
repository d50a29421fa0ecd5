#pragma once
// The connection with the instrument as the windows show it: the status text the identity reply
// set (protocol/identity.h), or none while not connected (the connection checks, midi_status.h,
// and every identity request set it off line). Each change is announced on the change hub as
// Subject::Connection (value 1 on line, 0 off line); the MIDI set-up window and the main window
// subscribe while they exist and show ConnectionText().

#include <optional>
#include <string>

namespace Identity_Module {

// "Not Connected", blinking, in the windows.
void SetOffLine();
// The status text, steady.
void SetOnLine(const std::string& text);
// The text shown, none while off line.
[[nodiscard]] const std::optional<std::string>& ConnectionText();

}  // namespace Identity_Module
