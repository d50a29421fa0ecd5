/*
 * Shows the program-common parameters of kCommonList, drawing them into a buffer that is then
 * repainted to the screen.
 */
#include "editors/program/common_params_panel.h"

#include <QPainter>

#include "params/control/parameter_control.h"

CMN_ComCon::CMN_ComCon(QWidget* parent) : CommonPanelCanvas(parent) {
    makeBuffer(10, 10);
    model_.setList(ProgramCommonPanels::kCommonList);
}

void CMN_ComCon::Par_SetVisible(int n, bool visible) {
    const StSVirPRGCont* d = ProgramCommonPanels::commonControl(n);
    if (!d) return;
    if (visible) {
        drawControl(n);
    } else {
        QPainter bgh(&BUFF);
        bgh.fillRect(d->Left, d->Top, d->width, d->Height, QColor::fromRgb(ProgramCommonPanels::kPanelColour));
    }
    // Only the control's own rectangle is repainted, after the buffer holds its new picture or
    // plain background.
    repaint(d->Left, d->Top, d->width, d->Height);
}

void CMN_ComCon::paintBuffer() {
    remakeBufferOnResize();
    drawVisibleControls();
}
