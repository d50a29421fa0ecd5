/*
 * Finds a layer parameter's control look in a fixed table of number runs and applies it to a look
 * that the caller owns. LookOf scans the runs and reports nothing for a number outside them;
 * SetParLayControl then leaves the caller's look in place, apart from turning a slider into a
 * knob. The functions keep no state between calls.
 */
#include "params/tables/grouped_control_looks.h"

#include <array>

namespace GroupedControlLooks {
namespace {

// A run of consecutive layer parameter numbers that share one look.
struct Run {
    // Both ends belong to the run, and a single number has first equal to last. No two runs
    // overlap, so a number has one look at most. Splitting a run adds an element, so the array's
    // size of 76 has to grow with it, or the table no longer compiles.
    int first;
    int last;
    // Kind, bevel and value width, in that order. The table itself names no slider kind.
    ControlLook look;
};

// The table, look by look; each look's numbers as runs.
constexpr std::array<Run, 76> kRuns{{
    {10, 12, {kValueField, false, 60}},
    {13, 13, {kValueField, false, 70}},
    {18, 18, {kValueField, false, 80}},
    {301, 301, {kValueField, false, 80}},
    {325, 325, {kValueField, false, 80}},
    {83, 85, {kValueField, false, 100}},
    {212, 212, {kValueField, false, 100}},
    {214, 214, {kValueField, false, 100}},
    {217, 217, {kValueField, false, 100}},
    {222, 222, {kValueField, false, 100}},
    {224, 224, {kValueField, false, 100}},
    {227, 227, {kValueField, false, 100}},
    {281, 281, {kValueField, false, 100}},
    {320, 320, {kValueField, false, 100}},
    {5, 5, {kValueField, false, 120}},
    {8, 9, {kValueField, false, 120}},
    {14, 14, {kValueField, false, 120}},
    {17, 17, {kValueField, false, 120}},
    {98, 99, {kValueField, false, 120}},
    {103, 104, {kValueField, false, 120}},
    {120, 123, {kValueField, false, 120}},
    {136, 139, {kValueField, false, 120}},
    {112, 119, {kValueField, false, 130}},
    {277, 277, {kValueField, false, 150}},
    {280, 280, {kValueField, false, 150}},
    {0, 1, {kValueField, false, 170}},
    {106, 107, {kValueField, true, 40}},
    {290, 291, {kValueField, true, 40}},
    {43, 43, {kValueField, true, 50}},
    {59, 59, {kValueField, true, 50}},
    {75, 75, {kValueField, true, 50}},
    {292, 293, {kValueField, true, 60}},
    {300, 300, {kValueField, true, 60}},
    {41, 42, {kValueField, true, 65}},
    {58, 58, {kValueField, true, 65}},
    {74, 74, {kValueField, true, 65}},
    {87, 87, {kValueField, true, 72}},
    {92, 92, {kValueField, true, 72}},
    {86, 86, {kValueField, true, 110}},
    {91, 91, {kValueField, true, 110}},
    {282, 283, {kValueField, true, 130}},
    {6, 6, {kLedSwitch, false, 120}},
    {21, 27, {kLedSwitch, false, 120}},
    {19, 20, {kKnob, true, 35}},
    {79, 80, {kKnob, true, 40}},
    {278, 279, {kKnob, true, 40}},
    {323, 323, {kKnob, true, 40}},
    {326, 326, {kKnob, true, 40}},
    {76, 76, {kKnob, true, 50}},
    {100, 100, {kKnob, true, 50}},
    {105, 105, {kKnob, true, 50}},
    {28, 40, {kKnob, true, 55}},
    {44, 57, {kKnob, true, 55}},
    {60, 73, {kKnob, true, 55}},
    {88, 90, {kKnob, true, 55}},
    {93, 95, {kKnob, true, 55}},
    {15, 16, {kKnob, true, 60}},
    {96, 97, {kKnob, true, 60}},
    {101, 102, {kKnob, true, 60}},
    {124, 135, {kKnob, true, 80}},
    {140, 143, {kKnob, true, 80}},
    {211, 211, {kDragField, true, 50}},
    {215, 216, {kDragField, true, 50}},
    {218, 219, {kDragField, true, 50}},
    {221, 221, {kDragField, true, 50}},
    {225, 226, {kDragField, true, 50}},
    {144, 144, {kDragField, true, 55}},
    {213, 213, {kDragField, true, 55}},
    {223, 223, {kDragField, true, 55}},
    {228, 228, {kDragField, true, 55}},
    {2, 2, {kDragField, true, 60}},
    {7, 7, {kDragField, true, 60}},
    {4, 4, {kDragField, true, 70}},
    {3, 3, {kDragField, true, 80}},
    {210, 210, {kDragField, true, 90}},
    {220, 220, {kDragField, true, 90}},
}};

}  // namespace

// The runs are ordered by look and not by number, so the search goes through them one after
// another; a binary search would miss rows. Parameter 29 falls in 28..40 and gives a bevelled knob
// with a value width of 55, while 145 falls in no run and gives nothing.
std::optional<ControlLook> LookOf(int parameter) {
    for (const Run& run : kRuns)
        if (run.first <= parameter && parameter <= run.last) return run.look;
    return std::nullopt;
}

void SetParLayControl(int parameter, ControlLook& look) {
    if (auto row = LookOf(parameter)) look = *row;
    // Runs after the lookup so that it also covers a look kept from before, the one way a slider
    // can get this far.
    if (look.CntType == kHorizontalSlider || look.CntType == kVerticalSlider) look.CntType = kKnob;
}

}  // namespace GroupedControlLooks
