#pragma once
// The link with the instrument as the windows see it: whether it is on line, who answers on the
// chosen ports, the status texts the windows show, and the start, reset and end of MIDI and of the
// receive engines at the application's start-up and shut-down.

#include <optional>
#include <string>

#include "platform/dialogs/problem.h"

namespace InstrumentLink {

// True while an instrument of the family has answered on the chosen ports; off line nothing is sent.
[[nodiscard]] bool OnLine();

// What every transfer says at once while off line, in the same words (MIDI_OSX_Module::offLineText):
// that the program is off line, then `consequence` where the caller has one (what became of the
// change), then where the ports are chosen while the instrument's are not in use.
[[nodiscard]] std::string OffLineText(const std::string& consequence = {});

// Asks the instrument who it is (the identity request); its answer puts the editor on line.
void AskIdentity();

// The model and version of the connected instrument; none while not connected.
[[nodiscard]] const std::optional<std::string>& ConnectionText();
// The state of the MIDI ports in words, as the main window's status shows it.
[[nodiscard]] std::string MidiStatus();

// Start-up: reads the MIDI settings, opens the ports and activates the saved ones; answers an
// unreadable settings file or a missing MIDI service for the start-up to tell.
platform::Outcome OpenMidi();
// The shut-down's two steps of MIDI: the MIDI settings written (answers "" when they were written
// or left alone, otherwise a message for the user), and later, once everything is saved, every
// port closed.
[[nodiscard]] std::string WriteMidiSettings();
void ClosePorts();
// Closes every port and forgets the port lists (a fresh start of the transport).
void ResetMidi();
// Shut-down, once everything is saved: the transport back to its start-up state, so that the
// question standing about an unanswered request is withdrawn and the exchanges' timers go while
// the application object lives, not when the transport itself ends, after it.
void EndTransport();

// A fresh receive object replaces the current one (its running request dropped).
void ResetReceive();
// A fresh object-message engine replaces the current one.
void ResetObjectMessages();
// The receive object's object-message receiver starts afresh (before a range receive).
void ResetReceiveObjectMessages();

}  // namespace InstrumentLink
