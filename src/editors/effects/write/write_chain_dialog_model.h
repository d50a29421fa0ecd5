#pragma once
// What the write effect chain dialog (WriteFX, "Save FX Chain to the ZR5") shows and does, without
// Qt. It lists the ids 1 to 2560 (kind 997: every chain id, 1 to Loader_declar::OBJrange_Fxc())
// with the names of the chains the object store holds, takes a destination by a row or a typed id,
// and a name. Write takes only an id of the list.
//
// Kind 13 writes the chain in edit: Write sends the store command under the id with the name
// (printable ASCII only, at most 16 bytes: every other character becomes "?", and the name is cut
// to 16 bytes) and the command that leaves box editing; 244 ms later the stored chain is read back
// from the instrument, and 200 ms after the read-back has ended the dialog clears the chain-changed
// flag, puts the id into the effect slot the editor was opened for (none when that is not known)
// and closes. A refused store, or no answer to it, leaves the flag set, the slot unchanged and the
// dialog open with the reason; Cancel then closes it. A store the instrument took is a write done
// even when its read-back fails: the flag is cleared and the id goes into the slot as above, and
// the dialog stays open saying that the chain is stored under its id, why reading it back failed
// and to receive it again; Cancel and the close box then close it as written. Off line nothing is
// sent and the reason is shown.
//
// Kind 997 picks a destination for the all-data loader: Write closes the dialog with the id, and
// nothing is sent.
//
// Once the dialog is closed (Cancel, the close box, or the end of a write) it holds no control of
// the transfer engines and no timer of it runs: nothing happens after Cancel.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/core/instrument/transfer_status.h"
#include "editing/core/object_saves.h"
#include "editing/core/store_answer_wait.h"
#include "editing/core/views/window_transaction.h"

namespace platform {
class Timer;
}

namespace WriteChainDialog {

inline const std::string kTitle = "Save FX Chain to the ZR5";
using ObjectSaves::kAsId;
inline const std::string kReceiving = "Receiving FX Chain...";
inline const std::string kNotWritten = "The chain was not written.";  // told after the off-line text
inline constexpr int kWidth = 603;
inline constexpr int kHeight = 202;
inline constexpr int kRequestDelayMs = 244;
inline constexpr int kCloseDelayMs = 200;
inline constexpr int kKindWriteChainInEdit = 13;
inline constexpr int kKindLoaderDestination = 997;

// The effect slot the chain editor was opened for: its slot code (FX_Module::effectSlots()), the
// MIDI channel and the layer.
struct SlotContext {
    int slot = 0;
    int channel = 0;
    int layer = 0;
    bool operator==(const SlotContext&) const = default;
};

// The slot context of an editor opened for slot code `slot` on `channel` and `layer`; nothing for a
// code that names no effect slot (the write then goes into no slot).
std::optional<SlotContext> SlotFor(int slot, int channel, int layer);

// The slot whose chain is the chain in edit (editState().Cur_Chain) on the current channel: 32, 33
// and 34 the program's Aux 1, Aux 2 and insert slots (501, 502, 503), 0..31 that layer's insert
// slot (504); the effect chain editor is opened for exactly these (CommandModule::Edit_FXChain
// sets the chain in edit from them). Nothing for any other chain in edit.
std::optional<SlotContext> SlotOfChainInEdit();

// How the dialog ended: written under `id` (kind 13, stored, read back or not), `id` chosen (kind
// 997), or cancelled (`id` 0).
struct Result {
    enum class Ended { Cancelled, Written, Chosen };
    Ended ended = Ended::Cancelled;
    int id = 0;
    bool operator==(const Result&) const = default;
};

// The name as the store command carries it: printable ASCII (any other character, counted by its
// UTF-8 sequence, becomes "?"), cut to 16 bytes.
std::string StoredName(const std::string& typed);

struct Row {
    int id = 0;
    std::string name;
};

// What the window shows and does for the model.
class View : public TransactionWindows::WindowView {
public:
    // Rows, destination label, id field or selection changed.
    virtual void Refresh() {}
};

class Model final : public TransactionWindows::WindowTransaction {
public:
    explicit Model(View& view);
    ~Model() override;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // Fills the dialog: destination `id` (0 becomes 1), kind, layer, name, slot; builds the list.
    void ShowMe(int id, int kind, int layer, const std::string& name, const std::optional<SlotContext>& slot);
    // A row was chosen (-1: none).
    void BankList_Change(int row);
    // Each change of the id field.
    void EFT_TextChange(const std::string& text);
    void NameText_Change(const std::string& text) { NameText = text; }
    void WriteB_Action();
    void CancelB_Action();
    // The request timer fired: the stored chain is read back.
    void TimerReq_Action();

    // The last id of the list and of Write: ObjectKinds::kListedLastId, or every chain id for the loader (kind 997).
    int LastId() const;

    // What the window shows.
    int TypeX = 0;
    int PNX = 0;
    int C_Layer = 0;
    std::vector<Row> BankList;
    std::optional<int> selectedRow;
    std::string EFT;
    std::string DestID = "-";
    std::string NameText;
    bool statusShown = false;  // Stat and PBar
    const Result& result() const { return result_; }
    bool Writing() const { return writing_; }
    platform::Timer& TimerReq() { return *timerReq_; }

    // The instrument answered the store command (or stayed silent).
    void StoreAnswered(const platform::Outcome& answer);

private:
    void TimerFired() override;
    void Cancelled() override;
    void finishWhenDone();
    void say(const std::string& text);
    void showDestination();
    void notify();
    void end(Result result);

    View& view_;
    std::optional<SlotContext> slot_;
    bool gonX = false;
    bool writing_ = false;
    bool stored_ = false;    // the instrument took the store
    bool readBack_ = false;  // the stored chain has been read back
    std::optional<std::string> readBackProblem_;  // why the read-back failed
    Result result_;
    StoreAnswerWait storeWait_;
    std::unique_ptr<platform::Timer> timerReq_;
};

}  // namespace WriteChainDialog
