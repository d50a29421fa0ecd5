#pragma once
// Binding a domain's description to the run's store together with its one listener, the sender of
// the domain's edits. The composition root binds every domain once, before any edit
// (app::bindParameterDomains, app/composition/core_wiring.cpp); no domain binds itself on use.

#include "model/parameters/parameter_store.h"

namespace parameter_store {

// Binds `values` as the domain's description and `sender` as its one listener. Binding the domain
// again replaces both, so that the domain never has a second sender; after a reset of the store
// (a test's fresh start) the domain is bound again by the same call.
void bindDomain(int domain, DomainValues& values, Listener sender);

}  // namespace parameter_store
