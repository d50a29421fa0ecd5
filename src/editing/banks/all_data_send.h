#pragma once
// "Send to original locations": every present user object of an all-data image (files/
// all_data_image.h) sent back to the id it has in the image, in one transfer on a new send spool:
// Multis 1 to 2048, then programs 1 to 2048, effect chains 1 to 7000 and algorithms 1 to 2560, each
// in ascending id order. Objects marked factory and empty slots are skipped. Each goes through its
// Spool_Object_USER ("Multi: ", "Program: ", "FX Chain: " + id + name, "Alg " + id), one message per
// acknowledgement, with the transmit dialog (no range fields) where the user can stop or cancel;
// the editor store's object at the id takes the bytes as its working copy once the instrument has
// saved it, so a failed transfer leaves the store as it was and the spool's list says how far it
// came. Nothing queued opens no window.
//
// Off line nothing is queued or sent, and the answer says so; while another transfer runs it is
// refused (Write_Module::kSpoolBusyText).

#include "platform/dialogs/problem.h"

class ZR5Class;

namespace Loader_Functions {

[[nodiscard]] platform::Outcome Spool_USER_ALL(const ZR5Class& image);

}  // namespace Loader_Functions
