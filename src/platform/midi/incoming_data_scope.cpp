#include "platform/midi/incoming_data_scope.h"

namespace platform {

namespace {
int depth = 0;  // scopes nest when a handler runs the event loop
}

IncomingDataScope::IncomingDataScope() { ++depth; }
IncomingDataScope::~IncomingDataScope() { --depth; }

bool handlingIncomingData() { return depth > 0; }

}  // namespace platform
