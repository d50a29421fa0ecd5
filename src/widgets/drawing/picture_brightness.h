#pragma once
// The absolute brightness change of a picture: `amount` is added to the red, green and blue of
// every pixel, each clamped to 0..255; alpha is kept. The silver buttons use it for their look.

#include <QImage>

namespace Widgets {

void changeBrightnessAbsolute(QImage& picture, int amount);

}  // namespace Widgets
