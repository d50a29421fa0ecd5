#pragma once
// A Qt-free rectangle (platform::Rect) as Qt's rectangle, for the windows that place their parts
// from a Qt-free layout.

#include <QRect>

#include "platform/data/rect.h"

namespace platform {

inline QRect qrect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

}  // namespace platform
