#pragma once
// Whole layers into a channel's program in edit, and the start of a layer or zone removal. Every
// change goes at once into the instrument's edit buffer (edit_buffer_sends.h), so that the
// instrument and the editor stay in step; off line the editor's copy changes and nothing is sent.
//
// A layer block is the plain 318-byte block of one layer. A block shorter than 50 bytes stands for
// no layer (an empty copy buffer): it is ignored, nothing changes. Channels, layers and zones are
// 0-based; the texts show them 1-based. Each answers its refusal, for the caller to show once.

#include "editing/core/state/paste_block.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace Paste_Module_Layer {

// Function codes and transaction kinds of the progress window that fetches the object in edit
// afresh and then removes a layer (the channel's program) or a zone (the setup in edit).
constexpr int kRemoveLayerCode = 340;
constexpr int kRemoveLayerKind = 205;
constexpr int kRemoveZoneCode = 341;
constexpr int kRemoveZoneKind = 10;

// Layer `layer` (0..31) of the channel's program in edit takes the block and is sent with `op`;
// its summary tile is redrawn while the program common page shows the channel.
[[nodiscard]] platform::Outcome Paste_Layer_Fun_One(int channel, int layer, int op, const platform::ByteBuffer& block);

// Appends the block as a new last layer: the count rises by one, then the common block, the layer
// and the common block again are sent. "Cannot insert more layers!" with 32 layers; a block that is
// no whole layer is refused before anything changes.
[[nodiscard]] platform::Outcome Insert_Layer(int channel, const platform::ByteBuffer& block);

// Refuses the only layer ("Layer n cannot be removed!") and a layer the program does not have
// ("Layer n does not exist!"); else opens the progress window, which fetches the program afresh and
// then deletes the layer (layer_deletion.h). Off line there is nothing to fetch: the layer is
// deleted from the editor's copy at once.
[[nodiscard]] platform::Outcome Remove_Layer(int channel, int layer);

// Refuses the only zone ("Zone n cannot be removed!", SetupWin_NoDump untouched) and a zone the
// setup does not have ("Zone n does not exist!"); else sets SetupWin_NoDump and opens the progress
// window, which fetches the setup afresh and ends the removal with End_Remove_Zone. Off line the
// zone is deleted from the editor's copy at once.
[[nodiscard]] platform::Outcome Remove_Zone(int zone);

// The end of a zone removal: SetupWin_NoDump is cleared whatever happened; when the setup arrived
// whole (`fetched`), the zone is deleted (setup_zone_editing.h) and the answer is its outcome.
[[nodiscard]] platform::Outcome End_Remove_Zone(int zone, bool fetched);

// The setup editor window becomes active: answers whether SetupWin_NoDump holds its requests for
// the setup in edit, and ends the hold (the activation after it asks again).
bool TakeSetupWindowHold();

// A new buffer holding the layer with index 1 (the second layer) of the initial program, or its
// first layer when it has only one.
platform::ByteBuffer Initial_Layer();

}  // namespace Paste_Module_Layer
