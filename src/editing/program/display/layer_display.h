#pragma once
// Showing one layer of a channel's program in edit after its data changed: the channel's display
// values, the layer summary tile, the captions of the shared algorithm drawing and, on the current
// channel, the open layer page, layer mixer, layer table and layer maker. An organ-mode program
// shows none of these and, on the current channel, asks the instrument for its virtual parameter
// table instead.
//
// The layer page listens while it is open: the current layer shown again is announced as a
// Subject::LayerPageShown change, on which the page shows its display (LayerPageLcd), every control
// and its algorithm cell; the summary tiles take the tile record of model/objects/programs_in_edit/layer_summary_view.h;
// last, the layer is announced as a Subject::LayerShown change, on which the rows of the layer
// mixer and the layer table (editing/layer/layer_dispatch.h) show the layer and the layer maker
// refreshes its controls. Rows show values without raising change events, so nothing is sent.

#include <string>

#include "editing/program/display/program_display.h"

namespace ProgramDisplay {

// The layer page, attached while it is open: the core closes it.
class LayerPage {
public:
    virtual ~LayerPage() = default;
    virtual void Close() = 0;
};

// The first line of the layer page's display: the layer number from 1 in at least two digits,
// three blanks and the name.
std::string LayerCaption(int layer, const std::string& name);

// What the layer page's display shows for layer 0..32 of the program in edit on channel 0..15: the
// layer's name, then LayerCaption, the layer's category and an empty line. Empty captions for a
// channel or layer outside these or a channel without a program in edit.
LcdCaptions LayerPageLcd(int channel, int layer);

// Shows layer 0..32 of the program in edit of channel 0..15, which has arrived (a later request of
// it goes out again); a channel or layer outside these, or a channel without a program in edit,
// shows nothing.
void Display_Layer(int channel, int layer);

// Brings a layer page up to date with a layer of the program in edit: on line the instrument is
// asked for the layer and its algorithm (their replies show it), unless an earlier request of them
// still waits (Layer_Module::AskLayerAndAlgorithm); off line, where no reply comes, the layer is
// shown at once from the program in edit.
void RefreshLayer(int channel, int layer);

}  // namespace ProgramDisplay
