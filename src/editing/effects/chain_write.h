#pragma once
// Storing the effect chain in edit on the instrument: the store command under an id with a name,
// then the command that leaves effect box editing. The write effect chain dialog reaches the
// instrument through here.

#include <string>

#include "platform/dialogs/problem.h"

namespace ChainWrite {

// The SysEx type of effect chains, by which the instrument's answer to the store is known.
int StoreType();

// Sends the store command of the chain in edit (editState().Cur_Chain) under `id` with the first
// 16 bytes of `name`, then the leave-box-editing command. An id the instrument cannot store under
// is refused before anything is sent.
[[nodiscard]] platform::Outcome StoreChainInEdit(const std::string& name, int id);

}  // namespace ChainWrite
