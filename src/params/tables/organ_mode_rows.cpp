// The rows of the organ-mode parameter table, one per element, grouped by the panel that shows
// them. Columns: element, caption, Min, Max, kind, Left, Top, width, Height, ValueLabWidth, Align,
// HasBevel, HasCaption, SliderSize, Domain, panel code, Visible, BackStyle, xIndex, Param (the
// organ value format code).

#include "params/tables/organ_mode_table.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;

// Rows are ordered by panel, not by element (85 precedes 28), so a row must be found by its
// element. xIndex repeats the element in every row, and the two change together. The panel codes
// are 254, 255, 250, 251 and 253 in order of the groups. Drawbar 72 + n stands at left 366 + 54n
// and the knob under it, 14 + n, at 360 + 54n: for n = 4, element 76 is at 582 and element 18 at
// 576. Elements 64 and 65 are the widths of the outer EQ bands, as their left positions show.
// Empty captions under "Perc Level", "Decay Time" and "Org Level" continue that column.
constexpr DescriptorRow kRows[] = {
    // "TONE WHEEL"
    {3, "Num of Tone Wheels", 24, 91, kDrag, 157, 62, 170, 24, 60, 1, true, true, 140, 0, 254, true, 0, 3, 0},
    {13, "Organ Map", 0, 3, kField, 157, 89, 170, 24, 80, 1, false, true, 0, 0, 254, true, 0, 13, 11},
    {23, " Wheel Vol Map", 0, 3, kField, 157, 113, 170, 24, 80, 1, false, true, 0, 0, 254, true, 0, 23, 12},
    {25, "Upper Vol", -96, 24, kKnob, 21, 61, 60, 80, 60, 1, true, true, 140, 0, 254, true, 0, 25, 8},
    {85, "Lower XPose", -128, 127, kDrag, 16, 148, 123, 24, 50, 1, true, true, 140, 0, 254, true, 0, 85, 10},
    // organ EQ: low shelf, two mid bands, high shelf
    {28, "Gain", -120, 120, kKnob, 50, 30, 60, 80, 60, 1, true, true, 140, 0, 255, true, 0, 28, 1},
    {29, "Freq", 0, 127, kKnob, 50, 122, 60, 80, 60, 1, true, true, 140, 0, 255, true, 0, 29, 2},
    {30, "Gain", -120, 120, kKnob, 190, 30, 60, 80, 60, 1, true, true, 140, 0, 255, true, 0, 30, 1},
    {31, "Freq", 0, 127, kKnob, 190, 122, 60, 80, 60, 1, true, true, 140, 0, 255, true, 0, 31, 2},
    {32, "Width", -64, 64, kKnob, 254, 78, 60, 80, 45, 1, true, true, 140, 0, 255, true, 0, 32, 3},
    {33, "Gain", -120, 120, kKnob, 330, 30, 60, 80, 60, 1, true, true, 140, 0, 255, true, 0, 33, 1},
    {34, "Freq", 0, 127, kKnob, 330, 122, 60, 80, 60, 1, true, true, 140, 0, 255, true, 0, 34, 2},
    {35, "Width", -64, 64, kKnob, 393, 78, 60, 80, 45, 1, true, true, 140, 0, 255, true, 0, 35, 3},
    {36, "Gain", -120, 120, kKnob, 472, 30, 60, 80, 60, 1, true, true, 140, 0, 255, true, 0, 36, 1},
    {37, "Freq", 0, 127, kKnob, 472, 122, 60, 80, 60, 1, true, true, 140, 0, 255, true, 0, 37, 2},
    {64, "Width", -64, 64, kKnob, 118, 78, 60, 80, 45, 1, true, true, 140, 0, 255, true, 0, 64, 3},
    {65, "Width", -64, 64, kKnob, 535, 78, 60, 80, 45, 1, true, true, 140, 0, 255, true, 0, 65, 3},
    // drawbars 16' to 1'
    {72, "", 0, 8, kDrawbar, 366, 29, 40, 164, 30, 0, true, true, 120, 0, 250, true, 0, 72, 25},
    {73, "", 0, 8, kDrawbar, 420, 29, 40, 164, 30, 0, true, true, 120, 0, 250, true, 0, 73, 25},
    {74, "", 0, 8, kDrawbar, 474, 29, 40, 164, 30, 0, true, true, 120, 0, 250, true, 0, 74, 25},
    {75, "", 0, 8, kDrawbar, 528, 29, 40, 164, 30, 0, true, true, 120, 0, 250, true, 0, 75, 25},
    {76, "", 0, 8, kDrawbar, 582, 29, 40, 164, 30, 0, true, true, 120, 0, 250, true, 0, 76, 25},
    {77, "", 0, 8, kDrawbar, 636, 29, 40, 164, 30, 0, true, true, 120, 0, 250, true, 0, 77, 25},
    {78, "", 0, 8, kDrawbar, 690, 29, 40, 164, 30, 0, true, true, 120, 0, 250, true, 0, 78, 25},
    {79, "", 0, 8, kDrawbar, 744, 29, 40, 164, 30, 0, true, true, 120, 0, 250, true, 0, 79, 25},
    {80, "", 0, 8, kDrawbar, 798, 29, 40, 164, 30, 0, true, true, 120, 0, 250, true, 0, 80, 25},
    // knobs under the drawbars
    {14, "", -12, 127, kKnob, 360, 192, 50, 80, 48, 1, true, true, 140, 0, 250, true, 0, 14, 10},
    {15, "", -12, 127, kKnob, 414, 192, 50, 80, 48, 1, true, true, 140, 0, 250, true, 0, 15, 10},
    {16, "", -12, 127, kKnob, 468, 192, 50, 80, 48, 1, true, true, 140, 0, 250, true, 0, 16, 10},
    {17, "", -12, 127, kKnob, 522, 192, 50, 80, 48, 1, true, true, 140, 0, 250, true, 0, 17, 10},
    {18, "", -12, 127, kKnob, 576, 192, 50, 80, 48, 1, true, true, 140, 0, 250, true, 0, 18, 10},
    {19, "", -12, 127, kKnob, 630, 192, 50, 80, 48, 1, true, true, 140, 0, 250, true, 0, 19, 10},
    {20, "", -12, 127, kKnob, 684, 192, 50, 80, 48, 1, true, true, 140, 0, 250, true, 0, 20, 10},
    {21, "", -12, 127, kKnob, 738, 192, 50, 80, 48, 1, true, true, 140, 0, 250, true, 0, 21, 10},
    {22, "", -12, 127, kKnob, 792, 192, 50, 80, 48, 1, true, true, 140, 0, 250, true, 0, 22, 10},
    // drawbar mode and steps
    {7, "Mode", 0, 1, kField, 223, 38, 65, 33, 65, 0, false, true, 0, 0, 250, true, 0, 7, 22},
    {8, "Steps", 0, 1, kField, 223, 80, 65, 33, 65, 0, false, true, 0, 0, 250, true, 0, 8, 23},
    // "MISCELLANEOUS"
    {5, "PreAmp Response", 0, 1, kLed, 30, 27, 124, 14, 120, 1, false, true, 0, 0, 251, true, 0, 5, 0},
    {12, "Leakage", 0, 192, kKnob, 115, 60, 60, 80, 60, 1, true, true, 140, 0, 251, true, 0, 12, 4},
    {24, "Vol Adj", -96, 96, kKnob, 187, 60, 60, 80, 60, 1, true, true, 140, 0, 251, true, 0, 24, 8},
    {67, "Leak Mode", 0, 5, kField, 40, 144, 135, 24, 60, 1, false, true, 0, 0, 251, true, 0, 67, 5},
    {68, "Speed Control", 0, 1, kField, 276, 60, 170, 24, 60, 1, false, true, 0, 0, 251, true, 0, 68, 6},
    {69, "Vib Chor Control", 0, 1, kLed, 276, 88, 117, 24, 120, 1, false, true, 0, 0, 251, true, 0, 69, 0},
    {70, "Vib Chor Sel", 0, 5, kField, 276, 116, 170, 24, 60, 1, false, true, 0, 0, 251, true, 0, 70, 7},
    {87, "Leslie Pedal", 0, 3, kField, 276, 144, 170, 24, 100, 1, false, true, 0, 0, 251, true, 0, 87, 9},
    // percussion and key click
    {9, "Key Click   On/Off", 0, 1, kLed, 537, 48, 120, 24, 120, 1, false, true, 0, 0, 253, true, 0, 9, 26},
    {40, "Pitch", 1, 120, kDrag, 537, 186, 143, 24, 60, 1, true, true, 0, 0, 253, true, 0, 40, 0},
    {41, "Volume", 0, 192, kDrag, 537, 71, 143, 24, 60, 1, true, true, 0, 0, 253, true, 0, 41, 24},
    {42, "Decay", 0, 255, kDrag, 537, 94, 143, 24, 60, 1, true, true, 0, 0, 253, true, 0, 42, 20},
    {43, "Percussion On/Off", 0, 1, kLed, 28, 33, 129, 24, 120, 1, false, true, 0, 0, 253, true, 0, 43, 26},
    {44, "Harmonic", 0, 1, kField, 28, 106, 152, 24, 60, 1, false, true, 0, 0, 253, true, 0, 44, 14},
    {45, "Decay", 0, 1, kField, 28, 81, 152, 24, 60, 1, false, true, 0, 0, 253, true, 0, 45, 6},
    {46, "Volume", 0, 1, kField, 28, 56, 152, 24, 60, 1, false, true, 0, 0, 253, true, 0, 46, 13},
    {47, "Steel Bar", 0, 9, kField, 28, 285, 152, 24, 90, 1, false, true, 0, 0, 253, true, 0, 47, 18},
    {48, "Low Harm", 1, 9, kField, 28, 233, 152, 24, 90, 1, false, true, 0, 0, 253, true, 0, 48, 18},
    {49, "High Harm", 1, 9, kField, 28, 258, 152, 24, 90, 1, false, true, 0, 0, 253, true, 0, 49, 18},
    {50, "Vel Track", 0, 100, kDrag, 537, 117, 143, 24, 60, 1, true, true, 0, 0, 253, true, 0, 50, 15},
    {51, "Vel Attack", 0, 100, kKnob, 74, 142, 60, 80, 40, 1, true, true, 140, 0, 253, true, 0, 51, 15},
    {52, "Perc Level", 0, 240, kKnob, 283, 14, 60, 80, 50, 1, true, true, 0, 0, 253, true, 0, 52, 16},
    {53, "", 0, 240, kKnob, 283, 93, 60, 80, 50, 1, true, true, 0, 0, 253, true, 0, 53, 16},
    {54, "", 0, 240, kKnob, 283, 172, 60, 80, 50, 1, true, true, 0, 0, 253, true, 0, 54, 16},
    {55, "", 0, 240, kKnob, 283, 251, 60, 80, 50, 1, true, true, 0, 0, 253, true, 0, 55, 16},
    {56, "Decay Time", 0, 255, kKnob, 359, 14, 64, 80, 50, 1, true, true, 0, 0, 253, true, 0, 56, 17},
    {57, "", 0, 255, kKnob, 359, 93, 64, 80, 50, 1, true, true, 0, 0, 253, true, 0, 57, 17},
    {58, "", 0, 255, kKnob, 359, 172, 64, 80, 50, 1, true, true, 0, 0, 253, true, 0, 58, 17},
    {59, "", 0, 255, kKnob, 359, 251, 64, 80, 50, 1, true, true, 0, 0, 253, true, 0, 59, 17},
    {60, "Org Level", -120, 120, kKnob, 439, 14, 60, 80, 50, 1, true, true, 0, 0, 253, true, 0, 60, 16},
    {61, "", -120, 120, kKnob, 439, 93, 60, 80, 50, 1, true, true, 0, 0, 253, true, 0, 61, 16},
    {62, "", -120, 120, kKnob, 439, 172, 60, 80, 50, 1, true, true, 0, 0, 253, true, 0, 62, 16},
    {63, "", -120, 120, kKnob, 439, 251, 60, 80, 50, 1, true, true, 0, 0, 253, true, 0, 63, 16},
    {66, "Retrig Thresh", 0, 192, kDrag, 537, 163, 143, 24, 60, 1, true, true, 0, 0, 253, true, 0, 66, 24},
    {81, "Note Attack", 0, 2, kField, 537, 215, 143, 24, 70, 1, true, true, 0, 0, 253, true, 0, 81, 21},
    {82, "Note Release", 0, 1, kField, 537, 238, 143, 24, 70, 1, true, true, 0, 0, 253, true, 0, 82, 21},
    {83, "Random", 0, 100, kDrag, 537, 140, 143, 24, 60, 1, true, true, 0, 0, 253, true, 0, 83, 15},
};

}  // namespace

// The length comes from the array itself, so an added or removed row needs no count changed. The
// rows have static storage, which keeps the span valid for the whole run. The drawbar rows stay at
// 0 to 8 whatever "Steps" says: PRG_QH7_SET keeps the changing bound, 8 or 127, per channel in
// PRG_QH7_MAX_8 and does not touch this table.
std::span<const DescriptorRow> organParameterRows() { return kRows; }

}  // namespace New_ProgramModule
