/*
 * Sizes names to fixed byte widths; a FixName result ends in at least two NULs.
 */
#include "model/name_fields.h"

namespace MacModule {

void NameStrN(std::string& name, int n) { name.resize(n > 0 ? static_cast<std::size_t>(n) : 0, '\0'); }

std::string FixName(const std::string& name) {
    std::string fixed = name.substr(0, 16);
    NameStrN(fixed, 18);
    return fixed;
}

}  // namespace MacModule
