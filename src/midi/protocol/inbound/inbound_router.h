#pragma once
// The single entry of everything the instrument sends. Each unit that the instrument input
// delivers (one message, or one packet's bytes) is read byte by byte: notes, controllers, program
// changes and pitch bend go to the windows and handlers that want them; SysEx bytes are assembled
// into whole messages, each handed to the receive object (ZR5_MIDI_Declarations_Module::FIFO).
//
// SysEx assembly starts only at F0 and ends at F7, and may span units. Real-time bytes (F8 to FF)
// are dropped wherever they are and leave an open message alone. Any other status byte, in
// whatever unit it comes, ends an open message and discards it: a channel message (handled) or a
// system common message F1 to F6 (ignored), each with its data bytes. An F0 inside an open message
// discards it too and starts another. What was discarded so is handed, untaken, to the object
// receive engine (IOClass::AnswerCutOff), which judges whether it was the answer it waits for, come
// damaged. A message that grows beyond
// kMaxSysexLength is discarded too. Data bytes outside a message, and a short message cut off by
// the end of its unit, are dropped. Several messages in one unit are handled one by one.

#include <cstddef>
#include <string>

#include "midi/ports/inbound_entry.h"
#include "model/views/played_input_views.h"
#include "platform/data/byte_buffer.h"

namespace ZR5_MIDI_Module {

// The longest SysEx message taken, F0 and F7 included.
constexpr std::size_t kMaxSysexLength = 65536;

// One unit from the instrument input, which the ports hand over (ports/inbound_entry.h).
void RouteInbound(const platform::ByteBuffer& data);

// A complete message the program sent itself, to be applied as if the instrument had sent it. It
// goes straight to the receive object and leaves an incoming message being assembled untouched.
void ReceiveLocalEcho(const platform::ByteBuffer& message);

// The play handlers are the defaults below unless others are installed (tests install recorders). The
// windows below listen while they are open (Listen): the router announces what was played
// (Subject::LearnNote, LearnVelocity, PianoNote, PianoWheel, StepKey), and with none listening
// nothing is shown.

// The controller, program-change and note handlers.
class PlayMessageHandlers {
public:
    virtual ~PlayMessageHandlers() = default;
    // The defaults keep the values and tell the windows (incoming_controllers.h).
    virtual void Accept_CC(const platform::ByteBuffer& message);
    virtual void Accept_PC(const platform::ByteBuffer& message);
};
// The handlers from now on (nullptr: the defaults).
void installPlayMessageHandlers(PlayMessageHandlers* handlers);

using LearnDialogView = PlayedInput::LearnDialogView;
using NoteCatchView = PlayedInput::NoteCatchView;
using VeloCatchView = PlayedInput::VeloCatchView;
using KeyboardView = PlayedInput::KeyboardView;
using StepKeysView = PlayedInput::StepKeysView;
using KeyboardListening = PlayedInput::KeyboardListening;

// The wheels a PianoWheel change names (its parameter).
inline constexpr int kPitchWheel = 0;
inline constexpr int kModulationWheel = 1;

}  // namespace ZR5_MIDI_Module
