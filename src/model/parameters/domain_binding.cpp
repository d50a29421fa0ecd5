#include "model/parameters/domain_binding.h"

#include <utility>
#include <vector>

namespace parameter_store {

void listenOnce(int domain, Listener sender) {
    ParameterStore& store = parameterStore();
    // The senders' listenings, one per domain, held for the run and taken again after a reset.
    struct Sender {
        int domain;
        std::uint64_t generation;
        Listening listening;
    };
    static std::vector<Sender> senders;
    for (Sender& held : senders) {
        if (held.domain != domain) continue;
        if (held.generation == store.generation()) return;
        held.listening = store.listen(domain, std::move(sender));
        held.generation = store.generation();
        return;
    }
    senders.push_back({domain, store.generation(), store.listen(domain, std::move(sender))});
}

void bindDomain(int domain, DomainValues& values, Listener sender) {
    ParameterStore& store = parameterStore();
    if (!store.isBound(domain, &values)) store.bind(domain, &values);
    listenOnce(domain, std::move(sender));
}

}  // namespace parameter_store
