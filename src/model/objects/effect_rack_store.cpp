#include "model/objects/effect_rack_store.h"

#include <algorithm>
#include <cstdint>

#include "model/objects/edit_state.h"
#include "model/objects/effect_chain_model.h"
#include "model/parameters/effect_chain_tables.h"
#include "model/parameters/effect_parameter_description.h"

namespace New_FXModule {

namespace {

namespace ep = effect_parameters;

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The box's word of the parameter, where the box has been received and its bytes reach the word.
void storeInBoxBytes(FXChainClass& chain, int box, int index, int value) {
    if (box >= FXChainClass::kBoxes || chain.ChainBox[at(box)].empty()) return;
    platform::ByteBuffer& block = chain.DAT_X[at(box)];
    const long long word = std::max(0, ep::boxParameterByte(chain.POffset[at(box)])) + 2LL * index;
    // Only the words a received box is read from (SetChainBox): those with a byte after them.
    if (word + 3 > static_cast<long long>(block.size())) return;
    block.setU16(static_cast<std::size_t>(word), static_cast<std::uint16_t>(value & 0xFFFF));
}

}  // namespace

void StoreRackValue(FXChainClass* chain, int box, int index, int value) {
    if (box < 0 || box >= kRackBoxes || index < 0 || index >= kRackParameters) return;
    editState().STS_FXR[at(box)][at(index)] = value;
    if (chain != nullptr) storeInBoxBytes(*chain, box, index, value);
}

}  // namespace New_FXModule
