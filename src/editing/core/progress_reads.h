#pragma once
// A read of a whole object through the progress window (an object copied, a layer fetched, a
// program added to the library): only while an instrument answers and the window is there; the
// caller otherwise takes the editor's own copy at once.

namespace ProgressReads {

// The progress window's operation `code` with its kind and three values; whether it ran.
bool ShowRecR(int code, int kind, int a, int b, int c);

// The fetch of layer `layer` of the channel's program in edit; whether it ran.
bool CALL_Layer_Copy(int channel, int layer);

}  // namespace ProgressReads
