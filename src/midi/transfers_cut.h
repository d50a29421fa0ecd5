#pragma once
// When a port of the instrument goes away (a device unplugged, another program ending, the MIDI
// service stopped), nothing the instrument was asked can be answered any more: every transfer
// under way ends at once and says so (RequestTransaction::kPortGoneText), asking nothing. What had
// arrived is kept; a send says which whole objects reached the instrument.

namespace TransfersCut {

// Ends the object receive, the request transaction, the send spool, a waiting delete and the
// waiting stores, and forgets the identity request still unanswered. The connection checks call it
// (PortState::instrumentGone).
void InstrumentGone();

}  // namespace TransfersCut
