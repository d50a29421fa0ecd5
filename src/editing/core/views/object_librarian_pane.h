#pragma once
// The object librarian pane (LibControl) that the chooser windows of the small object kinds embed:
// it compares the instrument's bank of one kind with a buffer bank loaded from a file. The
// application installs it at start-up, and it puts the pane into the chooser that asks.

#include "model/core/installed_pointer.h"

namespace ObjectLibrarian {

class LibControl {
public:
    virtual ~LibControl() = default;
    // Sets the pane up for the object kind (its object-message code) on its first showing;
    // answers whether there is a pane to show.
    virtual bool InitializeLib(int kind) = 0;
};

// The pane that is asked from now on (nullptr: none).
inline void installLibControl(LibControl* pane) { InstalledPointer<LibControl>::install(pane); }

// Asks the installed pane; with none installed there is no pane.
inline bool InitializeLib(int kind) {
    LibControl* pane = InstalledPointer<LibControl>::get();
    return pane != nullptr && pane->InitializeLib(kind);
}

}  // namespace ObjectLibrarian
