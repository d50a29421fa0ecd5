#pragma once
// What the two programs of the JACK MIDI test send each other, and how they wait for it.
//
// The editor program makes a virtual source and a virtual destination, the peer program the same;
// each connects an input port and an output port to the other's virtual ports. Then:
//   1. the peer sends peerMessages() from its output port to the editor's virtual input;
//   2. the editor checks them, and sends editorMessages() through its virtual output and through
//      its output port (to the peer's virtual input), in one go;
//   3. the peer checks both copies and sends peerMessages() through its virtual output, to the
//      editor's input port; the editor checks them and sends doneMessage() through its virtual
//      output, which lets the peer end; the editor ends when the peer's ports are gone.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "manual_loop.h"
#include "platform/events/event_loop.h"
#include "platform/midi/midi_client.h"

namespace jack_exchange {

inline constexpr const char* kEditorClient = "zr5-editor";
inline constexpr const char* kPeerClient = "zr5-peer";
inline constexpr const char* kEditorVirtualOutput = "ZR5 Test Virtual-Output Port";
inline constexpr const char* kEditorVirtualInput = "ZR5 Test Virtual-Input Port";
inline constexpr const char* kPeerVirtualOutput = "peer-out";
inline constexpr const char* kPeerVirtualInput = "peer-in";
// Each side's messages take some seconds on their way through the default MIDI buffer.
inline constexpr std::chrono::seconds kPatience{60};

// How many messages the editor sends in one burst after its first ones, and how many differing
// messages a comparison tells at most.
inline constexpr int kBurstLength = 10000;
inline constexpr int kDifferencesTold = 10;

// Long SysEx (longer than one JACK event can hold) and short messages of every length, with
// different contents for each side; the editor's end with a burst of kBurstLength short messages
// and short SysEx interleaved, all handed to the port at once.
std::vector<platform::MidiMessage> editorMessages();
std::vector<platform::MidiMessage> peerMessages();
platform::MidiMessage doneMessage();

using Loop = jack_editor::ManualLoop;

// Runs the event loop until done() holds; false when kPatience runs out first.
bool runUntil(Loop& loop, const std::function<bool()>& done);

// Waits for the endpoint named port of a JACK client whose name begins with client (the platform
// layer adds the port's role to the program's name) to be listed.
std::optional<platform::MidiEndpoint> waitForEndpoint(Loop& loop,
                                                      const std::function<std::vector<platform::MidiEndpoint>()>& list,
                                                      const std::string& client, const std::string& port);

// True when received equals expected byte for byte; otherwise prints where they differ.
bool sameMessages(const std::string& what, const std::vector<platform::MidiMessage>& received,
                  const std::vector<platform::MidiMessage>& expected);

// A handler that appends each message to messages.
platform::MidiHandler recordInto(std::vector<platform::MidiMessage>& messages);

}  // namespace jack_exchange
