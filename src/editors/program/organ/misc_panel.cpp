/*
 * Builds the miscellaneous panel from its control list and paints its skin, the background first
 * and the caption over it.
 */
#include "editors/program/organ/misc_panel.h"

#include "widgets/panels/panel_skin.h"

namespace OrganPanels {

QHC_MiscCon::QHC_MiscCon(QWidget* parent)
    : OrganPanelCanvas(OrganPanel::Misc, kMiscWidth, kMiscHeight, kMiscList, parent) {}

void QHC_MiscCon::Punch() {
    Graphics_Module::PunchSkinPBR(Pic);
    drawSkinTexts(Pic, kMiscTexts);
}

}  // namespace OrganPanels
