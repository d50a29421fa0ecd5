#pragma once
// Whether the program runs on the Mac, where the drawn controls set their texts a size smaller and
// the application menu's Quit stands in for File > Exit.

#include <QtGlobal>

namespace Widgets {

#ifdef Q_OS_MACOS
inline constexpr bool kOnMac = true;
#else
inline constexpr bool kOnMac = false;
#endif

}  // namespace Widgets
