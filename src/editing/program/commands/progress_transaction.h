#pragma once
// The logic of the progress window of transactions (M_BAR_PN): in receive mode it starts one
// transaction for an operation code, shows the operation's caption and, once the transaction has
// succeeded, runs the operation's completion step (delete a layer or zone, fill a copy buffer,
// duplicate a layer, add a stored program to the library) and closes. After a failure it closes
// too and says why on the notice channel; that of a read-back after a write
// (TransferWindows::kReadBackProgram, kReadBackSetup) says that the object is stored on the
// instrument all the same, why it was not read, and to receive it again. In spool mode it shows the
// send spool's progress. The Qt window (ui/transaction/progress_window.h) paints it and runs it
// modally.

#include <optional>
#include <string>

#include "editing/core/views/window_transaction.h"
#include "platform/dialogs/problem.h"

namespace ProgressTransaction {

// How a StartRec argument is taken from the window's properties.
enum class Arg { Zero, Channel, Layer };

// One operation code: its caption ("" none), and either the record type's engine arguments or
// the object kind of its stored object.
struct Operation {
    int code;
    const char* caption;
    bool engine;      // transaction engine (StartRec) or object-message engine (REQUEST_ROM_ONE)
    Arg x, y;         // StartRec arguments of an engine code
    int objectKind;   // object kind of an object code
    bool readBack = false;  // reads back what a write stored: a failure says it is stored all the same
};

// The operation of a code, nothing for an unknown one.
const Operation* FindOperation(int code);

inline const std::string kNoCaption = "Receiving...";

// The operation that reads a stored program afresh and adds it to the program library.
inline constexpr int kAddStoredProgramToLibrary = 403;

class Window : public TransactionWindows::WindowTransaction {
public:
    explicit Window(TransactionWindows::WindowView& view);

    // ShowRecR without the modal show: refused (TransactionWindows::kBusyText, nothing started)
    // while another transaction runs, or for an unknown code.
    [[nodiscard]] platform::Outcome ShowRecR(int functionX, int recType, int chanX, int layerX, int prNo);
    // The completion step, run by the close timer only after a success; answers the step's problem.
    platform::Outcome Actions();
    // Spool mode: the send spool shows its progress here (bar visible, `maximum` steps); closing
    // the window by hand cancels the rest of the spool.
    void OpenSpool(int maximum);
    bool SpoolMode() const { return spoolMode_; }
    // The answer of the last completion step.
    const platform::Outcome& StepOutcome() const { return stepOutcome_; }

    int FunctionX = 0;
    int RecType = 0;
    int ChanX = 0;
    int LayerX = 0;
    int PrNo = 0;
    bool BarVisible = true;

private:
    void TimerFired() override;
    void Cancelled() override;
    int arg(Arg a) const;
    platform::Outcome runStep(bool succeeded);

    platform::Outcome stepOutcome_;
    bool spoolMode_ = false;
};

}  // namespace ProgressTransaction
