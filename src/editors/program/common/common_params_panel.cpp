/*
 * Draws the visible common parameters into the buffer at each paint, after letting the buffer
 * follow a change of the panel's size.
 */
#include "editors/program/common/common_params_panel.h"

#include <QImage>

CMN_ComCon::CMN_ComCon(QWidget* parent) : CommonPanelCanvas(parent) {
    makeBuffer(10, 10);
    model_.setList(ProgramCommonPanels::kCommonList);
}

void CMN_ComCon::Par_SetVisible(int n, bool visible) {
    drawOrBlank(ProgramCommonPanels::commonEntry(n), visible, QImage());
}

void CMN_ComCon::paintBuffer() {
    remakeBufferOnResize();
    drawVisibleControls();
}
