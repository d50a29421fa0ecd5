#pragma once
// The developer's two parameter-message windows as the core sees them: the status window shows the
// kind and number of the last parameter change sent, the log window one row per message. Each
// attaches itself to the change hub while it is open.

#include <string>

#include "model/core/change_hub.h"

class ParameterMonitorView {
public:
    virtual ~ParameterMonitorView() = default;
    // Sets the captions of the monitor's labels DatMT (message kind) and DatCI (parameter number).
    virtual void showParameterMessage(const std::string& DatMT, const std::string& DatCI) = 0;
};
// The monitor hears each organ-mode parameter change sent as "NRPN " and its number.
[[nodiscard]] Subscription Listen(ParameterMonitorView& monitor);

class ParameterMessageLogView {
public:
    virtual ~ParameterMessageLogView() = default;
    // Appends the row of one parameter-change message, given as the sender's arguments: the MIDI
    // channel, object, sub-object, the three address parts and the value's high and low 7 bits.
    virtual void ShowMe(int channel, int object, int sub, int address1, int address2, int address3, int high,
                        int low) = 0;
};
