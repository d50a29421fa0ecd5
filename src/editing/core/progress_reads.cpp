/*
 * Offers a read to the progress window and reports whether it was taken.
 */
#include "editing/core/progress_reads.h"

#include "midi/ports/midi_send.h"
#include "model/views/transfer_window_views.h"

namespace ProgressReads {

bool ShowRecR(int code, int kind, int a, int b, int c) {
    // Off line the && stops before any window is asked.
    return MIDI_Module::OnLine() && takenByOne(&TransferWindowViews::ShowRecR, code, kind, a, b, c);
}

bool CALL_Layer_Copy(int channel, int layer) {
    return MIDI_Module::OnLine() && takenByOne(&TransferWindowViews::CALL_Layer_Copy, channel, layer);
}

}  // namespace ProgressReads
