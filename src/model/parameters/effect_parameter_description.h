#pragma once
// The parameters of an effect chain, each fact once:
// - one row per chain block byte that the function and LFO/ASR panels edit (the two LFOs, the two
//   ASRs, the four functions): its byte, its control's caption, the layer parameter whose value
//   texts, value menu, range and look it borrows, the panel that hosts it and the address of its
//   parameter-change message;
// - one row per field of a modulation row: its place in the row, the column code its controls
//   carry, the range and look its controls start with, and how its value is encoded;
// - the facts every box parameter shares: where its value lies in the box block and how it is
//   encoded there, its address, and the look its range gives it (the name, range and value text of
//   each effect algorithm's parameters come from the effect definition tables, fx_definitions.h).
// The chain block layout, the address table, the chain model, the stored chain, the panel controls,
// the base application and the modulation grid are built from these rows or read through them.

#include <cstddef>
#include <iterator>
#include <span>

#include "codec/object_kinds.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/parameter_facts.h"

namespace effect_parameters {

using parameter_facts::Address;
using parameter_facts::Range;
// The look of a control, as the layer's controls have it.
using Look = layer_parameters::Look;

// ---- the chain block

inline constexpr int kBoxCountByte = 201;
// The preset id of box i is the 16-bit value at 202 + 2i, high byte first.
inline constexpr int kPresetIdsByte = 202;
// A chain block reaches at least past the box count.
inline constexpr int kChainBlockMinimum = kPresetIdsByte;

// The first part of a chain's parameter-change address: the kind of value it changes.
inline constexpr int kLfoKind = 0;
inline constexpr int kAsrKind = 1;
inline constexpr int kFunctionKind = 2;
inline constexpr int kModulationKind = 3;
inline constexpr int kBoxKind = 4;

// The panel that hosts a chain parameter's control.
enum class Panel { Function, LfoAsr };

struct ChainParameter {
    int number;           // its byte in the chain block
    const char* caption;  // its control's caption; "" where the panel names the row itself
    int borrowed;         // the layer parameter whose value texts, value menu, range and look it has
    Panel panel;
    Address address;

