/*
 * Carries out a decision already made in Face: the bevel goes down first and the caption over it,
 * so the text is not covered.
 */
#include "widgets/edit/bevel_button_painting.h"

#include <QFont>

#include "widgets/drawing/bevel_face_cache.h"

#include <algorithm>

namespace Widgets::BevelButtons {

void paint(QPainter& p, QSize size, BevelFaces::Base base, const Face& face, const Caption& caption) {
    const QRect whole(QPoint(0, 0), size);
    BevelFaces::paint(p, whole, base, face.pressed ? BevelFaces::pressedLook(false) : BevelFaces::raisedLook());
    QFont font(QStringLiteral("Arial"));
    // QFont does not accept a pixel size of 0 or less, so an unset fontSize draws at 1.
    font.setPixelSize(std::max(caption.fontSize, 1));
    font.setBold(face.bold);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(caption.colour);
    p.drawText(QPointF(face.captionX, face.baseline), caption.text);
}

}  // namespace Widgets::BevelButtons
