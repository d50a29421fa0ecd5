#pragma once
// Applying one edited layer parameter of a channel's program in edit: the value, once checked
// against its range, goes into the layer's values (DAT_L), which PRG_LAY reads, the
// windows of that layer on the current channel show it, and it is sent to the instrument at once as
// a parameter-change message.
//
// The summary tile takes the edit into the tile record (model/objects/programs_in_edit/layer_summary_view.h); every window
// that shows layer parameters hears the edit as a Subject::Layer change.

#include <array>
#include <optional>

#include "model/core/change_hub.h"
#include "model/core/value_write_keys.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/organ_parameter_description.h"
#include "model/parameters/parameter_facts.h"

namespace platform {
class Timer;
}

namespace Layer_Module {

// The rows of the layer mixer and of the layer table listen while their window is open: an edit
// that reaches them (Subject::Layer, MixerShowsEdit / TableShowsEdit) redraws its cell, and a layer
// shown again (Subject::LayerShown) redraws the layer's row. Each row shows a layer's key map 1, key
// map 2 (visible only for a stereo layer) and stereo, without raising the cells' change events; the
// mixer has kMixerColumns value columns besides, each showing the layer parameter its header chose.
inline constexpr int kMixerColumns = 5;
inline constexpr int kRowKeyMap1 = layer_parameters::kKeyMap1;
inline constexpr int kRowKeyMap2 = layer_parameters::kKeyMap2;
inline constexpr int kRowStereo = layer_parameters::kStereo;

// Whether an edit announced as a Subject::Layer change reaches the rows: a layer parameter of the
// current channel's program in edit while it is a standard program. The table's rows show it only
// while the layer maker is open too.
bool MixerShowsEdit(const Change& change);
bool TableShowsEdit(const Change& change);

// Shows an edited parameter on the row cell it belongs to (ShowKeyMap1, ShowKeyMap2, or ShowStereo
// then SetKeyMap2Visible); false when the parameter is none of the row's cells.
template <class Cells>
bool ShowRowCell(Cells& cells, int layer, int parameter, int value) {
    switch (parameter) {
        case kRowKeyMap1: cells.ShowKeyMap1(layer, value); return true;
        case kRowKeyMap2: cells.ShowKeyMap2(layer, value); return true;
        case kRowStereo:
            cells.ShowStereo(layer, value);
            cells.SetKeyMap2Visible(layer, value != 0);
            return true;
        default: return false;
    }
}

// Shows the row of a layer shown again from its values: stereo, key map 2's visibility, key map 1,
// key map 2.
template <class Cells>
void ShowRow(Cells& cells, int layer, const std::array<int, LayerIntClass::kParameterCount>& values) {
    const int stereo = values[kRowStereo];
    cells.ShowStereo(layer, stereo);
    cells.SetKeyMap2Visible(layer, stereo != 0);
    cells.ShowKeyMap1(layer, values[kRowKeyMap1]);
    cells.ShowKeyMap2(layer, values[kRowKeyMap2]);
}

// The layer parameter mixer column 0..4 shows when a layer is shown again (editState().PARAMLAY);
// nothing for a column naming no layer parameter.
std::optional<int> MixerColumnParameter(int column);
// Column 0..4 of the layer parameter mixer shows layer parameter `parameter` from now on (the
// preferences file keeps the choice); a column outside 0..4 changes nothing.
void SetMixerColumnParameter(int column, int parameter);

// The layer table shows an edit only while the layer maker is open too: the maker listens to
// Subject::LayerMakerOpen while it is open. The maker refreshes its controls of a layer from the
// current channel's program in edit when that layer is shown again (Subject::LayerShown).

// The sender of organ-mode layer edits. Organ-mode edits are sent through the one installed (a
// test's recorder); while none is, they go out as organ-mode layer parameter changes.
class OrganLayerSender {
public:
    virtual ~OrganLayerSender() = default;
    // Whether a message went out.
    virtual bool SendOrganLayer(int channel, int layer, int parameter, int value) = 0;
};
// The sender from now on (nullptr: the parameter changes again).
void installOrganLayerSender(OrganLayerSender* sender);

// The delay before the algorithm of a layer is asked for after an edit that had no address.
constexpr int kAlgorithmRequestDelayMs = 100;

// The range an edit of a layer parameter must lie in, the range its control shows in the layout
// the channel's program is in: for a parameter the organ-mode layout shows with a row of its own,
// while the program is in organ mode, that row's range; else the description's range, widened by
// the ranges the catalogue and the layer page's rows offer for it on purpose (every key map or
// algorithm id of the store, a layer or "None", ...). XPose and
// Pitch Coarse must fit their byte once the layer's Timbre Shift is added (organ mode: layer 0's
// XPose once raised by kOrganXPoseOffset, Pitch Coarse as it stands). Nothing for a parameter the
// description gives no range: any value.
std::optional<parameter_facts::Range> EditRange(int channel, int layer, int parameter);

// The range of the organ-mode layout's row of a layer parameter; nothing where that layout keeps
// the standard row.
std::optional<parameter_facts::Range> OrganLayoutRange(int parameter);

// An organ-mode program holds layer 0's XPose this much higher than its editor shows it.
inline constexpr int kOrganXPoseOffset = organ_parameters::kLayerXPoseOffset;

// Writes layer parameter `parameter` = `value` of layer `layer` once, through
// New_ProgramModule::PRG_LAY_SET (with the bounds that follow it): into the layer's values (DAT_L)
// of the program in edit on `channel`, where PRG_LAY reads it, or PRG_LAY's own cells for a channel
// without one. Organ mode holds layer 0's XPose (2) raised by kOrganXPoseOffset and shows it as
// edited. Timbre Shift (7) pulls Pitch Coarse (218) into its bounds outside organ mode. A DSP element
// (layer_parameters::dspElement) goes into the block table (StoreDspValue) instead, and PRG_LAY's
// cells show it from there. Channel, layer or parameter outside the arrays: nothing is written.
// With the key of the program values (model/core/value_write_keys.h): the layer description's write.
void StoreLayerValue(value_write_keys::ProgramValues, int channel, int layer, int parameter, int value);

// Writes DSP element `element` (layer_parameters::dspElement of a block and slot) = `value` into the
// block table of layer `layer` of `channel`, where the layer's DSP values live until its block is
// rebuilt: the store's take of the DSP key, announced as its Subject::DspValue change and sent by
// nothing (the layer's sender sends the layer's edit). Nothing for a number that is no DSP element
// with a value (slots 11 and 12 hold none) or indices outside the tables.
void StoreDspValue(int channel, int layer, int element, int value);

// Takes a received layer of the program in edit on `channel` (its DAT_L, as decoded from the layer
// block) through the same store as an edit, in New_ProgramModule::APL_StdLayer's order (Timbre Shift
// first, so that the XPose and Pitch Coarse bounds hold before the rest; a received Pitch Coarse is
// kept as received). The layer keeps the values it received; an organ-mode program's XPose is shown
// kOrganXPoseOffset lower on every layer. Nothing for a channel without a program in edit or indices
// outside the arrays.
void StoreReceivedLayer(int channel, int layer);

// The one edit path of a layer parameter of the program in edit on `channel` (0..15), layer 0..32:
// the value is checked against EditRange, written once (StoreLayerValue), announced as a
// Subject::Layer change and sent through the parameter's address.
//  - An organ-mode program (editState().QH7_MODE): the value as given is sent through the
//    organ-mode sender (unless GONOT); no tile, no request, no rebuild.
//  - A standard program: the change is announced (the summary tiles of the current channel, the
//    mixer's and table's rows follow); the edit is sent unless GONOT, and
//    an edit without an address arms, on line only, a one-shot request, after
//    kAlgorithmRequestDelayMs, of the algorithm of the edited channel and layer; off line
//    (Model_Module::OFF_LINE) the layer's bytes are rebuilt from its values, whether or not GONOT
//    holds back the send.
// False, with nothing changed, for a value outside its range or a channel, layer or parameter
// (0..500) outside the arrays, and for a channel without a program in edit, which holds no layer.
bool ApplyLayerValue(int channel, int layer, int parameter, int value);

// An edit of a layer parameter: ApplyLayerValue.
void LAY_Parameter(int channel, int layer, int parameter, int value);

// The one-shot algorithm request timer (made on first use).
platform::Timer& AlgorithmRequestTimer();


}  // namespace Layer_Module
