// DisplayLayer: the whole layer page drawn again from the stored values of the current layer, in a
// fixed order (some redraws change the visibility of controls drawn after them).

#include <initializer_list>

#include "editing/program/pages/program_global_rows.h"
#include "editors/program/layer_page/layer_page_model.h"
#include "model/parameters/layer_parameter_description.h"

namespace LayerPage {

namespace {

namespace lp = layer_parameters;
constexpr int kLevelOffset = 100;  // envelopes 2 and 3 draw levels -100..100 as 0..200

struct Run {
    int first, last;
};

void drawRuns(LayerPageTargets& page, std::initializer_list<Run> runs) {
    for (const Run& r : runs) {
        for (int n = r.first; n <= r.last; ++n) SetValueL(page, n);
    }
}

void drawList(LayerPageTargets& page, std::initializer_list<int> ids) {
    for (int n : ids) SetValueL(page, n);
}

// Times of the segments ending at points 1..7 (first: the parameter of point 1), then levels.
void setTimes(LayerPageTargets& page, Graphic g, int first) {
    for (int i = 1; i <= 7; ++i) page.GraphicSetX(g, i, page.LayerValue(first + i - 1));
}

void setLevels(LayerPageTargets& page, Graphic g, int first, int count, int offset) {
    for (int i = 1; i <= count; ++i) page.GraphicSetY(g, i, page.LayerValue(first + i - 1) + offset);
}

void drawGraphics(LayerPageTargets& page) {
    setTimes(page, Graphic::AmpEnv, 28);
    setTimes(page, Graphic::Env2, 44);
    setTimes(page, Graphic::Env3, 60);
    setLevels(page, Graphic::AmpEnv, 35, 6, 0);
    page.GraphicSetY(Graphic::AmpEnv, 7, page.LayerValue(lp::kAmpEnvLevel7));
    setLevels(page, Graphic::Env2, 51, 7, kLevelOffset);
    setLevels(page, Graphic::Env3, 67, 7, kLevelOffset);
    for (Graphic g : {Graphic::AmpEnv, Graphic::Env2, Graphic::Env3, Graphic::Asr1}) page.GraphicPaint(g);
}

}  // namespace

void DisplayLayer(LayerPageTargets& page) {
    New_ProgramModule::PRGGLB_SET_L();
    const bool stereo = page.LayerValue(lp::kStereo) == 1;
    SetVisibleL(page, lp::kKeyMap2, stereo);
    SetVisibleL(page, lp::kPan2, stereo);
    drawRuns(page, {{0, 76}, {302, 302}, {79, 80}, {83, 90}, {96, 100}});
    page.KeyZoneSetLR(0, page.LayerValue(lp::kKeyZoneHigh), page.LayerValue(lp::kKeyZoneLow));
    drawList(page, {112, 114, 116, 118, 120, 122});
    drawRuns(page, {{124, 144}});
    drawList(page, {280, 281, 277, 275, 290, 291, 278, 292, 279, 293, 282, 283, 320, 323, 325, 326, 300, 301});
    drawGraphics(page);
    drawRuns(page, {{218, 218}, {76, 76}, {210, 217}, {219, 228}});
}

}  // namespace LayerPage
