#pragma once
// The header descriptions of the SysEx monitor: a short text beside each listed message that spells
// out what the instrument's frame header says (reply status, object kind, store, section, layer or
// zone). Reads only positions 4 and 7 to 10 of the frame; keeps no state.

#include <cstdint>
#include <span>
#include <string>

namespace Devtools {

// The description of a received message, from its first 20 bytes (or all of a shorter one): the
// eleven parts (status, family or kind, store or channel, section, layer or zone, the rest empty),
// each followed by one blank; empty for a message of fewer than 12 bytes.
std::string getRecDesc(std::span<const std::uint8_t> header);

// The description of a transmitted message: always empty.
std::string getTrnDesc(std::span<const std::uint8_t> header);

}  // namespace Devtools
