#pragma once
// A colour written as 0xRRGGBB (the layouts' colours, Qt-free) as Qt's colour.

#include <QColor>

#include <cstdint>

namespace platform {

inline QColor rgb(std::uint32_t colour) { return QColor::fromRgb(static_cast<QRgb>(colour)); }

}  // namespace platform
