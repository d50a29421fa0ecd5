// Checks of the effect chain's parameter rows when the program is compiled: every table built from
// them can rely on what is asserted here.

#include "model/parameters/effect_parameter_description.h"

#include <cstddef>

namespace effect_parameters {

namespace {

constexpr bool numbersAscend() {
    for (std::size_t i = 1; i < kChainParameters.size(); ++i) {
        if (kChainParameters[i - 1].number >= kChainParameters[i].number) return false;
    }
    return true;
}

// The panel parameters lie before the modulation rows, the rows before the box count.
constexpr bool bytesKeepTheirRegions() {
    for (const ChainParameter& p : kChainParameters) {
        if (p.number < 0 || p.number >= kModulationStart) return false;
    }
    return kModulationStart + kModulationLength <= kBoxCountByte;
}

// A function control's address is of the function kind, an LFO/ASR control's of the LFO or ASR
// kind; no two parameters share an address.
constexpr bool addressesMatchTheirPanels() {
    for (const ChainParameter& p : kChainParameters) {
        const int kind = p.address.s;
        if ((p.panel == Panel::Function) != (kind == kFunctionKind)) return false;
        if (p.panel == Panel::LfoAsr && kind != kLfoKind && kind != kAsrKind) return false;
        for (const ChainParameter& q : kChainParameters) {
            if (&q != &p && q.address == p.address) return false;
        }
    }
    return true;
}

// Each borrows a layer parameter with a range and a look its panel can draw, and no two controls
// share a cell; a function control borrows, and so sits at, one of the layer's function parameters.
constexpr bool borrowedParametersAreDrawable() {
    for (const ChainParameter& p : kChainParameters) {
        if (!layer_parameters::isParameter(p.borrowed)) return false;
        if (!layer_parameters::at(p.borrowed).hasRange() || range(p).max <= 0) return false;
        const Look l = look(p);
        if (l != Look::Field && l != Look::Knob && l != Look::SliderH && l != Look::Drag) return false;
        const layer_parameters::ChooserPage page = layer_parameters::at(p.borrowed).chooser.page;
        const bool function = page >= layer_parameters::ChooserPage::Function1 && page <= layer_parameters::ChooserPage::Function4;
        if ((p.panel == Panel::Function) != function) return false;
        for (const ChainParameter& q : kChainParameters) {
            if (&q != &p && q.cell() == p.cell()) return false;
        }
    }
    return true;
}

// The fields of a row take two bytes each, back to back from its first byte, with consecutive column
// codes; the addressed bytes stay inside the row.
constexpr bool modulationFieldsTileTheRow() {
    for (int column = 0; column < kModulationColumns; ++column) {
        const ModulationField& f = kModulationFields[column];
        if (f.offset != 2 * column || f.offset + 2 > kModulationRowLength) return false;
        if (f.code != kModulationFields[0].code + column) return false;
        if (f.start.min > f.start.max) return false;
        if (modulationFieldAt(modulationByte(kModulationRows - 1, column)) != &f) return false;
    }
    return kModulationBytesAddressed <= kModulationRowLength;
}

static_assert(numbersAscend(), "chain parameter rows must be in ascending byte order, one per byte");
static_assert(bytesKeepTheirRegions());
static_assert(addressesMatchTheirPanels());
static_assert(borrowedParametersAreDrawable());
static_assert(modulationFieldsTileTheRow());
static_assert(kModulationFields[kBoxColumn].encoding == FieldEncoding::TargetBox &&
              kModulationFields[kParameterColumn].encoding == FieldEncoding::Parameter &&
              kDepthColumn == kModulationColumns - 1);
static_assert(pairValue(0, 5) == 5 && pairValue(kEmptyByte, 251) == -5);
static_assert(modulationFieldAt(kModulationStart - 1) == nullptr && modulationFieldAt(kModulationStart + 1) == nullptr);
static_assert(boxParameterValue(kNegativeWordLimit) == kNegativeWordLimit && boxParameterValue(65535) == -1);
static_assert(boxParameterValue(kBoxParameterRange.min & 0xFFFF) == kBoxParameterRange.min &&
              boxParameterValue(kBoxParameterRange.max & 0xFFFF) == kBoxParameterRange.max &&
              boxParameterValue((kBoxParameterRange.min - 1) & 0xFFFF) != kBoxParameterRange.min - 1);
static_assert(sentValue(kModulationFields[kBoxColumn], -1) == 0 && sentValue(kModulationFields[kBoxColumn], 0) == 1 &&
              sentValue(kModulationFields[kDepthColumn], -5) == -5);
static_assert(boxParameterLook({0, 2}) == Look::Drag && boxParameterLook({-1, 2}) == Look::Knob &&
              boxParameterLook({0, 3}) == Look::Knob);

}  // namespace

}  // namespace effect_parameters
