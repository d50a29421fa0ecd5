#include "model/parameters/domain_binding.h"

#include <utility>
#include <vector>

namespace parameter_store {

void bindDomain(int domain, DomainValues& values, Listener sender) {
    ParameterStore& store = parameterStore();
    // The senders' listenings, one per domain, held for the run: a new one ends the one it replaces
    // (one that a reset of the store ended already ends nothing more).
    struct Sender {
        int domain;
        Listening listening;
    };
    static std::vector<Sender> senders;
    store.bind(domain, &values);
    Listening listening = store.listen(domain, std::move(sender));
    for (Sender& held : senders) {
        if (held.domain != domain) continue;
        held.listening = std::move(listening);
        return;
    }
    senders.push_back({domain, std::move(listening)});
}

}  // namespace parameter_store
