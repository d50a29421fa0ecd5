/*
 * Keeps the connection text and notifies the change hub on each change call, even when the text
 * stays the same.
 */
#include "midi/ports/connection_status.h"

#include "midi/ports/port_state.h"
#include "model/core/change_hub.h"

namespace Identity_Module {

namespace {

void announce(bool onLine) { changeHub().notify({Subject::Connection, kAny, kAny, kAny, onLine ? 1 : 0}); }

}  // namespace

void SetOffLine() {
    portState().connectionText.reset();
    announce(false);
}

void SetOnLine(const std::string& text) {
    // Stored before the announcement, so a subscriber that reads ConnectionText() then sees the
    // new text.
    portState().connectionText = text;
    announce(true);
}

const std::optional<std::string>& ConnectionText() { return portState().connectionText; }

}  // namespace Identity_Module
