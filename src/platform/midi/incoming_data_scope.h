#pragma once
// Marks the handling of an incoming MIDI message.
//
// MIDI delivery holds an IncomingDataScope while a message's handler runs. Problems reported
// meanwhile come from outside data, possibly once per message of a flood: the dialogs then send
// them to the notice channel (notices.h) instead of opening a modal box. Main thread only.

namespace platform {

class IncomingDataScope {
public:
    IncomingDataScope();
    ~IncomingDataScope();
    IncomingDataScope(const IncomingDataScope&) = delete;
    IncomingDataScope& operator=(const IncomingDataScope&) = delete;
};

// True while an IncomingDataScope exists.
bool handlingIncomingData();

}  // namespace platform
