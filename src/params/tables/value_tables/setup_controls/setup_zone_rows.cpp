// The zone page layout as data.

#include "params/tables/value_tables/setup_controls/setup_zone_rows.h"

namespace New_SetupModule::ZoneRows {

// index, left, top, width, height, visible, value width, align, bevel, slider size
const std::array<Place, kZoneParameters> kPlaces = {{
    {2, 143, 172, 133, 24, true, 90, 1, false, 0},
    {3, 15, 54, 105, 24, true, 40, 1, false, 0},
    {4, 15, 78, 260, 24, true, 185, 1, false, 0},
    {11, 15, 126, 103, 24, true, 50, 1, true, 140},
    {12, 15, 150, 103, 24, true, 30, 1, true, 140},
    {13, 143, 150, 112, 17, true, 30, 1, false, 0},
    {14, 143, 126, 133, 24, true, 65, 1, true, 140},
    {17, 420, -27, 58, 24, false, 70, 1, true, 140},
    {18, 764, -27, 58, 24, false, 70, 1, true, 140},
    {19, 418, 62, 128, 22, true, 70, 1, false, 0},
    {21, 418, 38, 128, 22, true, 60, 1, true, 140},
    {22, 573, 169, 85, 17, true, 30, 1, false, 0},
    {26, 283, 9, 55, 180, true, 40, 0, true, 120},
    {27, 343, 9, 55, 180, true, 40, 0, true, 120},
    {28, 410, 112, 60, 78, true, 40, 1, true, 140},
    {29, 469, 112, 60, 78, true, 40, 1, true, 140},
    {31, 573, 38, 100, 22, true, 45, 1, true, 140},
    {33, 680, 38, 80, 22, true, 38, 1, true, 140},
    {34, 938, 9, 58, 24, false, 70, 1, true, 140},
    {35, 938, 141, 58, 24, false, 70, 1, true, 140},
    {36, 573, 62, 187, 22, true, 110, 1, false, 0},
    {40, 15, 102, 187, 22, true, 112, 1, false, 0},
    {93, 128, -36, 189, 24, false, 220, 1, true, 140},
}};

// Holds control indexes, not positions in kPlaces. Control 40 is left out, which is why the size
// is one less than kZoneParameters. The order departs from kPlaces in two spots: 21 comes before
// 19, and 36 before 34 and 35.
const std::array<int, kZoneParameters - 1> kBoundsOrder = {
    2, 3, 4, 11, 12, 13, 14, 17, 18, 21, 19, 22, 26, 27, 28, 29, 31, 33, 36, 34, 35, 93};
// Has the same 22 controls as kBoundsOrder, but with 19 before 21. Both sizes follow
// kZoneParameters: when that count grows, an entry not added here is filled with 0, an index that
// no place has, and the compiler accepts it, so extend both lists together.
const std::array<int, kZoneParameters - 1> kAppearanceOrder = {
    2, 3, 4, 11, 12, 13, 14, 17, 18, 19, 21, 22, 26, 27, 28, 29, 31, 33, 36, 34, 35, 93};

}  // namespace New_SetupModule::ZoneRows
