#include "params/effects/effect_base_application.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/effect_chain_model.h"
#include "model/effect_chain_slots.h"
#include "model/edit_state.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/effects_state.h"

using platform::ByteBuffer;

namespace New_FXModule {

namespace {

constexpr std::size_t kBoxCount = 201;
constexpr int kFunctions = 4;
constexpr std::size_t kFirstFunctionByte = 35;  // function, input a, input b of FUN 1
constexpr int kFunctionStride = 4;
constexpr int kFirstInputA = 112;
constexpr int kFirstInputB = 116;
constexpr int kFirstFunction = 120;

// The LFO and ASR bytes; each goes to the panel value of the same index.
constexpr std::array<int, 20> kLfoAsrPositions = {4,  5,  6,  7,  8,  12, 13, 14, 15, 16,
                                                  20, 21, 22, 23, 25, 28, 29, 30, 31, 33};

platform::Outcome wholeBlock(const ByteBuffer& block) {
    if (block.size() >= kBaseBlockMinimum) return {};
    return platform::Outcome::failed(kDamagedChainText);
}

std::size_t at(int index) { return static_cast<std::size_t>(index); }

void setRange(int cell, int min, int max) {
    if (StSVirPRGCont* control = modulationControl(cell)) control->SetMinMax(min, max);
}

// "rows 2, 7" style list of row numbers as the window shows them (from 1).
std::string rowList(const std::vector<int>& rows) {
    std::string text;
    for (int row : rows) text += (text.empty() ? "" : ", ") + std::to_string(row + 1);
    return text;
}

void applyRow(const FXChainClass& chain, int row, int boxes, std::vector<int>& unknownTargets) {
    const auto r = at(row);
    setRange(modulationCell(row, 0), -1, effectsState().MOD_NOB);
    int target = chain.ModExists[r];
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
    effectsState().STS_FXM[at(modulationCell(row, 0))] = effectsState().MOD_BoxNum[r];
    if (target >= 0) {
        setRange(modulationCell(row, 1), 0, chain.NoOfBoxParam[at(target)] - 1);
        effectsState().STS_FXM[at(modulationCell(row, 1))] = chain.ModNo[r];
    }
    effectsState().MOD_ParPerBox[r] = effectsState().STS_FXM[at(modulationCell(row, 1))];
    if (target >= 0) {
        if (StSVirPRGCont* adjust = modulationControl(modulationCell(row, 2))) {
            adjust->MFX_SetParam(effectsState().MOD_BoxFXID[r], effectsState().MOD_ParPerBox[r]);
        }
        effectsState().STS_FXM[at(modulationCell(row, 2))] = chain.ModAdj[r];
        if (StSVirPRGCont* depth = modulationControl(modulationCell(row, 4))) {
            depth->MFX_SetParamD(effectsState().MOD_BoxFXID[r], effectsState().MOD_ParPerBox[r]);
        }
        effectsState().STS_FXM[at(modulationCell(row, 4))] = chain.ModDph[r];
    }
    effectsState().STS_FXM[at(modulationCell(row, 3))] = chain.ModSrc[r];
}

}  // namespace

platform::Outcome APL_FXFUN(const ByteBuffer& block) {
    if (platform::Outcome whole = wholeBlock(block); !whole) return whole;
    for (int k = 0; k < kFunctions; ++k) {
        const std::size_t first = kFirstFunctionByte + at(kFunctionStride * k);
        effectsState().STS_FXF[at(kFirstInputA + k)] = block.u8(first + 1);
        effectsState().STS_FXF[at(kFirstInputB + k)] = block.u8(first + 2);
        effectsState().STS_FXF[at(kFirstFunction + k)] = block.u8(first);
    }
    return {};
}

platform::Outcome APL_FXLFO(const ByteBuffer& block) {
    if (platform::Outcome whole = wholeBlock(block); !whole) return whole;
    for (int position : kLfoAsrPositions) effectsState().STS_FXF[at(position)] = block.u8(at(position));
    return {};
}

platform::Outcome APL_FXMOD(const ByteBuffer& block) {
    if (platform::Outcome whole = wholeBlock(block); !whole) return whole;
    if (!editState().ZR5Chain.contains(editState().Cur_Chain)) return platform::Outcome::failed(kNoChainInEditText);
    const FXChainClass& chain = editState().ZR5Chain(editState().Cur_Chain);
    const int counted = block.u8(kBoxCount);
    const int boxes = std::min(counted, FXChainClass::kBoxes);
    effectsState().MOD_NOB = boxes - 1;
    std::vector<int> unknownTargets;
    for (int row = 0; row < kModulationRows; ++row) applyRow(chain, row, boxes, unknownTargets);
    if (counted > FXChainClass::kBoxes) return platform::Outcome::failed(kDamagedChainText);
    if (!unknownTargets.empty()) return platform::Outcome::failed(UnknownTargetBoxText(rowList(unknownTargets)));
    return {};
}

}  // namespace New_FXModule
