/*
 * Plays the instrument's side of the MIDI exchange for tests. receive() records a message, gives
 * controller messages and test cues to their own handlers, and lets classify() name the kind of
 * what remains. The kind and the object concerned pick a scripted fault, if there is one; unless
 * the fault drops or refuses the message, handle() passes it on by kind. The picked fault stays in
 * fault_ only while that one message is dealt with.
 */
#include "support/simulated_instrument.h"

#include <utility>

namespace sim {

namespace {

// Values of the function byte, at index 10 of a frame. They are written in two bases: 17 is 0x11,
// the number just before delete's 0x12.
constexpr int kFunctionRequest = 0;
constexpr int kFunctionStore = 17;
constexpr int kFunctionDelete = 0x12;
// F0, maker, model and device id, seven header bytes at indexes 4 to 10, then F7: 4 + 7 + 1 = 12.
// From this length on, index 10 can't be the closing F7.
constexpr std::size_t kFrameLength = 12;  // a frame without payload
constexpr int kObjectFamily = 0x5A;
constexpr int kObjectFamilyAlt = 0x5B;

bool isKeyboardCue(const Bytes& m) {
    return m.size() >= 4 && at(m, 0) == 0xF0 && at(m, 1) == kTestMaker && at(m, 2) == kKeyboardCue &&
           at(m, m.size() - 1) == 0xF7;
}

bool isIdentityRequest(const Bytes& m) {
    return m.size() == 6 && at(m, 1) == 0x7E && at(m, 3) == 0x06 && at(m, 4) == 0x01;
}

std::optional<MessageKind> objectKind(int op) {
    switch (op) {
    case kOpOpen: return MessageKind::ObjectOpen;
    case kOpRead: return MessageKind::ObjectRead;
    case kOpPrepare: return MessageKind::ObjectPrepare;
    case kOpData: return MessageKind::ObjectData;
    case kOpSave:
    case kOpSaveAs: return MessageKind::ObjectSave;
    case kOpDelete: return MessageKind::ObjectDelete;
    default: return std::nullopt;  // answers of the instrument's own kind are not taken
    }
}

constexpr std::size_t kObjectKindByte = 7;  // the kind and id of an object message, in 2 groups each
constexpr std::size_t kObjectIdByte = 9;

NamedObject objectOf(const Bytes& m) {
    if (m.size() <= kObjectIdByte + 2 || (at(m, 4) != kObjectFamily && at(m, 4) != kObjectFamilyAlt)) return {};
    return {getGroups(m, kObjectKindByte, 2), getGroups(m, kObjectIdByte, 2)};
}

MessageKind frameKind(int function) {
    switch (function) {
    case kFunctionRequest: return MessageKind::SectionRequest;
    case kFunctionStore: return MessageKind::StoreCommand;
    case kFunctionDelete: return MessageKind::DeleteCommand;
    default: return MessageKind::SectionData;
    }
}

}  // namespace

Bytes keyboardCue(const std::vector<int>& keys) {
    Bytes cue{0xF0, kTestMaker, kKeyboardCue};
    for (const int key : keys) put(cue, key);
    put(cue, 0xF7);
    return cue;
}

SimulatedInstrument::SimulatedInstrument(Output output) : output_(std::move(output)) {}

void SimulatedInstrument::playKeys(const Bytes& cue) const {
    if (!output_) return;
    const int noteOn = 0x90 + currentChannel;
    // Keys run from index 3 up to the closing F7, which the i + 1 leaves out. A note-on with
    // velocity 0 is a release, so with currentChannel 2 the key 60 goes out as 92 3C and the
    // played velocity, then as 92 3C 00.
    for (std::size_t i = 3; i + 1 < cue.size(); ++i) {
        for (const int velocity : {kPlayedVelocity, 0}) {
            Bytes note;
            for (const int byte : {noteOn, static_cast<int>(at(cue, i)), velocity}) put(note, byte);
            output_(note);
        }
    }
}

std::optional<MessageKind> SimulatedInstrument::classify(const Bytes& m) const {
    if (m.size() < 2 || at(m, 0) != 0xF0 || at(m, m.size() - 1) != 0xF7) return std::nullopt;
    if (isIdentityRequest(m)) {
        const int device = at(m, 2);
        if (device == 0x7F || device == identity.device) return MessageKind::Identity;
        return std::nullopt;
    }
    if (m.size() < 6 || at(m, 1) != kMaker || at(m, 2) != kFrameModel || at(m, 3) != deviceId) return std::nullopt;
    const int family = at(m, 4);
    // Object messages are picked out before the length test because they carry their operation at
    // index 5 and may be shorter than a frame.
    if (family == kObjectFamily || family == kObjectFamilyAlt) return objectKind(at(m, 5));
    if (m.size() < kFrameLength) return MessageKind::Command;
    return frameKind(at(m, 10));
}

void SimulatedInstrument::receive(const Bytes& message) {
    // Recorded before any test, so the list also holds messages that get no answer.
    received.push_back(message);
    if (gone_) return;
    if (isController(message)) return takeController(message);
    if (isKeyboardCue(message)) return playKeys(message);
    if (takePanelCue(message) || takeMasterPanelCue(message)) return;
    const auto kind = classify(message);
    if (!kind) return;  // not for this instrument
    fault_ = faults.take(*kind, objectOf(message));
    // With no fault this stays empty, and an empty optional equals none of the actions, so the
    // message is handled normally.
    const std::optional<FaultAction> action = fault_ ? std::optional(fault_->action) : std::nullopt;
    if (action == FaultAction::Drop || action == FaultAction::GoAway) {
        fault_ = nullptr;
        if (action == FaultAction::GoAway) goAway();
        return;
    }
    if (action == FaultAction::Unasked) sendUnaskedObject(message, *kind);
    if (action == FaultAction::Refuse) {
        refuse(message, *kind, fault_->code);
    } else {
        handle(message, *kind);
    }
    // The message has been handled by now; fault_ is cleared only afterwards because lateMs is
    // still read from it.
    if (action == FaultAction::Late) sendLate(fault_->lateMs);
    fault_ = nullptr;
}

void SimulatedInstrument::handle(const Bytes& message, MessageKind kind) {
    switch (kind) {
    case MessageKind::Identity: {
        Bytes reply{0xF0, 0x7E};
        put(reply, identity.device);
        reply.append(Bytes{0x06, 0x02, 0x07, 0x00, 0x00, 0x00});
        put(reply, identity.model);
        reply.append(nameField(identity.version, 4));
        put(reply, 0xF7);
        answer(reply);
        break;
    }
    case MessageKind::Command: handleCommand(message); break;
    case MessageKind::SectionRequest:
    case MessageKind::SectionData:
    case MessageKind::StoreCommand:
    case MessageKind::DeleteCommand: handleFrame(message); break;
    default: handleObjectMessage(message); break;
    }
}

void SimulatedInstrument::refuse(const Bytes& message, MessageKind kind, int code) {
    switch (kind) {
    case MessageKind::Identity:
    case MessageKind::Command: break;  // these have no way to refuse: nothing comes back
    case MessageKind::SectionRequest:
    case MessageKind::SectionData:
    case MessageKind::StoreCommand:
    case MessageKind::DeleteCommand: {
        // classify() gives these kinds only to messages of 12 bytes or more, so indexes up to 10
        // exist. Bytes 5 and 6 join as 7-bit halves: 2 and 5 give 2 * 128 + 5 = 261.
        FrameHeader header{at(message, 4), at(message, 5) * 128 + at(message, 6), at(message, 7), at(message, 8),
                           at(message, 9), at(message, 10)};
        answer(frame(header, code));
        break;
    }
    default: refuseObject(code); break;
    }
}

}  // namespace sim
