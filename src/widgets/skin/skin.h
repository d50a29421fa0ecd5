#pragma once
// The painted skin: every picture the drawn controls use, answered by its name and painted in code
// the first time it is asked for, then kept for the run. Pictures carry their transparency in their
// alpha channel (knob film strips and drawbars are transparent around their artwork).
//
// Each picture can be painted for a screen scale (device pixel ratio). Its size in screen pixels, the
// size below, stays the same at every scale (naturalSize); QPainter draws it at that size, crisp.
//
// Names and sizes:
//   iLedR_0, iLedR_1, iLedR_2            LED off, on, pressed                       19 x 13
//   iLedR0, iLedR1, IledR2               red LED off, on, pressed                   14 x 10
//   IledY0, IledY1, IledY2               yellow LED                                 14 x 10
//   iLedG0, iLedG1, iLedG2               green LED                                  14 x 10
//   iLedP0, iLedP1, iLedP2               pink LED                                   14 x 10
//   iLedRm0, iLedRm1, iLedRm2            red mute lamp (flat, square corners)       14 x 10
//   iLedYm0, iLedYm1, iLedYm2            yellow solo lamp (flat, square corners)    14 x 10
//   Knob_Velmarin_Filmstrip, Knob_V_film, Knob_V_Pan_film
//                                         65 knob frames of 50 x 50, frame n at x = 51n, one
//                                         transparent column between frames     3314 x 50
//   MVPanelM, MVPanelM_100                panel texture tiles                 50 x 50, 100 x 100
//   MVPanelT, MVPanelB, MVPanelL, MVPanelR   panel frame edges                  50 x 7, 7 x 50
//   MVPanelTL, MVPanelTR, MVPanelBL, MVPanelBR   panel frame corners                    32 x 32
//   Backgrd1                              value-label background tile               40 x 40
//   slidVP_T, slidVP_C, slidVP_B          vertical track: top cap, one-pixel piece, bottom cap
//                                                                            5 x 5, 5 x 1, 5 x 5
//   slidVPX                               vertical slider thumb                     17 x 41
//   slidHP_L, slidHP_C, slidHP_R          horizontal track: left cap, piece, right cap
//                                                                            5 x 5, 1 x 5, 5 x 5
//   slidHPX                               horizontal slider thumb                   41 x 17
//   Drawbar_Brown, Drawbar_White, Drawbar_Black   organ drawbars                    24 x 240
//   ComMainup ... ComPrgup, ComMaindn ... ComPrgdn  picture-button faces (Main, Sub, Pre, Post,
//                                         Auto, Prg; released and pressed)           34 x 11
//   SmallArr                              small pop-up arrow                          9 x 6
//   Glass_1_Mask                          opacity of the glass sheen (alpha only), fading from
//                                         top to bottom, alike in every column     607 x 260
//   LCD_pic                               LCD panel (displays, LCD labels)          160 x 38
//   MixCat                                mixer category plate                       58 x 17
//   main_panel                            strip along the bottom of a top bar       100 x 11
//   velmlogoM                             logo mark of the top bars                  160 x 40
//   LaySumImg_C                           layer summary tile background, tiled       40 x 34
//   uOct127, uOct127drk                   keyboard of notes 0..127, lit and unlit, 25 pixels an
//                                         octave, note 0 from x = 0                 269 x 18
//   nRack                                 effect-box button's rack strip            185 x 20
//   brs_but_L, brs_but_C, brs_but_R       skinned button, graphite: left end, middle band, right
//   brs_but_L_dn, brs_but_C_dn, brs_but_R_dn   end; released and pressed
//   brs_b_but_L ... brs_b_but_R_dn        the same in blue                 20 x 20, 200 x 20, 20 x 20
//   BankBarPicHB                          main window's bottom bar tile              40 x 20
//   zr5n_kbd_logo                         keyboard logo of the bank panels           300 x 90

#include <QImage>
#include <QSize>

#include <string>

namespace Skin {

// The picture of that name at one image pixel per screen pixel; a null image for a name the skin
// does not know.
const QImage& picture(const std::string& name);

// The picture of that name painted for `scale` image pixels per screen pixel (a scale below 1 counts
// as 1). Every request with the same name and scale returns the same picture.
const QImage& picture(const std::string& name, qreal scale);

// The size of a picture in screen pixels, whatever scale it was painted for.
QSize naturalSize(const QImage& picture);

// The scale of pictures that are made once for the whole program: the highest device pixel ratio of
// the screens (1 without a GUI application).
qreal screenScale();

}  // namespace Skin
