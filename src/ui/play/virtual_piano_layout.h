#pragma once
// The places of the on-screen keyboard window's controls, as it opens and after a resize: the
// keyboard takes the width left of the read-outs, which follow its right edge.

#include <initializer_list>

#include "platform/data/rect.h"

namespace VirtualPiano {

inline constexpr int kWidth = 841;
inline constexpr int kHeight = 120;
inline constexpr int kMinWidth = 200;
inline constexpr int kMaxWidth = 1480;

struct Places {
    platform::Rect SlidWh{10, 10, 18, 90};
    platform::Rect SlidMd{37, 10, 19, 90};
    platform::Rect GrandP{70, 8, 639, 108};
    platform::Rect SusBut{718, 6, 53, 20};
    platform::Rect MIDIbox{719, 29, 40, 13};
    platform::Rect LabVol{719, 48, 46, 13};
    platform::Rect LabOct{719, 65, 53, 13};
    platform::Rect LabChor1{724, 83, 69, 13};
    platform::Rect LabChord{719, 99, 74, 16};
    platform::Rect CTrans{783, 7, 17, 18};
    platform::Rect Slid{805, 21, 30, 82};
};

// The places as the window opens.
inline constexpr Places kOpening{};

// A place that would reach past the window's right edge is moved back inside it.
constexpr void keepInside(platform::Rect& place, int width) {
    if (place.left + place.width > width) place.left = width - place.width;
}

// ResizeMe: the places for a window `width` wide. The keyboard is 146 px narrower than the window;
// the read-outs, SUSTAIN, the chord and the pop-up slider follow its right edge, inside the window
// (the chord's caption and the pop-up slider would reach 4 and 8 px past it), so that the window
// has nothing to scroll to and keeps the height its parts need.
constexpr Places ResizeMe(const Places& now, int width) {
    Places places = now;
    places.GrandP.width = width - 146;
    const int r = places.GrandP.left + places.GrandP.width;
    places.CTrans.left = r + 50;
    for (platform::Rect* place : {&places.MIDIbox, &places.LabOct, &places.LabVol, &places.LabChor1, &places.LabChord,
                                  &places.SusBut}) {
        place->left = r + 6;
    }
    places.Slid.left = r + 54;
    for (platform::Rect* place : {&places.LabChord, &places.Slid, &places.CTrans}) keepInside(*place, width);
    return places;
}

}  // namespace VirtualPiano
