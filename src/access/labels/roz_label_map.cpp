/*
 * Scans the entries in table order, so an earlier entry hides any later one with an equal label.
 */
#include "access/labels/roz_label_map.h"

#include "access/labels/roz_text.h"

namespace RozLabelMap {

std::optional<int> numberOf(std::span<const Entry> map, std::string_view label) {
    for (const Entry& e : map) {
        if (RozText::LabelEquals(e.label, label)) return e.number;
    }
    return std::nullopt;
}

}  // namespace RozLabelMap
