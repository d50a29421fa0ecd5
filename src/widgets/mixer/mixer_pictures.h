#pragma once
// The pictures of the mixer's channel strip and buttons (their names and sizes in
// widgets/skin/skin_mixer_pictures.h, painted with the skin's).

#include <QImage>

#include <string>

namespace Widgets::Mixer {

// The picture of that name at the screen's scale, from the skin, which paints them;
// painted once and kept for the run. A null image for an unknown name.
const QImage& mixerPicture(const std::string& name);

}  // namespace Widgets::Mixer
