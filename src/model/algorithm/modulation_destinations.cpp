/*
 * Looks up the display name of a modulation destination by its layer parameter number.
 */
#include "model/algorithm/modulation_destinations.h"

namespace ModToVP_module {

std::string GetModDescriprion(int number) {
    const int index = destinationIndex(number);
    // The negative result must be caught before the cast makes it a huge index.
    if (index < 0) return {};
    return kModDestinations[static_cast<std::size_t>(index)].name;
}

}  // namespace ModToVP_module
