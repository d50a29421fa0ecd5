/*
 * Draws one label per call with the caller's painter, whose font and pen stay changed afterwards.
 * The shorter overload only supplies the label's own text and colour to the longer one.
 */
#include "widgets/panels/function_panel_labels.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

namespace Widgets::FunctionPanelLabels {

void draw(QPainter& g, const Label& label, const QString& text, std::uint32_t colour) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(label.pixelSize);
    g.setFont(font);
    g.setPen(QColor::fromRgb(colour));
    g.drawText(QRect(label.left, label.top, label.width, label.height),
               (label.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, text);
}

void draw(QPainter& g, const Label& label) { draw(g, label, QString::fromLatin1(label.text), kColour); }

}  // namespace Widgets::FunctionPanelLabels
