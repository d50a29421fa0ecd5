#pragma once
// The gathered send of the setup in edit's EQ, compressor and bar (Mode, Order, Bypass): an edit of
// one of their fields only writes the setup's effect block and (re)starts the send's 100 ms wait;
// when a burst of edits ends, the whole effect block goes to the instrument's edit buffer as the
// setup's effect section, once, and is fed back into the receive path (which decodes it into the
// setup values and redraws the effect windows). The wait is the run's, not a window's: it runs
// whether the EQ and compressor window is open or not, and a window that closes while a send waits
// sends it at once (Flush) rather than dropping it.
//
// While a send waits, the block the instrument would answer to a request still holds the old EQ:
// the EQ window asks for no block then (AskForBlock), and a block that arrives all the same keeps
// the setup's own EQ, compressor and bar bytes (model/setup/setup_eq_send_hold.h), so the edit is neither
// lost nor sent back as the old values.
//
// Off line nothing waits and nothing is sent: the edit stays in the setup in edit.

namespace SetupEqSend {

// Restarts the wait (on line only); the send follows 100 ms after the last call.
void Arm();
// Whether a send waits.
[[nodiscard]] bool Waiting();
// Sends a waiting send at once and ends the wait; nothing when none waits.
void Flush();
// Asks the instrument for the setup in edit's effect block, unless a send waits (its echo brings
// the block the window shows); whether it asked.
[[nodiscard]] bool AskForBlock();

// Tells the receive path whether a send waits (see above); at start-up, and in tests that want it.
void Install();
void Remove();

}  // namespace SetupEqSend
