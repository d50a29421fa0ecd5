/*
 * Keeps a panel's list of parameter numbers and routes pointer events to the descriptor found
 * under the point. A press fixes the target in Cur_Cnt for the drag and release that follow, while
 * moves and wheel turns look it up afresh.
 */
#include "editors/program/common_panel_model.h"

#include <algorithm>

#include "model/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"

namespace ProgramCommonPanels {

namespace {

int channel() { return editState().CUR_CHANNEL; }
int layer() { return editState().CUR_LAYER; }

// Border points don't count: with Left 10 and width 20, x hits from 11 to 29.
bool strictlyInside(const StSVirPRGCont& d, int x, int y) {
    return d.Left < x && x < d.Left + d.width && d.Top < y && y < d.Top + d.Height;
}

}  // namespace

StSVirPRGCont* commonControl(int n) {
    if (n < 0 || n >= New_ProgramModule::kProgramCommonControls) return nullptr;
    return &parameterState().STSCOM[static_cast<std::size_t>(n)];
}

// Numbers beyond the 21 cells are dropped. CntPCount is the last index, so 14 numbers give 13 and
// an empty list gives -1.
void CommonPanelModel::setList(std::span<const int> numbers) {
    const std::size_t count = std::min(numbers.size(), CntP.size());
    std::copy_n(numbers.begin(), count, CntP.begin());
    CntPCount = static_cast<int>(count) - 1;
}

std::span<const int> CommonPanelModel::list() const {
    return {CntP.data(), static_cast<std::size_t>(CntPCount + 1)};
}

// Where controls overlap, the one listed first wins.
int CommonPanelModel::FindControl(int x, int y) const {
    for (const int n : list()) {
        const StSVirPRGCont* d = commonControl(n);
        if (d && d->Visible && strictlyInside(*d, x, y)) return n;
    }
    return -1;
}

Press CommonPanelModel::MouseDown(int x, int y, bool contextual) {
    Cur_Cnt = FindControl(x, y);
    if (Cur_Cnt < 0) return {};
    StSVirPRGCont& d = *commonControl(Cur_Cnt);
    // Cur_Cnt stays set even when the descriptor declines the press, so the caller must go by the
    // returned taken flag.
    if (!d.EH_MouseDown(channel(), layer(), x, y, contextual)) return {};
    const bool drawnOnPress = d.CntType == StSVirPRGCont::kLed || d.CntType == StSVirPRGCont::kPictureButton;
    return {true, drawnOnPress};
}

void CommonPanelModel::MouseDrag(int x, int y) const {
    // After a press on no control Cur_Cnt is -1, commonControl returns null and the drag is
    // ignored.
    if (StSVirPRGCont* d = commonControl(Cur_Cnt)) d->EH_MouseDrag(channel(), layer(), x, y);
}

void CommonPanelModel::MouseUp(int x, int y) const {
    if (StSVirPRGCont* d = commonControl(Cur_Cnt)) d->EH_MouseUp(channel(), layer(), x, y);
}

void CommonPanelModel::MouseMove(int x, int y) {
    msX = x;
    msY = y;
    const int n = FindControl(x, y);
    if (n < 0) {
        parameterState().ACT_READY = false;
        return;
    }
    commonControl(n)->EH_MouseMove(channel(), layer(), x, y);
}

bool CommonPanelModel::MouseWheel(int deltaY) const {
    // Uses the position stored by MouseMove, since the wheel call carries none.
    const int n = FindControl(msX, msY);
    if (n < 0) return false;
    return commonControl(n)->EH_MouseWheel(channel(), layer(), msX, msY, deltaY);
}

}  // namespace ProgramCommonPanels
