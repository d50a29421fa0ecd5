#include "params/tables/info_page_holders.h"

namespace VP_Module {

void VPTClass::Constructor() {
    Data_IP = platform::ByteBuffer{};
}

}  // namespace VP_Module
