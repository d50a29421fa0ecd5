#pragma once
// The receive ("Receive", 397 x 94) and transmit ("Transmit", 409 x 96) range dialogs: each a
// RangeDialogWindow driven by its logic (range_receive.h, range_transmit.h). One instance of each
// for the run; a use while it is open brings it to the front and leaves a running transfer alone.

#include <QPointer>

#include "ui/range_dialog_window.h"
#include "ui/range_receive.h"
#include "ui/range_transmit.h"

namespace RangeDialogs {

class ReceiveWindow : public RangeDialogWindow {
    Q_OBJECT

public:
    ReceiveWindow();
    RangeReceive::Dialog& logic() { return logic_; }

private:
    RangeReceive::Dialog logic_;
};

class TransmitWindow : public RangeDialogWindow {
    Q_OBJECT

public:
    TransmitWindow();
    RangeTransmit::Dialog& logic() { return logic_; }

private:
    RangeTransmit::Dialog logic_;
};

// Opens the dialog for a kind code (and, for kind 1, a bank), shown application-modal.
void M_REC_ShowMe(int kind, int bank);
void M_TRN_ShowMe(int kind, int bank);
// The open dialogs, nullptr when none.
ReceiveWindow* openReceiveWindow();
TransmitWindow* openTransmitWindow();
// The progress window of spools that other parts of the program start in the large or the mixed
// mode: the transmit dialog opens (without its range fields in the mixed mode) and takes the
// spool's progress until the spool closes it. Attached to the change hub for the run; an open
// transmit dialog, attached later, takes precedence.
class SpoolWindowHost : public SpoolProgress {
public:
    void Open(int kind, int maximum) override;
};

// Deletes both dialogs when they exist (tests; shut-down).
void releaseRangeDialogs();

}  // namespace RangeDialogs
