// The rows of the program-common parameter table, one per element, grouped by the panel that shows
// them. Columns: element, caption, Min, Max, kind, Left, Top, width, Height, ValueLabWidth, Align,
// HasBevel, HasCaption, SliderSize, Domain, panel code, Visible, BackStyle, xIndex, Param. The
// caption, range and kind are the description's (model/parameters/program_common_description.h); the rows
// hold the panels' geometry.

#include "params/tables/descriptions/described_common_rows.h"
#include "params/tables/value_tables/program/program_common_table.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;

constexpr auto kProgramCommonRows = describedCommon(std::to_array<DescriptorRow>({
    // the Globals switch
    {100, kName, kMin, kMax, kLook, 50, 3, 75, 17, 120, 1, false, true, 0, 1, 100, true, 1, 100, 0},
    // pitch-bend ranges and output
    {37, kName, kMin, kMax, kLook, 656, 50, 187, 17, 70, 1, true, true, 50, 1, 112, true, 1, 37, 0},
    {53, kName, kMin, kMax, kLook, 656, 69, 187, 17, 70, 1, true, true, 140, 1, 112, true, 1, 53, 0},
    {55, kName, kMin, kMax, kLook, 368, 8, 60, 80, 40, 1, true, true, 140, 0, 112, true, 1, 55, 0},
    {57, kName, kMin, kMax, kLook, 496, 8, 106, 35, 100, 0, false, true, 0, 0, 112, true, 1, 57, 0},
    {58, kName, kMin, kMax, kLook, 430, 8, 60, 80, 40, 1, true, true, 140, 0, 112, true, 1, 58, 0},
    // program-global LFO, in the place of the layer's LFO 2
    {72, kName, kMin, kMax, kLook, 83, 11, 70, 77, 60, 0, true, true, 100, 0, 124, true, 0, 72, 0},
    {73, kName, kMin, kMax, kLook, 158, 11, 70, 77, 60, 0, true, true, 100, 0, 124, true, 0, 73, 0},
    {71, kName, kMin, kMax, kLook, 247, 64, 192, 24, 120, 1, false, true, 0, 0, 124, true, 0, 71, 0},
    {75, kName, kMin, kMax, kLook, 237, 11, 202, 24, 120, 1, false, true, 0, 0, 124, true, 0, 75, 0},
    {74, kName, kMin, kMax, kLook, 237, 34, 202, 24, 50, 1, true, true, 100, 0, 124, true, 0, 74, 0},
    // program-global function rows 2 and 4: inputs a and b, then the functions
    {68, kName, kMin, kMax, kLook, 126, 77, 130, 20, 130, 1, false, true, 0, 0, 120, true, 0, 68, 0},
    {78, kName, kMin, kMax, kLook, 126, 153, 130, 20, 130, 1, false, true, 0, 0, 120, true, 0, 78, 0},
    {69, kName, kMin, kMax, kLook, 263, 77, 130, 20, 130, 1, false, true, 0, 0, 120, true, 0, 69, 0},
    {79, kName, kMin, kMax, kLook, 263, 153, 130, 20, 130, 1, false, true, 0, 0, 120, true, 0, 79, 0},
    {67, kName, kMin, kMax, kLook, 400, 77, 130, 20, 120, 1, false, true, 0, 0, 120, true, 0, 67, 0},
    {77, kName, kMin, kMax, kLook, 400, 153, 130, 20, 120, 1, false, true, 0, 0, 120, true, 0, 77, 0},
    // program-global ASR, in the place of the layer's ASR 2; the panel draws its own labels
    {61, kName, kMin, kMax, kLook, 70, 53, 110, 20, 110, 1, true, false, 0, 0, 117, true, 0, 61, 0},
    {62, kName, kMin, kMax, kLook, 192, 52, 72, 20, 72, 1, true, false, 0, 0, 117, true, 0, 62, 0},
    {63, kName, kMin, kMax, kLook, 272, 53, 55, 18, 55, 1, true, false, 0, 0, 118, true, 0, 63, 0},
    {64, kName, kMin, kMax, kLook, 333, 53, 55, 18, 55, 1, true, false, 0, 0, 118, true, 0, 64, 0},
    {65, kName, kMin, kMax, kLook, 394, 54, 55, 18, 55, 1, true, false, 0, 0, 118, true, 0, 65, 0},
    // FX routing: insert, aux 1 and aux 2 chains, sends, modulation sources, send types
    {84, kName, kMin, kMax, kLook, 38, 21, 180, 20, 180, 1, true, false, 50, 1, 122, true, 1, 84, 0},
    {86, kName, kMin, kMax, kLook, 240, 15, 60, 80, 40, 1, true, true, 140, 0, 122, true, 1, 86, 0},
    {87, kName, kMin, kMax, kLook, 513, 16, 60, 80, 40, 1, true, true, 140, 0, 122, true, 1, 87, 0},
    {90, kName, kMin, kMax, kLook, 304, 75, 170, 20, 130, 1, true, true, 50, 1, 122, true, 1, 90, 0},
    {91, kName, kMin, kMax, kLook, 577, 75, 170, 20, 130, 1, true, true, 50, 1, 122, true, 1, 91, 0},
    {96, kName, kMin, kMax, kLook, 304, 21, 180, 20, 180, 1, true, false, 50, 1, 122, true, 1, 96, 0},
    {108, kName, kMin, kMax, kLook, 577, 21, 180, 20, 180, 1, true, false, 50, 1, 122, true, 1, 108, 0},
    {176, kName, kMin, kMax, kLook, 304, 50, 80, 20, 40, 1, true, true, 0, 0, 122, true, 1, 176, 0},
    {177, kName, kMin, kMax, kLook, 577, 50, 80, 20, 40, 1, true, true, 0, 0, 122, true, 1, 177, 0},
    // FX output switches (picture buttons: Main/Sub, Post/Pre)
    {83, kName, kMin, kMax, kLook, 38, 43, 34, 11, 0, 0, false, true, 0, 0, 122, true, 0, 83, 0},
    {95, kName, kMin, kMax, kLook, 411, 43, 34, 11, 0, 0, false, true, 0, 0, 122, true, 0, 95, 0},
    {107, kName, kMin, kMax, kLook, 684, 43, 34, 11, 0, 0, false, true, 0, 0, 122, true, 0, 107, 0},
    {186, kName, kMin, kMax, kLook, 450, 43, 34, 11, 0, 0, false, true, 0, 0, 122, true, 0, 186, 0},
    {187, kName, kMin, kMax, kLook, 723, 43, 34, 11, 0, 0, false, true, 0, 0, 122, true, 0, 187, 0},
    // song, drum remap, mono and portamento; the mono rows start hidden
    {8, kName, kMin, kMax, kLook, 630, 8, 230, 35, 230, 0, true, true, 140, 0, 110, true, 1, 8, 0},
    {40, kName, kMin, kMax, kLook, 496, 53, 106, 35, 100, 0, false, true, 0, 0, 110, true, 1, 40, 0},
    {38, kName, kMin, kMax, kLook, 150, 72, 175, 17, 80, 1, true, true, 140, 1, 110, false, 1, 38, 0},
    {102, kName, kMin, kMax, kLook, 150, 3, 90, 17, 120, 1, false, true, 0, 1, 102, true, 1, 102, 0},
    {103, kName, kMin, kMax, kLook, 250, 3, 80, 17, 120, 1, false, true, 0, 1, 110, false, 1, 103, 0},
    {104, kName, kMin, kMax, kLook, 150, 49, 90, 17, 120, 1, false, true, 0, 1, 104, false, 1, 104, 0},
    {105, kName, kMin, kMax, kLook, 250, 49, 80, 17, 120, 1, false, true, 0, 1, 110, false, 1, 105, 0},
    // mono sample crossfade
    {199, kName, kMin, kMax, kLook, 150, 26, 130, 17, 120, 1, false, true, 0, 1, 200, true, 1, 199, 0},
    // controller sliders and switch
    {50, kName, kMin, kMax, kLook, 28, 22, 50, 174, 40, 0, true, true, 120, 99, 114, true, 0, 50, 7},
    {51, kName, kMin, kMax, kLook, 91, 22, 50, 174, 40, 0, true, true, 120, 99, 114, true, 0, 51, 7},
    {52, kName, kMin, kMax, kLook, 28, 200, 71, 19, 75, 1, true, true, 120, -1, 114, true, 0, 52, 7},
    // numbered sliders, captioned with their controller numbers
    {41, kName, kMin, kMax, kLook, 172, 22, 40, 174, 40, 0, true, true, 120, 99, 114, true, 0, 41, 6},
    {42, kName, kMin, kMax, kLook, 222, 22, 40, 174, 40, 0, true, true, 120, 99, 114, true, 0, 42, 13},
    {43, kName, kMin, kMax, kLook, 272, 22, 40, 174, 40, 0, true, true, 120, 99, 114, true, 0, 43, 22},
    {44, kName, kMin, kMax, kLook, 322, 22, 40, 174, 40, 0, true, true, 120, 99, 114, true, 0, 44, 23},
    {45, kName, kMin, kMax, kLook, 372, 22, 40, 174, 40, 0, true, true, 120, 99, 114, true, 0, 45, 24},
    {46, kName, kMin, kMax, kLook, 422, 22, 40, 174, 40, 0, true, true, 120, 99, 114, true, 0, 46, 25},
    {47, kName, kMin, kMax, kLook, 472, 22, 40, 174, 40, 0, true, true, 120, 99, 114, true, 0, 47, 26},
    {48, kName, kMin, kMax, kLook, 522, 22, 40, 174, 40, 0, true, true, 120, 99, 114, true, 0, 48, 27},
    {49, kName, kMin, kMax, kLook, 572, 22, 40, 174, 40, 0, true, true, 120, 99, 114, true, 0, 49, 28},
}));

}  // namespace

std::span<const DescriptorRow> programCommonRows() { return kProgramCommonRows; }

}  // namespace New_ProgramModule
