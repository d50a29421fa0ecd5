#pragma once
// The grid the category buttons and the bank buttons of the main window are laid out in.

namespace ButtonPanelGrid {

inline constexpr int kFontSize = 11;
inline constexpr int kButtonWidth = 88;
inline constexpr int kGridLeft = 12;
inline constexpr int kGridTop = 31;
inline constexpr int kRowStep = 23;

}  // namespace ButtonPanelGrid
