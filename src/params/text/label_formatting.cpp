#include "params/text/label_formatting.h"

#include <limits>

namespace LabelFormatting {

std::uint64_t magnitude(std::int64_t value) {
    if (value >= 0) return static_cast<std::uint64_t>(value);
    return static_cast<std::uint64_t>(-(value + 1)) + 1u;
}

std::string decimal(std::int64_t value) { return std::to_string(value); }

std::string decimalSum(std::int64_t value, std::int64_t offset) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    if (offset >= 0 && value > kMax - offset) {
        return std::to_string(static_cast<std::uint64_t>(value) + static_cast<std::uint64_t>(offset));
    }
    if (offset < 0 && value < kMin - offset) {
        return "-" + std::to_string(magnitude(value) + magnitude(offset));
    }
    return std::to_string(value + offset);
}

std::string fixedPoint(std::uint64_t whole, std::uint64_t fraction, int decimals) {
    std::string digits = std::to_string(fraction);
    if (static_cast<int>(digits.size()) < decimals) {
        digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
    }
    return std::to_string(whole) + "." + digits;
}

std::string fixedUnits(std::uint64_t units, int decimals) {
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    return fixedPoint(units / scale, units % scale, decimals);
}

std::string twoDigits(std::int64_t value) {
    std::string digits = std::to_string(magnitude(value));
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return digits;
}

bool segmentNumber(std::span<const Segment> segments, std::int64_t value, std::int64_t& number) {
    for (const Segment& s : segments) {
        if (value >= s.first && value <= s.last) {
            number = s.start + s.step * (value - s.first);
            return true;
        }
    }
    return false;
}

bool codeText(std::span<const CodeText> list, std::int64_t code, std::string_view& text) {
    for (const CodeText& entry : list) {
        if (entry.code == code) {
            text = entry.text;
            return true;
        }
    }
    return false;
}

std::string listed(std::span<const std::string_view> list, std::int64_t value) {
    if (value < 0 || static_cast<std::uint64_t>(value) >= list.size()) return {};
    return std::string(list[static_cast<std::size_t>(value)]);
}

}  // namespace LabelFormatting
