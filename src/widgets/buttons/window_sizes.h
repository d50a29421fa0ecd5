#pragma once
// Sizes the editor's windows share: of a resizable window, of its buttons and scroll bars.

namespace WindowSizes {

// The largest width and height a resizable window may take.
inline constexpr int kMaxSize = 32000;

// A screen this wide or wider shows the layer page and the organ editor in their wide form.
inline constexpr int kWideScreen = 1400;

// The height and the font size (points) of a push button of the windows.
inline constexpr int kButtonHeight = 18;
inline constexpr int kButtonFontSize = 10;
// The width of an OK or Close button.
inline constexpr int kOkWidth = 52;

// The width of a vertical scroll bar beside a list or a panel.
inline constexpr int kScrollWidth = 16;

}  // namespace WindowSizes
