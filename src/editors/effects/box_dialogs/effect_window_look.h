#pragma once
// What the windows of the effect editor share in their look: the size of a box's button in the box
// lists of the chain selector and the box picker, and the height of the modulation panels.

namespace EffectWindowLook {

inline constexpr int kBoxWidth = 185;
inline constexpr int kBoxHeight = 20;
inline constexpr int kPanelHeight = 405;  // the LFO and ASR panel and the modulation panel

}  // namespace EffectWindowLook
