#pragma once
// The background colours the editor's windows share, as 0xRRGGBB.

#include <cstdint>

namespace WindowColours {

// The program editors' windows and strips (key zones, layer table and maker, algorithm, info,
// controller sliders) and the key-trigger editor: RGB 25, 26, 28.
inline constexpr std::uint32_t kEditorBackground = 0x191A1C;
// The mixers, the loaders, the chain map, the learn dialogs and the parameter rows: RGB 20, 22, 24.
inline constexpr std::uint32_t kPanelBackground = 0x141618;

// The algorithm pictures and diagrams.
inline constexpr std::uint32_t kAlgorithmBackground = 0x0B0B0B;
// The setup and song choosers of the setup editor.
inline constexpr std::uint32_t kChooserBackground = 0x323438;
// The back of the progress bars of the loaders and of the chain usage view.
inline constexpr std::uint32_t kProgressBarBack = 0x036B69;

}  // namespace WindowColours
