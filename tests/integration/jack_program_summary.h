#pragma once
// The layer summary of a program in edit as the simulated instrument answers it, for the JACK tests
// whose editor asks for it (the program common page does when it becomes active), and the request
// frames of a program in edit that both sides of those tests look for.

#include <cstdint>
#include <string>
#include <vector>

#include "support/instrument_codec.h"
#include "support/instrument_store.h"
#include "support/simulated_instrument.h"

namespace jack_program {

// A layer name as the summary carries it: 20 plain characters, padded with blanks.
inline std::string summaryName(const std::string& name) { return name + std::string(20 - name.size(), ' '); }

// The layer summary: the layer count, then one 52-byte record per layer (its name at record byte
// 2) packed 7-in-8, then F7.
inline sim::Bytes layerSummary(const std::vector<std::string>& names) {
    constexpr std::size_t kRecord = 52;
    constexpr std::size_t kNameAt = 2;
    sim::Bytes records;
    for (const std::string& name : names) {
        sim::Bytes record(kRecord);
        const std::string padded = summaryName(name);
        for (std::size_t i = 0; i < padded.size(); ++i) record.setU8(kNameAt + i, static_cast<std::uint8_t>(padded[i]));
        records.append(record);
    }
    sim::Bytes summary;
    sim::put(summary, static_cast<int>(names.size()));
    summary.append(sim::packedSection(records));
    return summary;
}

// Where the instrument keeps that summary: program domain, edit buffer of the channel, segment 3.
inline sim::SectionKey summaryKey(int channel) { return {2, 0, channel, 3, 0}; }

// F0 07 model device domain id-high id-low mode segment instance function ... F7: a request
// (function 0) for the edit buffer (id 0) of the channel, of the domain's segment and instance.
inline bool isEditRequest(const sim::Bytes& m, int domain, int channel, int segment, int instance = 0) {
    return m.size() >= 12 && m.u8(0) == 0xF0 && m.u8(1) == sim::kMaker && m.u8(2) == sim::kFrameModel &&
           m.u8(4) == domain && m.u8(5) == 0 && m.u8(6) == 0 && m.u8(7) == channel && m.u8(8) == segment &&
           m.u8(9) == instance && m.u8(10) == 0;
}

}  // namespace jack_program
