#pragma once
// The page handlers of the layer domain (709): an edit, a mouse release or a menu request of a layer
// parameter control lands here. An edit goes through the layer dispatch's one edit path
// (Layer_Module::LAY_Parameter: checked, stored, announced and sent). The store's announcement of a
// layer value (Subject::Layer), wherever the edit was made, has the open window redraw it:
// LAYR_Update_STD on the layer page, LAYR_Update_QH7 on the organ-mode editor; a DSP block value
// (Subject::DspValue) is redrawn by the layer page itself (LayerPageTakesDspEdit). The envelope
// graphics of the layer page follow the redrawn control, and a mouse release on an envelope
// parameter redraws the breakpoint it moved (Subject::EnvelopePointShown). The choosers below are
// opened, so they stay a view the windows attach.

#include <optional>

#include "model/core/change_hub.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/parameter_facts.h"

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
// The range the menu of layer parameter `parameter` of that layer offers, the one its control
// shows: the store's range of its key, or the range of its control row where the control keeps
// its own. Nothing for a parameter without either.
std::optional<parameter_facts::Range> LayerMenuRange(int channel, int layer, int parameter);

// The windows that redraw the control of one layer parameter from the values of the channel and
// layer they show (the current ones), each attached to the change hub while it is open.
class LayerPageControls {  // the layer page (LAYR)
public:
    virtual ~LayerPageControls() = default;
    virtual void Par_SetValueL(int parameter) = 0;
};
class OrganEditorControls {  // the organ-mode editor (QH7Win)
public:
    virtual ~OrganEditorControls() = default;
    virtual void Par_SetValueL(int parameter) = 0;
};

// While the layer page is open and `layer` is the current layer, the page redraws the parameter,
// whatever its group (the page routes it to its panel). The channel is not compared with the
// current channel: the page draws the value of the channel it shows.
void LAYR_Update_STD(int channel, int layer, int parameter);
// While the organ-mode editor is open and `layer` is 0, the editor redraws the parameter when the
// layer table gives its control one of the groups of the layer controls the editor shows (251, 252,
// 254, 311, 313, 315, 349, 357, 361). The channel is not compared either.
void LAYR_Update_QH7(int channel, int layer, int parameter);

// Whether the layer page redraws its control of a DSP block value the store announced
// (Subject::DspValue): one of the layer it shows, the current channel's current layer. A block's
// function id is shown with the block functions instead, once they are configured again
// (Subject::DspDiagramShown). When the page shows it, the editor's value first takes the block
// table's (Alg_Fun_Module::ShowDspValue), which the control draws.
bool LayerPageTakesDspEdit(const Change& change);

// Attaches the handlers as the page of domain 709, and has the store's announcement of a layer value
// redraw it: LAYR_Update_STD for the algorithm id and for a standard program, LAYR_Update_QH7 for an
// organ-mode program (of the edited channel). Remove detaches both.
void InstallLayerValueHandlers();
void RemoveLayerValueHandlers();

}  // namespace New_ProgramModule
