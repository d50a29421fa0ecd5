#pragma once
// The progress bar of a calling window while a long walk over object ids runs (the bulk sends with
// dependencies and the dependency listings). The window hands its bar in; a walk shows it, sets it
// to the id being examined, and hides it when done. The bar also carries the window's cancel: a
// walk asks after every id and stops when the user has cancelled.

class PBarClass {
public:
    virtual ~PBarClass() = default;
    virtual void SetVisible(bool /*visible*/) {}
    virtual void SetValue(int /*value*/) {}
    virtual bool Cancelled() const { return false; }
};
