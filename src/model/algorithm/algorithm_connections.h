#pragma once
// Source numbering of a layer algorithm. The sources of an input row are numbered in two ways:
// slot numbering (in the algorithm bytes: output A of DSP block k is 2k + 2, output B 2k + 3) and
// sequential numbering (in the layer object and the algorithm diagram: 0 and 1 as in slot
// numbering, then 2, 3, ... for the outputs that leave a stage, in block order, A before B). The
// mapping depends on the block-grouping type and on the two-output flags of the blocks that end a
// stage; the table of every combination is data (kRows). Every row numbers the visible outputs (the
// outputs of the blocks that end a stage, in block order, A before B) from 2 but one: the 2+2
// grouping whose first stage has two outputs numbers them from 3, and 2 passes unchanged.

#include <array>
#include <span>
#include <utility>

namespace algorithm_connections {

// At most one stage per DSP block: stage columns 0..3 of the diagram; input row 4 is the output.
inline constexpr int kStages = 4;
inline constexpr int kOutputPoint = 4;  // the input point of the diagram's output

using Flags = std::array<int, 4>;                      // two-output flag of DSP blocks 0..3
using Connections = std::array<std::array<int, 2>, 5>;  // (row, source)
using SourcePair = std::pair<int, int>;                 // (sequential, slot)

struct ConnectionRow {
    int type;                      // block-grouping type 0..7
    int combination;               // NoOuts(0) + 2 NoOuts(1) + 4 NoOuts(2) over the flags read
    std::span<const SourcePair> pairs;
};

// Blocks of a stage, per block-grouping type: stage ends (bit k set = DSP block k ends a stage).
// Block 3 always ends the last stage.
int StageEnds(int type);
// Bit k set = the flag of DSP block k (k = 0..2) selects the row of the type.
int FlagsRead(int type);

// The 27 rows of the mapping table.
std::span<const ConnectionRow> Rows();

// The row for a type and flags; nullptr for a type outside 0..7 or a flag read that is not 0 or 1.
const ConnectionRow* RowFor(int type, const Flags& flags);

// Sequential -> slot, and slot -> sequential. A number not on that side of the row is returned
// unchanged, and so is every number for a type outside 0..7.
int SequentialToSlot(int type, const Flags& flags, int source);
int SlotToSequential(int type, const Flags& flags, int source);

// Slot -> the number of the visible output, from 2, for every type and flags alike: the count of
// the diagram that reads stored algorithm records. A number that names no visible output is
// returned unchanged, and so is every number for a type outside 0..7 or a flag read that is not 0
// or 1.
int SlotToVisibleOutput(int type, const Flags& flags, int source);

// Input rows whose sources are renumbered for a type (the inputs of DSP blocks 2 and 3 that begin a
// stage, and the output row 4); empty for a type outside 0..7.
std::span<const int> RenumberedRows(int type);

// Renumber the sources of the renumbered rows in place: slot -> sequential, and sequential -> slot.
void AdjConUnpk(int type, const Flags& flags, Connections& connections);
void AdjConPk(int type, const Flags& flags, Connections& connections);

}  // namespace algorithm_connections
