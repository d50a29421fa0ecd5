#pragma once
// What a receive transfer shows beyond its attached controls: once the store has taken a received
// program or setup, the main window repaints its grid. The app attaches it on the change hub.

class ObjectReceiveView {
public:
    virtual ~ObjectReceiveView() = default;
    virtual void RepaintProgramGrid() {}
    virtual void RepaintSetupGrid() {}
};
