#include "params/effects/effect_model_tables.h"

#include "model/edit_state.h"

namespace New_FXModule {

std::array<std::array<Control, kRackParameters>, kRackBoxes> STSFXR{};
std::array<Control, kPanelCells> STSFXF{};
std::array<Control, kModulationCells> STSFXM{};
std::array<int, kPanelCells> STS_FXF{};
std::array<int, kModulationCells> STS_FXM{};
std::array<int, kModulationRowCells> MOD_BoxNum{};
std::array<int, kModulationRowCells> MOD_BoxFXID{};
std::array<int, kModulationRowCells> MOD_ParPerBox{};
int MOD_NOB = 0;
int RecFX_ON = 0;

namespace {

template <std::size_t N>
StSVirPRGCont* cellAt(const std::array<Control, N>& table, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return nullptr;
    return table[static_cast<std::size_t>(index)].get();
}

}  // namespace

StSVirPRGCont* rackControl(int box, int index) {
    if (box < 0 || box >= kRackBoxes) return nullptr;
    return cellAt(STSFXR[static_cast<std::size_t>(box)], index);
}

StSVirPRGCont* panelControl(int index) { return cellAt(STSFXF, index); }

StSVirPRGCont* modulationControl(int cell) { return cellAt(STSFXM, cell); }

void resetEffectModelTables() {
    STSFXR = {};
    STSFXF = {};
    STSFXM = {};
    editState().STS_FXR = {};
    STS_FXF = {};
    STS_FXM = {};
    MOD_BoxNum = {};
    MOD_BoxFXID = {};
    MOD_ParPerBox = {};
    MOD_NOB = 0;
    RecFX_ON = 0;
}

}  // namespace New_FXModule
