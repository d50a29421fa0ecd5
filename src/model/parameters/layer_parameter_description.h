#pragma once
// The layer parameters: one row per layer parameter number holding every fact about it once: its
// catalogue name, its range, its place in the 318-byte layer block and how it is encoded there, the
// address of its parameter-change message, the look of its control on the layer page, its entry in
// the layer parameter chooser, the kind of its value text and the look of its value cell in the
// whole-program layer views (the layer mixer, the layer table, the grouped layer control). The
// block layout, the layer map, the catalogue, the address table, the chooser, the layer control
// rows, the value texts and the views' cell looks are built from these rows or read through them. Where a table shows a parameter with a second caption or
// range on purpose, the override is named below the rows.

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>

#include "codec/midi_codec.h"
#include "model/parameters/parameter_facts.h"

namespace layer_parameters {

// How a value sits in its byte or bytes.
enum class Encoding {
    Unsigned,       // value = byte
    Signed,         // two's complement byte
    Field,          // value = bits firstBit..lastBit
    InvertedField,  // value = (2^width - 1) - bits
    Word16,         // high byte at `byte`, low byte at `lowByte`
    AlgId,          // 16 bits, high byte at `byte`, low byte at `lowByte` (not adjacent)
    EnableMin,      // Enable Min code
    EnableMax,      // Enable Max code
    LfoMinRate,     // LFO Min Rate code
    XPose,          // signed byte plus Timbre Shift
    PitchCoarse,    // signed byte minus Timbre Shift
    OutGain,        // signed byte; its sign also goes into the byte before it
    OutGainSign,    // 0 or 255 after the sign of Out Gain (written with it, never read)
    Tag,            // member LayerTag
    VersionMajor,   // member L_VersionMj (read only)
    VersionMinor,   // member L_VersionMn (read only)
};

// Where the decoder finds the byte: through the layer map (LMN of the parameter number, and for the
// algorithm id LMN(299) and LMN(300)) or at the row's own fixed byte.
enum class Place { Map, Fixed };

using parameter_facts::kNoRange;
using parameter_facts::Range;

// The bytes and bits of a value in the layer block; byte -1 for a parameter the block does not hold.
struct BytePlace {
    int byte;     // the byte (the high byte of a 16-bit value)
    int lowByte;  // the low byte of a 16-bit value, -1 otherwise
    int firstBit;
    int lastBit;
    Encoding encoding;
    Place place;
    constexpr bool exists() const { return byte >= 0; }
};

// The three parts of the parameter-change message (object 2, sub-object = the layer).
using parameter_facts::Address;

// The kind of control the layer page shows the parameter with.
enum class Look { None, Field, Led, SliderH, Knob, SliderV, Drag, PicButton };

// The pages of the layer parameter chooser, in menu order.
enum class ChooserPage {
    None, Keymap, Layer, Pitch, Amp, Alg, Output, Lfo1, Lfo2, Asr1, Asr2,
    Function1, Function2, Function3, Function4, AmpEnv, Env2, Env3, EnvControls, LayerFx,
};

// A parameter's page in the chooser and its place among the entries of that page (from 0).
struct ChooserEntry {
    ChooserPage page;
    int place;
};

// How a value is shown as text: as a decimal, or by the formatter or the form the kind names
// (params/labels/layer_value_labels.cpp); None for a parameter without a text of its own.
enum class ValueText {
    None, Decimal, KeyMap, AuxSend, SuffixST, SuffixCt, SuffixDB,
    PEP1AltMethod, PEP1KeyTrk, PEP1PlayBack, PEP1VelTrk, PEP1Xpose, PEP2AltInput,
    PEP2MinMax, PEP2PBMode, PEP2S, PEP2VelZone, PEPASR, PEPDB,
    PEPDBPERCENT, PEPEnvCntAdj, PEPEnvDBAdj, PEPEnvDBKey, PEPEnvMode, PEPFXMODE,
    PEPFunFun, PEPINSERT, PEPLASRMODE, PEPLFOMinMax, PEPLFOPhase, PEPLFOShape,
    PEPLevKeyTrk, PEPLoopSeg, PEPLoopX, PEPModControl, PEPModFunControl, PEPOFFON,
    PEPOutPanMode, PEPPANT, PEPPERCENT, PEPPREPOST, PEPUSEFX, PEP_L10Hz,
};

// How the whole-program layer views draw a value cell of the parameter: the kind of its control
// (the codes are the controls' type numbers), whether its value box is bevelled and the width of its
// value text. Each view reads it through its rule: the layer mixer's columns and the grouped layer
// control show a slider as a knob, the layer table shows every knob and slider as a drag field.
enum class CellControl { None = -1, Field = 0, Led = 1, SliderH = 2, Knob = 3, SliderV = 4, Drag = 5 };
struct CellLook {
    CellControl control;
    bool bevel;
    int width;
    constexpr bool exists() const { return control != CellControl::None; }
};

struct LayerParameter {
    int number;
    const char* name;  // the catalogue name; "" for a parameter the catalogue does not list
    Range range;       // {kNoRange, kNoRange} when none is given
    BytePlace block;
    Address address;
    Look look;
    ChooserEntry chooser;
    ValueText text;
    CellLook cell;  // kNoCell for a parameter the layer views show no cell of

