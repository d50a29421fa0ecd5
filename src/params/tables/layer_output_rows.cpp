// The rows of the output panel, the layer effect panel and the level panel.

#include "params/tables/layer_parameter_rows.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;

// "Use FX From Layer" holds a layer index or 127, "NONE", which its menu offers; its range admits
// that value so that choosing it is stored and sent.
constexpr int kNoLayer = 127;

constexpr DescriptorRow kRows[] = {
    // "OUTPUT": the level slider is a second view of parameter 76
    {302, "Level", -96, 24, kSliderV, 82, 16, 60, 183, 50, 0, true, true, 120, 0, 367, true, 0, 76, 0},
    {79, "Pan 1", -64, 64, kKnob, 144, 97, 60, 80, 40, 1, true, true, 140, 0, 367, true, 0, 79, 0},
    {80, "Pan 2", -64, 64, kKnob, 206, 97, 60, 80, 40, 1, true, true, 140, 0, 367, true, 0, 80, 0},
    {83, "Cross Fade", 0, 998, kField, 280, 84, 171, 24, 100, 1, false, true, 0, 0, 367, true, 0, 83, 0},
    {84, "Pan Table", 0, 9, kField, 280, 175, 171, 24, 100, 1, false, true, 0, 0, 367, true, 0, 84, 0},
    {85, "XFade Sense", 0, 1, kField, 280, 107, 171, 24, 100, 1, false, true, 0, 0, 367, true, 0, 85, 0},
    {320, "Pan Mode", 0, 3, kField, 280, 152, 171, 24, 100, 1, false, true, 0, 0, 367, true, 0, 320, 0},
    // "LAYER FX": the mode, the insert chain, two aux sends, the output group and three picture buttons
    {277, "Insert Chain", 0, 2560, kField, 25, 72, 244, 24, 160, 1, false, true, 0, 0, 363, true, 0, 277, 0},
    {278, "Aux 1 Send", 0, 120, kKnob, 25, 119, 70, 80, 40, 1, true, true, 140, 0, 363, true, 0, 278, 0},
    {279, "Aux 2 Send", 0, 120, kKnob, 291, 120, 70, 80, 40, 1, true, true, 140, 0, 363, true, 0, 279, 0},
    {280, "Layer FX Mode:", 0, 2, kField, 25, 36, 244, 24, 150, 1, false, true, 0, 0, 353, true, 0, 280, 0},
    {281, "From:", 0, kNoLayer, kField, 281, 36, 159, 24, 100, 1, false, true, 0, 0, 363, false, 0, 281, 0},
    {282, "Mod:", 0, 1000, kField, 96, 179, 170, 20, 130, 1, true, true, 50, 0, 363, true, 0, 282, 0},
    {283, "Mod:", 0, 1000, kField, 362, 179, 170, 20, 130, 1, true, true, 50, 0, 363, true, 0, 283, 0},
    {290, "Type", 0, 1, kField, 96, 154, 80, 20, 40, 1, true, true, 0, 0, 363, true, 0, 290, 0},
    {291, "Type", 0, 1, kField, 362, 154, 80, 20, 40, 1, true, true, 0, 0, 363, true, 0, 291, 0},
    {323, "Out Gain", -96, 48, kKnob, 383, 8, 60, 80, 40, 1, true, true, 140, 0, 363, true, 0, 323, 0},
    {325, "Out Pan Mode", 0, 1, kField, 392, 104, 171, 24, 80, 1, false, true, 0, 0, 363, true, 0, 325, 0},
    {326, "Out Pan", -64, 64, kKnob, 446, 8, 60, 80, 40, 1, true, true, 140, 0, 363, true, 0, 326, 0},
    {275, "Out Main/Sub", 0, 1, kPicButton, 297, 98, 34, 11, 0, 0, false, false, 0, 0, 363, true, 0, 275, 0},
    {292, "Aux 1 Pre / Post", 0, 1, kPicButton, 232, 163, 34, 11, 0, 0, false, false, 0, 0, 363, true, 0, 292, 0},
    {293, "Aux 2 Pre/Post", 0, 1, kPicButton, 498, 163, 34, 11, 0, 0, false, false, 0, 0, 363, true, 0, 293, 0},
    // the level panel beside "DSP Control and Mod"
    {76, "Output", -96, 24, kSliderV, 24, 10, 60, 183, 50, 0, true, true, 120, 0, 365, true, 0, 76, 0},
};

}  // namespace

std::span<const DescriptorRow> layerOutputRows() { return kRows; }

}  // namespace New_ProgramModule
