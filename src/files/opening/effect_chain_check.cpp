#include "files/opening/effect_chain_check.h"

#include <cstddef>

#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/parameters/effect_parameter_description.h"

namespace Check_Obj_Module {

namespace {

using effect_parameters::kBoxCountByte;

// The box count the chain block holds, before NoOfBoxes holds it to the 16 boxes.
int countedBoxes(const FXChainClass& chain) {
    return chain.DAT_C.size() > kBoxCountByte ? chain.DAT_C.u8(kBoxCountByte) : 0;
}

}  // namespace

std::string Check_FXChain(const FXChainClass* chain) {
    if (!chain || chain->Chain.empty() || countedBoxes(*chain) > FXChainClass::kBoxes) return kChainMissingText;
    for (int i = 0; i < chain->NoOfBoxes(); ++i) {
        if (chain->ChainBox[static_cast<std::size_t>(i)].empty()) {
            return "FXChain Box No. " + std::to_string(i + 1) + " - Receive object again.";
        }
    }
    return {};
}

}  // namespace Check_Obj_Module
