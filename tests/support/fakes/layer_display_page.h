#pragma once
// A fake of the layer page as the layer display reaches it: it counts the full redraws it is asked
// for. Tests attach it to the change hub.

#include "editing/program/layer_display.h"

namespace test_support {

struct CountingLayerDisplayPage : ProgramDisplay::LayerPage {
    void Close() override {}
    void ShowLcd(const ProgramDisplay::LcdCaptions& /*lcd*/) override {}
    void DisplayLayer() override { ++displays; }
    void DisplayAlg() override {}
    int displays = 0;
};

}  // namespace test_support
