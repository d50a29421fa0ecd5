/*
 * Translates the source numbers of an algorithm's input rows between slot and sequential
 * numbering. The block-grouping type fixes which blocks end a stage, and the two-output flags of
 * those blocks then pick one row of pairs, which is searched in either direction. AdjConUnpk and
 * AdjConPk apply this to the rows that RenumberedRows lists for the type. The visible-output count
 * is computed from the stage ends instead of being read from the pairs.
 */
#include "model/algorithm/algorithm_connections.h"

#include <cstddef>
#include <iterator>

namespace algorithm_connections {

namespace {

// Pairs (sequential, slot) of each row. A row's name gives its type and then the flags it reads,
// in block order: k0_011 is type 0 with NoOuts(0) = 0, NoOuts(1) = 1 and NoOuts(2) = 1; k2_10 is
// type 2 with NoOuts(0) = 1 and NoOuts(2) = 0.
constexpr SourcePair k0_000[] = {{2, 2}, {3, 4}, {4, 6}, {5, 8}, {6, 9}};
constexpr SourcePair k0_001[] = {{2, 2}, {3, 4}, {4, 6}, {5, 7}, {6, 8}, {7, 9}};
constexpr SourcePair k0_010[] = {{2, 2}, {3, 4}, {4, 5}, {5, 6}, {6, 8}, {7, 9}};
constexpr SourcePair k0_011[] = {{2, 2}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}};
constexpr SourcePair k0_100[] = {{2, 2}, {3, 3}, {4, 4}, {5, 6}, {6, 8}, {7, 9}};
constexpr SourcePair k0_101[] = {{2, 2}, {3, 3}, {4, 4}, {5, 6}, {6, 7}, {7, 8}, {8, 9}};
constexpr SourcePair k0_110[] = {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 8}, {8, 9}};
// With all eight outputs visible the two numberings coincide.
constexpr SourcePair k0_111[] = {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}};
constexpr SourcePair k1_00[] = {{2, 4}, {3, 6}, {4, 8}, {5, 9}};
constexpr SourcePair k1_01[] = {{2, 4}, {3, 6}, {4, 7}, {5, 8}, {6, 9}};
constexpr SourcePair k1_10[] = {{2, 4}, {3, 5}, {4, 6}, {5, 8}, {6, 9}};
constexpr SourcePair k1_11[] = {{2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 9}};
constexpr SourcePair k2_00[] = {{2, 2}, {3, 6}, {4, 8}, {5, 9}};
constexpr SourcePair k2_01[] = {{2, 2}, {3, 6}, {4, 7}, {5, 8}, {6, 9}};
constexpr SourcePair k2_10[] = {{2, 2}, {3, 3}, {4, 6}, {5, 8}, {6, 9}};
constexpr SourcePair k2_11[] = {{2, 2}, {3, 3}, {4, 6}, {5, 7}, {6, 8}, {7, 9}};
constexpr SourcePair k3_0[] = {{2, 6}, {3, 8}, {4, 9}};
constexpr SourcePair k3_1[] = {{2, 6}, {3, 7}, {4, 8}, {5, 9}};
constexpr SourcePair k4_00[] = {{2, 2}, {3, 4}, {4, 8}, {5, 9}};
constexpr SourcePair k4_01[] = {{2, 2}, {3, 4}, {4, 5}, {5, 8}, {6, 9}};
constexpr SourcePair k4_10[] = {{2, 2}, {3, 3}, {4, 4}, {5, 8}, {6, 9}};
constexpr SourcePair k4_11[] = {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 8}, {7, 9}};
constexpr SourcePair k5_0[] = {{2, 4}, {3, 8}, {4, 9}};
// The one row whose sequential numbers start at 3, not 2; 2 passes unchanged.
constexpr SourcePair k5_1[] = {{3, 4}, {4, 5}, {5, 8}, {6, 9}};
constexpr SourcePair k6_0[] = {{2, 2}, {3, 8}, {4, 9}};
constexpr SourcePair k6_1[] = {{2, 2}, {3, 3}, {4, 8}, {5, 9}};
// Only block 3 ends a stage here, so no flag is read and its outputs, slots 8 and 9, become 2 and
// 3.
constexpr SourcePair k7[] = {{2, 8}, {3, 9}};

// Type, flag combination (NoOuts(0) + 2 NoOuts(1) + 4 NoOuts(2) over the flags the type reads).
constexpr ConnectionRow kRows[] = {
    {0, 0, k0_000}, {0, 4, k0_001}, {0, 2, k0_010}, {0, 6, k0_011},
    {0, 1, k0_100}, {0, 5, k0_101}, {0, 3, k0_110}, {0, 7, k0_111},
    {1, 0, k1_00},  {1, 4, k1_01},  {1, 2, k1_10},  {1, 6, k1_11},
    {2, 0, k2_00},  {2, 4, k2_01},  {2, 1, k2_10},  {2, 5, k2_11},
    {3, 0, k3_0},   {3, 4, k3_1},
    {4, 0, k4_00},  {4, 2, k4_01},  {4, 1, k4_10},  {4, 3, k4_11},
    {5, 0, k5_0},   {5, 2, k5_1},
    {6, 0, k6_0},   {6, 1, k6_1},
    {7, 0, k7},
};

