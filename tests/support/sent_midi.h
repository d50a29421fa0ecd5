#pragma once
// Records every message the program sends to the instrument while it lives: SysEx and short
// messages, in order, each at the length it leaves with. It watches the output, so it records
// whether or not MIDI ports are open.

#include <string>
#include <vector>

#include "midi/ports/midi_osx_output.h"
#include "midi/ports/midi_send.h"
#include "midi/transport.h"

namespace test_support {

// The send side back to its start: every switch off, no port chosen, no SysEx remembered. The
// ports themselves stay open (resetTransport() would close them).
inline void resetSendSide() {
    Transport& t = transport();
    for (bool Transport::*flag :
         {&Transport::MI_ClockOn, &Transport::MI_Update, &Transport::VF_SysexOn, &Transport::VF_CCOn,
          &Transport::VF_ClockOn, &Transport::VF_NoteOn, &Transport::VF_PRGOn, &Transport::VFO_CCOn,
          &Transport::VFO_ClockOn, &Transport::VFO_NoteOn, &Transport::VFO_SysexOn, &Transport::MC_CCOn,
          &Transport::MC_PrgOn, &Transport::MC_ClockOn, &Transport::MC_NoteOn, &Transport::MC_SysexOn,
          &Transport::VFO_MIDIINOn, &Transport::VF_Update}) {
        t.*flag = false;
    }
    t.MIDIPORT_OUT_COUNT = t.MIDIPORT_IN_COUNT = 0;
    t.MIDIPORT_OUT_NAME.fill({});
    t.MIDIPORT_IN_NAME.fill({});
    t.MIDI_OUT_NUMBER = t.MIDI_IN_NUMBER = t.MIDI_KBD_NUMBER = 0;
    t.MIDI_OUT_STRING.clear();
    t.MIDI_IN_STRING.clear();
    t.MIDI_KBD_STRING.clear();
    t.SysexSend.clear();
    t.settingsFileUnreadable = false;
}

class SentMidi {
public:
    SentMidi() {
        resetSendSide();
        MIDI_OSX_Module::setSendTap([this](const platform::ByteBuffer& message, bool copy) {
            messages.push_back(message);
            copies.push_back(copy);
        });
    }
    ~SentMidi() {
        MIDI_OSX_Module::setSendTap(nullptr);
        resetSendSide();
    }
    SentMidi(const SentMidi&) = delete;
    SentMidi& operator=(const SentMidi&) = delete;

    std::vector<platform::ByteBuffer> messages;
    std::vector<bool> copies;  // the copy flag each message was sent with
};

}  // namespace test_support
