#pragma once
// A fake of the layer page as the layer display reaches it: it counts the full redraws it is told
// of while it lives, as the open window listens. Tests attach it to the change hub.

#include "editing/program/display/layer_display.h"
#include "model/core/change_hub.h"

namespace test_support {

struct CountingLayerDisplayPage : ProgramDisplay::LayerPage {
    void Close() override {}
    int displays = 0;
    Subscription shown = changeHub().subscribe({Subject::LayerPageShown}, [this](const Change&) { ++displays; });
};

}  // namespace test_support
