#pragma once
// The pictures of the layer summary tile's elements, each built afresh from the tile's values:
// the name plate, a key-map caption, the level box, the envelope thumbnail, the layer picture that
// holds them all, and the up and pressed faces with the mute and solo LEDs.

#include <QImage>

#include <string>

#include "widgets/edit/layer_summary_tile_model.h"

namespace LayerTiles {

QImage SetNameCap(const std::string& name);                           // 150 x 18
QImage SetKeyMap(const std::string& caption);                         // 120 x 12
QImage gainPicture(const QImage& bevel, const std::string& text);     // 50 x 14
QImage SetASR(const EnvelopePoints& ax1, const EnvelopePoints& ax2);  // 76 x 23

// The tile's content without its side margins, (width - 20) x height.
QImage MakeLayer(const ButtonLayerModel& tile, const QImage& bevel, int width, int height);
// The whole tile, width x height: the margins and the layer picture, up or pressed, with the LEDs.
QImage tilePicture(const ButtonLayerModel& tile, const QImage& bevel, int width, int height, bool pressed);

// The colour behind the key-map captions, taken from the tile background picture.
QColor keyMapBackground();

}  // namespace LayerTiles
