#include "params/tables/descriptions/qh7_control_map.h"

#include <cstddef>

namespace QH7_Module {

namespace {

struct Cell {
    int parameter;
    int entry;
};

// The entries that drive these organ parameters until the table's control ids say otherwise.
constexpr Cell kDefaults[] = {
    {72, 1},  {73, 3},  {74, 25}, {75, 4},  {76, 5},  {77, 6},  {78, 7},  {79, 8},  {80, 9},
    {43, 17}, {46, 15}, {45, 14}, {44, 16}, {9, 18},  {68, 23}, {69, 24}, {70, 22}, {12, 19},
};

struct Drive {
    int controlId;
    int parameter;
};

// The control ids that drive an organ parameter: sliders A..I (6, 13, 22..28) the drawbars 72..80,
// then percussion on (43), volume (46), decay (45) and harmonic (44), key click (9), rotary speed
// (68), vibrato/chorus on (69) and selector (70), and leakage (12).
constexpr Drive kDrives[] = {
    {6, 72},  {13, 73}, {22, 74}, {23, 75}, {24, 76}, {25, 77}, {26, 78}, {27, 79}, {28, 80},
    {73, 43}, {71, 46}, {70, 45}, {72, 44}, {88, 9},  {94, 68}, {95, 69}, {93, 70}, {90, 12},
};

const Drive* driveOf(int controlId) {
    for (const Drive& d : kDrives) {
        if (d.controlId == controlId) return &d;
    }
    return nullptr;
}

}  // namespace

void Set_QH7_Map(QH7ControlMap& QH7_Control, std::span<const int> controlIds) {
    for (const Cell& c : kDefaults) QH7_Control[static_cast<std::size_t>(c.parameter)] = c.entry;
    for (std::size_t i = 0; i < controlIds.size(); ++i) {
        if (const Drive* d = driveOf(controlIds[i])) {
            QH7_Control[static_cast<std::size_t>(d->parameter)] = static_cast<int>(i);
        }
    }
}

}  // namespace QH7_Module
