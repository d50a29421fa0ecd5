// The four DSP block columns of "DSP Control and Mod": element 400 + 100 x block + block parameter,
// at Left 415 + 126 x block, on the grid rows of the pitch column ("Source 2", parameter 9, sits above
// "Depth Ctl", parameter 6). Their ranges hold until the block's DSP function sets them; their block
// number (MixP) is stored after the rows.

#include "params/tables/layer/layer_parameter_rows.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;

// Element 613 is block 2, parameter 13: 400 + 200 + 13, at Left 415 + 2 x 126 = 667. Tops start at
// 32 and go down in steps of 27, so parameter 9 at 194 fills the line between parameter 5 at 167
// and parameter 6 at 221. Numbers 11 and 12 have no row in any block. The drag fields are 90 wide
// with a bevel and slider size 140; the source and depth control fields are 100 wide with neither.
// Parameter 0 has an empty caption but keeps its caption switched on. A change to one block's row
// normally belongs in all four.
constexpr DescriptorRow kDspBlockRows[] = {
    // block 0
    {400, "", 0, 127, kDrag, 415, 32, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 400, 0},
    {401, "Fine", -100, 100, kDrag, 415, 59, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 401, 0},
    {402, "KeyTrack", -120, 120, kDrag, 415, 86, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 402, 0},
    {403, "Vel Track", -123, 123, kDrag, 415, 113, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 403, 0},
    {404, "Source 1", 0, 998, kField, 415, 140, 100, 20, 100, 1, false, true, 0, 5, 379, true, 0, 404, 0},
    {405, "Depth", -123, 123, kDrag, 415, 167, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 405, 0},
    {406, "Depth Ctl", 0, 998, kField, 415, 221, 100, 20, 100, 1, false, true, 0, 5, 379, true, 0, 406, 0},
    {407, "Min Depth", -123, 123, kDrag, 415, 248, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 407, 0},
    {408, "Max Depth", -123, 123, kDrag, 415, 275, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 408, 0},
    {409, "Source 2", 0, 998, kField, 415, 194, 100, 20, 100, 1, false, true, 0, 5, 379, true, 0, 409, 0},
    {410, "Pad", -100, 100, kDrag, 415, 302, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 410, 0},
    {413, "Output", -100, 100, kDrag, 415, 329, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 413, 0},
    // block 1
    {500, "", 0, 127, kDrag, 541, 32, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 500, 0},
    {501, "Fine", -100, 100, kDrag, 541, 59, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 501, 0},
    {502, "KeyTrack", -120, 120, kDrag, 541, 86, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 502, 0},
    {503, "Vel Track", -123, 123, kDrag, 541, 113, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 503, 0},
    {504, "Source 1", 0, 998, kField, 541, 140, 100, 20, 100, 1, false, true, 0, 5, 379, true, 0, 504, 0},
    {505, "Depth", -123, 123, kDrag, 541, 167, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 505, 0},
    {506, "Depth Ctl", 0, 998, kField, 541, 221, 100, 20, 100, 1, false, true, 0, 5, 379, true, 0, 506, 0},
    {507, "Min Depth", -123, 123, kDrag, 541, 248, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 507, 0},
    {508, "Max Depth", -123, 123, kDrag, 541, 275, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 508, 0},
    {509, "Source 2", 0, 998, kField, 541, 194, 100, 20, 100, 1, false, true, 0, 5, 379, true, 0, 509, 0},
    {510, "Pad", -100, 100, kDrag, 541, 302, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 510, 0},
    {513, "Output", -100, 100, kDrag, 541, 329, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 513, 0},
    // block 2
    {600, "", 0, 127, kDrag, 667, 32, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 600, 0},
    {601, "Fine", -100, 100, kDrag, 667, 59, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 601, 0},
    {602, "KeyTrack", -120, 120, kDrag, 667, 86, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 602, 0},
    {603, "Vel Track", -123, 123, kDrag, 667, 113, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 603, 0},
    {604, "Source 1", 0, 998, kField, 667, 140, 100, 20, 100, 1, false, true, 0, 5, 379, true, 0, 604, 0},
    {605, "Depth", -123, 123, kDrag, 667, 167, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 605, 0},
    {606, "Depth Ctl", 0, 998, kField, 667, 221, 100, 20, 100, 1, false, true, 0, 5, 379, true, 0, 606, 0},
    {607, "Min Depth", -123, 123, kDrag, 667, 248, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 607, 0},
    {608, "Max Depth", -123, 123, kDrag, 667, 275, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 608, 0},
    {609, "Source 2", 0, 998, kField, 667, 194, 100, 20, 100, 1, false, true, 0, 5, 379, true, 0, 609, 0},
    {610, "Pad", -100, 100, kDrag, 667, 302, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 610, 0},
    {613, "Output", -100, 100, kDrag, 667, 329, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 613, 0},
    // block 3
    {700, "", 0, 127, kDrag, 793, 32, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 700, 0},
    {701, "Fine", -100, 100, kDrag, 793, 59, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 701, 0},
    {702, "KeyTrack", -120, 120, kDrag, 793, 86, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 702, 0},
    {703, "Vel Track", -123, 123, kDrag, 793, 113, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 703, 0},
    {704, "Source 1", 0, 998, kField, 793, 140, 100, 20, 100, 1, false, true, 0, 5, 379, true, 0, 704, 0},
    {705, "Depth", -123, 123, kDrag, 793, 167, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 705, 0},
    {706, "Depth Ctl", 0, 998, kField, 793, 221, 100, 20, 100, 1, false, true, 0, 5, 379, true, 0, 706, 0},
    {707, "Min Depth", -123, 123, kDrag, 793, 248, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 707, 0},
    {708, "Max Depth", -123, 123, kDrag, 793, 275, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 708, 0},
    {709, "Source 2", 0, 998, kField, 793, 194, 100, 20, 100, 1, false, true, 0, 5, 379, true, 0, 709, 0},
    {710, "Pad", -100, 100, kDrag, 793, 302, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 710, 0},
    {713, "Output", -100, 100, kDrag, 793, 329, 90, 20, 90, 1, true, true, 140, 5, 379, true, 0, 713, 0},
};

}  // namespace

// Returns a view of the constant table, which lasts as long as the program, so a caller may keep
// the span but can't change the rows through it. Each block has 12 rows in element order, not in
// the order they appear from top to bottom. Index and parameter number agree only up to 10: index
// 11 holds element 413, and index 12 starts block 1 with element 500. Look a row up by its element
// number, therefore, and not by an offset. A section run of 400 to 413 may span the gap, since
// defineSection passes over elements without a row.
std::span<const DescriptorRow> dspBlockRows() { return kDspBlockRows; }

}  // namespace New_ProgramModule
