#pragma once
// The state of the algorithm window's input/output button (no Qt): a count button (one or two lines)
// or the output-mode button (N or S), its shown value, the pressed flag, the picture each state
// shows, and the toggle of a release inside the button.

#include <optional>
#include <string>

namespace Widgets {

struct AlgInOutButtonModel {
    int Value = 0;        // 0 or 1; any other value shows no picture
    bool OutMod = false;  // false: a count button; true: the output-mode button
    bool mDown = false;   // the mouse button is held down on the button

    // The name of the picture the button shows now (pressed while mDown); empty for a Value other
    // than 0 and 1.
    std::string pictureName() const;
    // Takes the press.
    void MouseDown() { mDown = true; }
    // A release at (x, y) of a w x h button; the edges count as inside. Inside, Value turns to 1
    // from 0 and to 0 from anything else, and the new value is returned for ChangeValue; outside,
    // nothing changes and nothing is returned.
    std::optional<int> MouseUp(int x, int y, int w, int h);
};

}  // namespace Widgets
