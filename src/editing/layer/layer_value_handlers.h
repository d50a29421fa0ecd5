#pragma once
// The page handlers of the layer domain (709): an edit, a mouse release or a menu request of a layer
// parameter control lands here. An edit goes through the layer dispatch's one edit path
// (Layer_Module::LAY_Parameter: checked, stored, announced and sent). The windows redraw from the
// store's announcement of the key (Subject::Layer, Subject::DspValue) while they are open, by the
// rules below, so that an edit made anywhere is shown; the envelope graphics of the layer page
// follow the redrawn control, and a mouse release on an envelope parameter redraws the breakpoint
// it moved (Subject::EnvelopePointShown). The choosers below are opened, so they stay a view the
// windows attach.

#include <optional>

#include "model/core/change_hub.h"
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
// A mouse release on a layer control: after a mouse edit of an envelope parameter, the layer page
// redraws the envelope graphic its breakpoint lies on (Subject::EnvelopePointShown); other
// parameters: nothing.
void LAYR_Par_MouseUp(int channel, int layer, int parameter, int value);
// A right-click on a layer control: nothing to do.
void LAYR_RightClick(int channel, int layer, int parameter);
void LAYR_ShowMenu(int channel, int layer, int parameter, int dx, int dy);

// Whether the layer page redraws its control of an edit the store announced: a layer value
// (Subject::Layer) or a DSP block value (Subject::DspValue) of the layer it shows, the current
// channel's current layer; a layer value only while that program is a standard one, but for the
// algorithm id. A DSP block's function id is shown with the block functions instead, once they are
// configured again (Subject::DspDiagramShown).
bool LayerPageShowsEdit(const Change& change);
// The same for a DSP block value (Subject::DspValue); when the page shows it, the editor's value
// first takes the block table's (Alg_Fun_Module::ShowDspValue), which the control draws.
bool LayerPageTakesDspEdit(const Change& change);
// Whether the organ-mode editor redraws its control of a layer value the store announced
// (Subject::Layer): layer 0 of the current channel's organ-mode program, not the algorithm id, and a
// control of the groups the editor shows.
bool OrganEditorShowsEdit(const Change& change);

// Attaches the handlers as the page of domain 709; Remove detaches the page.
void InstallLayerValueHandlers();
void RemoveLayerValueHandlers();

}  // namespace New_ProgramModule
