#pragma once
// The window of the receive and transmit range dialogs: a fixed-size application-modal dialog with
// a title line, a progress bar, a status line, the "From" and "To" fields with their labels and the
// Start, Cancel and (transmit only) Stop buttons, placed from a layout given as data. It shows what
// the dialog's logic tells it (RangeDialogView) and calls its handlers on the user's actions. The
// close box acts as Cancel; the window closes for good only when the logic says so, and it is
// deleted on closing.

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>

#include "ui/range/range_dialog_view.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace RangeDialogs {

struct WindowLayout {
    const char* windowTitle;
    QSize size;
    QRect start, stop, cancel;  // an empty stop: no Stop button
    QRect title, bar, status;
    QRect from, to, fromLabel, toLabel;
    int titlePoint;             // font sizes (pixels) of the title and the status line
    int statusPoint;
};

class RangeDialogWindow : public QDialog, public RangeDialogView {
    Q_OBJECT

public:
    explicit RangeDialogWindow(const WindowLayout& layout);

    void ShowTitle(const std::string& text) override;
    void ShowRange(const std::string& from, const std::string& to) override;
    void SetStatus(const std::string& text) override;
    void SetBarMaximum(int maximum) override;
    void SetBarValue(int value) override;
    void SetStartEnabled(bool enabled) override;
    void HideRange() override;
    void CloseWindow() override;

    // Shows the window application-modal and returns at once.
    void showMe();

    QPushButton* StartCom = nullptr;
    QPushButton* StopCom = nullptr;
    QPushButton* CancelCom = nullptr;
    QLabel* StatT = nullptr;
    QLabel* Stat = nullptr;
    QProgressBar* PBar = nullptr;
    QLineEdit* E_From = nullptr;
    QLineEdit* E_To = nullptr;
    QLabel* E_From_lab = nullptr;
    QLabel* E_To_Lab = nullptr;

protected:
    // The handlers of the buttons and fields, called from their signals; each dialog overrides the
    // ones it acts on (the receive dialog has no Stop button).
    virtual void StartCom_Action() {}
    virtual void StopCom_Action() {}
    virtual void CancelCom_Action() {}
    virtual void E_From_TextChange(const QString& /*text*/) {}
    virtual void E_To_TextChange(const QString& /*text*/) {}

    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Escape: as Cancel

private:
    // A status text longer than its line wraps: the line grows, and the window with the controls
    // below it, until the whole text shows.
    void fitStatus();

    WindowLayout layout_;
    int statusGrowth_ = 0;
    bool closing_ = false;
};

}  // namespace RangeDialogs
