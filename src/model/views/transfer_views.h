#pragma once
// The windows that the object requests and commands reach beyond the instrument: the progress
// window that reads whole objects, the write-effect-chain dialog, the zone summaries of the setup
// browser and the main window's program display. Windows implement the interface and attach it to
// the change hub; with none attached every call does nothing (no window is open).

#include <string>

class TransferView {
public:
    virtual ~TransferView() = default;
    // The progress window (M_BAR_PN.ShowRecR): opens for the operation of `code` with its kind and
    // three values, starts it and shows itself modally. By default it reaches the attached transfer
    // windows (transfer_window_views.h), so a view that shows programs need not know the progress
    // window.
    virtual void ShowRecR(int code, int kind, int a, int b, int c);
    // The write-effect-chain dialog: its status label shows `text`.
    virtual void SetWriteFXStatus(const std::string& /*text*/) {}
    // The write-effect-chain dialog hands its progress bar, status label and close timer to the
    // object-message engine and has it read the one stored object `id` of object-message kind `kind`.
    virtual void ReadIntoWriteFX(int /*kind*/, int /*id*/) {}
    // The setup browser shows the zone summaries of stored setup `id` of the object store.
    virtual void ShowStoredSetupSummary(int /*id*/) {}
    // The main window shows stored program `id` as the program selected on `channel`.
    virtual void Select_Prg_Program(int /*channel*/, int /*id*/) {}
};
