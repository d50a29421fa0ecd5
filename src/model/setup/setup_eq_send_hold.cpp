#include "model/setup/setup_eq_send_hold.h"

#include <algorithm>

namespace SetupEqSendHold {

namespace {

const SendHold*& installed() {
    static const SendHold* hold = nullptr;
    return hold;
}

}  // namespace

void install(const SendHold* hold) { installed() = hold; }

bool waiting() {
    const SendHold* hold = installed();
    return hold != nullptr && hold->waiting();
}

void keepEditedBytes(platform::ByteBuffer& received, const platform::ByteBuffer& edited) {
    const std::size_t end = std::min({received.size(), edited.size(), static_cast<std::size_t>(kLastHeldByte) + 1});
    for (std::size_t at = kFirstHeldByte; at < end; ++at) received.setU8(at, edited.u8(at));
}

}  // namespace SetupEqSendHold
