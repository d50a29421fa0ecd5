#pragma once
// The skin's pictures of the thin slider, the wheel controls and the scroll bar:
//   slidTinyH                                 thin slider thumb                     12 x 10
//   SliderVBlue, ThumbBlue                    wheel well and its thumb      27 x 150, 19 x 20
//   Top_Ver, Bottom_Ver, Left_Hor, right_Hor  scroll bar arrow caps                 16 x 16
//   Thumb_Ver, Thumb_Hor                      scroll bar thumbs              16 x 42, 42 x 16
//   SuvTmb                                    list grid scroll thumb                16 x 41

#include <QImage>

#include <functional>
#include <map>
#include <string>

namespace Skin {

// Adds the painters of the pictures above to `painters`, keyed by picture name.
void addScrollPictures(std::map<std::string, std::function<QImage(qreal)>>& painters);

}  // namespace Skin
