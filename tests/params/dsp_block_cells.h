#pragma once
// The six DSP block table cells of one block, read as one value so tests compare whole blocks.

#include <cstddef>
#include <ostream>
#include <string>

#include "params/dsp/dsp_function_captions.h"
#include "params/parameter_state.h"

namespace test_support {

struct Cells {
    std::string label, valueCode, fine, hz, pad, modCode;
    bool operator==(const Cells&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Cells& c) {
    return out << "[" << c.label << "|" << c.valueCode << "|" << c.fine << "|" << c.hz << "|" << c.pad << "|"
               << c.modCode << "]";
}

inline Cells cellsOf(int block) {
    using namespace Alg_Fun_Module;
    const auto b = static_cast<std::size_t>(block);
    return {parameterState().DSPType[b][0], parameterState().DSPType[b][1], parameterState().DSPCnt[b][0],
            parameterState().DSPCnt[b][1],  parameterState().DSPCnt[b][2],  parameterState().DSPMod[b][0]};
}

inline const Cells kMarked{"x", "x", "x", "x", "x", "x"};
inline const Cells kEmpty{};

// Marks every cell of every block, so that a test sees which cells a call writes.
inline void markAll() {
    for (int b = 0; b < Alg_Fun_Module::kDspBlocks; ++b) {
        const auto i = static_cast<std::size_t>(b);
        parameterState().DSPType[i][0] = parameterState().DSPType[i][1] = parameterState().DSPCnt[i][0] =
            parameterState().DSPCnt[i][1] = parameterState().DSPCnt[i][2] = parameterState().DSPMod[i][0] = "x";
    }
}

}  // namespace test_support
