#pragma once
// The program-common parameters: one row per parameter number holding every fact about it once:
// its caption on the program common page, its range, its place in the 133-byte common block and
// how it is encoded there, the address of its parameter-change message and how an edit of it is
// sent, the look of its control, and the kind of its value text. The common block's expansion and
// collection, the stored program's parameter access, the address table, the program common page's
// control rows and the value texts are built from these rows or read through them.
//
// A number names the common-block byte of the same number where the parameter has a byte of its
// own; numbers that only carry an address (the bytes of a block the instrument sends whole, the
// effect groups' slots) have a row without a name. The program-global ASR, LFO and function rows
// take the places of layer parameters: their range, look and value text are those of the layer
// parameter they stand in for.

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/parameter_facts.h"

namespace program_common_parameters {

using parameter_facts::Address;
using parameter_facts::kNoRange;
using parameter_facts::Range;

// The number of common-block bytes.
inline constexpr int kBlockSize = 133;

// How a value sits in its byte or bytes.
enum class Encoding {
    Unsigned,       // value = byte
    Signed,         // two's complement byte
    NoneAble,       // byte; a negative value is written as 255, "none"
    LowBitOfByte,   // value = bit 0; written as the whole byte (255 when negative)
    Word16,         // high byte at `byte`, low byte at `secondByte`
    OutGain,        // signed byte; its sign (255 or 0) also goes into `secondByte`, never read
    LfoMinRate,     // an LFO's minimum rate: its low 8 bits, 252..255 read back as -4..-1
    Field,          // value = bits firstBit..lastBit
    InvertedField,  // a one-bit switch that is on while its bit is clear
    Member,         // a named field of the program (the categories), written back
    LayerCount,     // the program's number of layers
    Version,        // a version number of the program: read, never written
};

// The bytes and bits of a value in the common block; byte -1 for a number the block does not hold.
struct BytePlace {
    int byte;        // the byte (the high byte of a 16-bit value)
    int secondByte;  // the low byte of a 16-bit value, the sign byte of Out Gain; -1 otherwise
    int firstBit;
    int lastBit;
    Encoding encoding;
    constexpr bool exists() const { return byte >= 0; }
    constexpr int width() const { return lastBit - firstBit + 1; }
    constexpr unsigned mask() const { return ((1u << width()) - 1u) << firstBit; }
};

// How an edit of the parameter goes to the instrument.
enum class Send {
    Value,         // the value under the parameter's own address
    Negated,       // the value negated, under the parameter's own address
    WholeByte,     // the whole byte composed from the edit buffer, under the address of the byte's number
    BitUnderByte,  // its bit as stored, under the address of the byte's number
    Redirected,    // its bit as stored, under a number of its own (kRedirectOffset + number)
};

// The kind of control the program common page shows the parameter with.
using Look = layer_parameters::Look;

// How a value is shown as text (params/labels/layer_value_labels.cpp).
enum class ValueText {
    Decimal,      // the decimal value
    Song,         // the song's number and name; "NONE" beyond the last song
    PitchCents,   // a pitch amount in cents
    Portamento,   // a portamento rate
    DrumRemap,    // "OFF", "Velm 1", "Velm 2"
    OffOnFormat,  // the layer switches' "OFF"/"ON" form
    SuffixDB,     // decimal and " dB"
    PanMode,      // "Fixed", "+MIDI"
    Layer,        // the text of the layer parameter the row stands in for
    MainSec,      // "MAIN", "SEC."
    AuxSend,      // by the unit switch of the send
    ModControl,   // a modulation source
    OffOn,        // "OFF" below 1, else "ON"
    SendUnit,     // "dB", "%"
    PrePost,      // pre or post
    FxChain,      // an effect chain's number and name
};

// The windows besides the program common page that redraw a parameter when it is edited, as bits.
namespace window {
inline constexpr unsigned kOrganEditor = 1u;  // the organ-mode editor, while an organ-mode program is edited
inline constexpr unsigned kPlayMode = 2u;     // the common page's play-mode rows, while the organ editor edits
inline constexpr unsigned kMixerStrip = 4u;   // the mixer's strip of the channel
}  // namespace window

struct ProgramCommonParameter {
    int number;
    const char* name;  // the caption on the program common page; "" where it has none
    Range range;       // kUnranged for a number without a control
    BytePlace block;
    Address address;   // the address of the number's own parameter-change message
    Look look;         // Look::None for a number the page does not show
    ValueText text;
    Send send;
    int layer;  // the layer parameter whose place a program-global row takes; -1 for none
    unsigned windows = 0;  // the windows (window::) that redraw it besides the common page

