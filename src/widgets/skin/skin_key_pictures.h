#pragma once
// The skin's pictures of the on-screen keyboard's keys, up ("..u") and down ("..d"):
//   key_Cu.bmp .. key_Bu.bmp, key_Cd.bmp .. key_Bd.bmp   the seven white keys          18 x 96
//   key_Su.bmp, key_Sd.bmp                               every black key               11 x 63
// A white key's picture is pure white (0xFFFFFF) where a black key lies over it, in the upper
// 63 rows; the keyboard draws that white as transparent, so a white key redrawn alone leaves its
// black neighbours whole. Pure white is used nowhere else.

#include <QImage>

#include <functional>
#include <map>
#include <string>

namespace Skin {

// Adds the painters of the pictures above to `painters`, keyed by picture name; a name that already
// has a painter keeps it.
void addKeyPictures(std::map<std::string, std::function<QImage(qreal)>>& painters);

}  // namespace Skin
