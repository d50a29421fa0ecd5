#pragma once
// A caption in a place of fixed width that it must fill whole: its font as it is when the text
// fits, else made smaller step by step until it does (never below kSmallestPointSize, or
// kSmallestPixelSize for a font sized in pixels, where a text that still does not fit is the
// owner's to place otherwise).

#include <QFont>
#include <QString>

namespace Widgets {

inline constexpr qreal kSmallestPointSize = 7.0;
inline constexpr int kSmallestPixelSize = 7;

QFont fittedFont(QFont font, const QString& text, int room);

}  // namespace Widgets
