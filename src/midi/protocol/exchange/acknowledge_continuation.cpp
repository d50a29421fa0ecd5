/*
 * Keeps one follow-up pending in the protocol state and runs it when ACK_ACTION is called. Arm
 * stores the code, the command's header bytes and a one-shot timer; Answers compares an
 * acknowledgement with those bytes. ACK_ACTION does no matching itself, so Answers has to be asked
 * first. A zone's channel leaves through the change hub and reaches the targets subscribed with
 * Listen.
 */
#include "midi/protocol/exchange/acknowledge_continuation.h"

#include <memory>
#include <optional>
#include <vector>

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "platform/events/timer.h"

// `targets` is held by reference and must outlive the returned subscription.
Subscription Listen(ContinuationTargets& targets) {
    return changeHub().subscribe({Subject::ZoneChannelAcknowledged},
                                 [&targets](const Change& c) { targets.Set_Zone_Channel(c.layer, c.value); });
}

namespace Opcode_Module {

namespace {

using DumpFrame::kFirstHeaderByte;
using DumpFrame::kLastHeaderByte;
using ObjectKinds::kTypeEffectChain;
using ObjectKinds::kTypeProgram;
using ObjectKinds::kTypeSetup;
constexpr int kSetupZoneSection = 2;

// The command the armed code waits for (a code written directly afterwards carries no command) and
// its time-out live in the transport: protocolState().expected, protocolState().expiry.


void disarm() {
    protocolState().expected.reset();
    if (protocolState().expiry) protocolState().expiry->setMode(platform::Timer::Mode::Off);
}

// A fresh timer for every arming, made by the timer factory in place at that moment.
void startExpiry() {
    protocolState().expiry = platform::makeTimer();
    protocolState().expiry->setPeriod(RequestTransaction::kAnswerTimeoutMs);
    protocolState().expiry->setAction([] {
        // The code is dropped only while it is still the armed one: a different code written
        // directly since then has no time-out and stays pending.
        if (protocolState().expected && protocolState().expected->code == protocolState().ACK_OPCODE) protocolState().ACK_OPCODE = 0;
        protocolState().expected.reset();
    });
    protocolState().expiry->setMode(platform::Timer::Mode::Single);
}

void zoneChannel(int type, int d) {
    if (type != kTypeSetup || d == DumpFrame::kSegmentSetupBase) return disarm();
    if (d == kSetupZoneSection) {
        // Disarmed before the notice, so that anything a subscriber arms during the call is not
        // cleared afterwards.
        disarm();
        changeHub().notify(
            {Subject::ZoneChannelAcknowledged, kAny, protocolState().ACK_VALUE[0], kAny, protocolState().ACK_VALUE[1]});
        return;
    }
    // ACK_ACTION cleared the code before this call, so it is put back; the awaited command and its
    // running timer were left alone, and the wait is not prolonged.
    protocolState().ACK_OPCODE = kZoneChannel;  // waits on for the zone section
}

void readDeleted(int type, int id) {
    disarm();
    auto& windows = TransferWindows::view();
    switch (type) {
        case kTypeProgram:
            windows.ShowRecR(TransferWindows::kReadProgram, 5, 0, 0, id);
            break;
        case kTypeSetup:
            windows.ShowRecR(TransferWindows::kReadSetup, 10, 0, 0, id);
            break;
        case kTypeEffectChain:
            windows.ShowRecR(TransferWindows::kReadEffectChain, 502, 0, 0, id);
            break;
        default:
            break;
    }
}

}  // namespace

void Arm(int code, const platform::ByteBuffer& command) {
    ProtocolState::AwaitedCommand armed{code, {}};
    // The bytes before the command's final F7, from byte 4 up to byte 9.
    for (std::size_t i = kFirstHeaderByte; i <= kLastHeaderByte && i + 1 < command.size(); ++i) {
        // A command of 9 bytes has its F7 at index 8, so bytes 4 to 7 are kept and Answers
        // compares just those four.
        armed.header.push_back(command.u8(i));
    }
    protocolState().ACK_OPCODE = code;
    protocolState().expected = std::move(armed);
    startExpiry();
}

bool Answers(int id, int type, int c, int d, int e) {
    // A code that differs from the armed one was written directly over it, so the stored command
    // no longer applies.
    if (!protocolState().expected || protocolState().expected->code != protocolState().ACK_OPCODE) return true;
    // In the order of the header bytes, with the id split into bank and number: id 300 gives 2 and
    // 44.
    const int fields[] = {type, id / 128, id % 128, c, d, e};
    for (std::size_t i = 0; i < protocolState().expected->header.size(); ++i) {
        if (protocolState().expected->header[i] != fields[i]) return false;
    }
    return true;
}

void ACK_ACTION(int id, int type, int /*c*/, int d, int /*e*/, int /*status*/) {
    const int code = protocolState().ACK_OPCODE;
    protocolState().ACK_OPCODE = 0;
    if (code == kRequestChain) {
        disarm();
        DumpReq_Module::ASK_FX_CHAIN(0, editState().CUR_CHANNEL, protocolState().ACK_LayerPlus);
    } else if (code == kZoneChannel) {
        zoneChannel(type, d);
    } else if (code >= kReadDeleted && code <= kReadDeletedLast) {
        // The type comes from the code, not from the acknowledgement: 3011 gives type 11, a setup.
        readDeleted(code - kReadDeleted, id);
    } else {
        disarm();
    }
}

// Changes the caller's block as well as returning it. A block longer than the name length is not
// cut.
std::string TrimSpaceName(platform::ByteBuffer& block) {
    constexpr std::uint8_t kLowest = 20;
    constexpr std::uint8_t kHighest = 127;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const std::uint8_t byte = block.u8(i);
        if (byte < kLowest || byte > kHighest) block.setU8(i, ' ');
    }
    while (block.size() < ObjectKinds::kNameLength) block.append(static_cast<std::uint8_t>(' '));
    return block.toString();
}

}  // namespace Opcode_Module
