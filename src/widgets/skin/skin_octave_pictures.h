#pragma once
// The skin's pictures of one keyboard octave, C to B, as the keyboard range editor tiles them:
//   OctaveSM12, OctaveSM12D      the octave lit and darkened                            49 x 36
// Seven white keys of 7 px (C at x 0 .. 6, D at 7 .. 13, .. B at 42 .. 48) and five black keys of
// 4 px over the upper 22 px (C# 6 .. 9, D# 13 .. 16, F# 27 .. 30, G# 34 .. 37, A# 41 .. 44), so that
// the editor's key markers (C 3, C# 8, D 11, D# 15, E 19, F 25, F# 28, G 32, G# 35, A 38, A# 42,
// B 47) fall on their keys.

#include <QImage>

#include <functional>
#include <map>
#include <string>

namespace Skin {

// Adds the painters of the pictures above to `painters`, keyed by picture name; a name that already
// has a painter keeps it.
void addOctavePictures(std::map<std::string, std::function<QImage(qreal)>>& painters);

}  // namespace Skin
