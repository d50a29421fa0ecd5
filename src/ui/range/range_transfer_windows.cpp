#include "ui/range/range_transfer_windows.h"

#include "model/views/spool_progress.h"
#include "ui/transaction/progress_window.h"
#include "widgets/windows/single_window.h"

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

using ReceiveSingle = Widgets::SingleWindow<M_REC>;
using TransmitSingle = Widgets::SingleWindow<M_TRN>;

// A dialog left hidden is done with: it goes, so that a fresh one takes its place (its logic lets go
// of the engine).
template <class W>
void dropHidden() {
    const W* window = Widgets::SingleWindow<W>::existing();
    if (window != nullptr && !window->isVisible()) Widgets::SingleWindow<W>::release();
}

}  // namespace

M_REC::M_REC() : RangeDialogWindow(kReceiveLayout), logic_(*this) {}

M_TRN::M_TRN() : RangeDialogWindow(kTransmitLayout), logic_(*this) {}

void M_REC_ShowMe(int kind, int bank) {
    dropHidden<M_REC>();
    const bool fresh = !ReceiveSingle::exists();
    M_REC& window = ReceiveSingle::get();
    if (fresh) window.logic().ShowMe(kind, bank);
    window.showMe();
}

void M_TRN_ShowMe(int kind, int bank) {
    dropHidden<M_TRN>();
    const bool fresh = !TransmitSingle::exists();
    M_TRN& window = TransmitSingle::get();
    if (fresh) window.logic().ShowMe(kind, bank);
    window.showMe();
}

M_REC* openReceiveWindow() { return ReceiveSingle::existing(); }
M_TRN* openTransmitWindow() { return TransmitSingle::existing(); }

void SpoolWindowHost::Open(int kind, int maximum) {
    if (kind == SpoolStart::kSmall) {
        ProgressWindow::OpenSpool(maximum);
        return;
    }
    if (kind != SpoolStart::kLarge && kind != SpoolStart::kMixed) return;
    // A dialog closed at the end of an earlier transfer and not yet gone makes way for a fresh one.
    dropHidden<M_TRN>();
    M_TRN& window = TransmitSingle::get();
    window.logic().Open(kind, maximum);
    window.showMe();
}

void releaseRangeDialogs() {
    ReceiveSingle::release();
    TransmitSingle::release();
}

}  // namespace RangeDialogs
