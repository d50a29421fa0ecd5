#pragma once
// StsBut's state and input without Qt: a flat toolbar button of the mixer with a short caption, drawn
// as text (style 0) or as a picture (style 9), held while the mouse is down and on or off by SetValue.
// A release inside raises StsButAct with the command number, x and y minus the height.

#include <functional>
#include <string>

namespace Widgets::Mixer {

inline constexpr int kStatusStyleText = 0;
inline constexpr int kStatusStylePicture = 9;

class StatusButtonModel {
public:
    void Initialize(const std::string& caption, int command, unsigned backOff, unsigned backDown, unsigned fore,
                    unsigned upFrame, unsigned downFrame, int style);
    void SetCaption(const std::string& caption);
    void SetValue(bool on, unsigned backOn, unsigned foreOn);
    void SetJustific(int justification, int fontSize);

    bool MouseDown(int x, int y);
    void MouseUp(int x, int y, int w, int h);

    // StsButAct(command, x, y - height).
    std::function<void(int command, int x, int y)> StsButAct;
    std::function<void()> reDraw;
    std::function<void()> refreshNow;

    std::string Caption;
    bool Value = false;
    int FontSize = 0;
    int Justific = 0;
    int leftOffset = 0;
    int topOffset = 0;
    unsigned BackColorOn = 0;
    unsigned ForeColorOn = 0;
    bool Down = false;
    int Style = 0;
    unsigned BackColorDn = 0;
    unsigned DnFrame = 0;
    unsigned ForeColor = 0;
    unsigned UpFrame = 0;
    unsigned BackColor = 0;
    bool HasBackGround = false;  // style 9 gives the button a blank 10 x 10 picture
    int CommandFlag = 0;

private:
    static void call(const std::function<void()>& f) {
        if (f) f();
    }
};

}  // namespace Widgets::Mixer
