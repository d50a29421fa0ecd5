// The controls of the effect function panel (FUN 1..4: inputs a and b and the operation) and of the
// LFO/ASR panel (LFO 1 and 2, ASR 1 and 2). They read and edit like the layer's own FUN, LFO and ASR
// parameters: a function control is indexed by the layer parameter number of its field and keeps in
// `Param` the base-block byte its edits go to; an LFO/ASR control is indexed by its base-block byte
// and keeps in `Param` the layer parameter that gives its value texts and menus (LFO 2 uses those of
// LFO 1).

#include <cstddef>
#include <string>

#include "params/effects/effect_model_tables.h"
#include "params/effects/effects_state.h"
#include "params/control/parameter_domains.h"

namespace New_FXModule {

namespace {

using K = StSVirPRGCont;

constexpr int kQpn = 1111;
constexpr int kPlainBackground = 1;  // the edit colour
constexpr int kPanelBackground = 2;  // tiled from the panel picture

// The layer catalogue stops the operations at 69, but the operation menu also offers 70
// ("a * (1-b)"), which the value texts name too; the range takes it in so that choice is kept.
constexpr int kLastFunctionOperation = 70;

struct PanelControl {
    int index;
    const char* caption;
    int max;
    int param;
    int cntType;
    int valueLabWidth;
    int align;
    bool hasBevel;
    int sliderSize;
    int left;
    int top;
    int width;
    int height;
};

// Function panel, in index order: inputs a (112..115), inputs b (116..119), operations (120..123).
// Column k at Left 126 + 137k, FUN n at Top 39 + 38(n - 1).
constexpr PanelControl kFunctionControls[] = {
    {112, "", 998, 36, K::kValueBox, 130, 1, false, 0, 126, 39, 130, 20},
    {113, "", 998, 40, K::kValueBox, 130, 1, false, 0, 126, 77, 130, 20},
    {114, "", 998, 44, K::kValueBox, 130, 1, false, 0, 126, 115, 130, 20},
    {115, "", 998, 48, K::kValueBox, 130, 1, false, 0, 126, 153, 130, 20},
    {116, "", 998, 37, K::kValueBox, 130, 1, false, 0, 263, 39, 130, 20},
    {117, "", 998, 41, K::kValueBox, 130, 1, false, 0, 263, 77, 130, 20},
    {118, "", 998, 45, K::kValueBox, 130, 1, false, 0, 263, 115, 130, 20},
    {119, "", 998, 49, K::kValueBox, 130, 1, false, 0, 263, 153, 130, 20},
    {120, "", kLastFunctionOperation, 35, K::kValueBox, 120, 1, false, 0, 400, 39, 130, 20},
    {121, "", kLastFunctionOperation, 39, K::kValueBox, 120, 1, false, 0, 400, 77, 130, 20},
    {122, "", kLastFunctionOperation, 43, K::kValueBox, 120, 1, false, 0, 400, 115, 130, 20},
    {123, "", kLastFunctionOperation, 47, K::kValueBox, 120, 1, false, 0, 400, 153, 130, 20},
};

// LFO/ASR panel, in the order the panel hosts them. LFO 2 is LFO 1 moved down by 107; the ASR 2 row
// is the ASR 1 row without captions, 12 pixels lower in height, aligned right.
constexpr PanelControl kLfoAsrControls[] = {
    {4, "Rate Control", 998, 98, K::kValueBox, 120, 1, false, 0, 255, 231, 192, 24},
    {5, "Min Rate", 184, 96, K::kKnob, 60, 0, true, 100, 91, 171, 70, 77},
    {6, "Max Rate", 184, 97, K::kKnob, 60, 0, true, 100, 166, 171, 70, 77},
    {7, "Phase", 3, 100, K::kSliderH, 50, 1, true, 100, 245, 194, 202, 24},
    {8, "Shape", 59, 99, K::kValueBox, 120, 1, false, 0, 245, 171, 202, 24},
    {12, "Rate Control", 998, 98, K::kValueBox, 120, 1, false, 0, 255, 338, 192, 24},
    {13, "Min Rate", 184, 96, K::kKnob, 60, 0, true, 100, 91, 278, 70, 77},
    {14, "Max Rate", 184, 97, K::kKnob, 60, 0, true, 100, 166, 278, 70, 77},
    {15, "Phase", 3, 100, K::kSliderH, 50, 1, true, 100, 245, 301, 202, 24},
    {16, "Shape", 59, 99, K::kValueBox, 120, 1, false, 0, 245, 278, 202, 24},
    {20, "Trigger", 998, 86, K::kValueBox, 110, 0, true, 0, 78, 23, 110, 32},
    {21, "Mode", 2, 87, K::kValueBox, 72, 0, true, 0, 200, 23, 72, 32},
    {22, "Delay", 249, 88, K::kDragField, 55, 0, true, 0, 280, 25, 55, 30},
    {23, "Attack", 249, 89, K::kDragField, 55, 0, true, 0, 341, 25, 55, 30},
    {25, "Release", 249, 90, K::kDragField, 55, 0, true, 0, 402, 25, 55, 30},
    {28, "", 998, 91, K::kValueBox, 110, 1, true, 0, 78, 60, 110, 20},
    {29, "", 2, 92, K::kValueBox, 72, 1, true, 0, 200, 60, 72, 20},
    {30, "", 249, 93, K::kDragField, 55, 1, true, 0, 280, 61, 55, 18},
    {31, "", 249, 94, K::kDragField, 55, 1, true, 0, 341, 61, 55, 18},
    {33, "", 249, 95, K::kDragField, 55, 1, true, 0, 402, 61, 55, 18},
};

// The cells that get a control; the LFO/ASR run includes ten that are never set up (9..11, 17..19,
// 24, 26, 27 and 32): they keep the defaults of a new control and no panel hosts them.
constexpr int kLfoAsrFirst = 4;
constexpr int kLfoAsrLast = 33;
constexpr int kFunctionFirst = 112;
constexpr int kFunctionLast = 123;

StSVirPRGCont& cell(int index) { return *effectsState().STSFXF[static_cast<std::size_t>(index)]; }

void createControls(int first, int last) {
    for (int index = first; index <= last; ++index)
        effectsState().STSFXF[static_cast<std::size_t>(index)] = std::make_shared<K>();
}

// Bounds of every control of the panel, then every descriptor, then every appearance: each step
// relies on the one before (the picture, then the domain, range and caption that the look reads).
template <std::size_t N>
void setUpPanel(const PanelControl (&controls)[N], int group, int backStyle) {
    for (const PanelControl& c : controls) {
        cell(c.index).InitBounds(c.left, c.top, c.width, c.height, true, backStyle);
    }
    for (const PanelControl& c : controls) {
        cell(c.index).InitParams(c.index, c.caption, ParameterDomains::kEffectPanels, 0, c.max, 0, 0, 0, c.param,
                                 group, kQpn);
    }
    for (const PanelControl& c : controls) {
        cell(c.index).InitApear(c.cntType, c.valueLabWidth, c.align, c.hasBevel, true, c.sliderSize);
    }
}

}  // namespace

void buildFunctionLfoAsrControls() {
    createControls(kLfoAsrFirst, kLfoAsrLast);
    createControls(kFunctionFirst, kFunctionLast);
    setUpPanel(kFunctionControls, kFunctionGroup, kPlainBackground);
    setUpPanel(kLfoAsrControls, kLfoAsrGroup, kPanelBackground);
}

void InitializeSTSFXF() {
    buildFunctionLfoAsrControls();
    buildModulationControls();
}

}  // namespace New_FXModule
