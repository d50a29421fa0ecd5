#pragma once
// The shared algorithm model that the algorithm diagram shows and edits: the wiring of a layer's
// four DSP blocks as a block-grouping type, the two sources of each input row, the input counts and
// the two-output flags, all in the sequential source numbering. One instance per run (editState().AlgCnt).
// Also the mapping of DSP function ids to the id whose parameter layout they use (`AlgFU`).

#include <array>
#include <string>

namespace Alg_Fun_Module {

class AlgControl {
public:
    std::array<int, 5> NoIns{};                      // input count of rows 0..4
    std::array<int, 4> NoOuts{};                     // two-output flag of DSP blocks 0..3
    std::array<std::array<int, 2>, 5> ConnectIN{};   // (row, source); 0 = no source
    int AlgTypeNo = 0;                               // block-grouping type 0..7
    std::array<std::string, 4> Caption{};            // caption drawn in each DSP block's box
};

// The id of the DSP function whose parameter layout a block with function id `function` uses.
int AlgFU(int function);

}  // namespace Alg_Fun_Module
