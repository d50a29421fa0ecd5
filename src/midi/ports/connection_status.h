#pragma once
// The connection status of the MIDI set-up window and of the main window, attached to the change
// hub while the window exists; every attached one is told. The connection checks (midi_status.h)
// set it off line, the identity reply (protocol/identity.h) on line.

#include <string>

namespace Identity_Module {

class ConnectionStatus {
public:
    virtual ~ConnectionStatus() = default;
    // "Not Connected", blinking.
    virtual void SetOffLine() = 0;
    // The status text, steady.
    virtual void SetOnLine(const std::string& text) = 0;
};

}  // namespace Identity_Module
