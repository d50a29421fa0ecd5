/*
 * Keeps the overlay's place, its panel's left edge and the open flag, which the key and mouse
 * handlers then act on.
 */
#include "editors/program/info/overlay_panel_model.h"

#include "params/control/control_keys.h"

namespace ProgramInfo {

void OverlayPanelModel::Lay(int width, int height) {
    place_ = {0, 0, width, height};
    // A host 1000 wide gives (1000 - 618) / 2 = 191.
    panelLeft_ = panelLeftIn(width);
}

void OverlayPanelModel::Open() {
    if (OnShow) OnShow();
    open_ = true;
}

void OverlayPanelModel::Close() {
    place_ = kClosedPlace;
    open_ = false;
    if (OnHide) OnHide();
}

bool OverlayPanelModel::KeyDown(int firstByte) {
    if (open_ && (firstByte == ControlKeys::kReturn || firstByte == ControlKeys::kEnter) && Execute) Execute();
    return false;
}

bool OverlayPanelModel::MouseDown(int x, int y) {
    const OverlayRect p = panel();
    // With the panel's left at 191, x counts as inside from 192 to 808.
    const bool inside = x > p.left && x < p.left + p.width && y > p.top && y < p.top + p.height;
    if (!inside) Close();
    return true;
}

}  // namespace ProgramInfo
