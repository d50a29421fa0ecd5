#pragma once
// The store's key of a master control's value, by the control's number: a value of the master
// description (the master table and MIDI values) lies in the master domain, every other master
// control's value (the EQ, compressor and bar, the effects windows' rows, the unshown aux blocks)
// in the master effects domain, under the same number. The controls' master row reads a value by
// this key and the master page's keyOf edits by it, for the numbers its windows edit.

#include "model/parameters/parameter_store.h"

namespace ParameterDomains {

parameter_store::Key masterValueKey(int number);

}  // namespace ParameterDomains
