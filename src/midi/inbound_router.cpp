/*
 * Sorts the bytes that come in from the instrument. SysexFilter drops real-time bytes, sends a
 * unit that opens with a channel status to routeChannelMessage, and feeds SysEx bytes one by one
 * to assembleByte, which gathers them in MIDImex across calls. A finished message moves to MINM
 * and goes to the current receive object, the same path that ReceiveLocalEcho takes. Channel
 * messages reach the play handlers and the installed views, and a null view is skipped.
 */
#include "midi/inbound_router.h"

#include <cstdint>
#include <memory>

#include "midi/incoming_notes.h"
#include "midi/receive_declarations.h"
#include "midi/receive_dispatcher.h"
#include "model/global_state.h"

namespace ZR5_MIDI_Module {

// The SysEx being gathered, F0 included; empty means that no message is open.
std::string MIDImex;
std::string MINM;
int Accept_Note = 0;

namespace {

constexpr std::uint8_t kSysexStart = 0xF0;
constexpr std::uint8_t kSysexEnd = 0xF7;
constexpr std::uint8_t kFirstRealTime = 0xF8;

PlayMessageHandlers defaultHandlers;
// These pointers are borrowed: whoever installs a handler or view must replace it or set it to
// null before destroying it.
PlayMessageHandlers* handlers = nullptr;
LearnDialogView* noteCatch = nullptr;
LearnDialogView* veloCatch = nullptr;
KeyboardView* piano = nullptr;
StepKeysView* shiftSteps = nullptr;

PlayMessageHandlers& play() { return handlers ? *handlers : defaultHandlers; }

// The cast matters where char is signed: F0 would otherwise read as -16 and fail the status
// comparisons.
std::uint8_t byteAt(const std::string& data, std::size_t i) { return static_cast<std::uint8_t>(data[i]); }

void dispatch(const std::string& message) {
    // The receive object may be replaced while it handles the message; it stays alive until done.
    const std::shared_ptr<FIFOClass> fifo = ZR5_MIDI_Declarations_Module::FIFO;
    fifo->Receive(platform::ByteBuffer::fromString(message));
}

void complete() {
    // MIDImex is emptied before the dispatch, so bytes that arrive while the message is handled do
    // not join the finished one.
    MINM = MIDImex;
    MIDImex.clear();
    dispatch(MINM);
}

void assembleByte(std::uint8_t byte) {
    if (byte == kSysexStart) {
        MIDImex.assign(1, static_cast<char>(byte));  // whatever was open is discarded
        return;
    }
    if (MIDImex.empty()) return;  // not inside a message
    if (byte == kSysexEnd) {
        MIDImex.push_back(static_cast<char>(byte));
        complete();
        return;
    }
    // The 2 counts this byte and the closing F7, so a message of exactly kMaxSysexLength bytes
    // still passes.
    if (byte >= 0x80 || MIDImex.size() + 2 > kMaxSysexLength) {
        MIDImex.clear();  // cut off by a status byte, or too long to be the instrument's
        return;
    }
    MIDImex.push_back(static_cast<char>(byte));
}

void noteOn(int channel, int note, int velocity) {
    if (noteCatch) noteCatch->SetValue(note);
    if (veloCatch) veloCatch->SetValue(velocity);
    if (Accept_Note > 0 || Declaration_Module::WhatPlay_Win > 0) Accept_NT(channel, note, velocity);
    if (piano && piano->MIDI_CH() == channel) piano->NoteON(note);
    if (shiftSteps && shiftSteps->AcceptArpKey()) shiftSteps->SetByKey(note);
}

// A channel message; only its first message is looked at.
void routeChannelMessage(const std::string& data) {
    const int status = byteAt(data, 0);
    const int kind = status & 0xF0;
    const int channel = status & 0x0F;
    // Program change and channel pressure carry one data byte, the other kinds two; a shorter unit
    // is dropped before its missing bytes are read.
    const std::size_t needed = kind == 0xC0 || kind == 0xD0 ? 2 : 3;
    if (data.size() < needed) return;
    const int n = byteAt(data, 1);
    const int v = needed == 3 ? byteAt(data, 2) : 0;
    switch (kind) {
    case 0x90: noteOn(channel, n, v); break;
    case 0x80:
        if (piano && piano->MIDI_CH() == channel) piano->NoteOFF(n);
        break;
    case 0xB0:
        play().Accept_CC(platform::ByteBuffer::fromString(data));
        if (piano && n == 1 && piano->MIDI_CH() == channel) piano->SetModWheel(v);
        break;
    case 0xC0: play().Accept_PC(platform::ByteBuffer::fromString(data)); break;
    case 0xE0:
        if (piano && piano->MIDI_CH() == channel) piano->SetPitchWheel(v);  // the 7-bit high byte
        break;
    default: break;  // key and channel pressure
    }
}

// The unit without its real-time bytes, which may be interleaved anywhere.
std::string withoutRealTime(const std::string& data) {
    std::string kept;
    kept.reserve(data.size());
    for (char c : data) {
        if (static_cast<std::uint8_t>(c) < kFirstRealTime) kept.push_back(c);
    }
    return kept;
}

}  // namespace

void SysexFilter(const std::string& data) {
    const std::string unit = withoutRealTime(data);
    if (unit.empty()) return;
    const std::uint8_t first = byteAt(unit, 0);
    // Channel messages and the other system messages bypass the assembler, so an open SysEx
    // survives them: the units F0 07, then 90 3C 40, then 01 F7 still yield F0 07 01 F7.
    if (first >= 0x80 && first < kSysexStart) return routeChannelMessage(unit);
    if (first > kSysexStart && first < kSysexEnd) return;  // other system messages
    // A unit that starts with a data byte or F7 lands here too and continues the open message, if
    // there is one.
    for (char c : unit) assembleByte(static_cast<std::uint8_t>(c));
}

void ReceiveLocalEcho(const std::string& message) { dispatch(message); }

void setPlayMessageHandlers(PlayMessageHandlers* h) { handlers = h; }
void setNoteCatch(LearnDialogView* view) { noteCatch = view; }
void setVeloCatch(LearnDialogView* view) { veloCatch = view; }
void setVPiano(KeyboardView* view) { piano = view; }
void setPatShiftEdit(StepKeysView* view) { shiftSteps = view; }

void reset() {
    MIDImex.clear();
    MINM.clear();
    Accept_Note = 0;
    handlers = nullptr;
    noteCatch = nullptr;
    veloCatch = nullptr;
    piano = nullptr;
    shiftSteps = nullptr;
    resetIncomingNotes();
}

}  // namespace ZR5_MIDI_Module
