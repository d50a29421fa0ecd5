#pragma once
// The parameter-change message: one edit of one parameter sent as a run of controller messages
// (controllers 110..114 for the address, 118 and 119 for the value) on one MIDI channel.
//
// Address parts that repeat those of the previous message are left out; the previous address is kept
// in six last-sent registers. Writing 0 into NRPN_1 forces the next message to carry its full address.

namespace NRPN_Module {

// The values an NRPN carries (MIDI_codec_Module::kNrpnValueOffset is added before the split).
constexpr int kMinValue = -8192;
constexpr int kMaxValue = 8191;

// Sends one message whose value is already split into high and low parts, each held to 0..127. A
// channel outside 0..15, or an object, sub-object or address part outside 0..127, sends nothing
// and leaves the registers as they were; so does every message off line (MIDI_Module::OnLine()
// false). The registers change only after the whole run has gone.
void Send_NRPN(int channel, int object, int sub, int a1, int a2, int a3, int high, int low);

// Sends one message for a signed value: the value is clamped to -8192..8191, offset by 8192 and split.
void Send_NRPN_Any(int channel, int object, int sub, int a1, int a2, int a3, int value);

// The two 7-bit parts (high, low) of a signed value as Send_NRPN_Any sends them.
struct ValueParts {
    int high;
    int low;
};
ValueParts SplitValue(int value);

}  // namespace NRPN_Module
