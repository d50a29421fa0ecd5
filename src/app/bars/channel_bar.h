#pragma once
// The channel bar ChannelCon (SETCH): the main window's overlay for choosing the MIDI channel. When
// shown it covers the window with a dimmed layer on which stand a framed bar with "Select Channel:"
// and sixteen channel buttons, and "OK" to its right. A channel button makes its channel current
// and leaves the bar open; "OK" or a mouse-down outside the bar closes it. While it is shown the
// program bank panel's frames and the mode bar are disabled (through the host's callback).
// Places come from channel_bar_layout.h, actions from main_bar_actions.h.

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

class Button_Class;
class ButtonChanClass;
class LabelClass;

namespace app {

class ChannelCon : public QWidget {
    Q_OBJECT
public:
    // setPanelsEnabled enables or disables the program panel's frames and the mode bar.
    ChannelCon(QWidget* parent, std::function<void(bool)> setPanelsEnabled);

    QWidget* BarCan4() const { return bar_; }
    ButtonChanClass* ChanBut(int index) const;
    LabelClass* Lab(int index) const { return index == 0 ? label_ : nullptr; }
    Button_Class* ExitC() const { return ok_; }

    // Covers the parent, places the bar and "OK", disables the panels and shows itself.
    void ShowMe();
    // Parks itself off the window, enables the panels and hides itself.
    void HideMe();
    void ChanButClick(int channel);
    void BarButClick(int code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ChanBut_Click(const ButtonChanClass& button);
    void ExitC_Click();

    std::function<void(bool)> setPanelsEnabled_;
    QWidget* bar_ = nullptr;
    LabelClass* label_ = nullptr;
    std::array<ButtonChanClass*, 16> buttons_{};
    Button_Class* ok_ = nullptr;
};

}  // namespace app
