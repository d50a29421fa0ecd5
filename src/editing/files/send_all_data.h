#pragma once
// Sending the whole content of an object image (an all-data file read by the loader) to the
// instrument in one transfer. Every present object of ten kinds is queued on a new send spool, in
// a fixed order of kinds and, within a kind, by ascending id from 1 up to the kind's bulk bound:
// setups 1-2048, programs 1-2048, effect chains 1-7000, key maps 1-5120, samples 1-5120, shift,
// velocity and intonation patterns 1-2560, songs 1-2560, algorithms 1-2560. Effect presets are
// never sent. Then the spool starts with the transmit dialog, where the user can stop or cancel it;
// a spool that received nothing opens no window.
//
// With changedOnly, an object goes only when its bytes differ from the object store's copy. The
// store takes an object's bytes when the instrument has acknowledged its save, so a transfer that
// fails or is cancelled leaves the store as it was and the next changed-only send queues the
// unsent objects again.
//
// Refused (Write_Module::kSpoolBusyText) while another transfer is being sent; otherwise answers
// the objects the store refused, for the caller to tell.

#include "platform/dialogs/problem.h"

class ZR5Class;

namespace Write_Module {

platform::Outcome Spool_ALL(const ZR5Class& image, bool changedOnly);

}  // namespace Write_Module
