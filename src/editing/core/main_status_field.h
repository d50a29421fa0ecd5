#pragma once
// The main window's status field as the windows below the application reach it: the main window
// attaches itself as this view while it is open. Without one, clearing does nothing.

namespace MainStatusField {

class View {
public:
    virtual ~View() = default;
    virtual void ClearStatus() = 0;
};

// Empties the main window's status field.
void Clear();

}  // namespace MainStatusField
