/*
 * Paints tables of fixed texts and lines into a skin picture in list order, so that a later entry
 * covers an earlier one where they overlap; a null picture is left alone.
 */
#include "editors/program/organ/organ_skin_text.h"

#include <QFont>
#include <QPainter>

namespace OrganPanels {

void drawSkinTexts(QImage& picture, std::span<const SkinText> texts) {
    if (picture.isNull()) return;
    QPainter g(&picture);
    g.setRenderHint(QPainter::TextAntialiasing);
    for (const SkinText& t : texts) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(t.size);
        font.setBold(t.bold);
        g.setFont(font);
        // fromRgb ignores the top byte, so 0xE5E5E5 paints fully opaque.
        g.setPen(QColor::fromRgb(t.colour));
        g.drawText(t.x, t.y, QString::fromLatin1(t.text));
    }
}

void drawSkinLines(QImage& picture, std::span<const SkinLine> lines) {
    if (picture.isNull()) return;
    QPainter g(&picture);
    for (const SkinLine& l : lines) {
        g.setPen(QColor::fromRgb(l.colour));
        g.drawLine(l.x1, l.y1, l.x2, l.y2);
    }
}

}  // namespace OrganPanels
