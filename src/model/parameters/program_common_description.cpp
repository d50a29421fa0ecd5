// Checks of the program-common parameter rows when the program is compiled: every table built from
// them can rely on what is asserted here.

#include "model/parameters/program_common_description.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace program_common_parameters {

namespace {

constexpr bool numbersAscend() {
    for (std::size_t i = 1; i < kProgramCommonParameters.size(); ++i) {
        if (kProgramCommonParameters[i - 1].number >= kProgramCommonParameters[i].number) return false;
    }
    return true;
}

constexpr bool bitwise(Encoding e) { return e == Encoding::Field || e == Encoding::InvertedField; }
constexpr bool twoBytes(Encoding e) { return e == Encoding::Word16 || e == Encoding::OutGain; }

// Bits inside the byte, bit fields exactly the rows narrower than a byte (an inverted one a single
// bit), a second byte exactly for 16-bit values (the next byte) and Out Gain (its sign, the byte
// before), all inside the block.
constexpr bool placesAreWellFormed() {
    for (const ProgramCommonParameter& p : kProgramCommonParameters) {
        const BytePlace& b = p.block;
        if (!b.exists()) continue;
        if (b.byte >= kBlockSize || b.firstBit < 0 || b.firstBit > b.lastBit || b.lastBit > 7) return false;
        if (bitwise(b.encoding) != (b.width() < 8)) return false;
        if (b.encoding == Encoding::InvertedField && b.width() != 1) return false;
        if (twoBytes(b.encoding) != (b.secondByte >= 0)) return false;
        if (b.encoding == Encoding::Word16 && b.secondByte != b.byte + 1) return false;
        if (b.encoding == Encoding::OutGain && b.secondByte != b.byte - 1) return false;
    }
    return true;
}

// No two parameters share a bit, nor a second byte with anything.
constexpr bool eachBitHasOneParameter() {
    std::array<unsigned, kBlockSize> owned{};
    for (const ProgramCommonParameter& p : kProgramCommonParameters) {
        const BytePlace& b = p.block;
        if (!b.exists()) continue;
        if (owned[static_cast<std::size_t>(b.byte)] & b.mask()) return false;
        owned[static_cast<std::size_t>(b.byte)] |= b.mask();
        if (b.secondByte >= 0) {
            if (owned[static_cast<std::size_t>(b.secondByte)]) return false;
            owned[static_cast<std::size_t>(b.secondByte)] = 0xFF;
        }
    }
    return true;
}

// A parameter with a byte of its own has the number of its byte (the first of a 16-bit value but
// for Song, whose bytes begin one before).
constexpr bool wholeBytesAreNumbered() {
    for (const ProgramCommonParameter& p : kProgramCommonParameters) {
        if (!p.block.exists() || bitwise(p.block.encoding)) continue;
        const bool song = p.number == kSong && p.block.byte == kSong - 1;
        if (p.block.byte != p.number && !song) return false;
    }
    return true;
}

// Every address has a first part from 0 to 5.
constexpr bool addressesHaveTheirFirstPart() {
    for (const ProgramCommonParameter& p : kProgramCommonParameters) {
        if (p.address.exists() && (p.address.s < 0 || p.address.s > 5)) return false;
    }
    return true;
}

// What the page shows has a range that runs upwards and a byte; what it does not show has no range.
constexpr bool shownRowsAreRangedAndPlaced() {
    for (const ProgramCommonParameter& p : kProgramCommonParameters) {
        if (p.shown() != (p.range.min != kNoRange)) return false;
        if (p.shown() && (p.range.min > p.range.max || !p.block.exists())) return false;
    }
    return true;
}

// A row that sends with its byte is a bit field, and that byte's number carries the address: the
// number of the field at bit 0 when the whole byte goes, a number without a field of its own
// otherwise. A redirected switch has its second address, and a row sent by value its own address
// or none.
constexpr bool sendsHaveTheirAddress() {
    for (const ProgramCommonParameter& p : kProgramCommonParameters) {
        const bool withByte = p.send == Send::WholeByte || p.send == Send::BitUnderByte;
        if ((withByte || p.send == Send::Redirected) && !bitwise(p.block.encoding)) return false;
        if (withByte && !sentAddress(p).exists()) return false;
        if (p.send == Send::WholeByte && at(p.block.byte).block.byte != p.block.byte) return false;
        if (p.send == Send::WholeByte && at(p.block.byte).block.firstBit != 0) return false;
        if (p.send == Send::BitUnderByte && at(p.block.byte).block.exists()) return false;
        if (p.send == Send::Redirected && !sentAddress(p).exists()) return false;
    }
    for (const RedirectedAddress& r : kRedirectedAddresses) {
        if (!isParameter(r.number) || at(r.number).send != Send::Redirected) return false;
    }
    return true;
}

// The program-global rows are exactly those with the layer's texts, and each stands in for a layer
// parameter with a byte of the layer block.
constexpr bool globalRowsStandInForLayerRows() {
    for (const ProgramCommonParameter& p : kProgramCommonParameters) {
        if ((p.text == ValueText::Layer) != (p.layer >= 0)) return false;
        if (p.layer >= 0 && !layer_parameters::at(p.layer).block.exists()) return false;
    }
    return true;
}

// The named numbers name the parameters they say.
constexpr bool named(int number, std::string_view name) { return isParameter(number) && at(number).name == name; }
static_assert(named(kSong, "Song") && named(kPortamentoRate, "Portamento Rate") && named(kGlobals, "Globals"));
static_assert(named(kInsertOutput, "Insert Output Main/Sub") && named(kInsertFx, "Insert FX"));
static_assert(named(kAux1Fx, "Aux 1") && named(kAux2Fx, "Aux 2"));
static_assert(named(kAux1Mod, "Mod:") && named(kAux2Mod, "Mod:") && at(kAux2Mod).address.p == at(kAux1Mod).address.p + 1);
static_assert(named(kAux1Send, "Send") && named(kAux2Send, "Send") && at(kAux1Send).block.byte == kAux1Send);
static_assert(named(kAux1Type, "Type") && named(kAux2Type, "Type") && at(kAux2Type).block.firstBit == 2);
static_assert(named(kMonophonic, "Monophonic") && named(kLegatoPlay, "Legato Play"));
static_assert(named(kPortamento, "Portamento") && named(kAttack, "Attack"));
static_assert(named(kMonoSampleXFade, "Mono Sample XFade"));
static_assert(at(kMainCategory).block.encoding == Encoding::Member && at(kSubCategory).block.encoding == Encoding::Member);
static_assert(at(kVersionMajor).block.encoding == Encoding::Version && at(kVersionMinor).block.encoding == Encoding::Version);
static_assert(at(kLayerCount).block.encoding == Encoding::LayerCount && !isParameter(kLayerCountSecondNumber));
static_assert(at(kClearedSpareBitsByte).send == Send::WholeByte && at(kClearedSpareBitsByte).block.firstBit == 0);

static_assert(numbersAscend(), "program-common rows must be in ascending number order, one per number");
static_assert(placesAreWellFormed());
static_assert(eachBitHasOneParameter());
static_assert(wholeBytesAreNumbered());
static_assert(addressesHaveTheirFirstPart());
static_assert(shownRowsAreRangedAndPlaced());
static_assert(sendsHaveTheirAddress());
static_assert(globalRowsStandInForLayerRows());

}  // namespace

}  // namespace program_common_parameters
