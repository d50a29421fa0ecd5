#pragma once
// LRMAKE's logic without a screen. The layer maker moves one layer parameter (its knob's: Level) of
// every layer of the current channel's program in edit by one offset and keeps their differences:
// the knob holds each layer's value (lmValue) and a snapshot of them taken with its own value as
// the baseline; each turn hands every layer its snapshot value plus the knob's distance from the
// baseline, clamped to the knob's range, to the layer descriptor, which checks, stores and sends it
// (off line it is stored and nothing is sent).
//
// Before each snapshot the knob's layer values are read again from the layers' stored values, so a
// snapshot never holds a level that an earlier turn has changed since: a second turn goes on from
// where the first one left the layers. The layers turned are those of the program in edit, at most
// 32, however many the opener asked for.
//
// The buttons receive the program in edit (the wait window's "LMix" read), write it (the Write
// Program dialog) and open the layer table on its Keymaps or Controls page; the receive and the
// table belong to other windows and are reached through Commands, which the application attaches.

#include <array>

#include "editors/program/layer_mixer/layer_table_model.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/paramcontrols/grouped_layer_values.h"

namespace LayerMaker {

inline constexpr int kWidth = 561;
inline constexpr int kHeight = 505;

// The four buttons, ButC(0..3).
inline constexpr int kButReceive = 0;
inline constexpr int kButWrite = 1;
inline constexpr int kButKeymaps = 2;
inline constexpr int kButControl = 3;
using WindowSizes::kButtonFontSize;
inline constexpr int kButtonStyle = 0;

struct ButtonSpec {
    int index;
    const char* caption;
    const char* tooltip;
    int left, top, width, height;
};
const std::array<ButtonSpec, 4>& buttonTable();

// The knob ParLM(0).
struct KnobSpec {
    int left, top, width, height;
    int cntType;
    int parameter;
    int min, max;
    int valueLabWidth;
    int sliderSize;
    unsigned sliderColour;  // 0xRRGGBB
};
const KnobSpec& knobSpec();

// The layer table's pages the buttons open.
using LayerTable::kKeymapsPage;
using LayerTable::kControlsPage;

// What the buttons open beyond the window: the application implements it and attaches it to the
// change hub; with none attached those buttons do nothing.
class Commands {
public:
    virtual ~Commands() = default;
    // M_REC_SM.ShowMe("LMix", 205, channel, 0, 0, 0, 0): reads the program in edit of the channel.
    virtual void ReceiveProgram(int channel) = 0;
    // LRARR on page `page` (kKeymapsPage, kControlsPage): ShowMe(lastLayer, parameter).
    virtual void ShowLayerTable(int page, int lastLayer, int parameter) = 0;
};

// What the model uses of the knob (a grouped layer parameter control).
class Knob {
public:
    virtual ~Knob() = default;
    virtual int paramType() const = 0;
    // Shows a value without raising ValueChanged.
    virtual void SetValue(int value) = 0;
    virtual GroupedLayerValues& layerValues() = 0;
    // Takes the snapshot with the knob's value as the baseline.
    virtual void SetGroups() = 0;
    // Raises GroupChanged with every layer's moved value; the host hands it to ParLM_GroupChanged.
    virtual void GroupChange() = 0;
};

inline constexpr int kLastLayer = GroupedLayerValues::kLayers - 1;

class Model {
public:
    explicit Model(Knob& knob) : knob_(knob) {}

    int CCount = 0;          // the last layer turned: no more than the program's last and 31; -1 for none
    int CurrentControl = 0;  // the knob the page buttons pass to the layer table

    // The knob at 0, the layers' values loaded, the snapshot taken, then the receive started; the
    // window shows itself afterwards.
    void ShowSelf(int count);
    void ReceiveData();
    void ButC_Click(int index);
    void ParLM_ValueChanged(int value);
    // Hands each layer 0..CCount of the program its value, unless the parameter is one the layer
    // views never edit per layer ("Alg Alt Input"; ASR 2 and LFO 2 while the globals are on).
    void ParLM_GroupChanged(const GroupedLayerValues::Group& values);
    // A layer of the current channel's program in edit was shown again: a new snapshot, the
    // baseline the knob's present value.
    void UpdateControls(int layer);

private:
    void loadLayerValues(int extraLayer);

    Knob& knob_;
};

}  // namespace LayerMaker
