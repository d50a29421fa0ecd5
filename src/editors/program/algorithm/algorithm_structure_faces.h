#pragma once
// The 50 x 16 faces of the algorithm window's structure buttons: a bevelled frame, released or
// pressed, with the structure's icon over it at (2, 2): one box per group of DSP blocks, as wide as
// the blocks it spans.

#include <QImage>

namespace AlgorithmEditor {

inline constexpr int kFaceWidth = 50;
inline constexpr int kFaceHeight = 16;

// The face of structure `structure` (0..7); a structure outside 0..7 shows the frame alone.
QImage StructureFace(int structure, bool pressed, qreal scale = 1.0);

}  // namespace AlgorithmEditor
