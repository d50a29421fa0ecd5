#include "midi/protocol/request_refusal.h"

#include "model/change_hub.h"

namespace RequestRefusal {

std::string ErrorStatusText(int status) {
    return "The instrument refused the request (error status " + std::to_string(status) + ")";
}

void Tell(const std::string& why) {
    changeHub().forEach<RefusalHearer>([&why](RefusalHearer& hearer) { hearer.Refused(why); });
}

}  // namespace RequestRefusal
