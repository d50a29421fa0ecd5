#include "midi/protocol/inbound/inbound_router.h"

#include <cstdint>
#include <memory>

#include "codec/midi_codec.h"
#include "midi/ports/incoming_notes.h"
#include "midi/ports/sysex_traffic_tap.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "model/core/change_hub.h"
#include "model/core/installed_pointer.h"
#include "model/objects/edit_state.h"

namespace ZR5_MIDI_Module {

namespace {
constexpr std::uint8_t kFirstRealTime = 0xF8;

// The installed handlers, else the defaults.
PlayMessageHandlers& play() {
    static PlayMessageHandlers defaults;
    if (PlayMessageHandlers* handlers = InstalledPointer<PlayMessageHandlers>::get()) return *handlers;
    return defaults;
}

// What the on-screen keyboard of `channel` shows of a key or a wheel.
void tellPianoNote(int channel, int note, bool on) { changeHub().notify({Subject::PianoNote, channel, kAny, note, on ? 1 : 0}); }
void tellPianoWheel(int channel, int wheel, int value) {
    changeHub().notify({Subject::PianoWheel, channel, kAny, wheel, value});
}

std::uint8_t byteAt(const platform::ByteBuffer& data, std::size_t i) { return data.u8(i); }

void dispatch(const platform::ByteBuffer& message) {
    // The receive object may be replaced while it handles the message; it stays alive until done.
    const std::shared_ptr<FIFOClass> fifo = protocolState().FIFO;
    fifo->Receive(message);
}

// A message taken for a copy: a send spool judges whether it answers its message in flight after
// all (a route may double some messages and not others, and two answers may say the same).
void handCopyToSpool(const platform::ByteBuffer& message) {
    if (!protocolState().SendSpoolON) return;
    if (const auto entry = protocolState().spoolReplies.takenForCopy) entry(message);
}

void complete() {
    protocolState().MINM = protocolState().MIDImex;
    protocolState().MIDImex.clear();
    MIDI_Module::TapSysexReceived(protocolState().MINM);
    // What the message means is read once, here (arrival_reading.h); whoever handles it asks.
    const platform::ByteBuffer& message = protocolState().MINM;
    switch (protocolState().arrivals.read(message).meaning) {
    case ArrivalMeaning::Copy: return;
    case ArrivalMeaning::OwedCopy: return handCopyToSpool(message);
    default: return dispatch(message);
    }
}

// The message being assembled is cut off before its F7 and discarded. The receive under way hears
// of it, as an answer that may have come damaged; it takes none of its bytes.
// The buffer keeps its room for the next message: nothing is moved out of it when nothing was open.
void cutOff() {
    if (protocolState().MIDImex.empty()) return;
    const platform::ByteBuffer cut = protocolState().MIDImex;
    protocolState().MIDImex.clear();
    protocolState().I_O_I.AnswerCutOff(cut);
}

// F0, F7 or a data byte, outside any short message.
void assembleByte(std::uint8_t byte) {
    if (byte == MIDI_codec_Module::kStartOfExclusive) {
        cutOff();  // whatever was open is discarded
        protocolState().MIDImex.append(byte);
        return;
    }
    if (protocolState().MIDImex.empty()) return;  // not inside a message
    protocolState().MIDImex.append(byte);
    if (byte == MIDI_codec_Module::kEndOfExclusive) return complete();
    if (protocolState().MIDImex.size() + 1 > kMaxSysexLength) protocolState().MIDImex.clear();  // too long to be the instrument's
}

// The length of the short message that a status byte other than F0 and F7 begins, data included.
std::size_t shortMessageLength(std::uint8_t status) {
    switch (status) {
    case 0xF1: return 2;  // time code quarter frame
    case 0xF2: return 3;  // song position
    case 0xF3: return 2;  // song select
    case 0xF4:
    case 0xF5:
    case 0xF6: return 1;  // undefined, tune request
    default: break;
    }
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 2 : 3;
}

bool isShortMessageStatus(std::uint8_t byte) {
    return byte >= 0x80 && byte < kFirstRealTime && byte != MIDI_codec_Module::kStartOfExclusive && byte != MIDI_codec_Module::kEndOfExclusive;
}

void noteOn(int channel, int note, int velocity) {
    const ChangeHub& hub = changeHub();
    // A note-on of velocity 0 is a key let go: the learn dialogs take only keys struck, so that
    // releasing the first key of a range does not count as its second.
    if (velocity > 0) {
        hub.notify({Subject::LearnNote, kAny, kAny, kAny, note});
        hub.notify({Subject::LearnVelocity, kAny, kAny, kAny, velocity});
    }
    if (protocolState().Accept_Note > 0 || hub.isSubscribed(Subject::PlayedNote)) Accept_NT(channel, note, velocity);
    tellPianoNote(channel, note, true);
    hub.notify({Subject::StepKey, kAny, kAny, kAny, note});
}

// One complete short message; system common messages are not used.
void routeShortMessage(const platform::ByteBuffer& data) {
    const int status = byteAt(data, 0);
    if (status >= MIDI_codec_Module::kStartOfExclusive) return;
    const int kind = status & 0xF0;
    const int channel = status & 0x0F;
    const int n = byteAt(data, 1);
    const int v = data.size() == 3 ? byteAt(data, 2) : 0;
    switch (kind) {
    case 0x90: noteOn(channel, n, v); break;
    case 0x80:
        tellPianoNote(channel, n, false);
        break;
    case 0xB0:
        play().Accept_CC(data);
        if (n == 1) tellPianoWheel(channel, kModulationWheel, v);
        break;
    case 0xC0: play().Accept_PC(data); break;
    case 0xE0:
        tellPianoWheel(channel, kPitchWheel, v);  // the 7-bit high byte
        break;
    default: break;  // key and channel pressure
    }
}

}  // namespace

void RouteInbound(const platform::ByteBuffer& data) {
    platform::ByteBuffer shortMessage;  // the short message being read from this unit; empty: none
    for (const std::uint8_t byte : data) {
        if (byte >= kFirstRealTime) continue;  // real-time bytes may sit anywhere
        if (isShortMessageStatus(byte)) {
            cutOff();  // an open SysEx message is cut off
            shortMessage.clear();
            shortMessage.append(byte);
        } else if (!shortMessage.empty() && byte < 0x80) {
            shortMessage.append(byte);
        } else {
            shortMessage.clear();
            assembleByte(byte);
            continue;
        }
        if (shortMessage.size() == shortMessageLength(byteAt(shortMessage, 0))) {
            routeShortMessage(shortMessage);
            shortMessage.clear();
        }
    }
}

void ReceiveLocalEcho(const platform::ByteBuffer& message) { dispatch(message); }


void installPlayMessageHandlers(PlayMessageHandlers* handlers) { InstalledPointer<PlayMessageHandlers>::install(handlers); }

}  // namespace ZR5_MIDI_Module
