#pragma once
// The skin's pictures of the small learn buttons ("set from the keyboard") of the zone, layer,
// arpeggiator and riff pages:
//   Set_Img_Up, Set_Img_Dn               a small bevelled key plate, raised and pressed   26 x 13

#include <QImage>

#include <functional>
#include <map>
#include <string>

namespace Skin {

inline constexpr int kLearnButtonWidth = 26;
inline constexpr int kLearnButtonHeight = 13;

// Adds the painters of the pictures above to `painters`, keyed by picture name; a name that already
// has a painter keeps it.
void addLearnButtonPictures(std::map<std::string, std::function<QImage(qreal)>>& painters);

}  // namespace Skin
