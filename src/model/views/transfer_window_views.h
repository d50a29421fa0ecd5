#pragma once
// The windows of a transfer the core opens: the progress window that reads whole objects, the
// effect transfer status window, the receive and transmit dialogs, the write-object dialog and the
// zone copy dialog. Each of the
// application's transfer windows implements its part and attaches itself; the core calls every
// attached one (callEach), or asks until one takes the call (takenByOne). With none attached no
// window opens, and where the core has a way of its own without the window it takes that.

#include <string>

#include "model/core/each_view.h"
#include "platform/data/byte_buffer.h"

class TransferWindowViews {
public:
    virtual ~TransferWindowViews() = default;

    // The progress window (M_BAR_PN.ShowRecR): opens for the operation of `code` with its kind
    // and three values, starts it and shows itself modally; true when it did. An operation that
    // reads an object into a copy buffer puts it there once it has arrived; a missing answer is
    // told in the window.
    virtual bool ShowRecR(int /*code*/, int /*kind*/, int /*a*/, int /*b*/, int /*c*/) { return false; }
    // The progress window that fetches layer `layer` of the channel's program in edit into the
    // layer copy buffer; true when it did.
    virtual bool CALL_Layer_Copy(int /*channel*/, int /*layer*/) { return false; }

    // The effect transfer status window (RecFX.ShowMe) for box operation `mode` on boxes `a` and
    // `b`; mode 0 asks the instrument again for the base of the chain in edit while the window
    // shows. The window ends the wait itself (answer, error or time-out); true when one is open
    // (without one the core asks itself).
    virtual bool RecFX_ShowMe(int /*mode*/, int /*a*/, int /*b*/) { return false; }

    // The receive dialog (M_REC) and the transmit dialog (M_TRN) of a transfer kind.
    virtual void M_REC_ShowMe(int /*code*/, int /*bank*/, int /*spare*/) {}
    virtual void M_TRN_ShowMe(int /*code*/, int /*bank*/) {}

    // The write-object dialog (WriteObj), modal, for an object of `kind` whose bytes (name first)
    // are `data`, proposing destination `id` and `name`; returns once it is closed.
    virtual void WriteObj_ShowMe(int /*id*/, int /*kind*/, int /*target*/, const platform::ByteBuffer& /*data*/,
                                 const std::string& /*name*/) {}

    // The zone dialog (WinCopyZone.ShowMe): whether it is there, and showing it. Mode "P"
    // ("Paste Zone From...") overwrites zone `zone` of the setup in edit with a zone of another
    // stored setup, mode "A" ("Import Zone From...") fills the zone just added; the zone taken
    // keeps `channel` as its MIDI channel.
    virtual bool ZoneCopyThere() { return false; }
    virtual void WinCopyZone_ShowMe(const std::string& /*mode*/, int /*zone*/, int /*channel*/) {}
};
