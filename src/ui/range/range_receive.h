#pragma once
// The receive range dialog without Qt: fetches the stored objects of one kind, from a first to a
// last id, from the instrument into the object store through the object-message engine
// (editing/core/range_receive_engine.h), which writes its progress into the dialog's bar and status
// line and, at the end of the range, starts the dialog's 200 ms close timer. The close timer runs
// the closing actions: the kind's data file is saved where it has one, and the window closes (the
// windows that show the kind follow the store's announcement of each object it took).
//
// The dialog hands the engine controls it owns. When the dialog goes (or closes early) it takes
// them back and stops a receive that still runs, so the engine never writes into a dialog that is
// gone. When the instrument stops answering the engine ends the receive with its status text; the
// closing actions then run but the window stays open with that text until the user closes it, and
// Start receives the range again.

#include <memory>
#include <string>

#include "editing/core/instrument/transfer_status.h"
#include "platform/events/timer.h"
#include "ui/range/range_dialog_view.h"

namespace RangeReceive {

inline constexpr int kCloseDelayMs = 200;
inline constexpr int kGmFirstId = 4096;
inline constexpr int kGmLastId = 4223;

struct KindRow {
    int code;                 // the kind code the callers pass
    const char* RTT;          // the kind's caption, shown after "Receive "
    int objectKind;           // the object-message kind requested
    int first;                // the proposed range (kind 1: from the bank)
    int last;
    int requestLength;        // handed to the engine with the range
    int savedFile;            // the object-message kind whose data file is saved (0: none)
};

// The row of a kind code; nullptr for a code without one.
const KindRow* FindKind(int code);

class Dialog {
public:
    explicit Dialog(RangeDialogView& view);
    ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Sets the dialog up for the kind (the bank is read for kind 1 only) with a fresh engine.
    void ShowMe(int kind, int bank);
    // The user changed a field's text; the field may be corrected ("1").
    void FromChanged(const std::string& text);
    void ToChanged(const std::string& text);
    // Start: checks the range (refused with "Wrong Range!"), turns a first id above 4095 into the
    // GM bank, and has the engine receive the range. Off line it shows InstrumentLink::OffLineText() in the status
    // line at once and starts nothing. After a receive left unanswered it starts the receive again.
    void Start();
    // Cancel, and the window's close box: ends a running receive; the closing actions run 200 ms
    // later. A dialog whose receive stopped unanswered closes at once.
    void Cancel();
    void CloseActions();
    // The close timer's handler.
    void TimerClose_Action() { CloseActions(); }

    int RecType() const { return recType_; }
    int IO_Type() const { return ioType_; }
    int IO_ID() const { return first_; }
    int IO_Rec_Type() const { return last_; }
    int IO_RegLen() const { return requestLength_; }
    bool ReceiveStarted() const { return started_; }
    const std::string& From() const { return from_; }
    const std::string& To() const { return to_; }

private:
    class Bar;
    class Label;

    void detachFromEngine();
    bool controlsAttached() const;
    void showFields();

    RangeDialogView& view_;
    std::unique_ptr<Bar> bar_;
    std::unique_ptr<Label> label_;
    std::unique_ptr<platform::Timer> closeTimer_;
    int recType_ = 0;
    std::string caption_;
    int ioType_ = 0;
    int first_ = 0;
    int last_ = 0;
    int requestLength_ = 0;
    bool started_ = false;
    bool closed_ = false;      // the closing actions have run
    bool unanswered_ = false;  // the last receive ended unanswered: the window stays for a retry
    std::string from_ = "1";
    std::string to_ = "2560";
    std::string status_ = "-";
};

}  // namespace RangeReceive
