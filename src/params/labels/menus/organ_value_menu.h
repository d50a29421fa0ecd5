#pragma once
// The value menu of an organ-mode parameter: the values of its range, each captioned with its
// organ-mode value text. It answers the value chosen, or nothing when closed without a choice.

#include <optional>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace QH7_Module {

// Entries `minimum`..`maximum` (both included) captioned by format code `format` on `channel`.
std::vector<platform::MenuItem> OrganValueMenu(int channel, int format, int minimum, int maximum);

std::optional<int> PopMenuQH7Par(int channel, int format, int minimum, int maximum, int x, int y);

}  // namespace QH7_Module
