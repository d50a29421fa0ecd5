#pragma once
// The box picker (WinCopyFXBox) without a screen: it takes one box out of a stored effect chain and
// puts it into the chain in edit, at a box position chosen before it opens. The list on the left
// names the stored chains 1 to 2560; a chain chosen shows its boxes on up to 16 buttons; a box
// chosen goes to the target position at once, and the picker stays open for the next try.
//
// Three kinds of opening:
//   33  "Import FX Box From...": a new box goes in at the position, then the chosen box into it
//   34  the same, the new box going after the position (position + 1)
//   35  "PasteFX Box From...": the chosen box replaces the box at the position
// For 33 and 34 the new box is inserted only when the first box is chosen, so closing without a
// choice leaves the chain as it was; once inserted, later choices replace the inserted box. A chain
// holds 16 boxes: a target after box 16, or an insert into a full chain, is refused and nothing is
// sent.
//
// A choice on line inserts (33, 34: the instrument's insert is acknowledged and the chain read
// again, in the box transfer dialog) and then pastes the box through the box transfer dialog,
// which sends box and base one after the other as the instrument takes them. The paste travels in
// the transfer's box clipboard, which holds the chosen box only while it is sent and afterwards
// what it held before (a clipboard that held nothing keeps the box). An insert the instrument did
// not carry out (the chain read again has no more boxes) sends no box, which would overwrite
// another. Off line a paste puts the box into the chain in edit here only and says so once per
// opening; an insert cannot be done off line and is refused.

#include <array>
#include <optional>
#include <string>

#include "codec/object_kinds.h"
#include "platform/dialogs/problem.h"

namespace BoxPickerModel {

inline constexpr int kInsertAt = 33;
inline constexpr int kInsertAfter = 34;
inline constexpr int kPasteOver = 35;

inline const std::string kImportTitle = "Import FX Box From...";
inline const std::string kPasteTitle = "PasteFX Box From...";
inline const std::string kSelectChain = "Select FX Chain!";
inline const std::string kNoPlaceAfterLast =
    "A chain holds at most 16 boxes: no box can go after box 16. Nothing was sent.";
inline const std::string kChainFull = "The chain in edit holds 16 boxes: no box can be inserted. Nothing was sent.";
// What became of an off-line insert and paste, told after the off-line text.
inline const std::string kInsertOffLine = "A box can be inserted only on line; nothing was changed.";
inline const std::string kNotInserted = "The instrument did not insert the new box: nothing was sent.";
inline const std::string kPastedOffLine = "The box went into the chain in edit here only.";

// One box button: the box's effect preset name, its type code in capitals, pressed, shown.
struct BoxButton {
    std::string caption;
    std::string type;
    bool pressed = false;
    bool visible = false;
    bool operator==(const BoxButton&) const = default;
};

class WinCopyFXBoxModel {
public:
    // Prepares an opening of `kind` for box `position` of chain `chain` (the chain in edit): the
    // title, the target position, no chain chosen and every button hidden. Sends nothing.
    void ShowMe(int kind, int chain, int position);

    // The list's cell: column 0 the id, column 1 the stored chain's name (empty for a chain
    // without data); every other column, and an id outside 1..2560, the empty text.
    static std::string FXGrid_GetCaption(int id, int column);

    // A row chosen (id 0 is none and changes nothing).
    void FXGrid_ValueChanged(int id, int column);
    // Shows the boxes of stored chain `id`: every button hidden and released first; a chain without
    // data, damaged or counting more than 16 boxes shows none.
    void GridAction(int id);

    // Box button n chosen: sends that box of the chosen chain to the target position (see above).
    // Answers what the user must be told: "Select FX Chain!" before a chain is chosen, a refusal,
    // the insert the instrument did not carry out, or the off-line paste.
    [[nodiscard]] platform::Outcome ButAction(int n);

    void Event_Open() { Cur_But.reset(); }

    int Typex = kPasteOver;
    int CC = 0;     // the chain in edit as the opener names it
    int BoxNo = 0;  // the target position; 16 after the last box (refused)
    std::optional<int> FromPN;   // the stored chain chosen
    std::optional<int> Cur_But;  // the box button chosen last
    std::string title = kPasteTitle;
    std::array<BoxButton, ObjectKinds::kEffectBoxes> buttons{};

private:
    [[nodiscard]] platform::Outcome insertFirst();
    [[nodiscard]] platform::Outcome sendBox(int n);

    bool inserted_ = false;      // 33, 34: the new box is in the chain
    bool toldOffLine_ = false;   // the off-line paste was told in this opening
};

}  // namespace BoxPickerModel
