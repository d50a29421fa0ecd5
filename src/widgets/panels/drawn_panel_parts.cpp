/*
 * Turns parameter numbers into panel entries and writes caption text straight into the caller's
 * background image.
 */
#include "widgets/panels/drawn_panel_parts.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include "model/core/global_state.h"

namespace ProgramCommonPanels {

std::vector<PanelEntry> entriesOf(std::span<const int> numbers, PanelEntry (*entry)(int n)) {
    std::vector<PanelEntry> entries;
    entries.reserve(numbers.size());
    for (const int n : numbers) entries.push_back(entry(n));
    return entries;
}

void drawCaptions(QImage& picture, std::span<const PanelCaption> captions) {
    if (picture.isNull()) return;
    QPainter g(&picture);
    g.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kCaptionSize);
    font.setBold(true);
    g.setFont(font);
    for (const PanelCaption& c : captions) {
        // fromRgb ignores the top byte and gives an opaque colour, so a plain 0xRRGGBB value such
        // as 0xE1E1E1 draws solid.
        g.setPen(QColor::fromRgb(c.title ? Global_Module::GetGrpCaptionColor() : kSectionCaptionColour));
        g.drawText(c.x, c.y, QString::fromLatin1(c.text));
    }
}

}  // namespace ProgramCommonPanels
