// The boxes of a stored effect chain decoded for display: algorithm, parameter count, category and
// parameter values, and the rack slot that shows a decoded box.

#include "model/objects/store/stored_effect_chain.h"

#include <algorithm>

#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/parameters/effect_parameter_description.h"

using platform::ByteBuffer;

namespace {

namespace ep = effect_parameters;

// kMaxBoxes is an exclusive bound: the last valid box is kMaxBoxes - 1.
bool boxIndex(int box) { return box >= 0 && box < ObjFXChainClass::kMaxBoxes; }

}  // namespace

// Null for a bad index and also while decoded_ is still empty; once it is sized, a box not yet
// decoded gives its default entry instead.
const ObjFXChainClass::DecodedBox* ObjFXChainClass::decoded(int index) const {
    if (!boxIndex(index) || static_cast<std::size_t>(index) >= decoded_.size()) return nullptr;
    return &decoded_[static_cast<std::size_t>(index)];
}

ObjFXChainClass::DecodedBox& ObjFXChainClass::decodedEntry(int index) {
    // Room for every box is made at once, so decoding another box does not move entries already
    // referred to. The caller must have checked the index.
    if (decoded_.empty()) decoded_.resize(static_cast<std::size_t>(kMaxBoxes));
    return decoded_[static_cast<std::size_t>(index)];
}

bool ObjFXChainClass::Set_Par_Box_src(int box) {
    if (!boxIndex(box)) return false;
    const ByteBuffer block = GET_BOX(box);
    // The id takes two bytes; a shorter block returns false before any entry is touched.
    if (block.size() < ep::kAlgorithmIdByte + 2) return false;
    DecodedBox& entry = decodedEntry(box);
    entry.algorithm = block.u16(ep::kAlgorithmIdByte);
    // An algorithm without a name entry still counts as decoded, with an empty category.
    const auto name = FX_Module::effectNameEntry(entry.algorithm);
    entry.category = name ? FX_Module::boxCategory(name->category) : std::string();
    return true;
}

bool ObjFXChainClass::Set_Par_Box(int box) {
    // Runs first because it checks the box and sets the algorithm and category used below.
    if (!Set_Par_Box_src(box)) return false;
    const ByteBuffer block = GET_BOX(box);
    DecodedBox& entry = decodedEntry(box);
    const auto name = FX_Module::effectNameEntry(entry.algorithm);
    entry.parameterCount = name ? name->parameterCount : 0;
    entry.caption = FX_Module::categoryCaption(entry.category);
    const int offset = name ? std::max(0, name->parameterOffset) : 0;
    std::size_t j = static_cast<std::size_t>(ep::boxParameterByte(offset));
    // Values lie two bytes apart; the loop ends when the array is full or fewer than three bytes
    // remain at j.
    for (std::size_t k = 0; k < entry.parameters.size() && j + 3 <= block.size(); ++k, j += 2) {
        entry.parameters[k] = ep::boxParameterValue(block.u16(j));
    }
    return true;
}

int ObjFXChainClass::FXAlg(int box) const { return decoded(box) ? decoded(box)->algorithm : 0; }
int ObjFXChainClass::NoOfBoxParam(int box) const { return decoded(box) ? decoded(box)->parameterCount : 0; }
std::string ObjFXChainClass::AlgCat(int box) const { return decoded(box) ? decoded(box)->category : std::string(); }
std::string ObjFXChainClass::ChainMap_Caption(int box) const {
    return decoded(box) ? decoded(box)->caption : std::string();
}

// A 0 can be a stored value, a parameter out of range or a box without an entry.
int ObjFXChainClass::FBX_PAR(int box, int parameter) const {
    if (decoded(box) == nullptr || parameter < 0 || parameter >= kBoxParameters) return 0;
    return decoded(box)->parameters[static_cast<std::size_t>(parameter)];
}

// Uses only what was decoded earlier: a box with no entry is announced with algorithm 0, count 0
// and an empty category.
void ObjFXChainClass::SetChainBox(const ByteBuffer& /*block*/, int box, bool /*flag*/) const {
    if (!boxIndex(box)) return;
    if (!EffectChainViews::EditorWindowOpen()) {
        openWindows(&WindowOpeners::MakeFXWin);
    }
    EffectChainViews::TellBoxShown(box, FXAlg(box), NoOfBoxParam(box), AlgCat(box));
}
