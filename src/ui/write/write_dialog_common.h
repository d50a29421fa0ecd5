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

// A write dialog's name field: it shows the name it was given by the one rule (ShownName::of), and
// what Write stores is the given bytes themselves, cut or NUL padded to 20 bytes, until the user
// edits the field; from then on the typed text (StoredName).
class NameField {
public:
    void Give(const std::string& bytes);
    void Edit(const std::string& typed);
    const std::string& Shown() const { return shown_; }
    const std::string& Given() const { return given_; }
    bool Edited() const { return edited_; }
    std::string Stored() const;

private:
    std::string given_;
    std::string shown_;
    bool edited_ = false;
};

// True for an id in one of the user banks ("User A" onwards, as the bank and number text names
// it); every other id holds a factory object.
bool IsUserId(int id);

// Asks before writing `what` ("program", "Multi") to factory id `id`; true when the user goes on.
// A user id is not asked about.
bool ConfirmFactoryWrite(const std::string& what, int id);

inline constexpr int kWidth = 617;

inline constexpr int kHeight = 214;

}  // namespace WriteDialogCommon
