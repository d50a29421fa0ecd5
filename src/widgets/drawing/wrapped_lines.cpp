/*
 * Splits a text at its line breaks, lets QTextLayout wrap each paragraph to the width, and derives
 * the height from the resulting line count, so both answers agree for the same font and width.
 */
#include "widgets/drawing/wrapped_lines.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace Widgets {

namespace {

void wrapParagraph(const QString& paragraph, const QFont& font, int width, QStringList& lines) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Setting the width is what breaks the line, so it must precede the reading of its start
        // and length; a width of 0 or less counts as 1.
        line.setLineWidth(std::max(1, width));
        lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (paragraph.isEmpty()) lines << QString();
}

}  // namespace

QStringList wrappedLines(const QString& text, const QFont& font, int width) {
    QStringList lines;
    if (text.isEmpty()) return lines;
    for (const QString& paragraph : text.split('\n')) wrapParagraph(paragraph, font, width, lines);
    return lines;
}

int wrappedHeight(const QString& text, const QFont& font, int width) {
    return static_cast<int>(wrappedLines(text, font, width).size()) * QFontMetrics(font).lineSpacing();
}

}  // namespace Widgets
