#pragma once
// Holding back the edits' sends while a window fills its own lists: the MIDI set-up window
// selects its port and chunk rows, which raises the same change events as a user's choice, and
// none of them may reach the instrument (editState().GONOT, which every sender reads).

namespace InstrumentSends {

// Edits send nothing from its making to its end; at its end they send again.
class SendsHeld {
public:
    SendsHeld();
    ~SendsHeld();
    SendsHeld(const SendsHeld&) = delete;
    SendsHeld& operator=(const SendsHeld&) = delete;
};

}  // namespace InstrumentSends
