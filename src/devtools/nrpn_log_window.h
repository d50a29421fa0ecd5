#pragma once
// The parameter message log window DebNRPN, "NRPNs": the list ListN of the rows of NrpnLog::Model,
// "Clear" (BevelButton2) and "Copy to Clipbd" (BevelButton1), which puts every row on the clipboard.
// From its open event to its close it listens to Subject::ParameterMessageLog, so
// DebNRPN_win is 1 exactly while it is open. A message handed to ShowMe only joins the model; the
// list shows the new rows a moment later, so that a burst of messages costs one redraw.
// Closing the window discards it with its rows.

#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <optional>

#include "devtools/nrpn/nrpn_log_model.h"
#include "model/core/change_hub.h"

class QListWidget;
class QPushButton;

namespace Devtools {

class ParameterLogWindow : public QWidget {
public:
    static constexpr int kWidth = 605;
    static constexpr int kHeight = 300;
    static constexpr int kRedrawDelayMs = 30;

    ParameterLogWindow();

    // Appends the row of one parameter-change message, given as the sender's arguments: the MIDI
    // channel, object, sub-object, the three address parts and the value's high and low 7 bits.
    void ShowMe(int channel, int object, int sub, int address1, int address2, int address3, int high, int low);
    void BevelButton2_Action();  // "Clear"
    void BevelButton1_Action();  // "Copy to Clipbd"

    // Shows the rows the model took since the last redraw (the redraw timer's action).
    void ShowNewRows();

    const NrpnLog::Model& model() const { return model_; }
    QListWidget* ListN() const { return list_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    NrpnLog::Model model_;
    QListWidget* list_;
    QPushButton* clear_;
    QPushButton* copy_;
    QTimer redraw_;
    std::size_t shownDropped_ = 0;
    Subscription attached_;  // while open: DebNRPN_win() is 1
};

}  // namespace Devtools
