/*
 * Paints what lies behind a panel's controls. Backgrounds and the dimmer read the edit colour at
 * each call, so a dimmer already made keeps its old colour. SetParamGlass copies a control's patch
 * of the panel into the control's own picture, and SkinnedBackdrop keeps a composed picture that
 * its paint event only copies out.
 */
#include "widgets/controls/panel_painting.h"

#include <QPainter>

#include <algorithm>

#include "model/core/global_state.h"
#include "params/control/parameter_control.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/panels/panel_skin.h"

namespace Global_Module {

namespace {

QColor editColour(int alpha = 255) {
    const QRgb rgb = static_cast<QRgb>(GetColor_EDIT());
    return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha);
}

}  // namespace

void PaintBackground_MAIN(QPainter& g, int width, int height) { PaintBackground_EDIT(g, 0, 0, width, height); }

void PaintBackground_EDIT(QPainter& g, int left, int top, int width, int height) {
    g.fillRect(QRectF(left, top, width, height), editColour());
}

// Level 0 gives an opaque picture, 255 a fully transparent one, and 200 an alpha of 55.
QImage MakeDimmer(int width, int height, int level) {
    if (width <= 0 || height <= 0) return {};
    QImage dimmer(width, height, QImage::Format_ARGB32);
    // A mask grey of `level` lets level/255 through: the picture's opacity is what is left.
    dimmer.fill(editColour(255 - std::clamp(level, 0, 255)));
    return dimmer;
}

void SetParamGlass(const QImage& panelPicture, StSVirPRGCont& control) {
    const qreal r = panelPicture.devicePixelRatio();
    // copy() counts in device pixels: at ratio 1.5 a Left of 11 becomes 16.5, and toAlignedRect
    // rounds outward to 16.
    QImage area = panelPicture.copy(
        QRectF(control.Left * r, control.Top * r, control.width * r, control.Height * r).toAlignedRect());
    area.setDevicePixelRatio(r);
    const Widgets::QtControlPicture background(area);
    if (!control.ImageQ) control.ImageQ = ControlPictures::makePicture(control.width, control.Height);
    control.ImageQ->drawPicture(background, 0, 0);
    control.SetCaption(control.caption);
}

}  // namespace Global_Module

namespace Widgets {

void SkinnedBackdrop::punchGroupSkin(int width, int height, int first, int second) {
    backdrop_ = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before the skin is drawn.
    backdrop_.fill(Qt::transparent);
    Graphics_Module::PunchGroupSkin(backdrop_, first, second);
    update();
}

void SkinnedBackdrop::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, backdrop_); }

}  // namespace Widgets