    // The panel cell of its control: a function control sits at the number of its layer parameter,
    // an LFO/ASR control at its byte.
    constexpr int cell() const { return panel == Panel::Function ? borrowed : number; }
    // What its control keeps in `Param`: a function control its byte (where its edits go), an
    // LFO/ASR control its layer parameter (which gives its texts and menu).
    constexpr int param() const { return panel == Panel::Function ? number : borrowed; }
};

namespace rows {

using Pn = Panel;

// In byte order. LFO 2 borrows the LFO 1 layer parameters; the ASR 2 row is captioned by the ASR 1
// row above it. Bytes 24 and 32 belong to no parameter.
inline constexpr ChainParameter kChain[] = {
    {4, "Rate Control", 98, Pn::LfoAsr, {kLfoKind, 0, 2}},
    {5, "Min Rate", 96, Pn::LfoAsr, {kLfoKind, 0, 0}},
    {6, "Max Rate", 97, Pn::LfoAsr, {kLfoKind, 0, 1}},
    {7, "Phase", 100, Pn::LfoAsr, {kLfoKind, 0, 4}},
    {8, "Shape", 99, Pn::LfoAsr, {kLfoKind, 0, 3}},
    {12, "Rate Control", 98, Pn::LfoAsr, {kLfoKind, 1, 2}},
    {13, "Min Rate", 96, Pn::LfoAsr, {kLfoKind, 1, 0}},
    {14, "Max Rate", 97, Pn::LfoAsr, {kLfoKind, 1, 1}},
    {15, "Phase", 100, Pn::LfoAsr, {kLfoKind, 1, 4}},
    {16, "Shape", 99, Pn::LfoAsr, {kLfoKind, 1, 3}},
    {20, "Trigger", 86, Pn::LfoAsr, {kAsrKind, 0, 0}},
    {21, "Mode", 87, Pn::LfoAsr, {kAsrKind, 0, 1}},
    {22, "Delay", 88, Pn::LfoAsr, {kAsrKind, 0, 2}},
    {23, "Attack", 89, Pn::LfoAsr, {kAsrKind, 0, 3}},
    {25, "Release", 90, Pn::LfoAsr, {kAsrKind, 0, 4}},
    {28, "", 91, Pn::LfoAsr, {kAsrKind, 1, 0}},
    {29, "", 92, Pn::LfoAsr, {kAsrKind, 1, 1}},
    {30, "", 93, Pn::LfoAsr, {kAsrKind, 1, 2}},
    {31, "", 94, Pn::LfoAsr, {kAsrKind, 1, 3}},
    {33, "", 95, Pn::LfoAsr, {kAsrKind, 1, 4}},
    {35, "", 120, Pn::Function, {kFunctionKind, 0, 0}},
    {36, "", 112, Pn::Function, {kFunctionKind, 0, 1}},
    {37, "", 116, Pn::Function, {kFunctionKind, 0, 2}},
    {39, "", 121, Pn::Function, {kFunctionKind, 1, 0}},
    {40, "", 113, Pn::Function, {kFunctionKind, 1, 1}},
    {41, "", 117, Pn::Function, {kFunctionKind, 1, 2}},
    {43, "", 122, Pn::Function, {kFunctionKind, 2, 0}},
    {44, "", 114, Pn::Function, {kFunctionKind, 2, 1}},
    {45, "", 118, Pn::Function, {kFunctionKind, 2, 2}},
    {47, "", 123, Pn::Function, {kFunctionKind, 3, 0}},
    {48, "", 115, Pn::Function, {kFunctionKind, 3, 1}},
    {49, "", 119, Pn::Function, {kFunctionKind, 3, 2}},
};

inline constexpr int kLastNumber = kChain[std::size(kChain) - 1].number;
inline constexpr auto kIndex = parameter_facts::indexByNumber<kLastNumber>(kChain);

}  // namespace rows

// Every chain parameter, in byte order.
inline constexpr std::span<const ChainParameter> kChainParameters{rows::kChain};

// The row of a chain block byte; nullptr for a byte no panel edits.
constexpr const ChainParameter* find(int number) { return parameter_facts::rowOf(rows::kChain, rows::kIndex, number); }

// The row of a byte that must be one (a compile-time error otherwise when evaluated so).
constexpr const ChainParameter& at(int number) {
    if (const ChainParameter* p = find(number)) return *p;
    throw "no chain parameter at this byte";
}

// Where the row whose control sits in a panel cell is among the rows; -1 for a cell without one.
constexpr int rowOfCell(int cell) {
    for (std::size_t i = 0; i < kChainParameters.size(); ++i) {
        if (kChainParameters[i].cell() == cell) return static_cast<int>(i);
    }
    return -1;
}

// The row whose control sits in a panel cell; nullptr for a cell without one.
constexpr const ChainParameter* findByCell(int cell) {
    const int i = rowOfCell(cell);
    return i < 0 ? nullptr : &kChainParameters[static_cast<std::size_t>(i)];
}

// The range of a chain parameter: its layer parameter's catalogue range held from 0, the chain
// block holding unsigned bytes (so the LFO minimum rates leave out the layer's -4 to -1).
constexpr Range range(const ChainParameter& p) {
    return {0, layer_parameters::catalogueRange(layer_parameters::at(p.borrowed)).max};
}

// The look of a chain parameter's control: its layer parameter's.
constexpr Look look(const ChainParameter& p) { return layer_parameters::at(p.borrowed).look; }

// ---- the modulation rows

inline constexpr int kModulationStart = 50;
inline constexpr int kModulationRowLength = 10;
inline constexpr int kModulationRows = 15;
inline constexpr int kModulationLength = kModulationRows * kModulationRowLength;
// The first nine bytes of a row have an address (that of their field); the tenth has none.
inline constexpr int kModulationBytesAddressed = 9;
// Both bytes of an empty target box or parameter, and the sign byte of a negative pair.
inline constexpr int kEmptyByte = 255;
// A first byte below this marks a row in use or a pair that is not negative.
inline constexpr int kInUseBelow = 128;

// The value of a sign byte and a low byte.
constexpr int pairValue(int sign, int low) { return sign < kInUseBelow ? low : low - 256; }

// How a field's value sits in its two bytes.
enum class FieldEncoding {
    TargetBox,   // in use (0; 255 when empty, any value below 128 reads as in use), then the box; -1 none
    Parameter,   // 16 bits, high byte first; 255 255 (-1) none
    SignedPair,  // a sign byte (0, or 255 for a negative value) and the low byte
};

struct ModulationField {
    int offset;   // its first byte in the row
    int code;     // the column code its controls keep in `Param`
    Range start;  // the range its controls start with, until a chain gives them their own
    Look look;
    FieldEncoding encoding;
};

// The columns of the modulation grid, in order: Box, Parameter, Adjust, Source, Depth.
inline constexpr ModulationField kModulationFields[] = {
    {0, 501, {-1, -1}, Look::Field, FieldEncoding::TargetBox},
    {2, 502, {0, 2}, Look::Field, FieldEncoding::Parameter},
    {4, 503, {0, 2}, Look::Drag, FieldEncoding::SignedPair},
    {6, 504, {0, 255}, Look::Field, FieldEncoding::SignedPair},
    {8, 505, {0, 2}, Look::Drag, FieldEncoding::SignedPair},
};
inline constexpr int kModulationColumns = static_cast<int>(std::size(kModulationFields));
inline constexpr int kBoxColumn = 0;
inline constexpr int kParameterColumn = 1;
inline constexpr int kAdjustColumn = 2;
inline constexpr int kSourceColumn = 3;
inline constexpr int kDepthColumn = 4;

// The values an edit of a field may take: a box of the chain or none (-1); a parameter number or
// none (-1), as its 16 bits hold them; a signed pair's -256..255.
constexpr Range fieldRange(const ModulationField& f) {
    switch (f.encoding) {
        case FieldEncoding::TargetBox: return {-1, ObjectKinds::kEffectBoxes - 1};
        case FieldEncoding::Parameter: return {-1, 0xFFFF - 1};
        case FieldEncoding::SignedPair: return {-256, 255};
    }
    return {0, 0};
}

// The value a field's parameter-change message carries: the target box counted from 1, so that none
// goes out as 0; any other field its value.
constexpr int sentValue(const ModulationField& f, int value) {
    if (f.encoding != FieldEncoding::TargetBox) return value;
    return value < 0 ? 0 : value + 1;
}

// The chain block byte where a row's field of a column starts.
constexpr int modulationByte(int row, int column) {
    return kModulationStart + kModulationRowLength * row + kModulationFields[column].offset;
}

// The address of a row's field of a column.
constexpr Address modulationAddress(int row, int column) { return {kModulationKind, row, column}; }

// The group an effect control carries (`Group`), which decides how it is dispatched and labelled: a
// rack parameter, a function panel cell, an LFO/ASR panel cell or a modulation row cell.
inline constexpr int kRackGroup = 1;
inline constexpr int kFunctionGroup = 3;
inline constexpr int kLfoAsrGroup = 5;
inline constexpr int kModulationGroup = 7;

// The editor keeps a modulation grid's values column by column: the cell of row r and column c is
// r + kModulationCellStride * c.
inline constexpr int kModulationCellStride = 20;
static_assert(kModulationRows <= kModulationCellStride, "a column's rows fit its cells");
constexpr int modulationCell(int row, int column) { return row + kModulationCellStride * column; }

// The column whose controls keep `code` in `Param`; -1 for a code that is none of them.
constexpr int columnOfCode(int code) {
    for (int c = 0; c < kModulationColumns; ++c) {
        if (kModulationFields[c].code == code) return c;
    }
    return -1;
}

// The field whose first byte is a chain block byte; nullptr for a byte that starts none.
constexpr const ModulationField* modulationFieldAt(int number) {
    if (number < kModulationStart || number >= kModulationStart + kModulationLength) return nullptr;
    const int inRow = (number - kModulationStart) % kModulationRowLength;
    for (const ModulationField& f : kModulationFields) {
        if (f.offset == inRow) return &f;
    }
    return nullptr;
}

// ---- the box parameters

// A box shows parameters 0 to 70.
inline constexpr int kBoxParameters = 71;
// The effect algorithm id of a box block: 16 bits at bytes 2 and 3.
inline constexpr int kAlgorithmIdByte = 2;
// A box's parameter values are 16-bit words from byte 6 + 2 x its algorithm's offset.
inline constexpr int kBoxParametersStart = 6;
// A box block counts the words that follow its first six bytes at bytes 4 and 5 (16 bits), so it
// is 6 + 2 x that count bytes long.
inline constexpr int kBoxWordCountByte = 4;
constexpr std::size_t boxBlockLength(int words) {
    return static_cast<std::size_t>(kBoxParametersStart) + 2 * static_cast<std::size_t>(words);
}
// A word above this stands for word - 65536.
inline constexpr int kNegativeWordLimit = 32000;

// The values a parameter word holds: 0 to kNegativeWordLimit as they stand, the negative ones as
// the words above it.
inline constexpr Range kBoxParameterRange{kNegativeWordLimit - 0xFFFF, kNegativeWordLimit};

// The byte of the first parameter word of a box whose algorithm has this offset.
constexpr int boxParameterByte(int offset) { return kBoxParametersStart + 2 * offset; }

// The value a parameter word stands for.
constexpr int boxParameterValue(int word) { return word > kNegativeWordLimit ? word - 65536 : word; }

// The address of parameter `index` of box `box`.
constexpr Address boxParameterAddress(int box, int index) { return {kBoxKind, box, index}; }

// A range of three values or fewer from 0 shows as a drag field, any other as a knob.
constexpr Look boxParameterLook(Range range) {
    return range.max < 3 && range.min >= 0 ? Look::Drag : Look::Knob;
}

}  // namespace effect_parameters
