#pragma once
// The painters of the skin's pictures, one per family. Each returns a new picture in
// QImage::Format_ARGB32_Premultiplied, transparent where it has no artwork, painted for `scale` image
// pixels per screen pixel: the painters draw in screen pixels and the picture's device pixel ratio is
// `scale`, so the same artwork is crisp on every screen.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace Skin::Painters {

// A transparent picture of w x h screen pixels for `scale`.
QImage blank(int w, int h, qreal scale);

// The colours and shape of one LED lamp.
struct LedLook {
    QSize size;
    QColor off;
    QColor on;
    QColor pressed;
    bool square = false;  // the flat, square-cornered lamp of the mute and solo indicators
};

QImage led(const LedLook& look, int state, qreal scale);  // state: 0 off, 1 on, 2 pressed
QImage knobStrip(int style, qreal scale);                // 0 ribbed, 1 plain, 2 pan (centre mark)
QImage panelTile(int size, qreal scale);                 // panel texture that repeats every `size` pixels
QImage labelTile(qreal scale);
QImage panelEdge(char side, qreal scale);                // side 'T', 'B', 'L' or 'R' of the panel frame
QImage panelCorner(bool top, bool left, qreal scale);    // a rounded corner of the panel frame
QImage trackPiece(int w, int h, bool vertical, int cap, qreal scale);  // cap: -1 start, 0 piece, 1 end
QImage thumb(bool vertical, qreal scale);
QImage drawbar(const QColor& handle, const QColor& ink, qreal scale);
QImage buttonFace(const QString& word, bool pressed, qreal scale);
QImage smallArrow(qreal scale);
QImage glassMask(qreal scale);  // opacity of the glass sheen, 607 x 260
QImage glassMaskColumn(qreal scale);  // one column of it, 1 x 260
QImage lcdPanel(qreal scale);                           // LCD_pic, 160 x 38
QImage mixerCategoryPlate(qreal scale);                 // MixCat, 58 x 17
QImage mainPanelStrip(qreal scale);                     // main_panel, 100 x 11
QImage logoMark(qreal scale);                           // velmlogoM, 160 x 40
QImage layerSummaryBackground(qreal scale);             // LaySumImg_C, 40 x 34
QImage effectCaptionPlate(qreal scale);                 // MixChanFX, 54 x 12
QImage keyboardStrip(bool lit, qreal scale);            // uOct127 (lit), uOct127drk, 269 x 18
QImage rackFace(qreal scale);
QImage bottomBarTile(qreal scale);  // BankBarPicHB, the main window's bottom bar, 40 x 20
QImage keyboardLogo(qreal scale);   // zr5n_kbd_logo, 300 x 90  // the effect-box button's rack strip, 185 x 20

// One of the three pieces of a skinned push button: piece -1 the left end, 0 the middle band, 1 the
// right end. `set` 0 is the graphite face, 1 the blue face.
QImage buttonSkinPiece(int set, int piece, bool pressed, qreal scale);

}  // namespace Skin::Painters
