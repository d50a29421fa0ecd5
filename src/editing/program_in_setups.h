#pragma once
// Where a stored program is played: the zones of the stored setups that name it.

#include "midi/protocol/request_transaction.h"
#include "model/string_collection.h"

namespace Property_Module {

// Adds one line to `list` for each zone of a stored setup of the store that plays program `id`:
// the setup's bank and number text, its name, " Zone " and the zone number from 1. The progress
// bar (when given) runs over the setup ids as they are scanned. Without a store nothing is added.
void FindProgamInSetups(int id, STCollection& list, ProgressBar* progress);

}  // namespace Property_Module
