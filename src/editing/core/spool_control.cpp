/*
 * Steers the current send spool for the windows. The spool is looked up anew at each call because
 * New replaces it, so a reference kept from before New must not be used.
 */
#include "editing/core/spool_control.h"

#include <utility>

#include "midi/transfer/spool/send_spool.h"

namespace SpoolControl {

platform::Outcome New() { return Write_Module::NewSpool(); }
void Start(int kind) { Write_Module::CurrentSpool().Start(kind); }

bool Running() { return Write_Module::CurrentSpool().Running(); }
int Count() { return Write_Module::CurrentSpool().Count(); }

void Stop() { Write_Module::CurrentSpool().Stop(); }
void Cancel() { Write_Module::CurrentSpool().Cancel(); }
void Finish() { Write_Module::CurrentSpool().Finish(); }
std::string HaltedText() { return Write_Module::CurrentSpool().HaltedText(); }

void WhenAllAcknowledged(std::function<void()> action) {
    SpoolClass& spool = Write_Module::CurrentSpool();
    // Messages are numbered from 0: with 5 queued, the action waits for number 4. Messages queued
    // later do not delay it.
    if (spool.Count() > 0) spool.OnAcknowledged(spool.Count() - 1, std::move(action));
}

}  // namespace SpoolControl
