#pragma once
// A transparent picture of w by h points with the screen's pixels (Skin::screenScale() for each
// point), for a widget that paints itself into an off-screen image.

#include <QImage>

namespace Widgets {

QImage transparentScreenPicture(int w, int h);

}  // namespace Widgets
