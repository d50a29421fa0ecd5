#pragma once
// The receive (M_REC, "Receive", 397 x 94) and transmit (M_TRN, "Transmit", 409 x 96) range
// dialogs: each a RangeDialogWindow driven by its logic (range_receive.h, range_transmit.h), its
// handlers passing the user's actions on to that logic. One instance of each for the run; a use
// while it is open brings it to the front and leaves a running transfer alone.

#include <QPointer>

#include "model/views/spool_progress.h"
#include "ui/range/range_dialog_window.h"
#include "ui/range/range_receive.h"
#include "ui/range/range_transmit.h"

namespace RangeDialogs {

// The receive dialog.
class M_REC : public RangeDialogWindow {
    Q_OBJECT

public:
    M_REC();
    RangeReceive::Dialog& logic() { return logic_; }

protected:
    void StartCom_Action() override { logic_.Start(); }
    void CancelCom_Action() override { logic_.Cancel(); }
    void E_From_TextChange(const QString& text) override { logic_.FromChanged(text.toStdString()); }
    void E_To_TextChange(const QString& text) override { logic_.ToChanged(text.toStdString()); }

private:
    RangeReceive::Dialog logic_;
};

// The transmit dialog.
class M_TRN : public RangeDialogWindow {
    Q_OBJECT

public:
    M_TRN();
    RangeTransmit::Dialog& logic() { return logic_; }

protected:
    void StartCom_Action() override { logic_.StartSending(); }
    void StopCom_Action() override { logic_.Stop(); }
    void CancelCom_Action() override { logic_.Cancel(); }
    void E_From_TextChange(const QString& text) override { logic_.FromChanged(text.toStdString()); }
    void E_To_TextChange(const QString& text) override { logic_.ToChanged(text.toStdString()); }

private:
    RangeTransmit::Dialog logic_;
};

// Opens the dialog for a kind code, shown application-modal; the receive dialog's kind 1 reads the
// bank, the transmit dialog reads none.
void M_REC_ShowMe(int kind, int bank);
void M_TRN_ShowMe(int kind, int bank);
// The open dialogs, nullptr when none.
M_REC* openReceiveWindow();
M_TRN* openTransmitWindow();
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
