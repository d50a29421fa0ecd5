// The rows of the layer common panel, the key map panel and the layer bar's zones.

#include "params/tables/layer_parameter_rows.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;

// The initialisers are positional, so a value left out or added shifts all that follow it. In the
// first row, element 12 takes values 0 to 2, sits at Left 88, Top 14, measures 128 by 24 with a
// value label 60 wide, and belongs to panel 323. Here xIndex repeats the element number in every
// row. The rows stand in panel order, not number order (12 comes before 0), so they can't be
// searched by halving. Min and Max are kept apart from the catalogue's: Key Map 1 reaches 5120
// here and 999 in the catalogue table, so changing one leaves the other as it was.
constexpr DescriptorRow kRows[] = {
    // "LAYER": pitch-bend mode, trigger, delay, enable, pedal and release switches
    {12, "PB Mode", 0, 2, kField, 88, 14, 128, 24, 60, 1, false, true, 0, 0, 323, true, 0, 12, 0},
    {13, "Trigger", 0, 1, kField, 257, 14, 116, 24, 70, 1, false, true, 0, 0, 323, true, 0, 13, 0},
    {14, "Dly Control", 0, 998, kField, 88, 37, 187, 24, 120, 1, false, true, 0, 0, 323, true, 0, 14, 0},
    {15, "Min Delay", 0, 255, kSliderH, 88, 60, 286, 24, 60, 1, true, true, 160, 0, 323, true, 0, 15, 0},
    {16, "Max Delay", 0, 255, kSliderH, 88, 83, 286, 24, 60, 1, true, true, 160, 0, 323, true, 0, 16, 0},
    {17, "Enable", 0, 998, kField, 88, 106, 187, 24, 120, 1, false, true, 0, 0, 323, true, 0, 17, 0},
    {18, "Enable Sense", 0, 1, kField, 88, 129, 187, 24, 80, 1, false, true, 0, 0, 323, true, 0, 18, 0},
    {19, "Enable Min", -127, 127, kSliderH, 88, 152, 286, 24, 35, 1, true, true, 140, 0, 323, true, 0, 19, 0},
    {20, "Enable Max", -127, 127, kSliderH, 88, 175, 286, 24, 35, 1, true, true, 140, 0, 323, true, 0, 20, 0},
    {21, "Opaque", 0, 1, kLed, 434, 29, 84, 17, 120, 1, false, true, 0, 0, 323, true, 0, 21, 0},
    {22, "Sus Pedal", 0, 1, kLed, 434, 58, 84, 16, 120, 1, false, true, 0, 0, 323, true, 0, 22, 0},
    {23, "Sos Pedal", 0, 1, kLed, 434, 80, 84, 16, 120, 1, false, true, 0, 0, 323, true, 0, 23, 0},
    {24, "Frz Pedal", 0, 1, kLed, 434, 101, 84, 16, 120, 1, false, true, 0, 0, 323, true, 0, 24, 0},
    {25, "Ign Release", 0, 1, kLed, 434, 124, 84, 16, 120, 1, false, true, 0, 0, 323, true, 0, 25, 0},
    {26, "Thr Attack", 0, 1, kLed, 434, 147, 84, 16, 120, 1, false, true, 0, 0, 323, true, 0, 26, 0},
    {27, "Til Dec", 0, 1, kLed, 434, 170, 84, 16, 120, 1, false, true, 0, 0, 323, true, 0, 27, 0},
    // "KEYMAP": key maps, stereo, transposition, tracking, timbre shift, playback, alternative switch
    {0, "Key Map 1", 0, 5120, kField, 62, 27, 230, 22, 170, 1, false, true, 0, 0, 355, true, 0, 0, 0},
    {1, "Key Map 2", 0, 5120, kField, 62, 50, 230, 22, 170, 1, false, true, 0, 0, 355, true, 0, 1, 0},
    {2, "XPose", -128, 127, kDrag, 20, 82, 133, 22, 60, 1, true, true, 140, 0, 355, true, 0, 2, 0},
    {3, "KeyTrack", -120, 120, kDrag, 20, 151, 133, 22, 80, 1, true, true, 140, 0, 355, true, 0, 3, 0},
    {4, "Vel Track", -123, 123, kDrag, 159, 151, 133, 22, 70, 1, true, true, 140, 0, 355, true, 0, 4, 0},
    {5, "Alt Method", 0, 1, kField, 20, 174, 199, 22, 120, 1, false, true, 0, 0, 355, true, 0, 5, 0},
    {6, "Stereo", 0, 1, kLed, 93, 7, 70, 18, 120, 1, false, true, 0, 0, 369, true, 0, 6, 0},
    {7, "Timbre Shift", -60, 60, kDrag, 159, 82, 133, 22, 60, 1, true, true, 140, 0, 355, true, 0, 7, 0},
    {8, "Playback Mode", 0, 3, kField, 20, 105, 199, 22, 120, 1, false, true, 0, 0, 355, true, 0, 8, 0},
    {9, "Alt Control", 0, 998, kField, 20, 128, 199, 22, 120, 1, false, true, 0, 0, 355, true, 0, 9, 0},
    // velocity zone of the layer bar; the key zone rows, never drawn, carry the key range for the key zone control
    {10, "Hi Velocity", 0, 7, kField, 867, 17, 73, 32, 60, 0, true, true, 0, 0, 377, true, 0, 10, 0},
    {11, "Low Velocity", 0, 7, kField, 867, 54, 73, 32, 60, 0, true, true, 0, 0, 377, true, 0, 11, 0},
    {106, "Key Zone Hi", 0, 120, kField, 320, -52, 60, 13, 40, 1, false, true, 140, 0, 375, false, 0, 106, 0},
    {107, "Key Zone Low", 0, 120, kField, 382, -52, 60, 13, 40, 1, false, true, 140, 0, 375, false, 0, 107, 0},
};

}  // namespace

// The span refers to the static array itself, so it stays valid for the whole run and nobody has
// to free it. Its length comes from the array, so a new row needs no count changed elsewhere.
// layerParameterRows() copies these rows ahead of the other panels' on its first call and keeps
// that joined list, with the order within this table preserved.
std::span<const DescriptorRow> layerCommonRows() { return kRows; }

}  // namespace New_ProgramModule
