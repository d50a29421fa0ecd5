#include "params/tables/info_page_holders.h"

namespace VP_Module {

std::array<std::unique_ptr<VPTClass>, kHolders> INFOVP;

void VPTClass::Constructor() {
    Data_IP = platform::ByteBuffer{};
}

void reset() {
    for (auto& holder : INFOVP) holder.reset();
}

}  // namespace VP_Module
