// Checks of the layer parameter rows when the program is compiled: every table built from them can
// rely on what is asserted here.

#include "model/parameters/layer_parameter_description.h"

#include "codec/object_kinds.h"
#include "model/parameters/program_sections.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace layer_parameters {

namespace {

// A layer block as a stored program holds it.
constexpr int kBlockSize = static_cast<int>(ProgramSections::kLayerBlockLength);

constexpr bool numbersAscend() {
    for (std::size_t i = 1; i < kLayerParameters.size(); ++i) {
        if (kLayerParameters[i - 1].number >= kLayerParameters[i].number) return false;
    }
    return true;
}

constexpr bool narrow(Encoding e) { return e == Encoding::Field || e == Encoding::InvertedField; }
constexpr bool wide(Encoding e) { return e == Encoding::Word16 || e == Encoding::AlgId; }

// Bits inside the byte, fields exactly the rows narrower than a byte, a low byte exactly for the
// 16-bit values (right after the high byte but for the algorithm id), all inside the block.
constexpr bool placesAreWellFormed() {
    for (const LayerParameter& p : kLayerParameters) {
        const BytePlace& b = p.block;
        if (!b.exists()) continue;
        if (b.byte >= kBlockSize || b.firstBit < 0 || b.firstBit > b.lastBit || b.lastBit > 7) return false;
        if (narrow(b.encoding) != (b.lastBit - b.firstBit < 7)) return false;
        if (wide(b.encoding) != (b.lowByte >= 0) || b.lowByte >= kBlockSize) return false;
        if (b.encoding == Encoding::Word16 && b.lowByte != b.byte + 1) return false;
    }
    return true;
}

// No two parameters share a bit, nor a low byte with anything.
constexpr bool eachBitHasOneParameter() {
    std::array<unsigned, kBlockSize> owned{};
    for (const LayerParameter& p : kLayerParameters) {
        const BytePlace& b = p.block;
        if (!b.exists()) continue;
        const unsigned mask = ((1u << (b.lastBit - b.firstBit + 1)) - 1u) << b.firstBit;
        if (owned[static_cast<std::size_t>(b.byte)] & mask) return false;
        owned[static_cast<std::size_t>(b.byte)] |= mask;
        if (b.lowByte >= 0) {
            if (owned[static_cast<std::size_t>(b.lowByte)]) return false;
            owned[static_cast<std::size_t>(b.lowByte)] = 0xFF;
        }
    }
    return true;
}

// Every address has a first part from 1 to 12.
constexpr bool addressesHaveTheirFirstPart() {
    for (const LayerParameter& p : kLayerParameters) {
        if (p.address.exists() && (p.address.s < 1 || p.address.s > 12)) return false;
    }
    return true;
}

// Ranges run upwards, and every parameter the catalogue names has one.
constexpr bool rangesAreWellFormed() {
    for (const LayerParameter& p : kLayerParameters) {
        if (p.catalogued() && !p.hasRange()) return false;
        if (p.hasRange() && p.range.min > p.range.max) return false;
        if (catalogueRange(p).min > catalogueRange(p).max) return false;
    }
    return true;
}

// The entries of each chooser page hold the places 0, 1, 2 ... once each.
constexpr bool chooserPlacesAreDense() {
    constexpr std::size_t kPages = static_cast<std::size_t>(ChooserPage::LayerFx) + 1;
    std::array<int, kPages> count{};
    std::array<int, kPages> placeSum{};
    for (const LayerParameter& p : kLayerParameters) {
        if (p.chooser.page == ChooserPage::None) continue;
        const auto page = static_cast<std::size_t>(p.chooser.page);
        if (p.chooser.place < 0) return false;
        for (const LayerParameter& q : kLayerParameters) {
            if (&q != &p && q.chooser.page == p.chooser.page && q.chooser.place == p.chooser.place) return false;
        }
        ++count[page];
        placeSum[page] += p.chooser.place;
    }
    for (std::size_t page = 1; page < kPages; ++page) {
        if (count[page] == 0 || placeSum[page] != count[page] * (count[page] - 1) / 2) return false;
    }
    return true;
}

// A parameter in the chooser is captioned by its catalogue name.
constexpr bool chosenParametersAreCatalogued() {
    for (const LayerParameter& p : kLayerParameters) {
        if (p.chooser.page != ChooserPage::None && !p.catalogued()) return false;
    }
    return true;
}

// Every override of the catalogue's range names a catalogued parameter.
constexpr bool catalogueOverridesNameParameters() {
    for (const CatalogueRange& c : kCatalogueRanges) {
        if (!isParameter(c.number) || !at(c.number).catalogued()) return false;
    }
    return true;
}

// The DSP blocks' send numbers and elements are no layer parameter's, and each block's elements lie
// above every row.
constexpr bool dspNumbersAreNoRows() {
    for (const DspBlockSends& b : kDspBlockSends) {
        for (int k = 0; k < kDspValueSlots; ++k) {
            if (isParameter(b.firstValue + k)) return false;
        }
        if (isParameter(b.output) || isParameter(b.function)) return false;
    }
    return kFirstDspElement > rows::kLastNumber;
}

// The named numbers name the parameters they say.
constexpr bool named(int number, std::string_view name) { return isParameter(number) && at(number).name == name; }
static_assert(named(kKeyMap1, "Key Map 1") && named(kKeyMap2, "Key Map 2") && named(kStereo, "Stereo"));
static_assert(named(kXPose, "XPose") && named(kTimbreShift, "Timbre Shift") && named(kLevel, "Level"));
static_assert(named(kAltMethod, "Alt Method") && named(kEnableMin, "Enable Min") && named(kEnableMax, "Enable Max"));
static_assert(named(kAmpEnvLevel7, "") && at(kAmpEnvLevel7).block.byte == 96);
static_assert(named(kPitchCoarse, "Pitch Coarse") && named(kAlgId, "Alg ID#"));
static_assert(named(kAltControl, "Alt Control") && named(kAltInput, "Alg Alt Input"));
static_assert(at(kKeyZoneLow).block.byte == 2 && at(kKeyZoneHigh).block.byte == 3);
static_assert(named(kAsrThumbnail[0], "ASR 1 Delay") && named(kAsrThumbnail[3], "ASR 2 Delay"));
static_assert(named(kAux1Send, "Aux 1 Send") && named(kAux2Send, "Aux 2 Send"));
static_assert(named(kAux1Type, "Aux 1 Type dB/%") && named(kAux2Type, "Aux 2 Type dB/%"));
static_assert(!isParameter(kOutputLevelView));

static_assert(numbersAscend(), "layer parameter rows must be in ascending number order, one per number");
static_assert(placesAreWellFormed());
static_assert(eachBitHasOneParameter());
static_assert(addressesHaveTheirFirstPart());
static_assert(rangesAreWellFormed());
static_assert(chooserPlacesAreDense());
static_assert(chosenParametersAreCatalogued());
static_assert(catalogueOverridesNameParameters());
static_assert(dspNumbersAreNoRows());
static_assert(kDspBlockCount == ObjectKinds::kDspBlocks);

}  // namespace

}  // namespace layer_parameters
