#pragma once
// The rows of a value picker: parallel captions and values in list order. Typed entry searches the
// captions in this order, so the first row whose caption matches wins.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct PickerValueList {
  // A list holds at most this many rows (cells 0 to 70000).
  static constexpr std::size_t kMaxRows = 70001;

  std::vector<std::string> Capt;
  std::vector<std::int64_t> ValInx;

  // Index of the last row; -1 for an empty list.
  std::int64_t Count() const { return static_cast<std::int64_t>(Capt.size()) - 1; }

  // Appends a row; a full list takes no more rows and answers false.
  bool add(std::string caption, std::int64_t value) {
    if (Capt.size() >= kMaxRows) return false;
    Capt.push_back(std::move(caption));
    ValInx.push_back(value);
    return true;
  }
};
