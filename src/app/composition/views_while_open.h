#pragma once
// How the composition root attaches views: a door made for the run (attachForRun, reattachForRun),
// and the views a window of a type is while it is open (whileOpen, whileInPhase, partWhileOpen:
// model/core/window_views.h).

#include "model/core/change_hub.h"
#include "model/core/window_views.h"

namespace Composition {

// Attaches the door as a view of the kind; attaching it again (a test wiring the run twice) leaves
// it attached once, in its place.
template <class Kind>
void attachForRun(Kind& door) {
    changeHub().attach<Kind>(&door);
}

// The same, where attaching it again makes it the latest view of its kind.
template <class Kind>
void reattachForRun(Kind& door) {
    changeHub().detach<Kind>(&door);
    changeHub().attach<Kind>(&door);
}

// While a window of the type is open (in the phase) it is a view of each of the kinds.
template <class Window, class Phase, class... Kinds>
void whileInPhase() {
    WindowViews<Window, Phase>::install([](Window& window) { (changeHub().attach<Kinds>(&window), ...); },
                                        [](Window& window) { (changeHub().detach<Kinds>(&window), ...); });
}

// While a window of the type is open, the part its member function gives is a view of the kind.
template <class Window, class Kind, auto part>
void partWhileOpen() {
    WindowViews<Window>::install([](Window& window) { changeHub().attach<Kind>(&(window.*part)()); },
                                 [](Window& window) { changeHub().detach<Kind>(&(window.*part)()); });
}

template <class Window, class... Kinds>
void whileOpen() {
    whileInPhase<Window, Window, Kinds...>();
}

}  // namespace Composition
