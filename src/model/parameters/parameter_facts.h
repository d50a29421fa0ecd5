#pragma once
// The facts every parameter description shares, whatever its domain: a range, the three parts of a
// parameter-change message's address, and the index that finds a row by its parameter number. Each
// domain (layer, program common, organ mode, setup, master, effect boxes) keeps one constant row per
// parameter built from these; its tables are built from those rows or read through them.

#include <array>
#include <cstddef>

namespace parameter_facts {

inline constexpr int kNoRange = 0x7fffffff;  // marks a parameter without a range

struct Range {
    int min;
    int max;
    constexpr bool operator==(const Range&) const = default;
    constexpr bool contains(int v) const { return min != kNoRange && v >= min && v <= max; }
};

inline constexpr Range kUnranged{kNoRange, kNoRange};

// The three parts of a parameter-change message; none when the first and third parts are both 0.
struct Address {
    int s;
    int i;
    int p;
    constexpr bool exists() const { return s + p != 0; }
    constexpr bool operator==(const Address&) const = default;
};

inline constexpr Address kNoAddress{0, 0, 0};

// Where each parameter number's row is among rows sorted or not (-1: no row). `Last` is the highest
// number; a number above it or below 0 is a compile-time error when evaluated so.
template <int Last, typename Row, std::size_t N>
constexpr std::array<int, Last + 1> indexByNumber(const Row (&rows)[N]) {
    std::array<int, Last + 1> index{};
    index.fill(-1);
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].number < 0 || rows[i].number > Last) throw "parameter number outside the index";
        if (index[static_cast<std::size_t>(rows[i].number)] >= 0) throw "two rows of one parameter number";
        index[static_cast<std::size_t>(rows[i].number)] = static_cast<int>(i);
    }
    return index;
}

// Whether a number has a row through such an index (a test the compiler can evaluate wherever a
// comparison of row addresses would not be a constant expression).
template <std::size_t M>
constexpr bool hasRow(const std::array<int, M>& index, int number) {
    return number >= 0 && static_cast<std::size_t>(number) < M && index[static_cast<std::size_t>(number)] >= 0;
}

// The row of a number that must have one through such an index (a compile-time error otherwise
// when evaluated so).
template <typename Row, std::size_t N, std::size_t M>
constexpr const Row& rowAt(const Row (&rows)[N], const std::array<int, M>& index, int number) {
    if (!hasRow(index, number)) throw "no parameter of this number";
    return rows[static_cast<std::size_t>(index[static_cast<std::size_t>(number)])];
}

// The row of a number through such an index; nullptr for a number without a row.
template <typename Row, std::size_t N, std::size_t M>
constexpr const Row* rowOf(const Row (&rows)[N], const std::array<int, M>& index, int number) {
    if (number < 0 || static_cast<std::size_t>(number) >= M) return nullptr;
    const int i = index[static_cast<std::size_t>(number)];
    return i < 0 ? nullptr : &rows[static_cast<std::size_t>(i)];
}

}  // namespace parameter_facts
