/*
 * Overlays the edited EQ, compressor and bar bytes on a received block; keepEditedBytes does not
 * ask waiting() itself, so the caller decides.
 */
#include "model/setup/setup_eq_send_hold.h"

#include <algorithm>

#include "model/core/installed_pointer.h"

namespace SetupEqSendHold {

void install(const SendHold* hold) { InstalledPointer<const SendHold>::install(hold); }

bool waiting() {
    const SendHold* hold = InstalledPointer<const SendHold>::get();
    return hold != nullptr && hold->waiting();
}

void keepEditedBytes(platform::ByteBuffer& received, const platform::ByteBuffer& edited) {
    // At most 285; a block of 188 bytes or fewer gets nothing copied.
    const std::size_t end = std::min({received.size(), edited.size(), static_cast<std::size_t>(kLastHeldByte) + 1});
    for (std::size_t at = kFirstHeldByte; at < end; ++at) received.setU8(at, edited.u8(at));
}

}  // namespace SetupEqSendHold
