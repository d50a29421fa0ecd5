#pragma once
// The value of the grouped layer parameter control and the ways a host stores one: SetValue
// confirms a value, writing Value sets one silently, writing ValueQ sets one and raises the change
// event. The control keeps one of these and forwards to it; each write answers what the control
// must do next (repaint, raise ValueChanged).

#include <cstdint>

struct GroupedControlValue {
    std::int64_t mValue = 0;  // the current value
    std::int64_t nValue = 0;  // the value the host last confirmed; -999 after Init: none yet
    std::int64_t Min = 0;
    std::int64_t Max = 0;

    // mValue := v; a value at or above Min that differs from nValue is confirmed (nValue := v) and
    // answers true: repaint. Any other value is stored unconfirmed and answers false.
    bool SetValue(std::int64_t v);

    // Writing Value: mValue := v, then SetValue(v). No event. Answers whether to repaint.
    bool writeValue(std::int64_t v);

    struct Raised {
        bool repaint = false;
        std::int64_t changed = 0;  // the value of the ValueChanged event, raised on every write
    };
    // Writing ValueQ: raises ValueChanged on every write, also when the value does not change. A
    // value outside Min..Max is clamped into it (to Max, then to Min), not refused: the write still
    // raises its event, but the host, which applies what the event carries to the layers and sends
    // it to the instrument, never gets a value outside the range.
    Raised writeValueQ(std::int64_t v);
};
