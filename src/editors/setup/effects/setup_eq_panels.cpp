/*
 * Gives the three setup EQ and compressor panels their control lists, forms and backgrounds. The
 * base canvas calls each Punch while building the skin; the bar is plain and instead adds showing
 * and hiding of single controls.
 */
#include "editors/setup/effects/setup_eq_panels.h"

#include "params/control/parameter_control.h"
#include "widgets/panels/panel_skin.h"

namespace SetupEffectPanels {

namespace {

// The group skin, which takes no glass amount of its own.
void punchGroupSkin(QImage& picture) { Graphics_Module::PunchGroupSkin(picture, 0, 2); }

}  // namespace

CMN_STPeqCon::CMN_STPeqCon(QWidget* parent) : SetupPanelCanvas(kEqForm, kEqList, parent) {}

void CMN_STPeqCon::Punch() {
    punchGroupSkin(Pic);
    drawCaptions(Pic, kEqCaptions);
}

CMN_STPcompCon::CMN_STPcompCon(QWidget* parent) : SetupPanelCanvas(kCompressorForm, kCompressorList, parent) {}

void CMN_STPcompCon::Punch() {
    punchGroupSkin(Pic);
    drawCaptions(Pic, kCompressorCaptions);
}

CMN_STPeqBarCon::CMN_STPeqBarCon(QWidget* parent) : SetupPanelCanvas(kEqBarForm, kEqBarList, parent) {}

void CMN_STPeqBarCon::Par_SetVisibleS(int n, bool visible) {
    StSVirPRGCont* d = ProgramCommonPanels::controlOf(ProgramCommonPanels::setupEntry(n));
    if (!d || !listsNumber(n)) return;
    d->Visible = visible;
    // The result is ignored on purpose: the buffer must exist, but the control is drawn or blanked
    // whether or not it was just made.
    ensureOpened();
    drawOrBlank(ProgramCommonPanels::setupEntry(n), visible, QImage());
}

}  // namespace SetupEffectPanels
