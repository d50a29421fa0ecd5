#pragma once
// The spoken interface's paste window (WinCopyROZ): a window of 515 x 133 with the source list
// (SearC), the list of the chosen source's layers or zones (SearL, hidden until a source is
// chosen), "OK" and "Cancel". Tab in a list chooses its row (Shift-Tab only moves back), every
// focus and every text change is spoken, and OK, Cancel and Escape close the window 100 ms later.
// A request of the source that the instrument leaves unanswered or refuses is told on a line
// between the lists and the buttons, and spoken.
// The logic is RozPaste::WinCopyROZModel (roz_paste_model.h); this window shows it and hands it its
// events. While the window exists the model is the zone display's zone-copy window (at the slot
// SetupDisplay::kSpokenPaste).
//
// The layer and zone menu handlers open it in place of the graphic paste dialogs while a flag of the
// spoken interface is set (editState().V_M, set while the spoken interface's windows are open:
// spoken_windows.h), so the users of the spoken list menu reach it.

#include <QWidget>

#include <memory>
#include <string>

#include "access/roz_paste_model.h"
#include "model/core/change_hub.h"
#include "model/core/window_views.h"
#include "model/views/transaction_views.h"

class AnswerStatusLabel;
class QComboBox;
class QPushButton;

namespace RozPaste {

class WinCopyROZ final : public QWidget, public Window, private StatusLabel {
public:
    static constexpr int kWidth = 515;
    static constexpr int kHeight = 133;

    WinCopyROZ();
    ~WinCopyROZ() override;

    WinCopyROZModel& model() { return model_; }
    // From its making to its close.
    bool isOpen() const { return zoneCopy_ != nullptr; }
    QComboBox* SearC() const { return searC_; }
    QComboBox* SearL() const { return searL_; }
    QPushButton* VMOK() const { return ok_; }
    QPushButton* ExitC() const { return cancel_; }
    AnswerStatusLabel* AnswerStatus() const { return status_; }

    // The openings of the two kinds, then the window shown with the focus.
    void ShowMeP(const std::string& mode, int channel, int layer);
    void ShowMeS(const std::string& mode, int zone);

    // Window
    void CloseWindow() override { close(); }
    void PartsListed() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The zone display shows arriving zones again from the close on.
    void closeEvent(QCloseEvent* event) override;

private:
    // StatusLabel: the model's status text, shown and spoken.
    void SetText(const std::string& text) override;

    void showSources();
    void showParts();
    void showModel();
    void apply();

    WinCopyROZModel model_{this};
    std::unique_ptr<OpenViews<WinCopyROZ>> zoneCopy_;
    QComboBox* searC_ = nullptr;
    QComboBox* searL_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    AnswerStatusLabel* status_ = nullptr;
    bool filling_ = false;  // rows are being replaced: no change goes to the model
};

// The window, made on first use; a closed window is made anew, with empty lists.
WinCopyROZ& WinCopyROZInstance();
WinCopyROZ* existing();
void release();

}  // namespace RozPaste
