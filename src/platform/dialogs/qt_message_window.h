#pragma once
// The message window as a Qt dialog: 453 x 87, titled as its caller asks ("-" as designed), the text label over the buttons "No",
// "Yes" and "Cancel" at their fixed places. Return presses "Cancel", the default button; Escape
// answers nothing and leaves the box open. The answer logic is in message_window.h.

#include <QDialog>

#include <array>
#include <optional>
#include <string>

#include "platform/dialogs/message_window.h"

class QLabel;
class QPushButton;

namespace platform {

class MessageWindowDialog final : public QDialog {
public:
    MessageWindowDialog(const std::string& text, bool withNo, QWidget* parent = nullptr,
                        const std::string& title = MsgWin::kDesignTitle);

    // The button pressed during this showing, by its index (0 Cancel, 1 Yes, 2 No).
    std::optional<int> pressed() const { return pressed_; }

    QLabel* Stat() const { return stat_; }
    QPushButton* PushB(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PushB_Action(int index);

    QLabel* stat_ = nullptr;
    std::array<QPushButton*, 3> buttons_{};
    std::optional<int> pressed_;
};

// Shows a fresh box modally and answers the button pressed, nothing when it closed without one.
std::optional<int> showMessageWindow(const std::string& text, bool withNo,
                                     const std::string& title = MsgWin::kDesignTitle);

}  // namespace platform
