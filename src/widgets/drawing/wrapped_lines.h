#pragma once
// A text broken into the lines it takes at a width in a font: at its line breaks, then between
// words, and inside a word only where the word alone is wider than the line. The status captions
// and message labels show every message whole this way instead of cutting it short.

#include <QFont>
#include <QString>
#include <QStringList>

namespace Widgets {

QStringList wrappedLines(const QString& text, const QFont& font, int width);

// The height those lines take, one line spacing each (none for an empty text).
int wrappedHeight(const QString& text, const QFont& font, int width);

}  // namespace Widgets
