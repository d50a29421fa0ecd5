#pragma once
// The painted skin: every picture the drawn controls use, answered by its name and painted in code
// the first time it is asked for, then kept for the run. Pictures carry their transparency in their
// alpha channel (knob film strips and drawbars are transparent around their artwork).
//
// Names and sizes:
//   iLedR_0, iLedR_1, iLedR_2            LED off, on, pressed                       19 x 13
//   Knob_Velmarin_Filmstrip, Knob_V_film, Knob_V_Pan_film
//                                         65 knob frames of 50 x 50, frame n at x = 51n, one
//                                         transparent column between frames     3314 x 50
//   MVPanelM, MVPanelM_100                panel texture tiles                 50 x 50, 100 x 100
//   Backgrd1                              value-label background tile               40 x 40
//   slidVP_T, slidVP_C, slidVP_B          vertical track: top cap, one-pixel piece, bottom cap
//                                                                            5 x 5, 5 x 1, 5 x 5
//   slidVPX                               vertical slider thumb                     17 x 41
//   slidHP_L, slidHP_C, slidHP_R          horizontal track: left cap, piece, right cap
//                                                                            5 x 5, 1 x 5, 5 x 5
//   slidHPX                               horizontal slider thumb                   41 x 17
//   Drawbar_Brown, Drawbar_White, Drawbar_Black   organ drawbars                    24 x 240
//   ComMainup ... ComPrgup, ComMaindn ... ComPrgdn  picture-button faces (Main, Sub, Pre, Post,
//                                         Auto, Prg; released and pressed)           40 x 18
//   SmallArr                              small pop-up arrow                          9 x 6

#include <QImage>

#include <string>

namespace Skin {

// The picture of that name; a null image for a name the skin does not know.
const QImage& picture(const std::string& name);

}  // namespace Skin
