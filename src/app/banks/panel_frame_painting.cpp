/*
 * Draws the outline and title of a button panel and makes its buttons with a common set of
 * starting properties, which a caller may change afterwards, as the function bars do with Bold.
 */
#include "app/banks/panel_frame_painting.h"

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/window_sizes.h"

namespace app::PanelFrame {

namespace {
// These colours carry no alpha byte; QColor made from a QRgb ignores alpha and is opaque.
constexpr QRgb kOutline = 0x4A4E60;
constexpr QRgb kTitle = 0xCECECE;
constexpr int kArc = 16;
using WindowSizes::kButtonHeight;
}  // namespace

void paintOutline(QPainter& g, const QRect& area) {
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(QColor(kOutline));
    g.setBrush(Qt::NoBrush);
    // The half pixel offset centres the one pixel pen on whole pixels: a width of 376 runs from
    // 0.5 to 375.5. drawRoundedRect takes radii, hence half of kArc. Only the size of the area
    // counts, not its position.
    g.drawRoundedRect(QRectF(0.5, 0.5, area.width() - 1, area.height() - 1), kArc / 2.0, kArc / 2.0);
}

void paintTitle(QPainter& g, const QString& title) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    g.setFont(font);
    g.setPen(QColor(kTitle));
    g.drawText(14, 21, title);
}

Button_Class* makeButton(QWidget* panel, int left, int top, int width, const QString& caption, int style,
                         int fontSize, bool focus) {
    // The panel is passed as the button's parent; the caller gets a plain pointer.
    auto* button = new Button_Class(panel);
    button->setGeometry(left, top, width, kButtonHeight);
    button->Caption = caption;
    button->Style = style;
    button->FontSize = fontSize;
    button->Bold = false;
    button->NotCentered = false;
    button->HasPicture = false;
    button->setFocusPolicy(focus ? Qt::StrongFocus : Qt::NoFocus);
    return button;
}

}  // namespace app::PanelFrame
