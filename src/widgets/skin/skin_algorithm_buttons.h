#pragma once
// The skin's pictures of the algorithm window's input/output buttons, released and pressed:
//   AlgInOut1up, AlgInOut1dn            one input or output line                    17 x 12
//   AlgInOut2up, AlgInOut2dn            two lines                                   17 x 12
//   AlgInOutModeN, AlgInOutModeNdn      output mode N                               60 x 12
//   AlgInOutModeS, AlgInOutModeSdn      output mode S                               60 x 12

#include <QImage>

#include <functional>
#include <map>
#include <string>

namespace Skin {

// Adds the painters of the pictures above to `painters`, keyed by picture name.
void addAlgorithmButtonPictures(std::map<std::string, std::function<QImage(qreal)>>& painters);

}  // namespace Skin
