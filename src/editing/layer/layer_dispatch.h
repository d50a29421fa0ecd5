#pragma once
// Applying one edited layer parameter of a channel's program in edit: the value goes into the
// layer's values (DAT_L), the open views of that layer on the current channel show it, and it is
// sent to the instrument at once as a parameter-change message.
//
// The views are reached through the small interfaces below, which the windows implement and attach
// to the change hub while they are open; with none attached nothing is shown. Subscribers of the hub
// hear each edit as a Subject::Layer change.

#include <array>
#include <string>

#include "model/layer_summary_view.h"

namespace platform {
class Timer;
}

namespace Layer_Module {

// The layer summary of the program common page: one tile per layer.
using LayerSummaryTiles = LayerSummary::Tiles;

// The per-layer cells that the layer mixer and the layer table both have. Each call shows a value
// without raising the cell's change event.
class LayerRowCells {
public:
    virtual ~LayerRowCells() = default;
    virtual void ShowKeyMap1(int layer, int value) = 0;
    virtual void ShowKeyMap2(int layer, int value) = 0;
    virtual void ShowStereo(int layer, int value) = 0;
    virtual void SetKeyMap2Visible(int layer, bool visible) = 0;
};

// The layer mixer: the row cells plus five value columns, each showing one layer parameter.
class LayerMixerCells : public LayerRowCells {
public:
    static constexpr int kColumns = 5;
    // The layer parameter number column 0..4 shows (as its header chose it).
    virtual int ColumnParameter(int column) const = 0;
    virtual void ShowColumnValue(int column, int layer, int value) = 0;
};

// The layer table's row cells.
class LayerTableCells : public LayerRowCells {};

// The layer maker window; the layer table shows an edit only while this window is open too.
class LRMakeWindow {
public:
    virtual ~LRMakeWindow() = default;
    // Refreshes the maker's controls of a layer from the current channel's program in edit.
    virtual void UpdateControls(int /*layer*/) {}
};

// The sender of organ-mode layer edits. Organ-mode edits are sent through the one attached to the
// change hub; while none is attached they are stored but not sent.
class OrganLayerSender {
public:
    virtual ~OrganLayerSender() = default;
    // Whether a message went out.
    virtual bool SendOrganLayer(int channel, int layer, int parameter, int value) = 0;
};

// The delay before the algorithm of a layer is asked for after an edit that had no address.
constexpr int kAlgorithmRequestDelayMs = 100;

// Applies layer parameter `parameter` = `value` of layer `layer` (0..32) of the program in edit on
// `channel` (0..15). The caller has already stored the value in New_ProgramModule::PRG_LAY.
//  - An organ-mode program (editState().QH7_MODE): on layer 0, 7 refreshes 218 from
//    PRG_LAY and 2 is stored as value + 40; the value as given is sent through the organ-mode
//    sender (unless GONOT); no view, no request, no rebuild.
//  - A standard program: 7 refreshes 218 from PRG_LAY; the summary tile, the mixer and the table
//    of the current channel follow (each only while open); the edit is sent unless GONOT, and an
//    edit without an address arms, on line only, a one-shot request, after kAlgorithmRequestDelayMs,
//    of the algorithm of the edited channel and layer; off line (Model_Module::OFF_LINE) the layer's
//    bytes are rebuilt from its values, whether or not GONOT holds back the send.
// A channel, layer or parameter outside the arrays, or a channel without a program in edit,
// changes nothing.
void LAY_Parameter(int channel, int layer, int parameter, int value);

// The one-shot algorithm request timer (made on first use).
platform::Timer& AlgorithmRequestTimer();


}  // namespace Layer_Module