    constexpr bool shown() const { return look != Look::None; }
    constexpr bool hasRange() const { return range.min != kNoRange; }
};

namespace rows {

using E = Encoding;
using L = Look;
using T = ValueText;
using S = Send;
inline constexpr unsigned OE = window::kOrganEditor;
inline constexpr unsigned PM = window::kPlayMode;
inline constexpr unsigned MX = window::kMixerStrip;

using parameter_facts::kNoAddress;
using parameter_facts::kUnranged;
inline constexpr BytePlace kNoPlace{-1, -1, 0, 0, E::Unsigned};

constexpr BytePlace byte(int at, Encoding e) { return {at, -1, 0, 7, e}; }
constexpr BytePlace bits(int at, int first, int last, Encoding e = E::Field) { return {at, -1, first, last, e}; }
constexpr BytePlace word(int at) { return {at, at + 1, 0, 7, E::Word16}; }

// A byte of the block that no control shows.
constexpr ProgramCommonParameter unshown(int number, BytePlace place, Address a = kNoAddress, unsigned windows = 0) {
    return {number, "", kUnranged, place, a, L::None, T::Decimal, S::Value, -1, windows};
}
// A number that only carries an address.
constexpr ProgramCommonParameter addressOnly(int number, Address a, unsigned windows = 0) {
    return unshown(number, kNoPlace, a, windows);
}
// A program-global row in the place of a layer parameter: its byte is its number, coded as the
// layer's byte is, but for a minimum rate, which the common block holds as its low 8 bits.
constexpr ProgramCommonParameter global(int number, const char* name, int layer, Address a) {
    const layer_parameters::LayerParameter& l = layer_parameters::at(layer);
    const Encoding coding = l.block.encoding == layer_parameters::Encoding::LfoMinRate ? E::LfoMinRate : E::Unsigned;
    return {number, name, l.range, byte(number, coding), a, l.look, T::Layer, S::Value, layer};
}
// A controller assignment: a none-able byte shown as a vertical slider.
constexpr ProgramCommonParameter controller(int number, const char* name, Address a) {
    return {number, name, {-1, 127}, byte(number, E::NoneAble), a, L::SliderV, T::Decimal, S::Value, -1};
}

// In number order. The captions are the page's, odd spellings included ("Outpu" in 186 and 187);
// the numbered controller sliders are captioned with the controller they are set to at first.
inline constexpr ProgramCommonParameter kAll[] = {
    unshown(5, byte(5, E::Member)),
    unshown(6, byte(6, E::Member), {0, 0, 1}),
    {8, "Song", {1, 5120}, word(7), {0, 0, 2}, L::Field, T::Song, S::Value, -1},
    addressOnly(9, {0, 0, 3}),
    unshown(31, byte(31, E::Version)),
    unshown(32, byte(32, E::Version)),
    addressOnly(34, {1, 0, 0}),
    unshown(35, byte(35, E::LayerCount), {1, 0, 1}),
    addressOnly(36, {1, 0, 2}),
    {37, "Pitch Bend Range Up", {-123, 123}, byte(37, E::Signed), {1, 0, 3}, L::Drag, T::PitchCents, S::Value, -1, OE},
    {38, "Portamento Rate", {0, 127}, byte(38, E::Unsigned), {1, 0, 4}, L::Drag, T::Portamento, S::Value, -1, PM},
    addressOnly(39, {1, 0, 5}),
    {40, "Drum Remap", {0, 2}, byte(40, E::NoneAble), {1, 0, 6}, L::Field, T::DrumRemap, S::Value, -1},
    controller(41, "6", {1, 0, 7}),
    controller(42, "13", {1, 0, 8}),
    controller(43, "22", {1, 0, 9}),
    controller(44, "23", {1, 0, 10}),
    controller(45, "24", {1, 0, 11}),
    controller(46, "25", {1, 0, 12}),
    controller(47, "26", {1, 0, 13}),
    controller(48, "27", {1, 0, 14}),
    controller(49, "28", {1, 0, 15}),
    controller(50, "Mod Wh", {1, 0, 16}),
    controller(51, "Breath", {1, 0, 17}),
    {52, "Switch 2", {0, 1}, byte(52, E::LowBitOfByte), {1, 0, 18}, L::Led, T::OffOnFormat, S::Value, -1},
    {53, "Pitch Bend Range Dn", {-123, 123}, byte(53, E::Signed), {1, 0, 19}, L::Drag, T::PitchCents, S::Negated, -1, OE},
    {55, "Out Gain", {-96, 24}, {55, 54, 0, 7, E::OutGain}, {1, 0, 20}, L::Knob, T::SuffixDB, S::Value, -1, OE | MX},
    addressOnly(56, {1, 0, 0}),
    {57, "Out Pan Mode", {0, 1}, byte(57, E::Unsigned), {1, 0, 21}, L::Field, T::PanMode, S::Value, -1, OE},
    {58, "Out Pan", {-64, 64}, byte(58, E::Signed), {1, 0, 22}, L::Knob, T::Decimal, S::Value, -1, OE | MX},
    addressOnly(59, {1, 0, 23}),
    // the program-global ASR in the place of the layer's ASR 2
    global(61, "Trigger", 91, {2, 0, 0}),
    global(62, "Mode", 92, {2, 0, 1}),
    global(63, "Delay", 93, {2, 0, 2}),
    global(64, "Attack", 94, {2, 0, 3}),
    global(65, "Release", 95, {2, 0, 4}),
    unshown(66, byte(66, E::Unsigned)),
    // the program-global function generators in the places of the layer's 2 and 4
    global(67, "", 121, {3, 0, 0}),
    global(68, "", 113, {3, 0, 1}),
    global(69, "", 117, kNoAddress),
    unshown(70, byte(70, E::Unsigned)),
    // the program-global LFO in the place of the layer's LFO 2
    global(71, "Rate Control", 103, {4, 0, 0}),
    global(72, "Min Rate", 101, {4, 0, 1}),
    global(73, "Max Rate", 102, {4, 0, 2}),
    global(74, "Phase", 105, {4, 0, 3}),
    global(75, "Shape", 104, {4, 0, 4}),
    unshown(76, byte(76, E::Unsigned)),
    global(77, "", 123, {3, 1, 0}),
    global(78, "", 115, {3, 1, 1}),
    global(79, "", 119, {3, 1, 2}),
    // the three effect groups: insert, aux 1 and aux 2
    {83, "Insert Output Main/Sub", {0, 1}, bits(83, 0, 0), {5, 0, 0}, L::PicButton, T::MainSec, S::WholeByte, -1, OE | MX},
    {84, "Insert FX", {0, 5120}, word(84), {5, 0, 1}, L::Field, T::FxChain, S::Value, -1, OE | MX},
    addressOnly(85, {5, 0, 1}),
    {86, "Send", {0, 120}, bits(86, 0, 6), {5, 0, 2}, L::Knob, T::AuxSend, S::WholeByte, -1, OE | MX},
    {87, "Send", {0, 120}, bits(87, 0, 6), {5, 0, 3}, L::Knob, T::AuxSend, S::WholeByte, -1, OE | MX},
    addressOnly(88, {5, 0, 4}),
    addressOnly(89, {5, 0, 5}),
    {90, "Mod:", {0, 1000}, byte(90, E::Unsigned), {5, 0, 6}, L::Field, T::ModControl, S::Value, -1, OE},
    {91, "Mod:", {0, 1000}, byte(91, E::Unsigned), {5, 0, 7}, L::Field, T::ModControl, S::Value, -1, OE},
    {95, "Aux 1 Output Main/Sub", {0, 1}, bits(95, 0, 0), {5, 1, 0}, L::PicButton, T::MainSec, S::WholeByte, -1, OE | MX},
    {96, "Aux 1", {0, 5120}, word(96), {5, 1, 1}, L::Field, T::FxChain, S::Value, -1, OE | MX},
    addressOnly(97, {5, 1, 1}),
    addressOnly(98, {5, 1, 2}),
    addressOnly(99, {5, 1, 3}),
    // the switches of byte 36; their own numbers' addresses are effect-group slots the sender never uses
    {100, "Globals", {0, 1}, bits(36, 2, 2), {5, 1, 4}, L::Led, T::OffOn, S::BitUnderByte, -1, MX},
    addressOnly(101, {5, 1, 5}, PM),
    {102, "Monophonic", {0, 1}, bits(36, 0, 0), {5, 1, 6}, L::Led, T::OffOn, S::Redirected, -1, PM},
    {103, "Legato Play", {0, 1}, bits(36, 4, 4, E::InvertedField), {5, 1, 7}, L::Led, T::OffOn, S::Redirected, -1, PM},
    {104, "Portamento", {0, 1}, bits(36, 1, 1), kNoAddress, L::Led, T::OffOn, S::Redirected, -1, PM},
    {105, "Attack", {0, 1}, bits(36, 3, 3, E::InvertedField), kNoAddress, L::Led, T::OffOnFormat, S::Redirected, -1, PM},
    {107, "Aux 2 Output Main/Sub", {0, 1}, bits(107, 0, 0), {5, 2, 0}, L::PicButton, T::MainSec, S::WholeByte, -1, OE | MX},
    {108, "Aux 2", {0, 5120}, word(108), {5, 2, 1}, L::Field, T::FxChain, S::Value, -1, OE | MX},
    addressOnly(109, {5, 2, 1}),
    addressOnly(110, {5, 2, 2}),
    addressOnly(111, {5, 2, 3}),
    addressOnly(112, {5, 2, 4}),
    addressOnly(113, {5, 2, 5}),
    addressOnly(114, {5, 2, 6}),
    addressOnly(115, {5, 2, 7}),
    // the unit switches of the two sends and their pre/post switches, in the effect bytes
    {176, "Type", {0, 1}, bits(83, 1, 1), kNoAddress, L::Field, T::SendUnit, S::WholeByte, -1},
    {177, "Type", {0, 1}, bits(83, 2, 2), kNoAddress, L::Field, T::SendUnit, S::WholeByte, -1},
    {186, "Aux 1 Outpu Pre/Post", {0, 1}, bits(86, 7, 7), kNoAddress, L::PicButton, T::PrePost, S::WholeByte, -1, OE | MX},
    {187, "Aux 2 Outpu Pre/Post", {0, 1}, bits(87, 7, 7), kNoAddress, L::PicButton, T::PrePost, S::WholeByte, -1, OE | MX},
    {199, "Mono Sample XFade", {0, 1}, bits(36, 7, 7), kNoAddress, L::Led, T::Decimal, S::Redirected, -1, PM},
};

}  // namespace rows

// Every program-common parameter, in number order.
inline constexpr std::span<const ProgramCommonParameter> kProgramCommonParameters{rows::kAll};

namespace rows {

// The highest number, and where each number's row is (-1: none).
inline constexpr int kLastNumber = kAll[std::size(kAll) - 1].number;
inline constexpr auto kIndex = parameter_facts::indexByNumber<kLastNumber>(kAll);

}  // namespace rows

// Whether a number is a program-common parameter's (or carries an address of its own).
constexpr bool isParameter(int number) { return parameter_facts::hasRow(rows::kIndex, number); }

// The row of a number; nullptr for a number without one.
constexpr const ProgramCommonParameter* find(int number) {
    return parameter_facts::rowOf(rows::kAll, rows::kIndex, number);
}

// The row of a number that must be one (a compile-time error otherwise when evaluated so).
constexpr const ProgramCommonParameter& at(int number) {
    if (!isParameter(number)) throw "no program-common parameter of this number";
    return *find(number);
}

// Parameters that other code treats apart, by name.
inline constexpr int kMainCategory = 5;
inline constexpr int kSubCategory = 6;
inline constexpr int kSong = 8;
inline constexpr int kVersionMajor = 31;
inline constexpr int kVersionMinor = 32;
inline constexpr int kLayerCount = 35;
inline constexpr int kPortamentoRate = 38;
inline constexpr int kInsertOutput = 83;
// The controls of the info pages' entries: program-common controls 200 + entry.
inline constexpr int kFirstEntryControl = 200;
inline constexpr int kInsertFx = 84;
inline constexpr int kAux1Send = 86;
inline constexpr int kAux2Send = 87;
inline constexpr int kAux1Mod = 90;
inline constexpr int kAux2Mod = 91;
inline constexpr int kAux1Fx = 96;
inline constexpr int kAux2Fx = 108;
inline constexpr int kGlobals = 100;
inline constexpr int kMonophonic = 102;
inline constexpr int kLegatoPlay = 103;
inline constexpr int kPortamento = 104;
inline constexpr int kAttack = 105;
inline constexpr int kAux1Type = 176;  // the unit switch of send 86; kAux2Type that of 87
inline constexpr int kAux2Type = 177;
inline constexpr int kMonoSampleXFade = 199;

// The send level whose unit an aux type switches (kAux1Send for kAux1Type, kAux2Send for
// kAux2Type); -1 for any other number. A new type starts its send from level 0.
constexpr int auxSendOf(int number) {
    if (number == kAux1Type) return kAux1Send;
    if (number == kAux2Type) return kAux2Send;
    return -1;
}

// Whether the window `w` (window::) redraws a parameter when it is edited.
constexpr bool redrawnOn(int number, unsigned w) {
    const ProgramCommonParameter* p = find(number);
    return p != nullptr && (p->windows & w) != 0;
}

// A controller assignment: a none-able byte offered from -1 ("none") on a vertical slider.
constexpr bool isControllerAssignment(const ProgramCommonParameter& p) {
    return p.block.encoding == Encoding::NoneAble && p.look == Look::SliderV;
}

// A controller assignment the program holds from this value on means no controller.
inline constexpr int kNoControllerFrom = 129;

// The value the editor shows for a value the program holds (its expanded common values): the
// program holds "Pitch Bend Range Dn" as the size of the range, as the instrument takes it, and the
// editor shows it downward, negated; a controller assignment of kNoControllerFrom or more is shown
// as none, -1. Any other value as it stands.
constexpr int shownValue(int number, int held) {
    const ProgramCommonParameter* p = find(number);
    if (p == nullptr) return held;
    if (p->send == Send::Negated) return -held;
    if (isControllerAssignment(*p) && held >= kNoControllerFrom) return -1;
    return held;
}

// The value the program holds for a value the editor shows: the other way round.
constexpr int heldValue(int number, int shown) {
    const ProgramCommonParameter* p = find(number);
    return p != nullptr && p->send == Send::Negated ? -shown : shown;
}

// Second numbers and addresses that tables give on purpose.

// A switch of byte 36 sent alone goes under this offset plus its number, whose address follows the
// first-part-1 addresses.
inline constexpr int kRedirectOffset = 1000;
struct RedirectedAddress {
    int number;
    Address address;
};
inline constexpr RedirectedAddress kRedirectedAddresses[] = {
    {kMonophonic, {1, 0, 24}}, {kPortamento, {1, 0, 25}}, {kAttack, {1, 0, 26}},
    {kLegatoPlay, {1, 0, 27}}, {kMonoSampleXFade, {1, 0, 28}},
};

// The pickers ask the value texts for the song and effect-chain rows under this offset plus the
// number: the same text without the number in front.
inline constexpr int kPickerFormOffset = 1000;

// The organ editor captions three of the rows it shares with the program common page its own way.
inline constexpr const char* kOrganOutPanModeCaption = "OutPan Mode";
inline constexpr const char* kOrganBendUpCaption = "Bend Range Up";
inline constexpr const char* kOrganBendDownCaption = "Bend Range Dn";

// The stored program also reads its layer count under this number.
inline constexpr int kLayerCountSecondNumber = 765;

// The collection writes the bits of the insert output byte that no parameter holds (3 to 7) as 0;
// the other bytes of switches keep theirs.
inline constexpr int kClearedSpareBitsByte = 83;

// The address an edit of a row goes under: its own, its byte's number's, or its redirected one.
constexpr Address sentAddress(const ProgramCommonParameter& p) {
    switch (p.send) {
        case Send::Value:
        case Send::Negated: return p.address;
        case Send::WholeByte:
        case Send::BitUnderByte: return isParameter(p.block.byte) ? at(p.block.byte).address : parameter_facts::kNoAddress;
        case Send::Redirected:
            for (const RedirectedAddress& r : kRedirectedAddresses) {
                if (r.number == p.number) return r.address;
            }
            return parameter_facts::kNoAddress;
    }
    return parameter_facts::kNoAddress;
}

}  // namespace program_common_parameters
