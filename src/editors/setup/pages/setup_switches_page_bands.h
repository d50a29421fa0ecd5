#pragma once
// The drawing the switches page and the program switches page share: a band's rounded frame
// outline and its title above the band's controls.

#include <QString>

class QPainter;

namespace SetupSwitchPages {

// Draws the frame whose top is `frameTop` and its title.
void PaintBand(QPainter& g, int frameTop, const QString& title);

}  // namespace SetupSwitchPages
