#include "model/parameters/domain_binding.h"

#include <utility>
#include <vector>

namespace parameter_store {

void bindDomain(int domain, DomainValues& values, Listener sender) {
    ParameterStore& store = parameterStore();
    if (store.isBound(domain, &values)) return;
    // The senders' listenings, one per domain, held for the run.
    static std::vector<std::pair<int, Listening>> senders;
    store.bind(domain, &values);
    Listening listening = store.listen(domain, std::move(sender));
    for (auto& [bound, held] : senders) {
        if (bound == domain) {
            held = std::move(listening);
            return;
        }
    }
    senders.emplace_back(domain, std::move(listening));
}

}  // namespace parameter_store
