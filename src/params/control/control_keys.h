#pragma once
// The key codes every drawn control is handed: the code of the first byte of the key's text, with
// the arrow keys and Enter given the codes the instrument's editors have always used.

namespace ControlKeys {

inline constexpr int kEnter = 3;
inline constexpr int kReturn = 13;
inline constexpr int kEscape = 27;
inline constexpr int kLeft = 28;
inline constexpr int kRight = 29;
inline constexpr int kUp = 30;
inline constexpr int kDown = 31;

}  // namespace ControlKeys
