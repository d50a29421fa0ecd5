#pragma once
// The skin's pictures of the MIDI set-up window's small controls:
//   msButtSlvL.png, msButtSlvR.png       silver button bar and its right end cap      400 x 16, 10 x 16
//   msButtSlvL18.png, msButtSlvR18.png   the same, 18 pixels high                     400 x 18, 10 x 18
//   msLED_Ch0.bmp, msLED_Ch1.bmp         round red LED, dark and lit                  14 x 14
// A button draws the bar from its left edge and the cap at its width - 10, so the bar is long
// enough for any button up to 410 pixels wide.

#include <QImage>

#include <functional>
#include <map>
#include <string>

namespace Skin {

inline constexpr int kSilverBarWidth = 400;
inline constexpr int kSilverCapWidth = 10;

// Adds the painters of the pictures above to `painters`, keyed by picture name; a name that already
// has a painter keeps it.
void addMidiSetupPictures(std::map<std::string, std::function<QImage(qreal)>>& painters);

}  // namespace Skin
