#pragma once
// Reads the routing of one algorithm from its record, the 24 unpacked bytes the instrument stores
// (byte 0 first), into the algorithm model the diagram draws: the block grouping (bytes 1 to 3, bit
// 1 = the block and the next lie in one box), the output flags (bytes 20 to 23, bit 0 = the block
// has two outputs; a box takes the flag of its last block) and the sources of every input (bytes 5
// to 14, A and B of blocks 1 to 4 and of the diagram output; 10 = algorithm input 0; an input B
// byte other than 0 gives the input point its second input, 0 none). Bytes 0, 4 and 15 to 19 are
// not read. The block-based source numbers of the record become the diagram's box-based ones. No Qt.

#include <string>

#include "model/algorithm/algorithm_model.h"

namespace Alg_Fun_Module {

enum class RecordState { Empty, Damaged, Read };

// Every call starts from a fresh model. Empty data: nothing (the caller draws nothing). A record
// shorter than 24 bytes, or one whose grouping bytes are not 0 to 3 each (they give no grouping
// 0..7): Damaged, and the model is left fresh. Else the routing fields; bytes from 24 on are not read.
RecordState ReadAlgorithmRecord(const std::string& data, AlgControl& model);

}  // namespace Alg_Fun_Module
