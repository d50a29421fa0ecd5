#include "midi/protocol/exchange/route_learning.h"

#include "midi/ports/port_state.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/request_transaction.h"

namespace RouteLearning {

static_assert(RouteCopies::kOwedMs == RequestTransaction::kAnswerTimeoutMs,
              "a copy is owed as long as an answer is awaited");

std::string IdentityName() { return "identity"; }

std::string InfoName(int kind, int id) { return "info " + std::to_string(kind) + " " + std::to_string(id); }

std::string DataName(int kind, int id, long offset, long length) {
    return "data " + std::to_string(kind) + " " + std::to_string(id) + " " + std::to_string(offset) + " " +
           std::to_string(length);
}

void Asked(const std::string& name) { portState().routeCopies.asked(name); }

bool Answered(const std::string& name, const platform::ByteBuffer& message) {
    RouteCopies& copies = portState().routeCopies;
    const bool copy = copies.answered(name, message);
    if (copies.takeLearnt()) protocolState().I_O_I.RouteLearnt();
    return copy;
}

}  // namespace RouteLearning
