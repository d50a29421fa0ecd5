// The 81 rows of the master pages: the MIDI page (receive side, then transmit side), the master
// table page, the EQ page, the compressor page and the EQ and compressor bar.

#include "params/tables/master_parameter_table.h"

namespace New_MasterModule {

namespace {

// index, caption, min, max, param, group, domain, left, top, width, height, visible, back style,
// control type, value width, align, bevel, caption shown, slider size
constexpr std::array<MasterRow, 8> kMidiReceiveRows = {{
    {51, "MIDI Mode", 1, 3, 208, 30, 1, 330, 32, 128, 24, true, 0, 0, 60, 1, false, true, 100},
    {52, "All Notes Off", 0, 1, 209, 30, 1, 330, 60, 188, 24, true, 0, 0, 70, 1, false, true, 100},
    {53, "Program Change Mode", 0, 2, 210, 30, 1, 330, 83, 188, 24, true, 0, 0, 70, 1, false, true, 100},
    {55, "Velocity Map", 1, 10, 204, 30, 1, 330, 111, 188, 24, true, 0, 0, 100, 1, false, true, 100},
    {57, "Pressure Map", 1, 7, 205, 30, 1, 330, 134, 188, 24, true, 0, 0, 100, 1, false, true, 100},
    {58, "Sysex ID", 0, 127, 0, 30, 1, 330, 157, 96, 24, true, 0, 0, 40, 1, false, true, 100},
    {59, "Bank Select", 1, 3, 211, 30, 1, 464, 157, 128, 24, true, 0, 0, 60, 1, false, true, 100},
    {60, "Local Keyboard", 0, 16, 212, 30, 1, 330, 185, 188, 24, true, 0, 0, 90, 1, false, true, 100},
}};

// Every row here has domain 0 and every receive row has domain 1, while group 30 is common to both
// halves, so the group alone does not tell them apart. The columns do not overlap: these rows
// start at left 44 and the widest ends at 44 + 240 = 284, before the receive column at 330.
// Velocity Map and Pressure Map repeat the ranges and formatter codes (204, 205) of receive rows
// 55 and 57 under their own indexes, so a change to a code reaches both sides. The channel row is
// zero-based, 0 to 15.
constexpr std::array<MasterRow, 8> kMidiTransmitRows = {{
    {42, "Control Multi", 1, 2560, 200, 30, 0, 44, 32, 240, 24, true, 0, 0, 160, 1, false, true, 100},
    {43, "Destination", 1, 7, 201, 30, 0, 44, 57, 240, 24, true, 0, 0, 160, 1, false, true, 100},
    {45, "Velocity Map", 1, 10, 204, 30, 0, 44, 134, 187, 24, true, 0, 0, 100, 1, false, true, 100},
    {47, "Pressure Map", 1, 7, 205, 30, 0, 44, 159, 187, 24, true, 0, 0, 100, 1, false, true, 100},
    {48, "Prog Change", 0, 1, 206, 30, 0, 44, 85, 129, 24, true, 0, 0, 50, 1, false, true, 100},
    {49, "Change Setups", 0, 1, 207, 30, 0, 44, 185, 187, 24, true, 0, 0, 100, 1, false, true, 100},
    {50, "Receive/Transmit Channel", 0, 15, 202, 30, 0, 44, 221, 187, 24, true, 0, 0, 40, 1, false, true, 100},
    {62, "Transpose", -128, 127, 203, 30, 0, 44, 107, 129, 24, true, 0, 5, 50, 1, true, true, 0},
}};

// Domain is set row by row here: Tune, Transpose and the map rows 8 and 10 have 1, while Tempo,
// the clock rows and the output rows have 0, so a new row cannot simply copy its neighbour's. The
// ":" row continues Tempo on the same line: Tempo ends at 184 + 105 = 289 and ":" starts at 293,
// both at top 27, so moving one means moving the other. Formatter 206 serves several unrelated
// rows, here and in the transmit table, and each of them has the range 0 to 1. General MIDI is the
// one row of this table that starts hidden.
constexpr std::array<MasterRow, 22> kMasterTableRows = {{
    {2, "Numeric Entry", 0, 1, 224, 31, 1, 358, 160, 160, 24, true, 0, 0, 60, 1, false, true, 100},
    {4, "Tune", -100, 100, 221, 31, 1, 31, 27, 131, 24, true, 0, 5, 50, 1, true, true, 100},
    {6, "Transpose", -128, 100, 203, 31, 1, 31, 51, 131, 24, true, 0, 5, 50, 1, true, true, 100},
    {8, "Velocity Map", 1, 10, 204, 31, 1, 358, 27, 180, 24, true, 0, 0, 100, 1, false, true, 100},
    {10, "Pressure Map", 1, 7, 205, 31, 1, 358, 51, 180, 24, true, 0, 0, 100, 1, false, true, 100},
    {12, "Intonation", 0, 2560, 222, 31, 1, 358, 75, 180, 24, true, 0, 0, 100, 1, false, true, 100},
    {14, "Intonation Key", 0, 11, 223, 31, 1, 358, 99, 180, 24, true, 0, 0, 55, 1, true, true, 100},
    {16, "Digital Output", 0, 9, 214, 31, 0, 31, 136, 164, 24, true, 0, 0, 80, 1, false, true, 100},
    {18, "General MIDI", 0, 1, 206, 31, 1, 358, 208, 160, 24, false, 0, 0, 40, 1, false, true, 100},
    {20, "Drum Remap", 0, 1, 213, 31, 0, 31, 99, 131, 24, true, 0, 0, 55, 1, false, true, 100},
    {21, "Tempo", 20, 300, 219, 31, 0, 184, 27, 105, 24, true, 0, 5, 60, 1, true, true, 100},
    {22, ":", 0, 99, 226, 31, 0, 293, 27, 38, 24, true, 0, 5, 30, 1, true, true, 100},
    {24, "Clock source", 0, 1, 216, 31, 0, 184, 51, 147, 24, true, 0, 0, 70, 1, false, true, 100},
    {26, "Output Clock", 0, 1, 206, 31, 0, 184, 75, 87, 24, true, 0, 1, 160, 1, false, true, 100},
    {29, "Master Table Lock", 0, 1, 206, 31, 1, 358, 184, 160, 24, true, 0, 0, 55, 1, false, true, 100},
    {30, "Demo Button", 0, 1, 206, 31, 0, 31, 284, 123, 24, true, 0, 0, 45, 1, false, true, 100},
    {32, "Default Sequence", 1, 2560, 220, 31, 0, 31, 260, 254, 24, true, 0, 0, 160, 1, false, true, 100},
    {33, "Digital Output Volume", 0, 1, 217, 31, 0, 31, 160, 214, 24, true, 0, 0, 80, 1, false, true, 100},
    {34, "Buttons Mode", 0, 1, 206, 31, 0, 31, 75, 131, 24, true, 0, 0, 55, 1, false, true, 100},
    {36, "Key Action Map", 0, 5, 218, 31, 0, 358, 123, 180, 24, true, 0, 0, 100, 1, false, true, 100},
    {40, "AUX Out Pair Mode", 0, 1, 215, 31, 0, 31, 193, 254, 24, true, 0, 0, 140, 1, false, true, 100},
    {70, "FX Mode", 0, 1, 225, 31, 0, 31, 226, 254, 24, true, 0, 0, 140, 1, false, true, 100},
}};

// Captions repeat from band to band, so the index is what identifies a row; the indexes are the
// odd numbers from 189 to 217. The formatter follows the kind of value: 107 for gains, 108 for
// frequencies, 109 for widths. Limits belong to the single row, not to the kind: Freq starts at
// -11 for bass, treble and Mid 1 but at 0 for Mid 2 and Mid 3. In each band Gain stands above Freq
// at the same left (26 + 80 = 106, then Freq at 111), and the mid bands put Width to their right
// at top 74.
constexpr std::array<MasterRow, 15> kEqRows = {{
    {189, "In/Out", 0, 1, 104, 3, 0, 22, 38, 50, 32, true, 0, 0, 50, 0, false, true, 0},  // EQ
    {191, "Gain", -127, 48, 107, 3, 0, 119, 26, 60, 80, true, 0, 3, 52, 1, true, true, 140},  // Bass band
    {193, "Freq", -11, 127, 108, 3, 0, 119, 111, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // Bass band
    {195, "Out Gain", -127, 48, 107, 3, 0, 32, 89, 60, 80, true, 0, 3, 52, 1, true, true, 140},  // EQ
    {197, "Gain", -127, 48, 107, 3, 0, 205, 26, 60, 80, true, 0, 3, 52, 1, true, true, 140},  // Treble band
    {199, "Freq", -11, 127, 108, 3, 0, 205, 111, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // Treble band
    {201, "Gain", -127, 48, 107, 3, 0, 293, 26, 60, 80, true, 0, 3, 52, 1, true, true, 140},  // Mid 1 band
    {203, "Freq", -11, 127, 108, 3, 0, 293, 111, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // Mid 1 band
    {205, "Width", 0, 151, 109, 3, 0, 357, 74, 60, 80, true, 0, 3, 45, 1, true, true, 140},  // Mid 1 band
    {207, "Gain", -127, 48, 107, 3, 0, 444, 26, 60, 80, true, 0, 3, 52, 1, true, true, 140},  // Mid 2 band
    {209, "Freq", 0, 127, 108, 3, 0, 444, 111, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // Mid 2 band
    {211, "Width", 0, 151, 109, 3, 0, 507, 74, 60, 80, true, 0, 3, 45, 1, true, true, 140},  // Mid 2 band
    {213, "Gain", -127, 48, 107, 3, 0, 594, 26, 60, 80, true, 0, 3, 52, 1, true, true, 140},  // Mid 3 band
    {215, "Freq", 0, 127, 108, 3, 0, 594, 111, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // Mid 3 band
    {217, "Width", 0, 150, 109, 3, 0, 657, 74, 60, 80, true, 0, 3, 45, 1, true, true, 140},  // Mid 3 band
}};

// Seven rows for the whole compressor come first, then three bands of six rows in the same order:
// Attack, Release, Smth, Ratio, Threshold, MakeUp. Indexes are odd, and each band lies 12 indexes
// and 210 units of left after the one before. With band b from 0 and row k from 0, the index is
// 245 + 12b + 2k: Ratio of the mid band is 245 + 12 + 6 = 263, at left 273 + 210 = 483. A change
// to one band's layout has to be made in all three to keep this pattern.
constexpr std::array<MasterRow, 25> kCompressorRows = {{
    {231, "In/Out", 0, 1, 104, 1, 0, 22, 45, 50, 32, true, 0, 0, 50, 0, false, true, 0},  // compressor
    {233, "SC Input", 0, 2, 105, 1, 0, 22, 87, 70, 32, true, 0, 0, 70, 0, false, true, 0},  // compressor
    {235, "Fdbk Com Prs", 0, 1, 104, 1, 0, 22, 135, 70, 32, true, 0, 0, 50, 0, false, true, 0},  // compressor
    {237, "Out Gain", -128, 48, 107, 1, 0, 115, 25, 70, 80, true, 0, 3, 52, 1, true, true, 140},  // compressor
    {239, "ComPrsChar", 0, 2, 106, 1, 0, 186, 25, 70, 32, true, 0, 0, 70, 0, false, true, 0},  // compressor
    {241, "Crossover 1", -11, 127, 108, 1, 0, 115, 111, 70, 80, true, 0, 3, 60, 1, true, true, 140},  // compressor
    {243, "Crossover 2", -11, 127, 108, 1, 0, 186, 111, 70, 80, true, 0, 3, 60, 1, true, true, 140},  // compressor
    {245, "Attack", 0, 254, 110, 1, 0, 273, 26, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // low band
    {247, "Release", 0, 255, 111, 1, 0, 337, 26, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // low band
    {249, "Smth", 0, 254, 110, 1, 0, 401, 26, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // low band
    {251, "Ratio", 0, 89, 112, 1, 0, 273, 111, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // low band
    {253, "Threshold", -127, 0, 107, 1, 0, 337, 111, 60, 80, true, 0, 3, 52, 1, true, true, 140},  // low band
    {255, "MakeUp", -128, 48, 107, 1, 0, 401, 111, 60, 80, true, 0, 3, 52, 1, true, true, 140},  // low band
    {257, "Attack", 0, 254, 110, 1, 0, 483, 26, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // mid band
    {259, "Release", 0, 255, 111, 1, 0, 547, 26, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // mid band
    {261, "Smth", 0, 254, 110, 1, 0, 611, 26, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // mid band
    {263, "Ratio", 0, 89, 112, 1, 0, 483, 111, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // mid band
    {265, "Threshold", -127, 0, 107, 1, 0, 547, 111, 60, 80, true, 0, 3, 52, 1, true, true, 140},  // mid band
    {267, "MakeUp", -128, 48, 107, 1, 0, 611, 111, 60, 80, true, 0, 3, 52, 1, true, true, 140},  // mid band
    {269, "Attack", 0, 254, 110, 1, 0, 693, 26, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // high band
    {271, "Release", 0, 255, 111, 1, 0, 757, 26, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // high band
    {273, "Smth", 0, 254, 110, 1, 0, 821, 26, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // high band
    {275, "Ratio", 0, 89, 112, 1, 0, 693, 111, 60, 80, true, 0, 3, 60, 1, true, true, 140},  // high band
    {277, "Threshold", -127, 0, 107, 1, 0, 757, 111, 60, 80, true, 0, 3, 52, 1, true, true, 140},  // high band
    {279, "MakeUp", -128, 48, 107, 1, 0, 821, 111, 60, 80, true, 0, 3, 52, 1, true, true, 140},  // high band
}};

// These rows use back style 1, where the page tables above use 0. Mode starts hidden and its area,
// 140 to 272, lies inside that of Order, 123 to 305, at the same top, so the two would cover each
// other if both were visible.
constexpr std::array<MasterRow, 3> kBarRows = {{
    {282, "Order", 0, 1, 113, 5, 0, 123, 3, 182, 21, true, 1, 0, 120, 1, false, true, 0},
    {283, "Bypass", 0, 1, 114, 5, 0, 335, 3, 210, 21, true, 1, 0, 140, 1, false, true, 0},
    {284, "Mode", 0, 1, 115, 5, 0, 140, 3, 132, 21, false, 1, 0, 90, 1, false, true, 0},
}};

// The spans have no fixed length, which lets tables of 3 to 25 rows sit in one array; they refer
// to the tables above and copy nothing. The sizes add up to 8 + 8 + 22 + 15 + 25 + 3 = 81 rows. A
// new table reaches callers only when it is listed here and the 6 is raised. Indexes ascend inside
// a block but not across blocks (51 to 60 is followed by 42 to 62), and no index occurs twice.
constexpr std::array<std::span<const MasterRow>, 6> kPageBlocks = {
    kMidiReceiveRows, kMidiTransmitRows, kMasterTableRows, kEqRows, kCompressorRows, kBarRows,
};

}  // namespace

// Both levels of span refer to constants with static storage, so callers may keep the result for
// the whole run and cannot change the rows through it. Position in the result is block, then row,
// and is not the parameter index, which has to be read from the row.
std::span<const std::span<const MasterRow>> pageBlocks() { return kPageBlocks; }

}  // namespace New_MasterModule
