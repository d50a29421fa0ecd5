#pragma once
// The logic of the wait window (M_REC_SM): it reads the program in edit of a channel (record type
// 205) or the chain in edit (502) and, once the read has succeeded, runs the named step:
//   "AddLib"          the program in edit, in its stored form, goes to the program library;
//   "LMix"            the open layer mixer rebuilds its columns that show an effect parameter of the
//                     layer (announced as Subject::LayerMixerColumn, one change per column);
//   "saveas"          the chain in edit is saved to a file through the save dialog;
//   "LoadToPrgLoader" the program in edit goes to the program loader's container.
// The status line says what the window waits for ("Receiving Program...", "Receiving FX Chain...").
// After a failure the step never runs, the window closes and why goes to the notice channel, as a
// problem of the step does; Escape or Return (CloseMe) closes the window without the step. The Qt
// window (ui/transaction/wait_window.h) shows it, modally for ShowMeModal.

#include <string>

#include "editing/core/views/window_transaction.h"
#include "platform/dialogs/problem.h"

namespace WaitTransaction {

inline const std::string kAddLib = "AddLib";
inline const std::string kLayerMixer = "LMix";
inline const std::string kSaveChainAs = "saveas";
inline const std::string kLoadToProgramLoader = "LoadToPrgLoader";

class Window : public TransactionWindows::WindowTransaction {
public:
    explicit Window(TransactionWindows::WindowView& view);

    // Starts the read of record type `code` (205 the program in edit on `channel`, 502 the chain
    // in edit) for the step `name`. Refused (TransactionWindows::kBusyText, nothing started) while
    // another transaction runs. The spare arguments are not kept.
    [[nodiscard]] platform::Outcome ShowMe(const std::string& name, int code, int channel, int layer, int number,
                                           int spare1 = 0, int spare2 = 0);
    // The step, run by the close timer only after a success; answers the step's problem.
    platform::Outcome Actions();
    // Escape or Return: no step runs.
    void CloseMe() { Cancel(); }
    const platform::Outcome& StepOutcome() const { return stepOutcome_; }

    int PrNo = 0;
    int RecType = 0;
    int LayerX = 0;
    std::string FunctionX;
    int ChanX = 0;

private:
    void TimerFired() override;
    platform::Outcome runStep();

    platform::Outcome stepOutcome_;
};

// "AddLib": the program in edit on `channel` converted to a stored program and handed to the
// program library under its main category.
platform::Outcome AddEditProgramToLibrary(int channel);

}  // namespace WaitTransaction
