/*
 * Builds the tone-wheel panel's skin from a group frame painted too wide and cut off at the
 * picture's right edge.
 */
#include "editors/program/organ/tone_wheel_panel.h"

#include <QPainter>

#include "widgets/panels/panel_skin.h"

namespace OrganPanels {

QHC_ToneWhCon::QHC_ToneWhCon(QWidget* parent)
    : OrganPanelCanvas(OrganPanel::ToneWheel, kToneWheelWidth, kToneWheelHeight, kToneWheelList, parent) {}

void QHC_ToneWhCon::Punch() {
    QImage frame = panelPicture(width() + kToneWheelSkinOverhang, height());
    Graphics_Module::PunchGroupSkin(frame, 0, 2);
    {
        // The block ends this painter before drawSkinTexts opens its own on Pic; an image takes
        // one painter at a time.
        QPainter g(&Pic);
        g.drawImage(0, 0, frame);
    }
    drawSkinTexts(Pic, kToneWheelTexts);
    AddGlass();
}

}  // namespace OrganPanels
