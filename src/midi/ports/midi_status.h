#pragma once
// What the program's MIDI is doing, told as it is: the ports in use, the saved ports that were not
// found, ports that went away, or why MIDI is off line; and the check, on the event loop, that
// keeps it true while the program runs.

#include <string>

namespace MIDI_OSX_Module {

// How often the connections are checked while MIDI runs.
inline constexpr int kConnectionCheckMs = 1000;

// Line by line: "MIDI is off line: <why>" when the MIDI service is not there or went away.
// Otherwise a first line ("MIDI ports in use:", "None of the saved MIDI ports was found:" or
// "No MIDI ports are chosen:"), then one line for each connection: its port, or that its saved
// port was not found, could not be opened or went away, or that none is chosen. While a port is in
// use and every message from the instrument arrives more than once, a last line says so
// (RouteCopies::words); while no port is in use a last line tells where the ports are chosen (the
// menu item first, then the file that keeps them).
std::string midiStatus();

// Where the ports are chosen, a sentence without its full stop; the status and the off-line text
// both name it.
inline constexpr const char* kPortsChosenIn = "The ports are chosen in MIDI > MIDI Setup";

// The words every transfer says at once, and in the same form, while the program is off line
// (MIDI_Module::OnLine() false): kOffLineHeadline; then `consequence` where the caller has one (what
// became of the change, say "The change is kept in the editor."); then the cause the status
// names: why MIDI is off line (the MIDI service gone), each port of the instrument that was not
// found, could not be opened or went away, where the ports are chosen while none is; otherwise
// that no instrument has answered on the ports in use.
inline constexpr const char* kOffLineHeadline =
    "The program is off line: nothing is sent to the instrument or received from it.";
inline constexpr const char* kNoAnswerOnPorts = "No instrument has answered on the chosen ports.";
std::string offLineText(const std::string& consequence = {});

// Closes each connection whose endpoint the service no longer lists, and keeps its saved name,
// so that the next start finds the port again; when one of the instrument's went, or the service
// itself (the JACK server stopped), the program is off line (MIDI_Module::OnLine() false, so that
// every transfer says so at once) and the connection windows say "Not Connected"
// (Identity_Module::SetOffLine). A connection closed so is
// connected again once the service lists a port of its saved name (the device plugged in again,
// the program started again), and when a connection with the instrument came back the instrument
// is asked who it is (MIDI_Module::POLL), as at start-up; so is a saved port that was not found at
// start once it is listed (the device plugged in after the start). A connection whose link the
// service dropped while its endpoint is listed (linkLost(): the program at the other end ended and
// started again at once under the same port names) went away and came back within the check: it is
// closed, the program goes off line, and it is connected again to the port listed under its saved
// name, and the instrument asked. A service that went away is
// asked, at each check after the one that took the program off line, whether it answers again
// (the JACK server started again): when it does, the ports are made again and the saved ones
// connected as at start (reopenLostService, midi_osx_ports.h). Then calls the status listener
// when midiStatus() changed since the last check.
void checkConnections();

// What is known of the route from the instrument changed (route_copies.h): the status, which has a
// line for it while the instrument's ports are in use, is announced at once; the notices say it
// once the answer time-out has passed, when the copies of the answer that taught it have all come
// (so three routes are told once, not as two and then three), and not again when the same is
// learnt at the next connect.
void tellRouteCopies();

// Runs checkConnections() every kConnectionCheckMs from now on (MIDI start-up); stop at shut-down.
void startConnectionChecks();
void stopConnectionChecks();

// A changed status is announced on the change hub as Subject::MidiStatus.

}  // namespace MIDI_OSX_Module
