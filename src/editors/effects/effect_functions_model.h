#pragma once
// The function window's places: the window, the shared function panel inside it and its "OK"
// button. The twelve function cells, their base bytes and sliders are the function panel's and the
// effect parameter description's.

#include <array>

namespace FXFUNModel {

inline constexpr int kWidth = 578;
inline constexpr int kHeight = 210;
struct Place {
    int x, y, width, height;
};
inline constexpr Place kPanel{0, 0, 579, 210};
inline constexpr Place kExit{479, 182, 52, 18};
// The cells in the order the window brings them up to date; the first eight have a slider.
inline constexpr int kFirstCell = 112;
inline constexpr int kLastInput = 119;
inline constexpr int kLastCell = 123;

}  // namespace FXFUNModel
