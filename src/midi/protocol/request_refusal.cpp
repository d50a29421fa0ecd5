/*
 * Passes the reason for a refusal to each RefusalHearer that the change hub visits.
 */
#include "midi/protocol/request_refusal.h"

#include "model/change_hub.h"

namespace RequestRefusal {

void Tell(const std::string& why) {
    changeHub().forEach<RefusalHearer>([&why](RefusalHearer& hearer) { hearer.Refused(why); });
}

}  // namespace RequestRefusal
