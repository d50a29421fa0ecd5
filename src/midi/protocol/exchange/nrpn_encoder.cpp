#include "midi/protocol/exchange/nrpn_encoder.h"

#include <algorithm>
#include <array>

#include "codec/midi_codec.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/protocol_state.h"

namespace NRPN_Module {

namespace {

// How far the new message's address agrees with the last one sent.
enum Agreement {
    kNewChannelOrObject = 0,  // channel or object code differs
    kNewSubObject = 1,        // same channel and object, another sub-object
    kSameSubObject = 2,       // same channel, object and sub-object
};

// When one controller of the run is sent.
enum When {
    kNever,
    kAlways,
    kIfChanged,  // only when its part differs from the last-sent register
};

// The parts of one message, in controller order.
enum Part { kObject, kSub, kFirst, kSecond, kThird, kHigh, kLow, kPartCount };

// The controller run, one row per controller in the order they go out, with what decides whether
// each is sent for each kind of agreement. The third address part and the value always go.
struct RunRow {
    int controller;
    Part part;
    std::array<When, 3> when;  // indexed by Agreement
};

constexpr std::array<RunRow, kPartCount> kRun = {{
    {110, kObject, {kAlways, kNever, kNever}},
    {111, kSub, {kAlways, kAlways, kNever}},
    {112, kFirst, {kAlways, kAlways, kIfChanged}},
    {113, kSecond, {kAlways, kAlways, kIfChanged}},
    {114, kThird, {kAlways, kAlways, kAlways}},
    {118, kHigh, {kAlways, kAlways, kAlways}},
    {119, kLow, {kAlways, kAlways, kAlways}},
}};

bool isDataByte(int value) { return value >= 0 && value <= 127; }

Agreement agreementWith(int channel, int object, int sub) {
    if (channel != protocolState().NRPN_0 || object != protocolState().NRPN_1) return kNewChannelOrObject;
    if (sub != protocolState().NRPN_2) return kNewSubObject;
    return kSameSubObject;
}

// The last-sent register a part is compared with (only the parts that can be left out when
// unchanged have one).
int lastSent(Part part) {
    return part == kFirst ? protocolState().NRPN_3 : part == kSecond ? protocolState().NRPN_4 : -1;
}

}  // namespace

void Send_NRPN(int channel, int object, int sub, int a1, int a2, int a3, int high, int low) {
    // An address part that is not a data byte would name another parameter (or make a status
    // byte): such a message is not sent at all, and the registers keep the last message sent.
    if (channel < 0 || channel > 15) return;
    if (!MIDI_Module::OnLine()) return;  // an edit made off line is kept and not sent
    for (int part : {object, sub, a1, a2, a3}) {
        if (!isDataByte(part)) return;
    }
    const std::array<int, kPartCount> parts = {object, sub, a1, a2, a3, std::clamp(high, 0, 127),
                                               std::clamp(low, 0, 127)};
    const Agreement agreement = agreementWith(channel, object, sub);
    for (const RunRow& row : kRun) {
        const When when = row.when[agreement];
        const int value = parts[row.part];
        if (when == kNever || (when == kIfChanged && value == lastSent(row.part))) continue;
        MIDI_Module::Send_CC(true, 0xB0 + channel, row.controller, value);
    }
    // Only a message that went out whole becomes the last one sent.
    ProtocolState& last = protocolState();
    last.NRPN_0 = channel;
    last.NRPN_1 = object;
    last.NRPN_2 = sub;
    last.NRPN_3 = a1;
    last.NRPN_4 = a2;
    last.NRPN_5 = a3;
    DumpReq_Module::EditSent(channel, object, sub);
}

ValueParts SplitValue(int value) {
    const int v = std::clamp(value, kMinValue, kMaxValue) + MIDI_codec_Module::kNrpnValueOffset;
    return {v / 128, v % 128};
}

void Send_NRPN_Any(int channel, int object, int sub, int a1, int a2, int a3, int value) {
    const ValueParts parts = SplitValue(value);
    Send_NRPN(channel, object, sub, a1, a2, a3, parts.high, parts.low);
}

}  // namespace NRPN_Module
