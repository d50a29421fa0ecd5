#pragma once
// What the windows that show received sections are told by the receive side: the sections a
// program in edit, the info pages, a stored program's common block and the master object have
// taken. Each step has a default that shows nothing (no such window is open). The start-up puts the
// program display in front; a window that shows received programs its own way (the info window)
// puts its display in front while it is open; tests put recording fakes in front.

#include "platform/data/byte_buffer.h"

// Display steps of the windows that show received sections.
class ReceiveDisplay {
public:
    virtual ~ReceiveDisplay() = default;
    // The program in edit of a channel has taken a section.
    virtual void Display_Common(int /*channel*/) {}
    virtual void Display_Layer(int /*channel*/, int /*layer*/) {}
    virtual void Display_QH7(int /*channel*/) {}
    virtual void Display_VPT(int /*channel*/) {}
    // The channel's info-page object parses the new info-page or virtual-parameter block.
    virtual void Decode_IP(int /*channel*/, const platform::ByteBuffer& /*block*/) {}
    virtual void Decode_VP(int /*channel*/, const platform::ByteBuffer& /*block*/) {}
    // The info-page window: whether it is open; it takes a received common section into a program
    // of its own, and shows the info pages or the virtual parameter table of a channel.
    virtual bool InfoPagesOpen() const { return false; }
    virtual void InfoPagesTakeCommon(const platform::ByteBuffer& /*section*/) {}
    virtual void InfoPagesShowInfo(int /*channel*/) {}
    virtual void InfoPagesShowVPT(int /*channel*/) {}
    // The info-page window's own program takes the info pages, then the parameter table, of the
    // stored program whose common block it took, and shows them.
    virtual void InfoPagesTakeInfo(const platform::ByteBuffer& /*section*/) {}
    virtual void InfoPagesTakeVPT(const platform::ByteBuffer& /*section*/) {}
    // The common block of stored program `id` has arrived: the program grid repaints, and the
    // program browser shows the program when it is the current channel's.
    virtual void Receive_ROM_Prog_Comm_Cur(int /*id*/, const platform::ByteBuffer& /*section*/) {}
    // The mixer's read of all channels goes on with channel n (it asks only while that read runs).
    virtual void Request_Mixer(int /*channel*/) {}
    // An effect-chain transaction has ended: the open effect chain selector repaints its grid.
    virtual void RepaintChainSelector() {}
    // The master object has taken a section; the master windows show it.
    virtual void Master_MIDI_Taken() {}
    virtual void Master_FX_Taken() {}
    virtual void Master_EDIT_Taken() {}
    virtual void Master_VOLP_Taken() {}
};

// The display put in front last and not yet taken away, else the default that shows nothing.
ReceiveDisplay& receiveDisplayInFront();
void putReceiveDisplay(ReceiveDisplay* display);
void takeReceiveDisplay(ReceiveDisplay* display);
void resetReceiveDisplays();
