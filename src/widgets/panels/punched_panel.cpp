/*
 * Builds the panel's look once in an off-screen picture and copies that picture on every paint.
 * The first polish or a direct call reaches Event_Open, which punches the skin, then the caption
 * over it, and only then lets the handler add to the finished picture. A later Punch starts from a
 * new picture without raising OpenME, so whatever the handler had painted is gone.
 */
#include "widgets/panels/punched_panel.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "model/core/global_state.h"
#include "widgets/panels/panel_skin.h"
#include "widgets/skin/skin_painters.h"

MoonPanelClass::MoonPanelClass(QWidget* parent) : QWidget(parent) {}

void MoonPanelClass::Event_Open() {
    if (opened_) return;
    // Set before the handler runs, so a handler that calls Event_Open again returns at once.
    opened_ = true;
    Punch(width(), height(), true);
    if (PaintMore && handlers.OpenME) handlers.OpenME(*this);
}

void MoonPanelClass::Punch(int width, int height, bool /*flag*/) {
    // Where no skin is drawn the picture stays transparent, so the window behind shows through.
    Gg = width > 0 && height > 0 ? Skin::Painters::blank(width, height, devicePixelRatioF()) : QImage();
    punchSkin();
    drawCaption();
}

void MoonPanelClass::punchSkin() {
    switch (Style) {
        case 0:
            if (Kolor == 0) Graphics_Module::PunchGroupSkin(Gg, GlassAmt, 1);
            if (Kolor == 1) Graphics_Module::PunchSkin_PB(Gg);
            break;
        case 1:
            Graphics_Module::PunchSkinPBL(Gg);
            break;
        case 2:
            Graphics_Module::PunchSkinPBR(Gg);
            break;
        default:
            break;
    }
}

QFont MoonPanelClass::captionFont() const {
    QFont font(QStringLiteral("Arial"));
    if (Textsize > 0) font.setPointSize(Textsize);
    font.setBold(true);
    return font;
}

QRect MoonPanelClass::captionRect() const {
    if (Caption.isEmpty()) return {};
    // The measured rectangle is relative to the baseline, with a negative top for ordinary
    // letters; moving it by CapLeft and CapTop matches where drawText puts the caption.
    return QFontMetrics(captionFont()).tightBoundingRect(Caption).translated(CapLeft, CapTop);
}

void MoonPanelClass::drawCaption() {
    if (Gg.isNull() || Caption.isEmpty()) return;
    QPainter p(&Gg);
    p.setFont(captionFont());
    p.setPen(QColor(static_cast<QRgb>(Global_Module::GetGrpCaptionColor())));
    p.drawText(QPoint(CapLeft, CapTop), Caption);
}

bool MoonPanelClass::event(QEvent* event) {
    // A window polishes all its widgets before it first shows: the panel opens then.
    if (event->type() == QEvent::Polish) Event_Open();
    return QWidget::event(event);
}

void MoonPanelClass::paintEvent(QPaintEvent* /*event*/) {
    if (Gg.isNull()) return;
    QPainter g(this);
    g.drawImage(QPoint(0, 0), Gg);
}
