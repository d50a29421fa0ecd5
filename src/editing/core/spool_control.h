#pragma once
// The send spool as the windows drive it: a fresh spool before a transfer is queued, its start with
// the window of a start kind (SpoolStart, model/views/spool_progress.h), pause, resume, cancel and
// end, and the work run once the instrument has acknowledged the whole transfer. The queueing
// itself is the producers' (editing/files/range_spooling.h, the object sends).

#include <functional>
#include <string>

#include "platform/dialogs/problem.h"

namespace SpoolControl {

// A fresh, empty spool replaces the current one; refused (with the text to tell) while one is
// being sent, so that a running transfer is never lost half way.
platform::Outcome New();
// Sends the first message queued; the window of `kind` shows the transfer.
void Start(int kind);

// True from the start until the spool ends; the messages queued.
[[nodiscard]] bool Running();
[[nodiscard]] int Count();

// Stop pauses; Cancel ends the transfer and tells what reached the instrument; Finish ends it
// silently.
void Stop();
void Cancel();
void Finish();
// Why a stopped transfer stopped and which whole objects reached the instrument.
[[nodiscard]] std::string HaltedText();

// Runs `action` once the instrument has acknowledged the last message queued so far; nothing when
// nothing is queued.
void WhenAllAcknowledged(std::function<void()> action);

}  // namespace SpoolControl
