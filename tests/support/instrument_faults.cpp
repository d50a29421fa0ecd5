/*
 * Decides whether a fault strikes an arriving message, using up its skips first and its times
 * after.
 */
#include "support/instrument_faults.h"

namespace sim {

const Fault* FaultPlan::take(MessageKind kind, NamedObject named) {
    ++seen_[kind];
    const auto found = faults_.find(kind);
    if (found == faults_.end()) return nullptr;
    Fault& fault = found->second;
    if ((fault.onlyKind >= 0 && named.kind != fault.onlyKind) || (fault.onlyId >= 0 && named.id != fault.onlyId)) return nullptr;
    if (fault.skip > 0) {
        --fault.skip;
        return nullptr;
    }
    if (fault.times == 0) return nullptr;
    // A negative count is left alone and so never runs out.
    if (fault.times > 0) --fault.times;
    return &fault;
}

}  // namespace sim
