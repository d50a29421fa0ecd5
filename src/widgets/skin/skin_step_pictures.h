#pragma once
// The skin's pictures of the step pattern editor's strips:
//   patLedNil, patLedGn, patLedOg, patLedYe   a step light off, green, orange, yellow       19 x 16
//   ArrOrangUp, ArrOrangUpB                   an up arrow, released and pressed              13 x 10
//   ArrOrangDn, ArrOrangDnB                   a down arrow, released and pressed             13 x 10
// The arrows are transparent around the arrow head.

#include <QImage>

#include <functional>
#include <map>
#include <string>

namespace Skin {

inline constexpr int kStepLightWidth = 19;
inline constexpr int kStepLightHeight = 16;
inline constexpr int kStepArrowWidth = 13;
inline constexpr int kStepArrowHeight = 10;

// Adds the painters of the pictures above to `painters`, keyed by picture name; a name that already
// has a painter keeps it.
void addStepPictures(std::map<std::string, std::function<QImage(qreal)>>& painters);

}  // namespace Skin
