#pragma once
// The transmit range dialog without Qt: sends the stored objects of one kind, from a first to a
// last id, from the object store to the instrument. Start has the kind's range spooler
// (editing/files/range_spooling.h) queue every object of the range that holds data and starts the
// send spool at once; while the dialog is open it is the spool's progress window (attached to the
// change hub), and the spool closes it at the end.
//
// A range that holds nothing to send says so in the dialog's status line, and the dialog stays open;
// so does a start off line, with InstrumentLink::OffLineText(), and nothing is queued.
//
// Kinds 1 and 3 differ only in the caption: both propose the user programs, 1024 to 2047, whatever
// bank the caller names (ShowMe does not read its second argument); kind 8 the user Multis 1024 to
// 2047. Stop pauses the spool; Start sends the whole range anew; Cancel and the close box end a
// running spool (which closes the window) or close the window.

#include <string>

#include "codec/object_kinds.h"
#include "editing/core/instrument/transfer_status.h"
#include "model/views/spool_progress.h"
#include "ui/range/range_dialog_view.h"


namespace RangeTransmit {

struct KindRow {
    int code;             // the kind code the callers pass
    const char* RTT;      // the kind's caption, shown after "Transmit "
    int first;            // the proposed range
    int last;
    int highest;          // no id above this is sent
    ObjectKinds::Kind kind;  // the stored objects sent
};

// The row of a kind code; nullptr for a code without one.
const KindRow* FindKind(int code);
// The dialog's status when the range holds nothing to send.
std::string NothingToSend(int first, int last);

class Dialog : public SpoolProgress {
public:
    explicit Dialog(RangeDialogView& view);
    ~Dialog() override;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // The bank a caller names changes nothing.
    void ShowMe(int kind, int bank);
    void FromChanged(const std::string& text);
    void ToChanged(const std::string& text);
    void StartSending();
    void Stop();
    // Cancel, and the window's close box.
    void Cancel();
    void Hide_FromTo() { view_.HideRange(); }

    int TrnType() const { return trnType_; }
    bool Started() const { return started_; }
    const std::string& From() const { return from_; }
    const std::string& To() const { return to_; }

    // The send spool's progress window.
    void Open(int kind, int maximum) override;
    void SetStatus(const std::string& text) override { view_.SetStatus(text); }
    void SetValue(int value) override { view_.SetBarValue(value); }
    void Close() override;
    // The send stopped unfinished: the status line says the whole outcome, and the dialog stays.
    void Halted() override;

private:
    void showFields() { view_.ShowRange(from_, to_); }
    void closeWindow();

    RangeDialogView& view_;
    int trnType_ = 0;
    std::string caption_;
    bool started_ = false;
    bool replacingSpool_ = false;
    std::string from_ = "1";
    std::string to_ = "2560";
};

}  // namespace RangeTransmit
