#pragma once
// The skin's pictures of the small grouped slider's track (the side value bar's thumb "SuvTmb" is
// the grid's, skin_scroll_pictures.h):
//   EnvSuvVT, EnvSuvVM, EnvSuvVB        vertical track: top end, middle tile, bottom end
//                                                                        18 x 10, 18 x 40, 18 x 10
//   EnvSuvHL, EnvSuvHM, EnvSuvHR        horizontal track: left end, middle tile, right end
//                                                                        10 x 18, 40 x 18, 10 x 18

#include <QImage>

#include <functional>
#include <map>
#include <string>

namespace Skin {

// Adds the painters of the pictures above to `painters`, keyed by picture name; a name that already
// has a painter keeps it.
void addTrackPictures(std::map<std::string, std::function<QImage(qreal)>>& painters);

}  // namespace Skin
