#pragma once
// The object librarian pane (LibControl) that the chooser windows of the small object kinds embed:
// it compares the instrument's bank of one kind with a buffer bank loaded from a file. The
// application attaches it to the change hub, and it puts the pane into the chooser that asks.

#include "model/core/change_hub.h"

namespace ObjectLibrarian {

class LibControl {
public:
    virtual ~LibControl() = default;
    // Sets the pane up for the object kind (its object-message code) on its first showing;
    // answers whether there is a pane to show.
    virtual bool InitializeLib(int kind) = 0;
};

// Asks the attached pane; with none attached there is no pane.
inline bool InitializeLib(int kind) {
    LibControl* pane = changeHub().view<LibControl>();
    return pane != nullptr && pane->InitializeLib(kind);
}

}  // namespace ObjectLibrarian
