#pragma once
// The parameters of a setup's effect block, which the master's effects block lays out the same way:
// the EQ, the compressor and their bar, the effect allocation, aux sends and channel outputs of the
// 16 MIDI channels, and the aux overrides. One row per parameter holds every fact about it once: its
// number (the index of its control in the setup control table), its caption, its range, the code of
// its value text (the setup labels), the look of its control, the panel that shows it, where its
// value lies in the effect block, how an edit writes it there and the address of the parameter-change
// message (object 6 for the setup, 15 for the master) it is sent with. A channel block is one row for its 16 controls: channel c (1..16)
// is number + c - 1, captioned by the row's caption followed by c, at position + (c - 1) * step.
// The setup and master effect, EQ and compressor tables and the decoding of the effect block are
// built from these rows or read through them; a panel's geometry stays in its own rows.

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>

#include "codec/object_kinds.h"
#include "model/parameters/parameter_facts.h"
#include "model/setup/setup_parameter_fields.h"

namespace setup_effects {

using parameter_facts::Address;
using parameter_facts::Range;

// The kind of control a panel shows the parameter with.
enum class Look { Field, Knob };

// The panel (and, for the master, the page) that shows a parameter.
enum class Panel {
    Eq, Compressor, EqBar,
    FxAllocation, Aux1SendOutput, Aux2SendOutput, Aux1SendLevel, Aux2SendLevel,
    UnshownAux1, UnshownAux2, ChannelOutput,
    Aux1Override, Aux2Override, Aux1OverrideOutput, Aux2OverrideOutput,
};

// How the value is read from the effect block, at the field's position p.
enum class Reading {
    None,              // not read: no byte of the block holds it
    Byte,              // byte p
    SignedPair,        // byte p, less 256 when byte p - 1 is not 0
    ValueAfterMarker,  // byte p + 1
    MarkedPair,        // -1 when byte p is 128 or more, else byte p + 1
    Word,              // byte p * 256 + byte p + 1
    Allocation,        // 0 when byte p is 0, else byte p plus byte p + kAllocationSecondPart
};

// The second part of a channel's effect allocation lies this many bytes after the first.
inline constexpr int kAllocationSecondPart = 16;

using Form = setup_parameter_fields::EffectForm;

// Where a value lies in the effect block: its field's position (the first channel's), the step
// from one channel to the next, how it is read and the form an edit writes it in; position -1 for a
// value the block does not hold.
struct BytePlace {
    int position;
    int step;
    Reading reading;
    Form form;
    constexpr bool exists() const { return position >= 0; }
};

struct EffectParameter {
    int number;
    int channels;      // 16 for a channel block, 1 otherwise
    const char* name;  // a channel block's caption before the channel number
    Range range;
    int text;  // the formatter code of its value text
    Look look;
    Panel panel;
    BytePlace place;
    Address address;  // of the (first channel's) parameter-change message; see addressOf
};

using ObjectKinds::kChannels;

// An EQ, compressor or bar control is 2000 plus its position in the effect block.
inline constexpr int kEqCells = 2000;

namespace rows {

using L = Look;
using P = Panel;
using R = Reading;
using F = Form;

inline constexpr BytePlace kNoPlace{-1, 0, R::None, F::Byte};
using parameter_facts::kNoAddress;

// In number order. The in/out and character switches are read by their low byte; the knobs by their
// signed pair. The EQ, compressor and bar fields have no address: an edit of them sends the whole
// block. The unshown aux blocks are not in the block; the channel outputs are read from it, never
// written: an output ("Auto", "Main", "Sub") is sent under its address and the block is asked for
// again.
inline constexpr EffectParameter kAll[] = {
    {2189, 1, "In/Out", {0, 1}, 104, L::Field, P::Eq, {189, 0, R::Byte, F::SignedPair}, kNoAddress},
    {2191, 1, "Gain", {-127, 48}, 107, L::Knob, P::Eq, {191, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2193, 1, "Freq", {-11, 127}, 108, L::Knob, P::Eq, {193, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2195, 1, "Out Gain", {-127, 48}, 107, L::Knob, P::Eq, {195, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2197, 1, "Gain", {-127, 48}, 107, L::Knob, P::Eq, {197, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2199, 1, "Freq", {-11, 127}, 108, L::Knob, P::Eq, {199, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2201, 1, "Gain", {-127, 48}, 107, L::Knob, P::Eq, {201, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2203, 1, "Freq", {-11, 127}, 108, L::Knob, P::Eq, {203, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2205, 1, "Width", {0, 151}, 109, L::Knob, P::Eq, {205, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2207, 1, "Gain", {-127, 48}, 107, L::Knob, P::Eq, {207, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2209, 1, "Freq", {0, 127}, 108, L::Knob, P::Eq, {209, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2211, 1, "Width", {0, 151}, 109, L::Knob, P::Eq, {211, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2213, 1, "Gain", {-127, 48}, 107, L::Knob, P::Eq, {213, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2215, 1, "Freq", {0, 127}, 108, L::Knob, P::Eq, {215, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2217, 1, "Width", {0, 150}, 109, L::Knob, P::Eq, {217, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2231, 1, "In/Out", {0, 1}, 104, L::Field, P::Compressor, {231, 0, R::Byte, F::SignedPair}, kNoAddress},
    {2233, 1, "SC Input", {0, 2}, 105, L::Field, P::Compressor, {233, 0, R::Byte, F::SignedPair}, kNoAddress},
    {2235, 1, "Fdbk Com Prs", {0, 1}, 104, L::Field, P::Compressor, {235, 0, R::Byte, F::SignedPair}, kNoAddress},
    {2237, 1, "Out Gain", {-128, 48}, 107, L::Knob, P::Compressor, {237, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2239, 1, "ComPrsChar", {0, 2}, 106, L::Field, P::Compressor, {239, 0, R::Byte, F::SignedPair}, kNoAddress},
    {2241, 1, "Crossover 1", {-11, 127}, 108, L::Knob, P::Compressor, {241, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2243, 1, "Crossover 2", {-11, 127}, 108, L::Knob, P::Compressor, {243, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2245, 1, "Attack", {0, 254}, 110, L::Knob, P::Compressor, {245, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2247, 1, "Release", {0, 255}, 111, L::Knob, P::Compressor, {247, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2249, 1, "Smth", {0, 254}, 110, L::Knob, P::Compressor, {249, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2251, 1, "Ratio", {0, 89}, 112, L::Knob, P::Compressor, {251, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2253, 1, "Threshold", {-127, 0}, 107, L::Knob, P::Compressor, {253, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2255, 1, "MakeUp", {-128, 48}, 107, L::Knob, P::Compressor, {255, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2257, 1, "Attack", {0, 254}, 110, L::Knob, P::Compressor, {257, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2259, 1, "Release", {0, 255}, 111, L::Knob, P::Compressor, {259, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2261, 1, "Smth", {0, 254}, 110, L::Knob, P::Compressor, {261, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2263, 1, "Ratio", {0, 89}, 112, L::Knob, P::Compressor, {263, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2265, 1, "Threshold", {-127, 0}, 107, L::Knob, P::Compressor, {265, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2267, 1, "MakeUp", {-128, 48}, 107, L::Knob, P::Compressor, {267, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2269, 1, "Attack", {0, 254}, 110, L::Knob, P::Compressor, {269, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2271, 1, "Release", {0, 255}, 111, L::Knob, P::Compressor, {271, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2273, 1, "Smth", {0, 254}, 110, L::Knob, P::Compressor, {273, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2275, 1, "Ratio", {0, 89}, 112, L::Knob, P::Compressor, {275, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2277, 1, "Threshold", {-127, 0}, 107, L::Knob, P::Compressor, {277, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2279, 1, "MakeUp", {-128, 48}, 107, L::Knob, P::Compressor, {279, 0, R::SignedPair, F::SignedPair}, kNoAddress},
    {2282, 1, "Order", {0, 1}, 113, L::Field, P::EqBar, {282, 0, R::Byte, F::Byte}, kNoAddress},
    {2283, 1, "Bypass", {0, 1}, 114, L::Field, P::EqBar, {283, 0, R::Byte, F::Byte}, kNoAddress},
    {2284, 1, "Mode", {0, 1}, 115, L::Field, P::EqBar, {284, 0, R::Byte, F::Byte}, kNoAddress},
    {3000, kChannels, "", {0, 1}, 100, L::Field, P::FxAllocation, {2, 1, R::Allocation, F::Byte}, {1, 0, 0}},
    {3100, kChannels, "", {0, 2}, 117, L::Field, P::Aux1SendOutput, {98, 2, R::ValueAfterMarker, F::ValuePair}, {1, 0, 4}},
    {3162, 1, "Chain", {0, 2560}, 101, L::Field, P::Aux1Override, {162, 0, R::Word, F::Word}, {0, 0, 0}},
    {3164, 1, "Chain", {0, 2560}, 101, L::Field, P::Aux2Override, {164, 0, R::Word, F::Word}, {0, 0, 1}},
    {3167, 1, "Override", {0, 2}, 102, L::Field, P::Aux1Override, {167, 0, R::Byte, F::Byte}, {0, 0, 2}},
    {3169, 1, "Override", {0, 2}, 102, L::Field, P::Aux2Override, {169, 0, R::Byte, F::Byte}, {0, 0, 3}},
    {3171, 1, "AUX 1 Override Chain Output", {0, 2}, 122, L::Field, P::Aux1OverrideOutput, {171, 0, R::Byte, F::Byte}, {0, 0, 4}},
    {3173, 1, "AUX 2 Override Chain Output", {0, 2}, 122, L::Field, P::Aux2OverrideOutput, {173, 0, R::Byte, F::Byte}, {0, 0, 5}},
    {3174, 1, "Mod Override", {0, 255}, 103, L::Field, P::Aux1Override, {174, 0, R::Byte, F::Byte}, {0, 0, 6}},
    {3175, 1, "Mod Override", {0, 255}, 103, L::Field, P::Aux2Override, {175, 0, R::Byte, F::Byte}, {0, 0, 7}},
    {3200, kChannels, "", {0, 2}, 117, L::Field, P::Aux2SendOutput, {130, 2, R::ValueAfterMarker, F::ValuePair}, {1, 0, 5}},
    {3300, kChannels, "AUX 1 chn ", {-1, 127}, 116, L::Field, P::Aux1SendLevel, {34, 2, R::MarkedPair, F::LevelPair}, {1, 0, 2}},
    {3400, kChannels, "AUX 2 chn ", {-1, 127}, 116, L::Field, P::Aux2SendLevel, {66, 2, R::MarkedPair, F::LevelPair}, {1, 0, 3}},
    {3500, kChannels, "AUX 1 chn ", {-1, 127}, 100, L::Field, P::UnshownAux1, kNoPlace, kNoAddress},
    {3600, kChannels, "AUX 2 chn ", {-1, 127}, 100, L::Field, P::UnshownAux2, kNoPlace, kNoAddress},
    {3700, kChannels, "Out  ", {0, 2}, 122, L::Field, P::ChannelOutput, {286, 2, R::Byte, F::Byte}, {1, 0, 6}},
};

inline constexpr int kLastNumber = kAll[std::size(kAll) - 1].number;
inline constexpr auto kIndex = parameter_facts::indexByNumber<kLastNumber>(kAll);

}  // namespace rows

// Every effect parameter (a channel block once), in number order.
inline constexpr std::span<const EffectParameter> kEffectParameters{rows::kAll};

// Whether a number is an effect parameter's (a channel block's first number).
constexpr bool isParameter(int number) {
    return number >= 0 && number <= rows::kLastNumber && rows::kIndex[static_cast<std::size_t>(number)] >= 0;
}

// The row of a number; nullptr for a number that is no effect parameter's (a channel block is
// found by its first number).
constexpr const EffectParameter* find(int number) { return parameter_facts::rowOf(rows::kAll, rows::kIndex, number); }

// The row of a number that must be one (a compile-time error otherwise when evaluated so).
constexpr const EffectParameter& at(int number) {
    if (!isParameter(number)) throw "no effect parameter of this number";
    return rows::kAll[static_cast<std::size_t>(rows::kIndex[static_cast<std::size_t>(number)])];
}

// The position in the effect block of a channel's value (channel 1 for a single parameter).
constexpr int positionOf(const EffectParameter& p, int channel) { return p.place.position + (channel - 1) * p.place.step; }

// Whether an edit writes the value into the block: all that the block holds but the channel outputs.
constexpr bool written(const EffectParameter& p) { return p.place.exists() && p.panel != Panel::ChannelOutput; }

// The address of a channel's parameter-change message (channel 1 for a single parameter): a
// channel block's names the channel, from 0, in its second part.
constexpr Address addressOf(const EffectParameter& p, int channel) {
    return {p.address.s, p.address.i + channel - 1, p.address.p};
}

// The setup's send knobs turn from -1 ("PRG") to 120 (24 dB): a setup send level's control and its
// edits are held to this range, the named override of the row's (which the master's table keeps).
inline constexpr Range kSetupSendLevelRange{-1, 120};

// The range of a setup control and of its edits: the row's, or the send levels' override.
constexpr Range setupRange(const EffectParameter& p) {
    return p.panel == Panel::Aux1SendLevel || p.panel == Panel::Aux2SendLevel ? kSetupSendLevelRange : p.range;
}

// Parameters that other code treats apart, by name: the effect chains of the two aux overrides and
// the EQ and compressor bar's switches.
inline constexpr int kAux1Chain = 3162;
inline constexpr int kAux2Chain = 3164;
inline constexpr int kAux1Override = 3167;
inline constexpr int kAux2Override = 3169;
inline constexpr int kLastOverride = 3175;  // the override run is 3162 (kAux1Chain) to 3175
inline constexpr int kBarOrder = 2282;
inline constexpr int kBarBypass = 2283;
inline constexpr int kBarMode = 2284;

// The row whose value lies at an effect position, and its channel there (1..16; 1 for a single
// parameter); no row for a position that no row places a value at.
struct RowAtPosition {
    const EffectParameter* row;
    int channel;
};
constexpr RowAtPosition rowAtPosition(int position) {
    for (const EffectParameter& p : kEffectParameters) {
        if (!p.place.exists()) continue;
        for (int c = 1; c <= p.channels; ++c) {
            if (positionOf(p, c) == position) return {&p, c};
        }
    }
    return {nullptr, 0};
}

// The row of control number n and its channel there (any channel of a channel block); no row for a
// number no row has.
constexpr RowAtPosition rowOfNumber(int number) {
    for (const EffectParameter& p : kEffectParameters) {
        if (number >= p.number && number < p.number + p.channels) return {&p, number - p.number + 1};
    }
    return {nullptr, 0};
}

// The last byte a row's value is read from (its channel's, 1..16), by its reading.
constexpr int lastByteRead(const EffectParameter& p, int channel) {
    const int at = positionOf(p, channel);
    switch (p.place.reading) {
        case Reading::ValueAfterMarker:
        case Reading::MarkedPair:
        case Reading::Word: return at + 1;
        case Reading::Allocation: return at + kAllocationSecondPart;
        default: return at;
    }
}

// The length of an effects block that holds every value read from it (the last, channel 16's
// output, at byte 316); a shorter block is cut off.
constexpr int effectValuesLength() {
    int length = 0;
    for (const EffectParameter& p : kEffectParameters) {
        if (p.place.exists() && lastByteRead(p, p.channels) + 1 > length) length = lastByteRead(p, p.channels) + 1;
    }
    return length;
}
inline constexpr int kEffectValuesLength = effectValuesLength();

// The signed two-byte fields run over these positions (of their low bytes, every other one), those
// that no control shows included.
inline constexpr int kFirstSignedField = 189;
inline constexpr int kLastSignedField = 279;

// Whether the master's table has the parameter too: all but the channel outputs. Its EQ,
// compressor and bar controls (those of the EQ pages) are numbered by their position alone.
constexpr bool inMaster(const EffectParameter& p) { return p.panel != Panel::ChannelOutput; }
constexpr bool onEqPages(const EffectParameter& p) {
    return p.panel == Panel::Eq || p.panel == Panel::Compressor || p.panel == Panel::EqBar;
}
constexpr int masterNumber(const EffectParameter& p) { return onEqPages(p) ? p.number - kEqCells : p.number; }

// Whether an edit is sent under the row's address: the written values but those of the EQ,
// compressor and bar, which the setup sends as the whole block and the master under addresses of
// its own (midi/transfer/addresses/master_addresses.h).
constexpr bool sends(const EffectParameter& p) { return written(p) && !onEqPages(p); }
// Whether the row has an address of its own: those it sends written, and the channel outputs,
// which are sent without being written.
constexpr bool addressed(const EffectParameter& p) { return sends(p) || p.panel == Panel::ChannelOutput; }

// The master sends its EQ, compressor and bar fields one by one, where a setup gathers them into
// the block: these are its own addresses, the named override of the rows' (which have none).
// The EQ's fields go under section 3 from third part 3 on, one per field; the compressor's under
// section 5 from position 225 on, an even position sharing the odd one's address; the bar's Order
// and Bypass under 0, 0, 8 and 9. "Mode" has no address: (0, 0, 0) would change another parameter.
inline constexpr Address kMasterFirstEqAddress{3, 0, 3};
inline constexpr int kMasterFirstCompressorPosition = 225;
inline constexpr Address kMasterFirstCompressorAddress{5, 0, 0};
inline constexpr Address kMasterBarOrderAddress{0, 0, 8};
inline constexpr Address kMasterBarBypassAddress{0, 0, 9};

// The master's address of an EQ field at `position`; none for a position no EQ row holds.
constexpr std::optional<Address> masterEqAddress(int position) {
    const EffectParameter* row = find(kEqCells + position);
    if (row == nullptr || row->panel != Panel::Eq) return std::nullopt;
    const Address& a = kMasterFirstEqAddress;
    return Address{a.s, a.i, a.p + (position - kFirstSignedField) / 2};
}
// The master's address of a compressor position (225..279; below 225 the third part would be
// negative); none outside.
constexpr std::optional<Address> masterCompressorAddress(int position) {
    if (position < kMasterFirstCompressorPosition || position > kLastSignedField) return std::nullopt;
    const Address& a = kMasterFirstCompressorAddress;
    return Address{a.s, a.i, a.p + (position - kMasterFirstCompressorPosition) / 2};
}
// The master's address of the bar's Order or Bypass; none for another position ("Mode" among them).
constexpr std::optional<Address> masterBarAddress(int position) {
    if (position == kBarOrder - kEqCells) return kMasterBarOrderAddress;
    if (position == kBarBypass - kEqCells) return kMasterBarBypassAddress;
    return std::nullopt;
}

}  // namespace setup_effects
