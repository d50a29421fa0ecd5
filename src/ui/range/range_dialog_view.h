#pragma once
// What the receive and transmit range dialogs show, as their windows implement it; the dialogs'
// logic (range_receive.h, range_transmit.h) drives it. Tests record the calls.

#include <string>

class RangeDialogView {
public:
    virtual ~RangeDialogView() = default;
    virtual void ShowTitle(const std::string& /*text*/) {}
    virtual void ShowRange(const std::string& /*from*/, const std::string& /*to*/) {}
    virtual void SetStatus(const std::string& /*text*/) {}
    virtual void SetBarMaximum(int /*maximum*/) {}
    virtual void SetBarValue(int /*value*/) {}
    virtual void SetStartEnabled(bool /*enabled*/) {}
    // The range fields and their labels disappear (the spool's mixed mode).
    virtual void HideRange() {}
    // The dialog's work is over: the window closes for good.
    virtual void CloseWindow() {}
};