// Stage ends among blocks 0..3 per type (bit k = block k ends a stage).
constexpr int kStageEnds[8] = {0b1111, 0b1110, 0b1101, 0b1100, 0b1011, 0b1010, 0b1001, 0b1000};

// One list serves an even type and the odd type after it: their stage ends differ only in block 0,
// which does not affect rows 2 to 4.
constexpr int kRowsOf0[] = {2, 3, 4};
constexpr int kRowsOf2[] = {3, 4};
constexpr int kRowsOf4[] = {2, 4};
constexpr int kRowsOf6[] = {4};

bool validType(int type) { return type >= 0 && type <= 7; }

}  // namespace

int StageEnds(int type) { return validType(type) ? kStageEnds[type] : 0; }

// Block 3 is masked out because both its outputs are numbered in every row, whatever its flag
// says. Type 5 has ends 0b1010, so only the flag of block 1 is read.
int FlagsRead(int type) { return StageEnds(type) & 0b0111; }

std::span<const ConnectionRow> Rows() { return kRows; }

// Builds the combination from the flags the type reads and looks it up in kRows. Type 2 with flags
// 1, 0, 0 reads blocks 0 and 2, gives combination 1 and finds k2_10. The pointer leads into the
// constant table, so it stays valid and must not be freed.
const ConnectionRow* RowFor(int type, const Flags& flags) {
    if (!validType(type)) return nullptr;
    const int read = FlagsRead(type);
    int combination = 0;
    for (int k = 0; k < 3; ++k) {
        // Flags the type does not read are skipped before the range check, so they may hold any
        // value.
        if ((read & (1 << k)) == 0) continue;
        const int flag = flags[static_cast<std::size_t>(k)];
        if (flag != 0 && flag != 1) return nullptr;
        combination += flag << k;
    }
    for (const ConnectionRow& row : kRows) {
        if (row.type == type && row.combination == combination) return &row;
    }
    return nullptr;
}

// In type 7 source 3 becomes slot 9. Sources 0 and 1 stand in no row and so pass through.
int SequentialToSlot(int type, const Flags& flags, int source) {
    const ConnectionRow* row = RowFor(type, flags);
    if (row == nullptr) return source;
    for (const SourcePair& pair : row->pairs) {
        if (pair.first == source) return pair.second;
    }
    return source;
}

// The reverse search gives one answer, as no slot occurs twice in a row. The two directions undo
// each other only for 0, 1 and the numbers in the row: in type 7 slot 8 becomes 2 and returns to
// 8, but slot 2 stays 2 and would return as 8.
int SlotToSequential(int type, const Flags& flags, int source) {
    const ConnectionRow* row = RowFor(type, flags);
    if (row == nullptr) return source;
    for (const SourcePair& pair : row->pairs) {
        if (pair.second == source) return pair.first;
    }
    return source;
}

// Walks the stage-ending blocks and counts their outputs. For type 5 with flag 1 set, slots 4, 5,
// 8 and 9 give 2, 3, 4 and 5, where the table row gives 3, 4, 5 and 6.
int SlotToVisibleOutput(int type, const Flags& flags, int source) {
    // The row serves only as a check of the type and the flags read; its pairs are not used.
    if (RowFor(type, flags) == nullptr) return source;
    const int ends = StageEnds(type);
    int number = 2;
    for (int block = 0; block < 4; ++block) {
        // A block inside a stage takes up no number, so the count does not advance.
        if ((ends & (1 << block)) == 0) continue;
        const int slotA = 2 * block + 2;
        const bool twoOutputs = block == 3 || flags[static_cast<std::size_t>(block)] == 1;
        if (source == slotA) return number;
        // For a block with one output its second slot matches nothing and falls through to the
        // unchanged return.
        if (twoOutputs && source == slotA + 1) return number + 1;
        number += twoOutputs ? 2 : 1;
    }
    return source;
}

std::span<const int> RenumberedRows(int type) {
    switch (type) {
        case 0: case 1: return kRowsOf0;
        case 2: case 3: return kRowsOf2;
        case 4: case 5: return kRowsOf4;
        case 6: case 7: return kRowsOf6;
        default: return {};
    }
}

namespace {

// Replaces both sources of each listed row; rows 0 and 1 are in no list and keep theirs.
template <typename Map>
void renumber(int type, Connections& connections, Map map) {
    for (int row : RenumberedRows(type)) {
        for (int& source : connections[static_cast<std::size_t>(row)]) source = map(source);
    }
}

}  // namespace

// Run this once per set of connections: with type 0 and all flags 0, slot 6 becomes 4, and a
// second run would take that 4 for a slot and make it 3.
void AdjConUnpk(int type, const Flags& flags, Connections& connections) {
    renumber(type, connections, [&](int source) { return SlotToSequential(type, flags, source); });
}

void AdjConPk(int type, const Flags& flags, Connections& connections) {
    renumber(type, connections, [&](int source) { return SequentialToSlot(type, flags, source); });
}

}  // namespace algorithm_connections
