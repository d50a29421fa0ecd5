#pragma once
// A stored program's layer summary as the instrument sends it, for tests that keep one in the
// simulated instrument (InstrumentStore::sections): the layer count, then one 52-byte record per
// layer with its name in bytes 2 to 21, packed 7-in-8, and F7.

#include <cstdint>
#include <string>
#include <vector>

#include "support/instrument_codec.h"

namespace sim {

// A name as a summary record holds it: 20 bytes, blank padded.
inline std::string summaryName(const std::string& name) { return name + std::string(20 - name.size(), ' '); }

inline Bytes layerSummary(const std::vector<std::string>& names) {
    Bytes records;
    for (const std::string& name : names) {
        Bytes record(52);
        const std::string field = summaryName(name);
        for (std::size_t i = 0; i < field.size(); ++i) record.setU8(2 + i, static_cast<std::uint8_t>(field[i]));
        records.append(record);
    }
    Bytes payload;
    put(payload, static_cast<int>(names.size()));
    payload.append(packedSection(records));
    return payload;
}

}  // namespace sim
