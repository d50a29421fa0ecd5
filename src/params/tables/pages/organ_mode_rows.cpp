// The rows of the organ-mode parameter table, one per element, grouped by the panel that shows
// them: where the panel draws each control. Columns: element, Left, Top, width, Height,
// ValueLabWidth, Align, HasBevel, HasCaption, SliderSize. The caption, range, kind, panel code and
// value-text code are the parameter's description (model/parameters/organ_parameter_description.h).

#include "params/tables/descriptions/described_organ_rows.h"
#include "params/tables/value_tables/program/organ_mode_table.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;

// Rows follow the panels, not the numbers (3, 13, 23, 25 and 85 come first); the first column ties
// a row to its description, and the other values are matched by position alone. Coordinates of
// different groups overlap, such as element 43 at 28, 33 and element 28 at 50, 30, so compare a
// place only with rows of its own panel. Drawbars 72 to 80 step by 54 from Left 366, so the ninth
// is at 366 + 8 * 54 = 798. Knobs 14 to 22 take the same step from 360: at 50 wide against 40,
// each centre stays within a pixel of its drawbar's (385 against 386).
constexpr OrganPlace kPlaces[] = {
    // "TONE WHEEL"
    {3, 157, 62, 170, 24, 60, 1, true, true, 140},
    {13, 157, 89, 170, 24, 80, 1, false, true, 0},
    {23, 157, 113, 170, 24, 80, 1, false, true, 0},
    {25, 21, 61, 60, 80, 60, 1, true, true, 140},
    {85, 16, 148, 123, 24, 50, 1, true, true, 140},
    // organ EQ: low shelf, two mid bands, high shelf
    {28, 50, 30, 60, 80, 60, 1, true, true, 140},
    {29, 50, 122, 60, 80, 60, 1, true, true, 140},
    {30, 190, 30, 60, 80, 60, 1, true, true, 140},
    {31, 190, 122, 60, 80, 60, 1, true, true, 140},
    {32, 254, 78, 60, 80, 45, 1, true, true, 140},
    {33, 330, 30, 60, 80, 60, 1, true, true, 140},
    {34, 330, 122, 60, 80, 60, 1, true, true, 140},
    {35, 393, 78, 60, 80, 45, 1, true, true, 140},
    {36, 472, 30, 60, 80, 60, 1, true, true, 140},
    {37, 472, 122, 60, 80, 60, 1, true, true, 140},
    {64, 118, 78, 60, 80, 45, 1, true, true, 140},
    {65, 535, 78, 60, 80, 45, 1, true, true, 140},
    // drawbars 16' to 1'
    {72, 366, 29, 40, 164, 30, 0, true, true, 120},
    {73, 420, 29, 40, 164, 30, 0, true, true, 120},
    {74, 474, 29, 40, 164, 30, 0, true, true, 120},
    {75, 528, 29, 40, 164, 30, 0, true, true, 120},
    {76, 582, 29, 40, 164, 30, 0, true, true, 120},
    {77, 636, 29, 40, 164, 30, 0, true, true, 120},
    {78, 690, 29, 40, 164, 30, 0, true, true, 120},
    {79, 744, 29, 40, 164, 30, 0, true, true, 120},
    {80, 798, 29, 40, 164, 30, 0, true, true, 120},
    // knobs under the drawbars
    {14, 360, 192, 50, 80, 48, 1, true, true, 140},
    {15, 414, 192, 50, 80, 48, 1, true, true, 140},
    {16, 468, 192, 50, 80, 48, 1, true, true, 140},
    {17, 522, 192, 50, 80, 48, 1, true, true, 140},
    {18, 576, 192, 50, 80, 48, 1, true, true, 140},
    {19, 630, 192, 50, 80, 48, 1, true, true, 140},
    {20, 684, 192, 50, 80, 48, 1, true, true, 140},
    {21, 738, 192, 50, 80, 48, 1, true, true, 140},
    {22, 792, 192, 50, 80, 48, 1, true, true, 140},
    // drawbar mode and steps
    {7, 223, 38, 65, 33, 65, 0, false, true, 0},
    {8, 223, 80, 65, 33, 65, 0, false, true, 0},
    // "MISCELLANEOUS"
    {5, 30, 27, 124, 14, 120, 1, false, true, 0},
    {12, 115, 60, 60, 80, 60, 1, true, true, 140},
    {24, 187, 60, 60, 80, 60, 1, true, true, 140},
    {67, 40, 144, 135, 24, 60, 1, false, true, 0},
    {68, 276, 60, 170, 24, 60, 1, false, true, 0},
    {69, 276, 88, 117, 24, 120, 1, false, true, 0},
    {70, 276, 116, 170, 24, 60, 1, false, true, 0},
    {87, 276, 144, 170, 24, 100, 1, false, true, 0},
    // percussion and key click
    {9, 537, 48, 120, 24, 120, 1, false, true, 0},
    {40, 537, 186, 143, 24, 60, 1, true, true, 0},
    {41, 537, 71, 143, 24, 60, 1, true, true, 0},
    {42, 537, 94, 143, 24, 60, 1, true, true, 0},
    {43, 28, 33, 129, 24, 120, 1, false, true, 0},
    {44, 28, 106, 152, 24, 60, 1, false, true, 0},
    {45, 28, 81, 152, 24, 60, 1, false, true, 0},
    {46, 28, 56, 152, 24, 60, 1, false, true, 0},
    {47, 28, 285, 152, 24, 90, 1, false, true, 0},
    {48, 28, 233, 152, 24, 90, 1, false, true, 0},
    {49, 28, 258, 152, 24, 90, 1, false, true, 0},
    {50, 537, 117, 143, 24, 60, 1, true, true, 0},
    {51, 74, 142, 60, 80, 40, 1, true, true, 140},
    {52, 283, 14, 60, 80, 50, 1, true, true, 0},
    {53, 283, 93, 60, 80, 50, 1, true, true, 0},
    {54, 283, 172, 60, 80, 50, 1, true, true, 0},
    {55, 283, 251, 60, 80, 50, 1, true, true, 0},
    {56, 359, 14, 64, 80, 50, 1, true, true, 0},
    {57, 359, 93, 64, 80, 50, 1, true, true, 0},
    {58, 359, 172, 64, 80, 50, 1, true, true, 0},
    {59, 359, 251, 64, 80, 50, 1, true, true, 0},
    {60, 439, 14, 60, 80, 50, 1, true, true, 0},
    {61, 439, 93, 60, 80, 50, 1, true, true, 0},
    {62, 439, 172, 60, 80, 50, 1, true, true, 0},
    {63, 439, 251, 60, 80, 50, 1, true, true, 0},
    {66, 537, 163, 143, 24, 60, 1, true, true, 0},
    {81, 537, 215, 143, 24, 70, 1, true, true, 0},
    {82, 537, 238, 143, 24, 70, 1, true, true, 0},
    {83, 537, 140, 143, 24, 60, 1, true, true, 0},
};

// Joins each place with the description of its element while compiling, so the join has to remain
// a constant expression or the build stops. For drawbar 72 the place supplies Left 366, Top 29, a
// size of 40 by 164, a value label 30 wide and a slider size of 120; its caption, range and codes
// come from the description. A change of range or caption therefore belongs there, and a move on
// the panel belongs in kPlaces.
constexpr auto kOrganRows = describedOrganRows(kPlaces);

}  // namespace

// Hands out a view, not a copy: the rows have static storage, so the span and pointers into it
// stay valid for the whole run. An index into the span is not an element number, since elements 0
// to 2 have no place and the numbering has gaps; find a row by its element field.
std::span<const DescriptorRow> organParameterRows() { return kOrganRows; }

}  // namespace New_ProgramModule