    constexpr bool catalogued() const { return name[0] != '\0'; }
    constexpr bool hasRange() const { return range.min != kNoRange; }
};

namespace rows {

using E = Encoding;
using P = Place;
using L = Look;
using C = ChooserPage;
using T = ValueText;

using parameter_facts::kUnranged;
inline constexpr BytePlace kNoPlace{-1, -1, 0, 0, E::Unsigned, P::Fixed};
using parameter_facts::kNoAddress;
inline constexpr ChooserEntry kNotChosen{C::None, 0};
inline constexpr CellLook kNoCell{CellControl::None, false, 0};
constexpr CellLook fieldCell(int width) { return {CellControl::Field, false, width}; }
constexpr CellLook boxCell(int width) { return {CellControl::Field, true, width}; }
constexpr CellLook ledCell() { return {CellControl::Led, false, 120}; }
constexpr CellLook dragCell(int width) { return {CellControl::Drag, true, width}; }
constexpr CellLook knobCell(int width) { return {CellControl::Knob, true, width}; }
constexpr CellLook sliderHCell(int width) { return {CellControl::SliderH, true, width}; }
constexpr CellLook sliderVCell(int width) { return {CellControl::SliderV, true, width}; }

// In number order. Names exactly as the instrument's editors have always shown them (two blanks
// after "Cnt" in 125 and 126, "KeyTkr" in 128). XFade Sense (85) has one place, bit 4 of byte 7 among
// the other flags of that byte, for reading and writing alike; its layer map entry (byte 8) is not
// read. 77 and 78 are second addresses of 210 and 211. The velocity-track cells of Decay and Release
// (133, 134) have no byte and no address: their address would be the AMP envelope mode's.
inline constexpr LayerParameter kAll[] = {
    {0, "Key Map 1", {0, 999}, {142, 143, 0, 7, E::Word16, P::Map}, {10, 0, 10}, L::Field, kNotChosen, T::KeyMap, fieldCell(170)},
    {1, "Key Map 2", {0, 999}, {138, 139, 0, 7, E::Word16, P::Map}, {10, 0, 7}, L::Field, kNotChosen, T::KeyMap, fieldCell(170)},
    {2, "XPose", {-128, 127}, {132, -1, 0, 7, E::XPose, P::Map}, {10, 0, 1}, L::Drag, {C::Keymap, 0}, T::PEP1Xpose, dragCell(60)},
    {3, "KeyTrack", {-120, 120}, {134, -1, 0, 7, E::Signed, P::Map}, {10, 0, 3}, L::Drag, {C::Keymap, 1}, T::PEP1KeyTrk, dragCell(80)},
    {4, "Vel Track", {-123, 123}, {135, -1, 0, 7, E::Signed, P::Map}, {10, 0, 4}, L::Drag, {C::Keymap, 2}, T::PEP1VelTrk, dragCell(70)},
    {5, "Alt Method", {0, 1}, {141, -1, 5, 5, E::Field, P::Map}, {10, 0, 9}, L::Field, {C::Keymap, 3}, T::PEP1AltMethod, fieldCell(120)},
    {6, "Stereo", {0, 1}, {7, -1, 5, 5, E::Field, P::Map}, {1, 0, 8}, L::Led, kNotChosen, T::PEPOFFON, ledCell()},
    {7, "Timbre Shift", {-60, 60}, {146, -1, 0, 7, E::Signed, P::Map}, {10, 0, 13}, L::Drag, {C::Keymap, 4}, T::SuffixST, dragCell(60)},
    {8, "Playback Mode", {0, 3}, {159, -1, 1, 2, E::Field, P::Map}, {10, 0, 25}, L::Field, {C::Keymap, 5}, T::PEP1PlayBack, fieldCell(120)},
    {9, "Alt Control", {0, 998}, {145, -1, 0, 7, E::Unsigned, P::Map}, {10, 0, 12}, L::Field, {C::Keymap, 6}, T::PEPModControl, fieldCell(120)},
    {10, "Hi Velocity", {0, 7}, {4, -1, 0, 2, E::InvertedField, P::Map}, {1, 0, 5}, L::Field, {C::Layer, 16}, T::PEP2VelZone, fieldCell(60)},
    {11, "Low Velocity", {0, 7}, {4, -1, 3, 5, E::Field, P::Map}, {1, 0, 5}, L::Field, {C::Layer, 17}, T::PEP2VelZone, fieldCell(60)},
    {12, "PB Mode", {0, 2}, {7, -1, 0, 1, E::Field, P::Map}, kNoAddress, L::Field, {C::Layer, 0}, T::PEP2PBMode, fieldCell(60)},
    {13, "Layer Trigger", {0, 1}, {7, -1, 7, 7, E::Field, P::Map}, kNoAddress, L::Field, {C::Layer, 1}, T::PEP1PlayBack, fieldCell(70)},
    {14, "Dly Control", {0, 998}, {10, -1, 0, 7, E::Unsigned, P::Map}, {1, 0, 11}, L::Field, {C::Layer, 2}, T::PEPModControl, fieldCell(120)},
    {15, "Min Delay", {0, 255}, {11, -1, 0, 7, E::Unsigned, P::Map}, {1, 0, 12}, L::SliderH, {C::Layer, 3}, T::PEP2MinMax, sliderHCell(60)},
    {16, "Max Delay", {0, 255}, {12, -1, 0, 7, E::Unsigned, P::Map}, {1, 0, 13}, L::SliderH, {C::Layer, 4}, T::PEP2MinMax, sliderHCell(60)},
    {17, "Enable", {0, 998}, {5, -1, 0, 7, E::Unsigned, P::Map}, {1, 0, 6}, L::Field, {C::Layer, 5}, T::PEPModControl, fieldCell(120)},
    {18, "Enable Sense", {0, 1}, {7, -1, 2, 2, E::Field, P::Map}, kNoAddress, L::Field, {C::Layer, 6}, T::PEP2S, fieldCell(80)},
    {19, "Enable Min", {-127, 127}, {1, -1, 0, 7, E::EnableMin, P::Map}, {1, 0, 0}, L::SliderH, {C::Layer, 7}, T::Decimal, sliderHCell(35)},
    {20, "Enable Max", {-127, 127}, {9, -1, 0, 7, E::EnableMax, P::Map}, {1, 0, 10}, L::SliderH, {C::Layer, 8}, T::Decimal, sliderHCell(35)},
    {21, "Opaque", {0, 1}, {7, -1, 3, 3, E::Field, P::Map}, kNoAddress, L::Led, {C::Layer, 9}, T::PEPOFFON, ledCell()},
    {22, "Sus Pedal", {0, 1}, {6, -1, 1, 1, E::InvertedField, P::Map}, {1, 0, 7}, L::Led, {C::Layer, 10}, T::PEPOFFON, ledCell()},
    {23, "Sos Pedal", {0, 1}, {6, -1, 2, 2, E::InvertedField, P::Map}, kNoAddress, L::Led, {C::Layer, 11}, T::PEPOFFON, ledCell()},
    {24, "Frz Pedal", {0, 1}, {6, -1, 3, 3, E::InvertedField, P::Map}, kNoAddress, L::Led, {C::Layer, 12}, T::PEPOFFON, ledCell()},
    {25, "Ign Release", {0, 1}, {6, -1, 0, 0, E::Field, P::Map}, kNoAddress, L::Led, {C::Layer, 13}, T::PEPOFFON, ledCell()},
    {26, "Thr Attack", {0, 1}, {6, -1, 4, 4, E::Field, P::Map}, kNoAddress, L::Led, {C::Layer, 14}, T::PEPOFFON, ledCell()},
    {27, "Til Dec", {0, 1}, {6, -1, 5, 5, E::Field, P::Map}, kNoAddress, L::Led, {C::Layer, 15}, T::PEPOFFON, ledCell()},
    {28, "AMP Env Att 1 Tm", {0, 255}, {85, -1, 0, 7, E::Unsigned, P::Map}, {9, 0, 2}, L::Drag, {C::AmpEnv, 0}, T::PEPASR, knobCell(55)},
    {29, "AMP Env Att 2 Tm", {0, 255}, {87, -1, 0, 7, E::Unsigned, P::Map}, {9, 0, 4}, L::Drag, {C::AmpEnv, 1}, T::PEPASR, knobCell(55)},
    {30, "AMP Env Att 3 Tm", {0, 255}, {89, -1, 0, 7, E::Unsigned, P::Map}, {9, 0, 6}, L::Drag, {C::AmpEnv, 2}, T::PEPASR, knobCell(55)},
    {31, "AMP Env Dec 1 Tm", {0, 255}, {91, -1, 0, 7, E::Unsigned, P::Map}, {9, 0, 8}, L::Drag, {C::AmpEnv, 3}, T::PEPASR, knobCell(55)},
    {32, "AMP Env Rel 1 Tm", {0, 255}, {93, -1, 0, 7, E::Unsigned, P::Map}, {9, 0, 10}, L::Drag, {C::AmpEnv, 4}, T::PEPASR, knobCell(55)},
    {33, "AMP Env Rel 2 Tm", {0, 255}, {95, -1, 0, 7, E::Unsigned, P::Map}, {9, 0, 12}, L::Drag, {C::AmpEnv, 5}, T::PEPASR, knobCell(55)},
    {34, "AMP Env Rel 3 Tm", {0, 255}, {97, -1, 0, 7, E::Unsigned, P::Map}, {9, 0, 14}, L::Drag, {C::AmpEnv, 6}, T::PEPASR, knobCell(55)},
    {35, "AMP Env Att 1 %", {0, 100}, {84, -1, 0, 7, E::Signed, P::Map}, {9, 0, 1}, L::Drag, {C::AmpEnv, 7}, T::PEPPERCENT, knobCell(55)},
    {36, "AMP Env Att 2 %", {0, 100}, {86, -1, 0, 7, E::Signed, P::Map}, {9, 0, 3}, L::Drag, {C::AmpEnv, 8}, T::PEPPERCENT, knobCell(55)},
    {37, "AMP Env Att 3 %", {0, 100}, {88, -1, 0, 7, E::Signed, P::Map}, {9, 0, 5}, L::Drag, {C::AmpEnv, 9}, T::PEPPERCENT, knobCell(55)},
    {38, "AMP Env Dec 1 %", {0, 100}, {90, -1, 0, 7, E::Signed, P::Map}, {9, 0, 7}, L::Drag, {C::AmpEnv, 10}, T::PEPPERCENT, knobCell(55)},
    {39, "AMP Env Rel 1 %", {0, 100}, {92, -1, 0, 7, E::Signed, P::Map}, {9, 0, 9}, L::Drag, {C::AmpEnv, 11}, T::PEPPERCENT, knobCell(55)},
    {40, "AMP Env Rel 2 %", {0, 100}, {94, -1, 0, 7, E::Signed, P::Map}, {9, 0, 11}, L::Drag, {C::AmpEnv, 12}, T::PEPPERCENT, knobCell(55)},
    {41, "AMP Env Mode", {0, 1}, {62, -1, 0, 0, E::Field, P::Map}, {6, 0, 0}, L::Field, {C::AmpEnv, 13}, T::PEPEnvMode, boxCell(65)},
    {42, "AMP Env Loop", {0, 6}, {83, -1, 0, 2, E::Field, P::Map}, {9, 0, 0}, L::Field, {C::AmpEnv, 14}, T::PEPLoopSeg, boxCell(65)},
    {43, "AMP Env Loop X", {0, 31}, {83, -1, 3, 7, E::Field, P::Map}, {9, 0, 0}, L::Field, {C::AmpEnv, 15}, T::PEPLoopX, boxCell(50)},
    {44, "Env 2 Att 1 Tm", {0, 255}, {101, -1, 0, 7, E::Unsigned, P::Map}, {9, 1, 2}, L::Drag, {C::Env2, 0}, T::PEPASR, knobCell(55)},
    {45, "Env 2 Att 2 Tm", {0, 255}, {103, -1, 0, 7, E::Unsigned, P::Map}, {9, 1, 4}, L::Drag, {C::Env2, 1}, T::PEPASR, knobCell(55)},
    {46, "Env 2 Att 3 Tm", {0, 255}, {105, -1, 0, 7, E::Unsigned, P::Map}, {9, 1, 6}, L::Drag, {C::Env2, 2}, T::PEPASR, knobCell(55)},
    {47, "Env 2 Dec 1 Tm", {0, 255}, {107, -1, 0, 7, E::Unsigned, P::Map}, {9, 1, 8}, L::Drag, {C::Env2, 3}, T::PEPASR, knobCell(55)},
    {48, "Env 2 Rel 1 Tm", {0, 255}, {109, -1, 0, 7, E::Unsigned, P::Map}, {9, 1, 10}, L::Drag, {C::Env2, 4}, T::PEPASR, knobCell(55)},
    {49, "Env 2 Rel 2 Tm", {0, 255}, {111, -1, 0, 7, E::Unsigned, P::Map}, {9, 1, 12}, L::Drag, {C::Env2, 5}, T::PEPASR, knobCell(55)},
    {50, "Env 2 Rel 3 Tm", {0, 255}, {113, -1, 0, 7, E::Unsigned, P::Map}, {9, 1, 14}, L::Drag, {C::Env2, 6}, T::PEPASR, knobCell(55)},
    {51, "Env 2 Att 1 %", {-100, 100}, {100, -1, 0, 7, E::Signed, P::Map}, {9, 1, 1}, L::Drag, {C::Env2, 7}, T::PEPPERCENT, knobCell(55)},
    {52, "Env 2 Att 2 %", {-100, 100}, {102, -1, 0, 7, E::Signed, P::Map}, {9, 1, 3}, L::Drag, {C::Env2, 8}, T::PEPPERCENT, knobCell(55)},
    {53, "Env 2 Att 3 %", {-100, 100}, {104, -1, 0, 7, E::Signed, P::Map}, {9, 1, 5}, L::Drag, {C::Env2, 9}, T::PEPPERCENT, knobCell(55)},
    {54, "Env 2 Dec 1 %", {-100, 100}, {106, -1, 0, 7, E::Signed, P::Map}, {9, 1, 7}, L::Drag, {C::Env2, 10}, T::PEPPERCENT, knobCell(55)},
    {55, "Env 2 Rel 1 %", {-100, 100}, {108, -1, 0, 7, E::Signed, P::Map}, {9, 1, 9}, L::Drag, {C::Env2, 11}, T::PEPPERCENT, knobCell(55)},
    {56, "Env 2 Rel 2 %", {-100, 100}, {110, -1, 0, 7, E::Signed, P::Map}, {9, 1, 11}, L::Drag, {C::Env2, 12}, T::PEPPERCENT, knobCell(55)},
    {57, "Env 2 Rel 3 %", {-100, 100}, {112, -1, 0, 7, E::Signed, P::Map}, {9, 1, 13}, L::Drag, {C::Env2, 13}, T::PEPPERCENT, knobCell(55)},
    {58, "Env 2 Loop", {0, 6}, {99, -1, 0, 2, E::Field, P::Map}, {9, 1, 0}, L::Field, {C::Env2, 14}, T::PEPLoopSeg, boxCell(65)},
    {59, "Env 2 Loop X", {0, 31}, {99, -1, 3, 7, E::Field, P::Map}, {9, 1, 0}, L::Field, {C::Env2, 15}, T::PEPLoopX, boxCell(50)},
    {60, "Env 3 Att 1 Tm", {0, 255}, {117, -1, 0, 7, E::Unsigned, P::Map}, {9, 2, 2}, L::Drag, {C::Env3, 0}, T::PEPASR, knobCell(55)},
    {61, "Env 3 Att 2 Tm", {0, 255}, {119, -1, 0, 7, E::Unsigned, P::Map}, {9, 2, 4}, L::Drag, {C::Env3, 1}, T::PEPASR, knobCell(55)},
    {62, "Env 3 Att 3 Tm", {0, 255}, {121, -1, 0, 7, E::Unsigned, P::Map}, {9, 2, 6}, L::Drag, {C::Env3, 2}, T::PEPASR, knobCell(55)},
    {63, "Env 3 Dec 1 Tm", {0, 255}, {123, -1, 0, 7, E::Unsigned, P::Map}, {9, 2, 8}, L::Drag, {C::Env3, 3}, T::PEPASR, knobCell(55)},
    {64, "Env 3 Rel 1 Tm", {0, 255}, {125, -1, 0, 7, E::Unsigned, P::Map}, {9, 2, 10}, L::Drag, {C::Env3, 4}, T::PEPASR, knobCell(55)},
    {65, "Env 3 Rel 2 Tm", {0, 255}, {127, -1, 0, 7, E::Unsigned, P::Map}, {9, 2, 12}, L::Drag, {C::Env3, 5}, T::PEPASR, knobCell(55)},
    {66, "Env 3 Rel 3 Tm", {0, 255}, {129, -1, 0, 7, E::Unsigned, P::Map}, {9, 2, 14}, L::Drag, {C::Env3, 6}, T::PEPASR, knobCell(55)},
    {67, "Env 3 Att 1 %", {-100, 100}, {116, -1, 0, 7, E::Signed, P::Map}, {9, 2, 1}, L::Drag, {C::Env3, 7}, T::PEPPERCENT, knobCell(55)},
    {68, "Env 3 Att 2 %", {-100, 100}, {118, -1, 0, 7, E::Signed, P::Map}, {9, 2, 3}, L::Drag, {C::Env3, 8}, T::PEPPERCENT, knobCell(55)},
    {69, "Env 3 Att 3 %", {-100, 100}, {120, -1, 0, 7, E::Signed, P::Map}, {9, 2, 5}, L::Drag, {C::Env3, 9}, T::PEPPERCENT, knobCell(55)},
    {70, "Env 3 Dec 1 %", {-100, 100}, {122, -1, 0, 7, E::Signed, P::Map}, {9, 2, 7}, L::Drag, {C::Env3, 10}, T::PEPPERCENT, knobCell(55)},
    {71, "Env 3 Rel 1 %", {-100, 100}, {124, -1, 0, 7, E::Signed, P::Map}, {9, 2, 9}, L::Drag, {C::Env3, 11}, T::PEPPERCENT, knobCell(55)},
    {72, "Env 3 Rel 2 %", {-100, 100}, {126, -1, 0, 7, E::Signed, P::Map}, {9, 2, 11}, L::Drag, {C::Env3, 12}, T::PEPPERCENT, knobCell(55)},
    {73, "Env 3 Rel 3 %", {-100, 100}, {128, -1, 0, 7, E::Signed, P::Map}, {9, 2, 13}, L::Drag, {C::Env3, 13}, T::PEPPERCENT, knobCell(55)},
    {74, "Env 3 Loop", {0, 6}, {115, -1, 0, 2, E::Field, P::Map}, {9, 2, 0}, L::Field, {C::Env3, 14}, T::PEPLoopSeg, boxCell(65)},
    {75, "Env 3 Loop X", {0, 31}, {115, -1, 3, 7, E::Field, P::Map}, {9, 2, 0}, L::Field, {C::Env3, 15}, T::PEPLoopX, boxCell(50)},
    {76, "Level", {-96, 24}, {208, -1, 0, 7, E::Signed, P::Map}, {11, 0, 1}, L::SliderV, {C::Amp, 0}, T::PEPDB, sliderVCell(50)},
    {77, "", kUnranged, kNoPlace, {11, 0, 3}, L::None, kNotChosen, T::None, kNoCell},
    {78, "", kUnranged, kNoPlace, {11, 0, 4}, L::None, kNotChosen, T::None, kNoCell},
    {79, "Pan 1", {-64, 64}, {221, -1, 0, 7, E::Signed, P::Map}, {11, 0, 17}, L::Knob, {C::Output, 0}, T::Decimal, knobCell(40)},
    {80, "Pan 2", {-64, 64}, {209, -1, 0, 7, E::Signed, P::Map}, {11, 0, 2}, L::Knob, {C::Output, 1}, T::Decimal, knobCell(40)},
    {83, "Cross Fade", {0, 998}, {13, -1, 0, 7, E::Unsigned, P::Map}, {1, 0, 14}, L::Field, {C::Output, 4}, T::PEPModControl, fieldCell(100)},
    {84, "Pan Table", {0, 9}, {19, -1, 0, 3, E::Field, P::Map}, {2, 0, 0}, L::Field, {C::Output, 2}, T::PEPPANT, fieldCell(100)},
    {85, "XFade Sense", {0, 1}, {7, -1, 4, 4, E::Field, P::Fixed}, kNoAddress, L::Field, {C::Output, 5}, T::PEP1PlayBack, fieldCell(100)},
    {86, "ASR 1 Trigger", {0, 998}, {22, -1, 0, 7, E::Unsigned, P::Map}, {3, 0, 0}, L::Field, {C::Asr1, 0}, T::PEPModControl, boxCell(110)},
    {87, "ASR 1 Mode", {0, 2}, {23, -1, 0, 7, E::Unsigned, P::Map}, {3, 0, 1}, L::Field, {C::Asr1, 1}, T::PEPLASRMODE, boxCell(72)},
    {88, "ASR 1 Delay", {0, 249}, {24, -1, 0, 7, E::Unsigned, P::Map}, {3, 0, 2}, L::Drag, {C::Asr1, 2}, T::PEPASR, knobCell(55)},
    {89, "ASR 1 Attack", {0, 249}, {25, -1, 0, 7, E::Unsigned, P::Map}, {3, 0, 3}, L::Drag, {C::Asr1, 3}, T::PEPASR, knobCell(55)},
    {90, "ASR 1 Release", {0, 249}, {26, -1, 0, 7, E::Unsigned, P::Map}, {3, 0, 4}, L::Drag, {C::Asr1, 4}, T::PEPASR, knobCell(55)},
    {91, "ASR 2 Trigger", {0, 998}, {28, -1, 0, 7, E::Unsigned, P::Map}, {3, 1, 0}, L::Field, {C::Asr2, 0}, T::PEPModControl, boxCell(110)},
    {92, "ASR 2 Mode", {0, 2}, {29, -1, 0, 7, E::Unsigned, P::Map}, {3, 1, 1}, L::Field, {C::Asr2, 1}, T::PEPLASRMODE, boxCell(72)},
    {93, "ASR 2 Delay", {0, 249}, {30, -1, 0, 7, E::Unsigned, P::Map}, {3, 1, 2}, L::Drag, {C::Asr2, 2}, T::PEPASR, knobCell(55)},
    {94, "ASR 2 Attack", {0, 249}, {31, -1, 0, 7, E::Unsigned, P::Map}, {3, 1, 3}, L::Drag, {C::Asr2, 3}, T::PEPASR, knobCell(55)},
    {95, "ASR 2 Release", {0, 249}, {32, -1, 0, 7, E::Unsigned, P::Map}, {3, 1, 4}, L::Drag, {C::Asr2, 4}, T::PEPASR, knobCell(55)},
    {96, "LFO 1 Min Rate", {-4, 184}, {43, -1, 0, 7, E::LfoMinRate, P::Map}, {5, 0, 1}, L::Knob, {C::Lfo1, 0}, T::PEPLFOMinMax, knobCell(60)},
    {97, "LFO 1 Max Rate", {0, 184}, {44, -1, 0, 7, E::Unsigned, P::Map}, {5, 0, 2}, L::Knob, {C::Lfo1, 1}, T::PEPLFOMinMax, knobCell(60)},
    {98, "LFO 1 Rate Control", {0, 998}, {42, -1, 0, 7, E::Unsigned, P::Map}, {5, 0, 0}, L::Field, {C::Lfo1, 2}, T::PEPModControl, fieldCell(120)},
    {99, "LFO 1 Shape", {0, 59}, {46, -1, 0, 7, E::Unsigned, P::Map}, {5, 0, 4}, L::Field, {C::Lfo1, 3}, T::PEPLFOShape, fieldCell(120)},
    {100, "LFO 1 Phase", {0, 3}, {45, -1, 0, 7, E::Unsigned, P::Map}, {5, 0, 3}, L::SliderH, {C::Lfo1, 4}, T::PEPLFOPhase, sliderHCell(50)},
    {101, "LFO 2 Min Rate", {-4, 184}, {49, -1, 0, 7, E::LfoMinRate, P::Map}, {5, 1, 1}, L::Knob, {C::Lfo2, 0}, T::PEPLFOMinMax, knobCell(60)},
    {102, "LFO 2 Max Rate", {0, 184}, {50, -1, 0, 7, E::Unsigned, P::Map}, {5, 1, 2}, L::Knob, {C::Lfo2, 1}, T::PEPLFOMinMax, knobCell(60)},
    {103, "LFO 2 Rate Control", {0, 998}, {48, -1, 0, 7, E::Unsigned, P::Map}, {5, 1, 0}, L::Field, {C::Lfo2, 2}, T::PEPModControl, fieldCell(120)},
    {104, "LFO 2 Shape", {0, 59}, {52, -1, 0, 7, E::Unsigned, P::Map}, {5, 1, 4}, L::Field, {C::Lfo2, 3}, T::PEPLFOShape, fieldCell(120)},
    {105, "LFO 2 Phase", {0, 3}, {51, -1, 0, 7, E::Unsigned, P::Map}, {5, 1, 3}, L::SliderH, {C::Lfo2, 4}, T::PEPLFOPhase, sliderHCell(50)},
    {106, "", {0, 120}, {2, -1, 0, 7, E::Unsigned, P::Map}, {1, 0, 3}, L::Field, kNotChosen, T::None, boxCell(40)},
    {107, "", {0, 120}, {3, -1, 0, 7, E::Unsigned, P::Map}, {1, 0, 4}, L::Field, kNotChosen, T::None, boxCell(40)},
    {112, "Fun. 1 Input a", {0, 998}, {35, -1, 0, 7, E::Unsigned, P::Map}, {4, 0, 1}, L::Field, {C::Function1, 0}, T::PEPModFunControl, fieldCell(130)},
    {113, "Fun. 2 Input a", {0, 998}, {39, -1, 0, 7, E::Unsigned, P::Map}, {4, 1, 1}, L::Field, {C::Function2, 0}, T::PEPModFunControl, fieldCell(130)},
    {114, "Fun. 3 Input a", {0, 998}, {55, -1, 0, 7, E::Unsigned, P::Map}, {4, 2, 1}, L::Field, {C::Function3, 0}, T::PEPModFunControl, fieldCell(130)},
    {115, "Fun. 4 Input a", {0, 998}, {59, -1, 0, 7, E::Unsigned, P::Map}, {4, 3, 1}, L::Field, {C::Function4, 0}, T::PEPModFunControl, fieldCell(130)},
    {116, "Fun. 1 Input b", {0, 998}, {36, -1, 0, 7, E::Unsigned, P::Map}, {4, 0, 2}, L::Field, {C::Function1, 1}, T::PEPModFunControl, fieldCell(130)},
    {117, "Fun. 2 Input b", {0, 998}, {40, -1, 0, 7, E::Unsigned, P::Map}, {4, 1, 2}, L::Field, {C::Function2, 1}, T::PEPModFunControl, fieldCell(130)},
    {118, "Fun. 3 Input b", {0, 998}, {56, -1, 0, 7, E::Unsigned, P::Map}, {4, 2, 2}, L::Field, {C::Function3, 1}, T::PEPModFunControl, fieldCell(130)},
    {119, "Fun. 4 Input b", {0, 998}, {60, -1, 0, 7, E::Unsigned, P::Map}, {4, 3, 2}, L::Field, {C::Function4, 1}, T::PEPModFunControl, fieldCell(130)},
    {120, "Fun. 1 Function", {0, 69}, {34, -1, 0, 7, E::Unsigned, P::Map}, {4, 0, 0}, L::Field, {C::Function1, 2}, T::PEPFunFun, fieldCell(120)},
    {121, "Fun. 2 Function", {0, 69}, {38, -1, 0, 7, E::Unsigned, P::Map}, {4, 1, 0}, L::Field, {C::Function2, 2}, T::PEPFunFun, fieldCell(120)},
    {122, "Fun. 3 Function", {0, 69}, {54, -1, 0, 7, E::Unsigned, P::Map}, {4, 2, 0}, L::Field, {C::Function3, 2}, T::PEPFunFun, fieldCell(120)},
    {123, "Fun. 4 Function", {0, 69}, {58, -1, 0, 7, E::Unsigned, P::Map}, {4, 3, 0}, L::Field, {C::Function4, 2}, T::PEPFunFun, fieldCell(120)},
    {124, "Env Cnt Attack Adjust", {-43, 43}, {63, -1, 0, 7, E::Signed, P::Map}, {6, 0, 1}, L::Drag, {C::EnvControls, 0}, T::PEPEnvCntAdj, knobCell(80)},
    {125, "Env Cnt  Decay Adjust", {-43, 43}, {68, -1, 0, 7, E::Signed, P::Map}, {6, 0, 6}, L::Drag, {C::EnvControls, 1}, T::PEPEnvCntAdj, knobCell(80)},
    {126, "Env Cnt  Release Adjust", {-43, 43}, {72, -1, 0, 7, E::Signed, P::Map}, {6, 0, 10}, L::Drag, {C::EnvControls, 2}, T::PEPEnvCntAdj, knobCell(80)},
    {127, "Env Cnt Impact Adjust", {-120, 120}, {77, -1, 0, 7, E::Signed, P::Map}, {7, 0, 0}, L::Drag, {C::EnvControls, 3}, T::PEPEnvDBAdj, knobCell(80)},
    {128, "Env Cnt Attack KeyTkr", {-43, 43}, {64, -1, 0, 7, E::Signed, P::Map}, {6, 0, 2}, L::Drag, {C::EnvControls, 4}, T::PEPEnvCntAdj, knobCell(80)},
    {129, "Env Cnt Decay KeyTrk", {-43, 43}, {69, -1, 0, 7, E::Signed, P::Map}, {6, 0, 7}, L::Drag, {C::EnvControls, 5}, T::PEPEnvCntAdj, knobCell(80)},
    {130, "Env Cnt Release KeyTrk", {-43, 43}, {73, -1, 0, 7, E::Signed, P::Map}, {6, 0, 11}, L::Drag, {C::EnvControls, 6}, T::PEPEnvCntAdj, knobCell(80)},
    {131, "Env Cnt Impact KeyTrk", {-100, 100}, {78, -1, 0, 7, E::Signed, P::Map}, {7, 0, 1}, L::Drag, {C::EnvControls, 7}, T::PEPEnvDBKey, knobCell(80)},
    {132, "Env Cnt Attack VelTrk", {-43, 43}, {65, -1, 0, 7, E::Signed, P::Map}, {6, 0, 3}, L::Drag, {C::EnvControls, 8}, T::PEPEnvCntAdj, knobCell(80)},
    {133, "Env Cnt Decay VelTrk", {-43, 43}, kNoPlace, kNoAddress, L::Drag, {C::EnvControls, 9}, T::PEPEnvCntAdj, knobCell(80)},
    {134, "Env Cnt Release VelTrk", {-43, 43}, kNoPlace, kNoAddress, L::Drag, {C::EnvControls, 10}, T::PEPEnvCntAdj, knobCell(80)},
    {135, "Env Cnt Impact VelTrk", {-120, 120}, {79, -1, 0, 7, E::Signed, P::Map}, {7, 0, 2}, L::Drag, {C::EnvControls, 11}, T::PEPEnvDBAdj, knobCell(80)},
    {136, "Env Cnt Attack Source", {0, 998}, {66, -1, 0, 7, E::Unsigned, P::Map}, {6, 0, 4}, L::Field, {C::EnvControls, 12}, T::PEPModControl, fieldCell(120)},
    {137, "Env Cnt Decay Source", {0, 998}, {70, -1, 0, 7, E::Unsigned, P::Map}, {6, 0, 8}, L::Field, {C::EnvControls, 13}, T::PEPModControl, fieldCell(120)},
    {138, "Env Cnt Release Source", {0, 998}, {74, -1, 0, 7, E::Unsigned, P::Map}, {6, 0, 12}, L::Field, {C::EnvControls, 14}, T::PEPModControl, fieldCell(120)},
    {139, "Env Cnt Impact Source", {0, 998}, {80, -1, 0, 7, E::Unsigned, P::Map}, {7, 0, 3}, L::Field, {C::EnvControls, 15}, T::PEPModControl, fieldCell(120)},
    {140, "Env Cnt Attack Depth", {-43, 43}, {67, -1, 0, 7, E::Signed, P::Map}, {6, 0, 5}, L::Drag, {C::EnvControls, 16}, T::PEPEnvCntAdj, knobCell(80)},
    {141, "Env Cnt Decay Depth", {-43, 43}, {71, -1, 0, 7, E::Signed, P::Map}, {6, 0, 9}, L::Drag, {C::EnvControls, 17}, T::PEPEnvCntAdj, knobCell(80)},
    {142, "Env Cnt Release Depth", {-43, 43}, {75, -1, 0, 7, E::Signed, P::Map}, {6, 0, 13}, L::Drag, {C::EnvControls, 18}, T::PEPEnvCntAdj, knobCell(80)},
    {143, "Env Cnt Impact Depth", {-120, 120}, {81, -1, 0, 7, E::Signed, P::Map}, {7, 0, 4}, L::Drag, {C::EnvControls, 19}, T::PEPEnvDBAdj, knobCell(80)},
    {144, "", {0, 100}, {96, -1, 0, 7, E::Signed, P::Map}, {9, 0, 13}, L::Drag, kNotChosen, T::PEPPERCENT, dragCell(55)},
    {210, "Level Key Track", {-100, 100}, {210, -1, 0, 7, E::Signed, P::Map}, {11, 0, 3}, L::Drag, {C::Amp, 1}, T::PEPLevKeyTrk, dragCell(90)},
    {211, "Level Vel Track", {-96, 96}, {211, -1, 0, 7, E::Signed, P::Map}, {11, 0, 4}, L::Drag, {C::Amp, 2}, T::SuffixDB, dragCell(50)},
    {212, "Level Source 1", {0, 998}, {212, -1, 0, 7, E::Unsigned, P::Map}, {11, 0, 5}, L::Field, {C::Amp, 3}, T::PEPModControl, fieldCell(100)},
    {213, "Level Depth", {-96, 96}, {213, -1, 0, 7, E::Signed, P::Map}, {11, 0, 6}, L::Drag, {C::Amp, 4}, T::PEPDB, dragCell(55)},
    {214, "Level Depth Ctl", {0, 998}, {214, -1, 0, 7, E::Unsigned, P::Map}, {11, 0, 7}, L::Field, {C::Amp, 5}, T::PEPModControl, fieldCell(100)},
    {215, "Level Min Depth", {-96, 96}, {215, -1, 0, 7, E::Signed, P::Map}, {11, 0, 8}, L::Drag, {C::Amp, 6}, T::PEPDB, dragCell(50)},
    {216, "Level Max Depth", {-96, 96}, {216, -1, 0, 7, E::Signed, P::Map}, {11, 0, 9}, L::Drag, {C::Amp, 7}, T::PEPDB, dragCell(50)},
    {217, "Level Source 2", {0, 998}, {217, -1, 0, 7, E::Unsigned, P::Map}, {11, 0, 10}, L::Field, {C::Amp, 8}, T::PEPModControl, fieldCell(100)},
    {218, "Pitch Coarse", {-128, 127}, {148, -1, 0, 7, E::PitchCoarse, P::Map}, {10, 0, 15}, L::Drag, {C::Pitch, 0}, T::SuffixST, dragCell(50)},
    {219, "Pitch Fine", {-100, 100}, {149, -1, 0, 7, E::Signed, P::Map}, {10, 0, 16}, L::Drag, {C::Pitch, 1}, T::SuffixCt, dragCell(50)},
    {220, "Pitch Key Track", {-120, 120}, {150, -1, 0, 7, E::Signed, P::Map}, {10, 0, 17}, L::Drag, {C::Pitch, 2}, T::PEP1KeyTrk, dragCell(90)},
    {221, "Pitch Vel Track", {-123, 123}, {151, -1, 0, 7, E::Signed, P::Map}, {10, 0, 18}, L::Drag, {C::Pitch, 3}, T::PEP1VelTrk, dragCell(50)},
    {222, "Pitch Source 1", {0, 998}, {152, -1, 0, 7, E::Unsigned, P::Map}, {10, 0, 19}, L::Field, {C::Pitch, 4}, T::PEPModControl, fieldCell(100)},
    {223, "Pitch Depth", {-123, 123}, {153, -1, 0, 7, E::Signed, P::Map}, {10, 0, 20}, L::Drag, {C::Pitch, 5}, T::PEP1VelTrk, dragCell(55)},
    {224, "Pitch Depth Ctl", {0, 998}, {154, -1, 0, 7, E::Unsigned, P::Map}, {10, 0, 21}, L::Field, {C::Pitch, 6}, T::PEPModControl, fieldCell(100)},
    {225, "Pitch Min Depth", {-123, 123}, {155, -1, 0, 7, E::Signed, P::Map}, {10, 0, 22}, L::Drag, {C::Pitch, 7}, T::PEP1VelTrk, dragCell(50)},
    {226, "Pitch Max Depth", {-123, 123}, {156, -1, 0, 7, E::Signed, P::Map}, {10, 0, 23}, L::Drag, {C::Pitch, 8}, T::PEP1VelTrk, dragCell(50)},
    {227, "Pitch Source 2", {0, 998}, {157, -1, 0, 7, E::Unsigned, P::Map}, {10, 0, 24}, L::Field, {C::Pitch, 9}, T::PEPModControl, fieldCell(100)},
    {228, "Pitch Hz", {-100, 100}, {161, -1, 0, 7, E::Signed, P::Map}, {10, 0, 27}, L::Drag, {C::Pitch, 10}, T::PEP_L10Hz, dragCell(55)},
    {275, "", {0, 1}, {275, -1, 0, 0, E::Field, P::Fixed}, {12, 0, 0}, L::PicButton, kNotChosen, T::None, kNoCell},
    {277, "Insert Chain", {0, 2560}, {276, 277, 0, 7, E::Word16, P::Fixed}, {12, 0, 1}, L::Field, {C::LayerFx, 2}, T::PEPINSERT, fieldCell(150)},
    {278, "Aux 1 Send", {0, 120}, {278, -1, 0, 6, E::Field, P::Fixed}, {12, 0, 2}, L::Knob, {C::LayerFx, 3}, T::AuxSend, knobCell(40)},
    {279, "Aux 2 Send", {0, 120}, {279, -1, 0, 6, E::Field, P::Fixed}, {12, 0, 3}, L::Knob, {C::LayerFx, 7}, T::AuxSend, knobCell(40)},
    {280, "Layer FX Mode", {0, 2}, {280, -1, 0, 7, E::Unsigned, P::Fixed}, {12, 0, 4}, L::Field, {C::LayerFx, 0}, T::PEPFXMODE, fieldCell(150)},
    {281, "Use FX From Layer", {0, 31}, {281, -1, 0, 7, E::Unsigned, P::Fixed}, {12, 0, 5}, L::Field, {C::LayerFx, 1}, T::PEPUSEFX, fieldCell(100)},
    {282, "Aux 1 Mod", {0, 1000}, {282, -1, 0, 7, E::Unsigned, P::Fixed}, {12, 0, 6}, L::Field, {C::LayerFx, 4}, T::PEPModControl, boxCell(130)},
    {283, "Aux 2 Mod", {0, 1000}, {283, -1, 0, 7, E::Unsigned, P::Fixed}, {12, 0, 7}, L::Field, {C::LayerFx, 8}, T::PEPModControl, boxCell(130)},
    {290, "Aux 1 Type dB/%", {0, 1}, {275, -1, 1, 1, E::Field, P::Fixed}, kNoAddress, L::Field, {C::LayerFx, 5}, T::PEPDBPERCENT, boxCell(40)},
    {291, "Aux 2 Type dB/%", {0, 1}, {275, -1, 2, 2, E::Field, P::Fixed}, kNoAddress, L::Field, {C::LayerFx, 9}, T::PEPDBPERCENT, boxCell(40)},
    {292, "Aux 1 Pre/Post", {0, 1}, {278, -1, 7, 7, E::Field, P::Fixed}, kNoAddress, L::PicButton, {C::LayerFx, 6}, T::PEPPREPOST, boxCell(60)},
    {293, "Aux 2 Pre/Post", {0, 1}, {279, -1, 7, 7, E::Field, P::Fixed}, kNoAddress, L::PicButton, {C::LayerFx, 10}, T::PEPPREPOST, boxCell(60)},
    {300, "Alg ID#", {1, 2560}, {158, 160, 0, 7, E::AlgId, P::Map}, {10, 0, 26}, L::Field, {C::Alg, 0}, T::Decimal, boxCell(60)},
    {301, "Alg Alt Input", {0, 32}, {131, -1, 0, 7, E::Unsigned, P::Map}, {10, 0, 0}, L::Field, {C::Alg, 1}, T::PEP2AltInput, fieldCell(80)},
    {320, "Pan Mode", {0, 3}, {220, -1, 5, 6, E::Field, P::Map}, {11, 0, 18}, L::Field, {C::Output, 3}, T::PEPOutPanMode, fieldCell(100)},
    {323, "Out Gain", {-96, 48}, {223, -1, 0, 7, E::OutGain, P::Map}, {11, 0, 13}, L::Knob, kNotChosen, T::PEPDB, knobCell(40)},
    {325, "Out Pan Mode", {0, 1}, {225, -1, 0, 7, E::Unsigned, P::Map}, {11, 0, 14}, L::Field, kNotChosen, T::PEPOutPanMode, fieldCell(80)},
    {326, "Out Pan", {-64, 64}, {226, -1, 0, 7, E::Signed, P::Map}, {11, 0, 15}, L::Knob, kNotChosen, T::Decimal, knobCell(40)},
};

}  // namespace rows

// Every layer parameter, in number order.
inline constexpr std::span<const LayerParameter> kLayerParameters{rows::kAll};

namespace rows {

// The highest layer parameter number, and where each number's row is (-1: none).
inline constexpr int kLastNumber = kAll[std::size(kAll) - 1].number;
inline constexpr auto kIndex = parameter_facts::indexByNumber<kLastNumber>(kAll);

}  // namespace rows

// Whether a number is a layer parameter's.
constexpr bool isParameter(int number) { return parameter_facts::hasRow(rows::kIndex, number); }

// The row of a number; nullptr for a number that is no layer parameter.
constexpr const LayerParameter* find(int number) { return parameter_facts::rowOf(rows::kAll, rows::kIndex, number); }

// The row of a number that must be one (a compile-time error otherwise when evaluated so).
constexpr const LayerParameter& at(int number) { return parameter_facts::rowAt(rows::kAll, rows::kIndex, number); }

// The DSP blocks A..D of the layer's algorithm. Their values are no rows above: the layer block
// holds them beside the rows, and the layer page shows slot k of block b as element
// dspElement(b, k). The layer address table holds slots 0..10 of block b from `firstValue` on, its
// output slot at `output` and its function choice at `function`.
struct DspBlockSends {
    int firstValue;
    int output;
    int function;
};
inline constexpr DspBlockSends kDspBlockSends[] = {
    {164, 177, 334}, {186, 199, 354}, {230, 243, 374}, {252, 265, 394},
};
inline constexpr int kDspBlockCount = static_cast<int>(std::size(kDspBlockSends));
inline constexpr int kDspValueSlots = 11;  // slots 0..10 follow `firstValue`
inline constexpr int kFirstDspElement = 400;
inline constexpr int kDspElementsPerBlock = 100;
constexpr int dspElement(int block, int slot) { return kFirstDspElement + kDspElementsPerBlock * block + slot; }

// The block and slot of a DSP element; block -1 for a number that is none.
struct DspPlace {
    int block;
    int slot;
    constexpr bool exists() const { return block >= 0; }
};
constexpr DspPlace dspPlaceOf(int element, int slotsPerBlock) {
    const int offset = element - kFirstDspElement;
    if (offset < 0 || offset >= kDspBlockCount * kDspElementsPerBlock) return {-1, 0};
    const int slot = offset % kDspElementsPerBlock;
    if (slot >= slotsPerBlock) return {-1, 0};
    return {offset / kDspElementsPerBlock, slot};
}

// Second captions and ranges that tables give on purpose.

// The key map fields of the layer page accept every key map id of the object store, beyond the
// block's 999.
inline constexpr Range kAnyKeyMapId{0, 5120};
// The algorithm id field accepts every algorithm id of the object store, beyond the block's 2560.
inline constexpr Range kAnyAlgorithmId{1, 5120};
// "Alg Alt Input" and "Use FX From Layer" hold a layer index or 127, "None", which their menus
// offer; the catalogue and the controls admit that value so that choosing it is stored and sent.
inline constexpr Range kLayerOrNone{0, 127};
// The function operations reach 70 in the catalogue, the last code the function-operation menu
// offers.
inline constexpr Range kFunctionMenuCodes{0, 70};
// The coarse pitch control of the DSP control panel starts at 0..127 and takes its range from the
// layer's bounds when drawn.
inline constexpr Range kCoarsePitchBeforeShift{0, 127};
// The organ editor's upper transposition.
inline constexpr Range kOrganUpperXPose{-168, 87};
// The level panel beside the DSP controls captions Level (76) "Output"; the output panel's second
// view of it (element 302) keeps the name.
inline constexpr const char* kLevelPanelCaption = "Output";
// The level column of the DSP control panel offers the pitch column's ranges: each of its drag
// fields is as wide as the pitch row beside it.
struct BorrowedRange {
    int number;  // the level row
    int from;    // the pitch row whose range it offers
};
inline constexpr BorrowedRange kDspLevelColumnRanges[] = {
    {210, 220}, {211, 221}, {213, 223}, {215, 225}, {216, 226},
};
// The range the DSP control panel offers for a number: the pitch row's for the level column's drag
// fields, else the row's.
constexpr Range dspPanelRange(int number) {
    for (const BorrowedRange& b : kDspLevelColumnRanges) {
        if (b.number == number) return at(b.from).range;
    }
    return at(number).range;
}
// The element of the output panel's second view of Level.
inline constexpr int kOutputLevelView = 302;

// Parameters that other code treats apart, by name.
inline constexpr int kKeyMap1 = 0;
inline constexpr int kKeyMap2 = 1;
inline constexpr int kXPose = 2;
inline constexpr int kAltMethod = 5;
inline constexpr int kStereo = 6;
inline constexpr int kTimbreShift = 7;
inline constexpr int kAltControl = 9;
inline constexpr int kDelayControl = 14;
inline constexpr int kLfo1Shape = 99;
inline constexpr int kUseFxFromLayer = 281;
inline constexpr int kEnableMin = 19;
inline constexpr int kEnableMax = 20;
inline constexpr int kLevel = 76;
// The parameter a layer element shows: Level for the output panel's second view of it, else the
// element itself. Both views of Level are views of the one value.
constexpr int viewedParameter(int element) { return element == kOutputLevelView ? kLevel : element; }
inline constexpr int kPan2 = 80;
inline constexpr int kAmpEnvLevel7 = 144;
inline constexpr int kPitchCoarse = 218;
inline constexpr int kInsertChain = 277;
inline constexpr int kAux1Send = 278;
inline constexpr int kAux2Send = 279;
inline constexpr int kAux1Type = 290;
inline constexpr int kAux2Type = 291;
inline constexpr int kLayerFxMode = 280;  // 0 the program's effects, 1 the layer's own, 2 another layer's
// The upper bound of an aux send (of a layer or of the program) by its type: 0 dB, 0..120; 1 percent,
// 0..100; nothing for any other type, which leaves the bound as it was.
constexpr std::optional<int> auxSendMax(int type) {
    if (type == 0) return 120;
    if (type == 1) return 100;
    return std::nullopt;
}
// The parameters whose bounds follow another's value, and so are shown anew after it changes: the
// timbre shift moves the transpose's and the coarse pitch's, an aux send's type its send's.
inline constexpr int kTimbreShiftFollowers[] = {kXPose, kPitchCoarse};
inline constexpr int kAux1TypeFollowers[] = {kAux1Send};
inline constexpr int kAux2TypeFollowers[] = {kAux2Send};
constexpr std::span<const int> boundFollowers(int parameter) {
    switch (parameter) {
        case kTimbreShift: return kTimbreShiftFollowers;
        case kAux1Type: return kAux1TypeFollowers;
        case kAux2Type: return kAux2TypeFollowers;
        default: return {};
    }
}
inline constexpr int kAlgId = 300;
inline constexpr int kAltInput = 301;
// The ends of the layer's key range, wherever it is drawn: 106 the lower, 107 the upper (the rows'
// captions, "Key Zone Hi" and "Key Zone Low", are never drawn).
inline constexpr int kKeyZoneLow = 106;
inline constexpr int kKeyZoneHigh = 107;
// The key range a new layer starts with, wherever one is made: the whole keyboard.
inline constexpr int kNewLayerLowKey = 0;
inline constexpr int kNewLayerHighKey = MIDI_codec_Module::kHighestNote;
// The ASR thumbnail of a layer: delay, attack and release of ASR 1, then of ASR 2.
inline constexpr int kAsrThumbnail[] = {88, 89, 90, 93, 94, 95};

// Stepping a control over a value list with unnamed entries skips them: the control sources, the
// function inputs and operators and the LFO shapes. The aux sends' modulation (282, 283) shares the
// control sources' text but steps through every value.
inline constexpr int kAuxModulation[] = {282, 283};
constexpr bool stepsOverUnnamedValues(const LayerParameter& p) {
    for (const int n : kAuxModulation) {
        if (p.number == n) return false;
    }
    return p.text == ValueText::PEPModControl || p.text == ValueText::PEPModFunControl ||
           p.text == ValueText::PEPFunFun || p.text == ValueText::PEPLFOShape;
}

// The parameters whose stepped values jump over the runs of unnamed control-source numbers (the
// organ-mode and template controls): the control sources of the layer page's first rows, with
// LFO 2 Shape (104) where LFO 2 Rate Control (103) would be, as those controls have always done.
inline constexpr int kControlSourceSteps[] = {9, 14, 17, 83, 86, 91, 98, 104};

// The sources that a program-level source drives once the program's globals are on: ASR 2's
// trigger, LFO 2's rate control and the second inputs of the functions.
inline constexpr int kSourcesOfTheProgramWhenGlobalsOn[] = {91, 103, 113, 115, 117, 119};

// ASR 2 and LFO 2: the program's own, not the layer's, while the program's globals switch is on.
constexpr bool programWideWhenGlobalsOn(int number) {
    const LayerParameter* p = find(number);
    return p != nullptr && (p->chooser.page == ChooserPage::Asr2 || p->chooser.page == ChooserPage::Lfo2);
}

// The sources of the envelope controls: attack, decay, release and impact.
inline constexpr int kEnvelopeControlSources[] = {136, 137, 138, 139};

// The ranges the catalogue gives where they are not the block's.
struct CatalogueRange {
    int number;
    Range range;
};
inline constexpr CatalogueRange kCatalogueRanges[] = {
    {120, kFunctionMenuCodes}, {121, kFunctionMenuCodes}, {122, kFunctionMenuCodes},
    {123, kFunctionMenuCodes}, {301, kLayerOrNone},
};

// The range the catalogue shows for a number: its override or the row's.
constexpr Range catalogueRange(const LayerParameter& p) {
    for (const CatalogueRange& c : kCatalogueRanges) {
        if (c.number == p.number) return c.range;
    }
    return p.range;
}

}  // namespace layer_parameters
