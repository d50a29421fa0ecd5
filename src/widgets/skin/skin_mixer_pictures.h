#pragma once
// The skin's pictures of the mixer's channel strip and buttons:
//   MixChan                               the strip's background                      58 x 546
//   IledR0m, ILedR1m, IledR2m             Globals LED off, on, pressed                14 x 8
//   MixerOUTMup, MixerOUTSup              output button showing Main, Sub             17 x 11
//   MixerOUTMdn, MixerOUTSdn              the same pressed                            17 x 11
//   MixerOUTP0, MixerOUTP1, MixerOUTP2    pre/post button pre, post, pressed          17 x 11
//   Suv_Area, Suv_Thumb                   gain slider track and thumb          19 x 156, 19 x 41
//   MixLab                                the channel button's background             58 x 44
//   Edsmbut                               the channel button's edit box               15 x 16
// MixChanFX and the knob film strips Knob_V_film and Knob_V_Pan_film are the skin's own.

#include <QImage>

#include <functional>
#include <map>
#include <string>

namespace Skin {

// Adds the painters of the pictures above to `painters` (the skin's list); a name that has a painter
// keeps it.
void addMixerPictures(std::map<std::string, std::function<QImage(qreal)>>& painters);

}  // namespace Skin
