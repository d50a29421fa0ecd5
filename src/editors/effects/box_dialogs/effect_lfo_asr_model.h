#pragma once
// The LFO and ASR window's tables: the twenty controls in painting and hit-test order, the three
// section frames of the panel, the two envelope graphics' places, and how the six ASR times and the
// envelope handles find each other (handle 1 delay, 2 attack, 3 release).

#include <array>
#include <cstdint>
#include <optional>

#include "editors/effects/box_dialogs/effect_window_look.h"

namespace FXALFOModel {

inline constexpr int kPanelWidth = 486;
using EffectWindowLook::kPanelHeight;

// CntP: the parameter indices of the twenty controls, which are their base block bytes too.
inline constexpr std::array<int, 20> kCells{4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 20, 21, 22, 23, 25, 28, 29, 30, 31, 33};

struct Section {
    const char* caption;
    int x, y, width, height;
};
inline constexpr std::array<Section, 3> kSections{{
    {"ASR", 8, 7, 470, 149}, {"LFO 1", 8, 160, 470, 103}, {"LFO 2", 8, 267, 470, 103}}};
inline constexpr int kSectionCaptionX = 26;
inline constexpr int kSectionCaptionBaseline = 21;
inline constexpr std::uint32_t kSectionCaptionColour = 0xBBF3FD;

struct Place {
    int x, y, width, height;
};
inline constexpr std::array<Place, 2> kEnvelopes{{{33, 88, 205, 48}, {251, 88, 205, 48}}};
inline constexpr std::array<Place, 2> kRowLabels{{{33, 40, 44, 15}, {33, 65, 44, 15}}};
inline constexpr int kEnvelopeMaxX = 249;
inline constexpr int kEnvelopeMaxY = 100;

// The three times of each envelope: delay, attack, release.
inline constexpr std::array<std::array<int, 3>, 2> kEnvelopeTimes{{{22, 23, 25}, {30, 31, 33}}};

struct Handle {
    int envelope;  // 0 ASR 1, 1 ASR 2
    int point;     // 1 delay, 2 attack, 3 release
};
// The envelope handle that shows the time of a parameter index; nothing for another index.
std::optional<Handle> HandleOf(int index);
// The parameter index of an envelope's handle; nothing for another envelope or point.
std::optional<int> IndexOf(int envelope, int point);

}  // namespace FXALFOModel
