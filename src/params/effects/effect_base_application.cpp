/*
 * Fills the effect panels' values from a chain's base block. The function and LFO/ASR panels share
 * one path: the block's length is checked, then the parameter description picks the bytes of that
 * panel and the value store places them. The modulation panel takes only the box count from the
 * block; its rows come from the chain in edit, which must therefore already hold them decoded. Row
 * results go into the shared effects state, and problems found in the rows are answered once every
 * row is applied.
 */
#include "params/effects/effect_base_application.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/objects/edit_state.h"
#include "model/parameters/effect_parameter_description.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/effect_value_store.h"
#include "params/effects/effects_state.h"
#include "platform/data/array_index.h"

using platform::ByteBuffer;

namespace New_FXModule {

namespace {

namespace ep = effect_parameters;

platform::Outcome wholeBlock(const ByteBuffer& block) {
    if (block.size() >= kBaseBlockMinimum) return {};
    return platform::Outcome::failed(kDamagedChainText);
}

using platform::at;

// Each byte of the panel's parameters goes to the value of its control's cell.
platform::Outcome applyPanel(value_write_keys::ChainsInEdit key, const ByteBuffer& block, ep::Panel panel) {
    if (platform::Outcome whole = wholeBlock(block); !whole) return whole;
    for (const ep::ChainParameter& p : ep::kChainParameters) {
        if (p.panel == panel) StorePanelValue(key, p, block.u8(at(p.number)));
    }
    return {};
}

// A cell without a control is passed over; its value can still be stored.
void setRange(int cell, int min, int max) {
    if (StSVirPRGCont* control = modulationControl(cell)) control->SetMinMax(min, max);
}

// "rows 2, 7" style list of row numbers as the window shows them (from 1).
std::string rowList(const std::vector<int>& rows) {
    std::string text;
    for (int row : rows) text += (text.empty() ? "" : ", ") + std::to_string(row + 1);
    return text;
}

// Applies one row in dependency order: box, then parameter, then the amounts whose ranges depend
// on both. It relies on MOD_NOB already being set for this chain.
void applyRow(const FXChainClass& chain, int row, int boxes, std::vector<int>& unknownTargets) {
    const auto r = at(row);
    setRange(modulationCell(row, ep::kBoxColumn), -1, effectsState().MOD_NOB);
    int target = chain.ModExists[r];
    // With 3 boxes, targets 0 to 2 are kept, while 3 is noted for the problem text and shown as no
    // box. A negative target simply means no box and is not reported.
    if (target >= boxes) {
        unknownTargets.push_back(row);
        target = -1;
    }
    if (target < 0) {
        effectsState().MOD_BoxNum[r] = -1;
        effectsState().MOD_BoxFXID[r] = 0;
    } else {
        effectsState().MOD_BoxNum[r] = target;
        effectsState().MOD_BoxFXID[r] = chain.FXAlg[at(target)];
    }
    // The chain already holds its rows: the values go into the editor's values only.
    const auto store = [row](int column, int value) { StoreModulationValue(row, column, value); };
    store(ep::kBoxColumn, effectsState().MOD_BoxNum[r]);
    // A box with 8 parameters gives the range 0 to 7.
    if (target >= 0) setRange(modulationCell(row, ep::kParameterColumn), 0, chain.NoOfBoxParam[at(target)] - 1);
    // A row without a target keeps the parameter it has.
    store(ep::kParameterColumn,
          target >= 0 ? chain.ModNo[r] : effectsState().STS_FXM[at(modulationCell(row, ep::kParameterColumn))]);
    // The adjust and depth ranges belong to the row's parameter, so they are set after the
    // parameter is stored and before their own values.
    if (target >= 0) {
        if (StSVirPRGCont* adjust = modulationControl(modulationCell(row, ep::kAdjustColumn))) {
            adjust->MFX_SetParam(effectsState().MOD_BoxFXID[r], effectsState().MOD_ParPerBox[r]);
        }
        store(ep::kAdjustColumn, chain.ModAdj[r]);
        if (StSVirPRGCont* depth = modulationControl(modulationCell(row, ep::kDepthColumn))) {
            depth->MFX_SetParamD(effectsState().MOD_BoxFXID[r], effectsState().MOD_ParPerBox[r]);
        }
        store(ep::kDepthColumn, chain.ModDph[r]);
    }
    store(ep::kSourceColumn, chain.ModSrc[r]);
}

}  // namespace

platform::Outcome APL_FXFUN(value_write_keys::ChainsInEdit key, const ByteBuffer& block) {
    return applyPanel(key, block, ep::Panel::Function);
}

platform::Outcome APL_FXLFO(value_write_keys::ChainsInEdit key, const ByteBuffer& block) {
    return applyPanel(key, block, ep::Panel::LfoAsr);
}

platform::Outcome APL_FXMOD(const ByteBuffer& block) {
    if (platform::Outcome whole = wholeBlock(block); !whole) return whole;
    if (!editState().ZR5Chain.contains(editState().Cur_Chain)) return platform::Outcome::failed(kNoChainInEditText);
    const FXChainClass& chain = editState().ZR5Chain(editState().Cur_Chain);
    const int counted = block.u8(at(ep::kBoxCountByte));
    // A stored count of 20 is applied as 16 boxes, so MOD_NOB becomes 15. A count of 0 gives -1,
    // which leaves -1 as the only box choice.
    const int boxes = std::min(counted, FXChainClass::kBoxes);
    effectsState().MOD_NOB = boxes - 1;
    std::vector<int> unknownTargets;
    for (int row = 0; row < kModulationRows; ++row) applyRow(chain, row, boxes, unknownTargets);
    // Both problems are answered after the rows are applied, so the panel is filled even on
    // failure. Only one is returned: a count that is too large hides the list of rows.
    if (counted > FXChainClass::kBoxes) return platform::Outcome::failed(kDamagedChainText);
    if (!unknownTargets.empty()) return platform::Outcome::failed(UnknownTargetBoxText(rowList(unknownTargets)));
    return {};
}

}  // namespace New_FXModule
