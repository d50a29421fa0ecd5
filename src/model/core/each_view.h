#pragma once
// Calls on the views of a kind where several windows attach one interface and each implements
// its part of it (the window openers, the choosers, the transfer windows): a member a view
// does not implement does nothing, or answers false.

#include "model/core/change_hub.h"

// Calls the member on each attached view of its kind, in attach order, with the arguments.
template <class View, class... Params, class... Args>
void callEach(void (View::*member)(Params...), Args&&... args) {
    changeHub().forEach<View>([&](View& each) { (each.*member)(args...); });
}

// Calls the member on the attached views of its kind, in attach order, until one answers true
// (it took the call); whether one did.
template <class View, class... Params, class... Args>
bool takenByOne(bool (View::*member)(Params...), Args&&... args) {
    bool taken = false;
    changeHub().forEach<View>([&](View& each) {
        if (!taken) taken = (each.*member)(args...);
    });
    return taken;
}
