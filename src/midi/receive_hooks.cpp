/*
 * Keeps the replaceable hooks that the receive side calls. Each accessor answers the installed
 * object, or a built-in default while its pointer is null, so callers always get a usable
 * reference.
 */
#include "midi/receive_hooks.h"

#include "midi/acknowledge_continuation.h"
#include "midi/identity.h"

namespace ReceiveHooks {

void ReplyReceivers::DeviceInq(const ByteBuffer& message) { Identity_Module::DeviceInq(message); }

void AcknowledgementHandlers::ACK_ACTION(int, int, int, int, int, int) { Opcode_Module::ACK_OPCODE = 0; }

namespace {

ReplyReceivers defaultReceivers;
AcknowledgementHandlers defaultHandlers;
ReceiveDisplay defaultDisplay;

// These pointers are borrowed: an installed object must stay alive until it is replaced or reset()
// is called.
ReplyReceivers* receivers = nullptr;
AcknowledgementHandlers* handlers = nullptr;
ReceiveDisplay* display = nullptr;

}  // namespace

ReplyReceivers& replyReceivers() { return receivers ? *receivers : defaultReceivers; }
AcknowledgementHandlers& acknowledgementHandlers() { return handlers ? *handlers : defaultHandlers; }
ReceiveDisplay& receiveDisplay() { return display ? *display : defaultDisplay; }

// Passing null to a setter brings that one default back; reset() does so for all three.
void setReplyReceivers(ReplyReceivers* r) { receivers = r; }
void setAcknowledgementHandlers(AcknowledgementHandlers* h) { handlers = h; }
void setReceiveDisplay(ReceiveDisplay* d) { display = d; }

void reset() {
    receivers = nullptr;
    handlers = nullptr;
    display = nullptr;
}

}  // namespace ReceiveHooks
