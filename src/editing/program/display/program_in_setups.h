#pragma once
// Where a stored program is played: the zones of the stored setups that name it.

#include "model/core/string_collection.h"
#include "model/views/transaction_views.h"

namespace Property_Module {

// Adds one line to `list` for each zone of a stored setup 1..2560 that plays program `id`, in setup
// and zone order: the setup id as four digits, two blanks, the setup's name, ":  Zone " and the zone
// number from 1. The progress bar (when given) takes the setup id div 16 as the ids are scanned.
// Id 0, or no store, adds nothing.
void FindProgamInSetups(int id, STCollection& list, ProgressBar* progress);

}  // namespace Property_Module
