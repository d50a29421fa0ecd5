#include "editors/program/layer_mixer_column_looks.h"

#include "params/tables/grouped_control_looks.h"

namespace LayerMixer {
namespace {

using LayerRows::ColumnLook;

constexpr int kMenuBox = 0;
using GroupedControlLooks::kHorizontalSlider;
using GroupedControlLooks::kKnob;
using GroupedControlLooks::kVerticalSlider;
constexpr int kDragBox = 5;
constexpr bool kBevel = true;
constexpr bool kFlat = false;

struct LookRow {
    int first;
    int last;
    ColumnLook look;
};

// In parameter order; every number not in a run has no entry.
constexpr LookRow kLooks[] = {
    {0, 1, {kMenuBox, kFlat, 170}},      // key maps 1 and 2
    {2, 2, {kDragBox, kBevel, 60}},      // transpose
    {3, 3, {kDragBox, kBevel, 80}},      // key tracking
    {4, 4, {kDragBox, kBevel, 70}},      // velocity tracking
    {5, 5, {kMenuBox, kFlat, 120}},      // alternative method
    {6, 6, {GroupedControlLooks::kLedSwitch, kFlat, 120}},          // stereo
    {7, 7, {kDragBox, kBevel, 60}},      // timbre shift
    {8, 9, {kMenuBox, kFlat, 120}},      // playback mode, alternative control
    {10, 12, {kMenuBox, kFlat, 60}},     // velocities, pitch-bend mode
    {13, 13, {kMenuBox, kFlat, 70}},     // layer trigger
    {14, 14, {kMenuBox, kFlat, 120}},    // delay control
    {15, 16, {kHorizontalSlider, kBevel, 60}},  // minimum and maximum delay
    {17, 17, {kMenuBox, kFlat, 120}},    // enable control
    {18, 18, {kMenuBox, kFlat, 80}},     // enable sense
    {19, 20, {kHorizontalSlider, kBevel, 35}},  // enable minimum and maximum
    {21, 27, {GroupedControlLooks::kLedSwitch, kFlat, 120}},        // pedals and switches
    {28, 40, {kKnob, kBevel, 55}},       // amplitude envelope times and levels
    {41, 42, {kMenuBox, kBevel, 65}},    // amplitude envelope mode and loop
    {43, 43, {kMenuBox, kBevel, 50}},    // amplitude envelope loop count
    {44, 57, {kKnob, kBevel, 55}},       // envelope 2 times and levels
    {58, 58, {kMenuBox, kBevel, 65}},    // envelope 2 loop
    {59, 59, {kMenuBox, kBevel, 50}},    // envelope 2 loop count
    {60, 73, {kKnob, kBevel, 55}},       // envelope 3 times and levels
    {74, 74, {kMenuBox, kBevel, 65}},    // envelope 3 loop
    {75, 75, {kMenuBox, kBevel, 50}},    // envelope 3 loop count
    {76, 76, {kVerticalSlider, kBevel, 50}},  // level
    {79, 80, {kKnob, kBevel, 40}},       // pan 1 and 2
    {83, 85, {kMenuBox, kFlat, 100}},    // cross-fade control, pan table, cross-fade sense
    {86, 86, {kMenuBox, kBevel, 110}},   // ASR 1 trigger
    {87, 87, {kMenuBox, kBevel, 72}},    // ASR 1 mode
    {88, 90, {kKnob, kBevel, 55}},       // ASR 1 delay, attack, release
    {91, 91, {kMenuBox, kBevel, 110}},   // ASR 2 trigger
    {92, 92, {kMenuBox, kBevel, 72}},    // ASR 2 mode
    {93, 95, {kKnob, kBevel, 55}},       // ASR 2 delay, attack, release
    {96, 97, {kKnob, kBevel, 60}},       // LFO 1 rates
    {98, 99, {kMenuBox, kFlat, 120}},    // LFO 1 rate control and shape
    {100, 100, {kHorizontalSlider, kBevel, 50}},  // LFO 1 phase
    {101, 102, {kKnob, kBevel, 60}},     // LFO 2 rates
    {103, 104, {kMenuBox, kFlat, 120}},  // LFO 2 rate control and shape
    {105, 105, {kHorizontalSlider, kBevel, 50}},  // LFO 2 phase
    {106, 107, {kMenuBox, kBevel, 40}},
    {112, 119, {kMenuBox, kFlat, 130}},  // function inputs
    {120, 123, {kMenuBox, kFlat, 120}},  // functions
    {124, 135, {kKnob, kBevel, 80}},     // envelope control adjust and tracking
    {136, 139, {kMenuBox, kFlat, 120}},  // envelope control sources
    {140, 143, {kKnob, kBevel, 80}},     // envelope control depths
    {144, 144, {kDragBox, kBevel, 55}},
    {210, 210, {kDragBox, kBevel, 90}},  // level key tracking
    {211, 211, {kDragBox, kBevel, 50}},  // level velocity tracking
    {212, 212, {kMenuBox, kFlat, 100}},  // level source 1
    {213, 213, {kDragBox, kBevel, 55}},  // level depth
    {214, 214, {kMenuBox, kFlat, 100}},  // level depth control
    {215, 216, {kDragBox, kBevel, 50}},  // level minimum and maximum depth
    {217, 217, {kMenuBox, kFlat, 100}},  // level source 2
    {218, 219, {kDragBox, kBevel, 50}},  // pitch coarse and fine
    {220, 220, {kDragBox, kBevel, 90}},  // pitch key tracking
    {221, 221, {kDragBox, kBevel, 50}},  // pitch velocity tracking
    {222, 222, {kMenuBox, kFlat, 100}},  // pitch source 1
    {223, 223, {kDragBox, kBevel, 55}},  // pitch depth
    {224, 224, {kMenuBox, kFlat, 100}},  // pitch depth control
    {225, 226, {kDragBox, kBevel, 50}},  // pitch minimum and maximum depth
    {227, 227, {kMenuBox, kFlat, 100}},  // pitch source 2
    {228, 228, {kDragBox, kBevel, 55}},  // pitch in hertz
    {277, 277, {kMenuBox, kFlat, 150}},  // insert chain
    {278, 279, {kKnob, kBevel, 40}},     // aux sends
    {280, 280, {kMenuBox, kFlat, 150}},  // layer FX mode
    {281, 281, {kMenuBox, kFlat, 100}},  // use FX from layer
    {282, 283, {kMenuBox, kBevel, 130}}, // aux modulation
    {290, 291, {kMenuBox, kBevel, 40}},  // aux send types
    {292, 293, {kMenuBox, kBevel, 60}},  // aux pre or post
    {300, 300, {kMenuBox, kBevel, 60}},  // algorithm id
    {301, 301, {kMenuBox, kFlat, 80}},   // algorithm alternative input
    {320, 320, {kMenuBox, kFlat, 100}},  // pan mode
    {323, 323, {kKnob, kBevel, 40}},     // output gain
    {325, 325, {kMenuBox, kFlat, 80}},   // output pan mode
    {326, 326, {kKnob, kBevel, 40}},     // output pan
};

}  // namespace

std::optional<ColumnLook> ColumnLookOf(int parameter) {
    for (const LookRow& row : kLooks)
        if (row.first <= parameter && parameter <= row.last) return row.look;
    return std::nullopt;
}

ColumnLook SetParLayControl(const ColumnLook& previous, int parameter) {
    ColumnLook look = ColumnLookOf(parameter).value_or(previous);
    if (look.CTM == kHorizontalSlider || look.CTM == kVerticalSlider) look.CTM = kKnob;
    return look;
}

}  // namespace LayerMixer
