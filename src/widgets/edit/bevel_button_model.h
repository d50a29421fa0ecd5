#pragma once
// What the channel button and the layer selection button decide without a screen: whether a
// release clicks, where the channel button's caption starts, and which face each button shows
// with its caption's place, weight and colour.

#include <cstddef>

namespace Widgets::BevelButtons {

// The mouse between press and release. A release raises Click only inside the control, so a press
// can be abandoned by moving away before letting go.
struct Press {
    bool mDown = false;

    void down() { mDown = true; }
    // Ends the press; true when (x, y) lies within the w x h control.
    bool up(int x, int y, int w, int h);
};

// The channel button's caption start: 6 when not centred, else the control's width less 5.5 pixels
// per byte of the caption (truncated toward zero), halved toward zero; negative when it is wider.
int captionLeft(bool notCentered, int width, std::size_t captionBytes);

// How a face draws: pressed or raised, and its caption.
struct Face {
    bool pressed = false;
    bool bold = false;
    bool selectedColour = false;  // the caption takes the selected colour instead of the plain one
    int captionX = 0;
    int baseline = 0;
};

// The channel button: pressed while held or while Bold marks the current channel; bold only when
// Bold; the pressed caption is in the selected colour, one pixel right and lower.
Face channelFace(bool mDown, bool bold, bool selected, int capLeft, int fontSize);

// The layer selection button: pressed while selected (mValue) or held; never bold; the caption
// at x 4 (pressed 5), baseline FontSize + FondOffset (pressed one lower).
Face layerFace(bool mValue, bool mDown, int fontSize, int fondOffset);

}  // namespace Widgets::BevelButtons
