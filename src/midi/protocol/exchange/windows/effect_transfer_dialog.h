#pragma once
// What the receive side of effect chains talks to: the effect transfer dialog while it is shown,
// its box buffers, and the windows that show a received chain base.
//
// Each is a view kind of the change hub: a window attaches it while it is open (the transfer
// dialog while it is shown), and the receive side asks for it; with none attached it shows nothing.

#include <array>
#include <optional>
#include <string>

#include "midi/protocol/exchange/windows/effect_transfer_acks.h"
#include "model/views/effect_chain_views.h"
#include "platform/data/byte_buffer.h"

namespace EffectTransfer {

// Operations of the transfer dialog (its FlagX).
constexpr int kCopyBox = 110;         // copy box A of the chain in edit into the copy buffer
constexpr int kMoveBoxes = 111;       // exchange boxes A and B
constexpr int kRequestTwoBoxes = 113; // request boxes A and B again
constexpr int kPasteBoxSent = 114;    // paste: the box was sent, its acknowledgement is awaited
constexpr int kRequestOneBox = 115;   // request box A again
constexpr int kPasteBaseSent = 116;   // paste: the chain base was sent, its acknowledgement is awaited
constexpr int kPaste = 117;           // paste the copy buffer's box into the chain in edit

// The entries of a box buffer: entry 0 (box A) and entry 1 (box B) of a move, or entry 0 alone of a
// copy. The receive side fills them through this part alone: the buffer's steps are defined with
// the sends (midi/transfer/objects/effect_box_clipboard.cpp).
struct BoxEntries {
    std::array<int, 2> FromBX{};                 // box numbers
    std::array<int, 2> FID{};                    // effect ids
    std::array<std::string, 2> NameX;            // effect preset names
    std::array<platform::ByteBuffer, 2> DATAX;   // box blocks
};

// A box buffer: its entries, and the steps it sends (Error_Handlers::BoxBuffer).
class FXBoxObjClass : public Error_Handlers::BoxBuffer, public BoxEntries {
public:
    platform::ByteBuffer Base;                   // the chain base the next base message sends

    // Paste: takes the base of the chain in edit, empties the modulation rows aimed at ToBX_A and,
    // when entry 0 holds a box, sends it into ToBX_A (the chain model takes it) and keeps the
    // message in Err_Mess_A.
    void Paste_Send_Box() override;
    // Paste: gives ToBX_A the effect id of entry 0 in Base and sends Base alone, keeping the
    // message in Err_Mess_Base.
    void Paste_Send_Base() override;
    // Move: boxes A and B trade places in Base (their modulation rows and effect ids), then the
    // box that stood at B goes to A; nothing happens unless both entries hold a box.
    void Exchange(int boxA, int boxB);
    void Exchange_Send_Box_A();
    void Exchange_Send_Box_B() override;
    void Exchange_Send_Base() override;
    // Import: entry 0 goes into box `target`. On line it takes the steps of a paste (SendCopy),
    // each sent after the instrument took the one before, so the chain model shows only what the
    // instrument took; off line the chain model takes the box and the base at once and nothing
    // leaves. Nothing happens when entry 0 is empty.
    void SendBox(int target);
    // Paste into box `target`: the dialog asks for the base of the chain in edit (operation 117).
    void SendCopy(int target);

    // Rows 0 to 14 of Base. A row or box out of range, or a Base too short for the field, is left
    // alone.
    void ResetMOD(int row);
    void SetMOD(int row, const platform::ByteBuffer& block);
    // The target box of the row; nothing for a row without a target.
    std::optional<int> GetBASEMODno(int row) const;
    void SetBASEMODno(int row, int box);
    void SetNewFID(int box, int fxid);
};

// Fills entry 0 or 1 of a box buffer from box `box` of the chain in edit: its number, effect id,
// the effect preset's name and a copy of its block. A box outside the chain's slots fills nothing.
void FillEntry(BoxEntries& buffer, int entry, int box);

// The effect transfer dialog (RecFX) while it is shown.
class RecFX : public Error_Handlers::TransferDialog {
public:
    int Exchange_A = 0;  // the two box numbers of the operation
    int Exchange_B = 0;
    // The status label.
    virtual void SetStat(const std::string& /*text*/) {}
    // Ends a box operation: a move exchanges the boxes when both entries of the exchange buffer
    // hold a block; every other operation closes the dialog.
    virtual void Action() {}
    // Closes the dialog.
    virtual void Close() {}
    // The instrument refused a box the dialog asked for (a copy, a re-read): the wait ends and the
    // dialog shows why.
    virtual void Refused(const std::string& /*why*/) {}
    // The box buffers of a move and of the copied box (FX_menu_Module::Exchange_FXBox, Copy_FXBox).
    virtual FXBoxObjClass& Exchange_FXBox() = 0;
    virtual FXBoxObjClass& Copy_FXBox() = 0;
};

using ModulationWindow = ::ModulationWindow;
using ChainEditorDisplay = ::ChainEditorDisplay;
[[nodiscard]] bool ModulationWindowListens();
void ShowModulationRows();
// The chain editor shows the name of the chain model in `slot` (editState().ZR5Chain).
void ShowChainName(int slot);

}  // namespace EffectTransfer

namespace Copy_Module {

// The copy buffer starts afresh and takes box `box` of the chain in edit as its entry 0.
void Copy_FXBox_Fun(EffectTransfer::FXBoxObjClass& copy, int box);

}  // namespace Copy_Module
