/*
 * Finds the modulation cell under the pointer, hands mouse and wheel input to that cell's control,
 * and works out the steps that fill the rows from the chain in edit. A press stores its cell in
 * Cur_Cnt, and the drags and the release after it go to that cell wherever the pointer is by then.
 * A move stores its position, because the wheel call brings none of its own. Nothing is drawn
 * here: FillRows returns steps that its caller must carry out in order.
 */
#include "editors/effects/box_dialogs/effect_modulation_model.h"

#include <cstddef>

#include "editing/core/active_control.h"
#include "editing/effects/effect_modulation_editing.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/parameters/effect_parameter_description.h"
#include "params/control/control_focus.h"
#include "params/control/parameter_control.h"
#include "params/effects/effect_model_tables.h"
#include "params/parameter_state.h"
#include "platform/data/array_index.h"

namespace FXMODModel {

namespace {

using platform::at;

// The effect controls belong to no channel or layer: they are drawn and edited for 0 and 0.
constexpr int kChannel = 0;
constexpr int kLayer = 0;

// The borders do not count: with Left 10 and width 20, x hits from 11 to 29, while 10 and 30 miss.
bool strictlyInside(const StSVirPRGCont& d, int x, int y) {
    return d.Left < x && x < d.Left + d.width && d.Top < y && y < d.Top + d.Height;
}

StSVirPRGCont* cellControl(int cell) { return New_FXModule::modulationControl(cell); }

}  // namespace

std::array<int, kCellCount> CellList() {
    std::array<int, kCellCount> cells{};
    for (int column = 0; column < kColumns; ++column) {
        // Slots are dense but cell numbers are not: row 3 of column 2 goes to slot 2 * 15 + 3 =
        // 33, which holds cell 43.
        for (int row = 0; row < effect_parameters::kModulationRows; ++row) cells[at(column * effect_parameters::kModulationRows + row)] = New_FXModule::modulationCell(row, column);
    }
    return cells;
}

std::vector<Step> FillRows() {
    std::vector<Step> steps;
    for (int row = 0; row < effect_parameters::kModulationRows; ++row) {
        const int box = New_FXModule::TakeRowTarget(row);
        // The row number serves as the cell index, since the Box cells are 0 to 14.
        steps.push_back({Step::Kind::Redraw, row});
        const Step::Kind shown = box < 0 ? Step::Kind::Hide : Step::Kind::Show;
        for (int column = 1; column < kColumns; ++column) steps.push_back({shown, New_FXModule::modulationCell(row, column)});
        if (box < 0) continue;
        // These follow the Show steps because the panel ignores a redraw of a hidden cell. Row 3
        // with a box gives redraw 3, show 23, 43, 63, 83, then redraw 43, 83, 63.
        for (const int column : {2, 4, 3}) steps.push_back({Step::Kind::Redraw, New_FXModule::modulationCell(row, column)});
    }
    return steps;
}

int PanelModel::FindControl(int x, int y) const {
    for (const int cell : CellList()) {
        const StSVirPRGCont* d = cellControl(cell);
        if (d && d->Visible && strictlyInside(*d, x, y)) return cell;
    }
    return -1;
}

bool PanelModel::MouseDown(int x, int y, bool contextual) {
    // Overwritten on a miss too, so the drags after a press on no cell reach no control.
    Cur_Cnt = FindControl(x, y);
    if (Cur_Cnt < 0) return false;
    ControlFocus::focus(*cellControl(Cur_Cnt), kChannel, kLayer, this);
    return cellControl(Cur_Cnt)->EH_MouseDown(kChannel, kLayer, x, y, contextual);
}

void PanelModel::MouseDrag(int x, int y) const {
    if (StSVirPRGCont* d = Cur_Cnt >= 0 ? cellControl(Cur_Cnt) : nullptr) d->EH_MouseDrag(kChannel, kLayer, x, y);
}

void PanelModel::MouseUp(int x, int y) const {
    if (StSVirPRGCont* d = Cur_Cnt >= 0 ? cellControl(Cur_Cnt) : nullptr) d->EH_MouseUp(kChannel, kLayer, x, y);
}

void PanelModel::MouseMove(int x, int y) {
    // Stored before the hit test, so a wheel turn over a blank place finds no cell instead of
    // acting on the one left behind.
    msX = x;
    msY = y;
    const int cell = FindControl(x, y);
    if (cell < 0) {
        ActiveControl::Release();
        return;
    }
    cellControl(cell)->EH_MouseMove(kChannel, kLayer, x, y);
}

bool PanelModel::MouseWheel(int deltaY) const {
    const int cell = FindControl(msX, msY);
    if (cell < 0) return false;
    ControlFocus::focus(*cellControl(cell), kChannel, kLayer, this);
    return cellControl(cell)->EH_MouseWheel(kChannel, kLayer, msX, msY, deltaY);
}

}  // namespace FXMODModel
