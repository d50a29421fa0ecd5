/*
 * Holds each range dialog in a function-local QPointer, which turns null by itself when its window
 * is deleted, so null always means that a new dialog must be built. An opening call first deletes
 * a hidden dialog, then builds one if none is left, and finally shows it. The kind and bank reach
 * only a newly built dialog's logic. Large and mixed spools use the same transmit instance, while
 * small ones go to the separate progress window.
 */
#include "ui/range_transfer_windows.h"

#include "model/views/spool_progress.h"
#include "ui/progress_window.h"

namespace RangeDialogs {

namespace {

const WindowLayout kReceiveLayout{
    "Receive",         QSize(397, 94),
    QRect(307, 61, 75, 20), QRect(), QRect(220, 61, 75, 20),
    QRect(15, 3, 367, 16),  QRect(15, 21, 367, 17), QRect(15, 41, 367, 16),
    QRect(53, 62, 36, 18),  QRect(116, 62, 36, 18), QRect(15, 63, 33, 18), QRect(94, 63, 18, 18),
    12, 11,
};

const WindowLayout kTransmitLayout{
    "Transmit",        QSize(409, 96),
    QRect(335, 62, 60, 20), QRect(265, 62, 60, 20), QRect(195, 62, 60, 20),
    QRect(15, 3, 367, 16),  QRect(15, 21, 380, 17), QRect(15, 41, 367, 15),
    QRect(53, 64, 36, 18),  QRect(116, 64, 36, 18), QRect(15, 65, 33, 18), QRect(94, 65, 18, 18),
    12, 12,
};

QPointer<M_REC>& receiveInstance() {
    static QPointer<M_REC> window;
    return window;
}

QPointer<M_TRN>& transmitInstance() {
    static QPointer<M_TRN> window;
    return window;
}

}  // namespace

M_REC::M_REC() : RangeDialogWindow(kReceiveLayout), logic_(*this) {}

M_TRN::M_TRN() : RangeDialogWindow(kTransmitLayout), logic_(*this) {}

// A dialog left hidden is done with: a fresh one takes its place (its logic lets go of the engine).
void M_REC_ShowMe(int kind, int bank) {
    // The delete nulls the QPointer, so the next test sees no window and builds one.
    if (receiveInstance() && !receiveInstance()->isVisible()) delete receiveInstance().data();
    if (!receiveInstance()) {
        receiveInstance() = new M_REC();
        // A dialog still visible skips this, so its range and any running receive stay as they
        // are.
        receiveInstance()->logic().ShowMe(kind, bank);
    }
    receiveInstance()->showMe();
}

void M_TRN_ShowMe(int kind, int bank) {
    if (transmitInstance() && !transmitInstance()->isVisible()) delete transmitInstance().data();
    if (!transmitInstance()) {
        transmitInstance() = new M_TRN();
        transmitInstance()->logic().ShowMe(kind, bank);
    }
    transmitInstance()->showMe();
}

M_REC* openReceiveWindow() { return receiveInstance().data(); }
M_TRN* openTransmitWindow() { return transmitInstance().data(); }

void SpoolWindowHost::Open(int kind, int maximum) {
    if (kind == SpoolStart::kSmall) {
        ProgressWindow::OpenSpool(maximum);
        return;
    }
    if (kind != SpoolStart::kLarge && kind != SpoolStart::kMixed) return;
    // A dialog closed at the end of an earlier transfer and not yet gone makes way for a fresh one.
    if (transmitInstance() && !transmitInstance()->isVisible()) delete transmitInstance().data();
    if (!transmitInstance()) transmitInstance() = new M_TRN();
    // Runs before the window is shown, so in mixed mode the range fields are hidden before it
    // appears.
    transmitInstance()->logic().Open(kind, maximum);
    transmitInstance()->showMe();
}

void releaseRangeDialogs() {
    // Deleting a null pointer does nothing, so this also works with either dialog absent.
    delete receiveInstance().data();
    delete transmitInstance().data();
}

}  // namespace RangeDialogs
