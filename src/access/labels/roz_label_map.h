#pragma once
// A label map of the spoken list interface as data: row labels with the parameter number each one
// names. Labels compare as the interface compares them everywhere (RozText::LabelEquals).

#include <optional>
#include <span>
#include <string_view>

namespace RozLabelMap {

struct Entry {
    std::string_view label;
    int number;
};

// The number of the first entry whose label equals `label`; nothing when none does.
std::optional<int> numberOf(std::span<const Entry> map, std::string_view label);

}  // namespace RozLabelMap
