#pragma once
// What the Write Program and Write Setup dialogs share: the typed destination, the name as it is
// stored, whether an id lies in a factory bank, and the question asked before writing there.

#include <optional>
#include <string>

#include "codec/object_kinds.h"
#include "editing/core/object_saves.h"

namespace WriteDialogCommon {

using ObjectSaves::kAsId;

// The number typed so far (its leading numeric part, the fraction dropped); nothing when it is
// below 1 or above `last`.
std::optional<int> TypedId(const std::string& text, int last);

// The typed name as printable ASCII, one byte per character, cut or NUL padded to 20 bytes.
std::string StoredName(const std::string& typed);

// True for an id in one of the user banks ("User A" onwards, as the bank and number text names
// it); every other id holds a factory object.
bool IsUserId(int id);

// Asks before writing `what` ("program", "Multi") to factory id `id`; true when the user goes on.
// A user id is not asked about.
bool ConfirmFactoryWrite(const std::string& what, int id);

inline constexpr int kWidth = 617;

inline constexpr int kHeight = 214;

}  // namespace WriteDialogCommon
