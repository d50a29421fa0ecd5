/*
 * Keeps a toolbar button's look and pressed state and turns a press and release into a command,
 * reporting through callbacks that may be unset.
 */
#include "widgets/mixer/status_button_model.h"

namespace Widgets::Mixer {

void StatusButtonModel::Initialize(const std::string& caption, int command, unsigned backOff, unsigned backDown,
                                   unsigned fore, unsigned upFrame, unsigned downFrame, int style) {
    Value = false;
    Caption = caption;
    CommandFlag = command;
    Down = false;
    BackColor = backOff;
    BackColorDn = backDown;
    ForeColor = fore;
    UpFrame = upFrame;
    DnFrame = downFrame;
    Style = style;
    if (style == kStatusStylePicture) HasBackGround = true;
    SetJustific(36, 12);
}

void StatusButtonModel::SetCaption(const std::string& caption) {
    Caption = caption;
    call(reDraw);
}

void StatusButtonModel::SetValue(bool on, unsigned backOn, unsigned foreOn) {
    BackColorOn = backOn;
    ForeColorOn = foreOn;
    Value = on;
    call(reDraw);
}

void StatusButtonModel::SetJustific(int justification, int fontSize) {
    Justific = justification;
    FontSize = fontSize;
}

bool StatusButtonModel::MouseDown(int /*x*/, int /*y*/) {
    Down = true;
    call(refreshNow);
    return true;
}

void StatusButtonModel::MouseUp(int x, int y, int w, int h) {
    Down = false;
    call(refreshNow);
    // The point must lie in 1 to w - 1 and 1 to h - 1, so row 0 and column 0 do not count. With h
    // = 18, a release at y = 5 reports 5 - 18 = -13, measured from the bottom edge.
    if (1 <= x && x < w && 1 <= y && y < h && StsButAct) StsButAct(CommandFlag, x, y - h);
}

}  // namespace Widgets::Mixer
