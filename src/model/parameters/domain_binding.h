#pragma once
// Binding a domain's description to the run's store together with its one listener, the sender of
// the domain's edits. A domain binds itself on its first edit; a reset of the store (a test's fresh
// start) unbinds it with its listener, and the next edit binds both again.

#include "model/parameters/parameter_store.h"

namespace parameter_store {

// Makes `sender` the domain's one listener unless it listens already since the store's last reset.
void listenOnce(int domain, Listener sender);

// Binds `values` for `domain` unless they are bound already, and `sender` as the domain's one
// listener unless it listens already.
void bindDomain(int domain, DomainValues& values, Listener sender);

}  // namespace parameter_store
