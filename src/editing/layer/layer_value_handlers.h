#pragma once
// The page handlers of the layer domain (709): an edit, a mouse release or a menu request of a layer
// parameter control lands here. An edit goes through the layer dispatch's one edit path
// (Layer_Module::LAY_Parameter: checked, stored, announced and sent), and the one control is redrawn
// on the layer page or the organ-mode editor: the windows listen to the change hub while they are
// open (Subject::LayerControlShown, OrganLayerControlShown, EnvelopePointShown) and redraw from the
// editor's values; with none listening nothing is redrawn. The choosers below are opened, so they
// stay a view the windows attach.

#include <optional>

#include "model/parameters/layer_parameter_description.h"

namespace New_ProgramModule {

// The breakpoint of an envelope graphic that a mouse release on an envelope parameter moves:
// envelope 0 the amplitude envelope, 1 and 2 envelopes 2 and 3; the point counted from 1; along the
// level axis or the time axis; to the value as the graphic takes it.
struct EnvelopePoint {
    int envelope;
    int point;
    bool level;
    int value;
    bool operator==(const EnvelopePoint&) const = default;
};

// The breakpoint layer parameter `parameter` at `value` moves; nothing for another parameter.
std::optional<EnvelopePoint> EnvelopePointOf(int parameter, int value);

// Shows a moved breakpoint on the graphics (EnvSetValueY or EnvSetValueX, then EnvPaint of its
// envelope); false when the parameter moves none.
template <class Graphics>
bool ShowEnvelopePoint(Graphics& graphics, int parameter, int value) {
    const std::optional<EnvelopePoint> point = EnvelopePointOf(parameter, value);
    if (!point) return false;
    if (point->level) {
        graphics.EnvSetValueY(point->envelope, point->point, point->value);
    } else {
        graphics.EnvSetValueX(point->envelope, point->point, point->value);
    }
    graphics.EnvPaint(point->envelope);
    return true;
}

inline constexpr int kAlgorithmId = layer_parameters::kAlgId;
using layer_parameters::kAltInput;
inline constexpr int kNoAltInput = layer_parameters::kLayerOrNone.max;  // "NONE"

void LAYR_ValueChanged(int channel, int layer, int parameter, int value);
void LAYR_ValueChangedM(int channel, int layer, int block, int blockParameter, int value);
void LAYR_Par_MouseUp(int channel, int layer, int parameter, int value);
// A right-click on a layer control: nothing to do.
void LAYR_RightClick(int channel, int layer, int parameter);
void LAYR_ShowMenu(int channel, int layer, int parameter, int dx, int dy);
// The layer page redraws the control of the layer it shows (Subject::LayerControlShown).
void LAYR_Update_STD(int channel, int layer, int parameter);
// The organ-mode editor redraws its control of layer 0, for the layer controls it shows
// (Subject::OrganLayerControlShown).
void LAYR_Update_QH7(int channel, int layer, int parameter);

// Attaches the handlers as the page of domain 709; Remove detaches the page.
void InstallLayerValueHandlers();
void RemoveLayerValueHandlers();

}  // namespace New_ProgramModule
