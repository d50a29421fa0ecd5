// The ranges of the DSP block parameters by unit code. One list per parameter kind; the codes of a
// list are distinct without regard to letter case, so the first match is the only one.
//
// The main-value and modulation lists also say which blocks know a code. Most codes are known to
// every block; the codes of the stages that a four-stage function puts into one block only (its
// detune into block 1, its widths into blocks 2 and 3) are known there, and a few codes of the
// first three blocks are not known to block 3.

#include <cstdint>
#include <span>

#include "params/dsp/dsp_block_parameters.h"
#include "params/dsp/dsp_parameter_ranges.h"
#include "platform/data/text_case.h"

namespace Alg_Fun_Module {

namespace {

using Range = ParameterRange;

// The blocks that know a code, one bit per block.
using Blocks = std::uint8_t;
constexpr Blocks kAllBlocks = 0b1111;
constexpr Blocks kBlocks0To2 = 0b0111;
constexpr Blocks kBlocks1And3 = 0b1010;
constexpr Blocks kBlocks2And3 = 0b1100;

bool knows(Blocks blocks, int block) { return block >= 0 && block < kDspBlocks && ((blocks >> block) & 1U) != 0; }

struct CodeRange {
    std::string_view code;
    Range range;
    Blocks blocks = kAllBlocks;
};

// Parameter 0, the main value, by the block's value code.
constexpr CodeRange kMainValue[] = {
    {"Nss", {1, 99}, kBlocks2And3},
    {"ct50", {0, 50}, kBlocks1And3},
    {"%", {-100, 100}, kBlocks0To2},
    {"dec", {-100, 100}, kBlocks0To2},
    {"st", {-120, 60}},    {"k-f", {-48, 79}},   {"%q", {0, 100}},      {"db", {-122, 48}},
    {"dbg", {-96, 48}},    {"dbd", {-96, 18}},   {"frq", {-48, 79}},    {"sha", {-128, 127}},
    {"num", {-100, 100}},  {"Pwmn", {1, 99}},    {"ndb", {-96, 24}},    {"%x", {0, 100}},
    {"dbb", {-96, 16}},    {"db2", {-24, 48}},   {"dbsa", {-24, 96}},   {"nu", {0, 127}},
    {"nu2", {1, 99}},      {"pan", {-64, 64}},
    // A balance width runs both ways; a range of 127..127 alone would leave it uneditable.
    {"%b", {-127, 127}},   {"ctlpn", {-127, 127}}, {"boct", {0, 150}},
};

// The modulation rows by the block's modulation code: "KeyTrack" (2), "Vel Track" (3), and
// "Depth", "Depth Min", "Depth Max" (5, 7, 8). A row without a range does not list the code.
struct ModulationRanges {
    std::string_view code;
    std::optional<Range> keyTrack, velTrack, depth;
    Blocks blocks = kAllBlocks;
};

constexpr ModulationRanges kModulation[] = {
    {"Nss", Range{-100, 100}, Range{-100, 100}, Range{-100, 100}, kBlocks2And3},
    {"50co", Range{-50, 50}, Range{-50, 50}, Range{-50, 50}, kBlocks1And3},
    {"f", Range{-100, 100}, std::nullopt, std::nullopt, kBlocks0To2},
    {"ct", Range{-120, 120}, Range{-123, 123}, Range{-123, 123}},
    {"db", Range{-100, 100}, std::nullopt, Range{-96, 96}},
    {"dbd", Range{-100, 100}, Range{-96, 96}, Range{-96, 96}},
    {"dbt", Range{-100, 100}, Range{-96, 96}, Range{-96, 96}},
    {"num", Range{-100, 100}, Range{-100, 100}, Range{-100, 100}},
    {"PwMNu", Range{-100, 100}, Range{-100, 100}, Range{-100, 100}},
    {"ndb", Range{-100, 100}, Range{-60, 60}, Range{-96, 96}},
    {"ctlpn", Range{-125, 125}, Range{-127, 127}, Range{-127, 127}},
    {"dbg", Range{-125, 125}, Range{-127, 127}, Range{-127, 127}},
    {"sh", Range{-100, 100}, Range{-125, 125}, Range{-125, 125}},
    {"%x", Range{-100, 100}, Range{0, 100}, Range{-100, 100}},
    {"dbb", Range{-100, 100}, Range{-127, 127}, Range{-127, 127}},
    {"db6", Range{-100, 100}, Range{-60, 60}, Range{-60, 60}},
    {"db3", Range{-100, 100}, Range{-60, 60}, Range{-60, 60}},
    {"db9", Range{-100, 100}, Range{-96, 96}, Range{-96, 96}},
    {"pan", Range{-125, 125}, Range{-100, 100}, Range{-100, 100}},
    {"%b", Range{-100, 100}, Range{-127, 127}, Range{-127, 127}},
    {"boct", Range{-100, 100}, Range{-105, 105}, Range{-105, 105}},
};

// Parameter 1 by the fine label, 10 by the pad code, 13 by the Hz marker.
constexpr CodeRange kFine[] = {{"Tune", {-100, 100}}, {"Fine", {-100, 100}}, {"KStart", {-128, 127}}};
constexpr CodeRange kPad[] = {{"18", {0, 3}}, {"36", {0, 3}}};
constexpr CodeRange kTuneHz[] = {{"Hz", {-100, 100}}};

bool sameCode(std::string_view a, std::string_view b) { return platform::equalsIgnoringCase(a, b); }

std::optional<Range> find(std::span<const CodeRange> list, int block, std::string_view code) {
    for (const CodeRange& row : list) {
        if (sameCode(row.code, code) && knows(row.blocks, block)) return row.range;
    }
    return std::nullopt;
}

std::optional<Range> findModulation(std::optional<Range> ModulationRanges::*column, int block,
                                    std::string_view code) {
    for (const ModulationRanges& row : kModulation) {
        if (sameCode(row.code, code) && knows(row.blocks, block)) return row.*column;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ParameterRange> DspParameterRange(int block, int parameter, std::string_view code) {
    if (code.empty()) return std::nullopt;
    switch (dspBlockParameter(parameter).range) {
        case DspRangeList::MainValue: return find(kMainValue, block, code);
        case DspRangeList::Fine: return find(kFine, block, code);
        case DspRangeList::KeyTrack: return findModulation(&ModulationRanges::keyTrack, block, code);
        case DspRangeList::VelTrack: return findModulation(&ModulationRanges::velTrack, block, code);
        case DspRangeList::Depth: return findModulation(&ModulationRanges::depth, block, code);
        case DspRangeList::Pad: return find(kPad, block, code);
        case DspRangeList::TuneHz: return find(kTuneHz, block, code);
        case DspRangeList::None: break;
    }
    return std::nullopt;
}

}  // namespace Alg_Fun_Module
